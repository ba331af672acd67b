// The cell of every record list of Module75Window's pages: one player's
// name, level and portrait, with parts that follow the page current when
// the cell is refreshed (the check box of the management page, the
// distance of list 6, the place of list 5) and the buttons chosen when the
// cell is built (the profile button while the page's switch is set, the
// action button while the server's switch is). Tapping a cell selects it
// and announces its record; on the management page it ticks the check box.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75ProfileTarget.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
}  // namespace ui

namespace features {

class Module75ListCell : public ui::ListCell {
public:
    static constexpr int32_t kWidth = 438, kHeight = 105;

    // Set by a page before its list makes cells: those cells get a profile
    // button.
    static inline bool showProfileButton = false;

    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UIAtlasSprite> portrait;
    engine::Handle<ui::GroupedToggle> checkBox;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::GameSprite> helpIcon;
    engine::Handle<uikit::UILabel> valueLabel;
    engine::Handle<ui::GameSprite> profileButton;
    engine::Handle<ui::GameSprite> actionButton;
    engine::Handle<uikit::UILabel> infoLabel;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Refresh(data); }
    void HookC() override { Release(); }
    void Refresh(const engine::Value& data);
    void Release();
    // The cell's record; null before the list hands it one.
    Module75Record Record() const;

    void OnTap(engine::GameObject* target);
    void OnPortraitTap(engine::GameObject* target);
    int64_t GetRecordId() const;
    bool GetChecked() const;
    void SetChecked(bool checked);
    void SetSelected(bool selected);
    void SetBackgroundGrey(bool grey);
    void SetHelpSprite(const std::string& name);
    void OnProfileButton();
    void OnActionButton(engine::GameObject* target);
    static void ShowHelp();
    // The distance between two map points in map units (truncated).
    static int32_t GridDistance(const engine::Vector3& a, const engine::Vector3& b);
    // The level as shown: up to 1000 the number and its unit, above as
    // thousands and the rest.
    static std::string LevelText(int32_t level);
    // The name colour of a record's rank value; white for one outside the
    // table.
    static engine::Color NameColour(int32_t value18);
    void EmptyHook() {}
};

void RegisterModule75ListCell();

}  // namespace features
