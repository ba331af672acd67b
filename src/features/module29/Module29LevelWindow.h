// Module29's level table window: eight values of a level beside the next
// level's (up to level 20, where only the level's own values show).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
}  // namespace ui

namespace features {

class Module29LevelWindow : public ui::WindowBase {
public:
    static constexpr int32_t kRows = 8;
    static constexpr int32_t kTopLevel = 20;
    static inline engine::Handle<Module29LevelWindow> TheInstance;

    int32_t level = 0;
    std::vector<engine::Handle<ui::GameSprite>> objects;
    std::vector<engine::Handle<uikit::UILabel>> captions, values;
    engine::Handle<uikit::UILabel> nextHeader;

    static Module29LevelWindow* Instance();
    void Open(int32_t level) override;
    void Build();
    void Fill(const framework::JsonValue* table);
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule29LevelWindow();

}  // namespace features
