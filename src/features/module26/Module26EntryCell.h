// One entry of a settings category (name, jump target, stars, lowest level)
// and the list row that shows it: name, caption, five stars and a go button
// that jumps to the entry's feature and closes Module26's panel. Module26's
// category page and Module24's category window list these rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module26Entry {
    int32_t stars = 0;
    std::string target;
    int32_t level = 0;
    std::string name;

    // The category's entries up to the level, in table order; a missing or
    // non-array entries key, or an element that is not an object, gives no
    // entry for it.
    static std::vector<Module26Entry> ListOf(const framework::JsonValue* table, int32_t category, int32_t level);
};

class Module26EntryCell : public ui::ListCell {
public:
    static constexpr int32_t kStars = 5;

    std::optional<Module26Entry> entry;
    std::vector<engine::Handle<ui::GameSprite>> stars;
    engine::Handle<ui::GameSprite> lastStar;
    engine::Handle<uikit::UIAtlasSprite> backdrop, strip;
    engine::Handle<uikit::UILabel> caption, nameLabel;
    engine::Handle<ui::SpriteButton> goButton;

    // The star images (filled, empty).
    static std::string FilledStar();
    static std::string EmptyStar();

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void HookC() override { Release(); }
    void Release();
    void OnGoClick(engine::GameObject* clicked);
};

void RegisterModule26EntryCell();

}  // namespace features
