// A cell of Module03's entry list.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"

namespace ui {
class GameSprite;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module03EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::GameSprite> kindIcon, openMark, lockMark, selectionFrame;
    int32_t entryId = 0;

    // A sprite's path in the module's UI bundle.
    static std::string SpritePath(const char* sprite);

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    // The cell's clean-up: its four sprites go, and the UI bundle is given back.
    void HookC() override;
    void SetData(const engine::Value& item);
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
};

}  // namespace features
