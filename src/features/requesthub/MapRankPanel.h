// The map rank panel: a title with a countdown, three tabs over one clipped
// list of named rows with values, and a footer with one of Module14's two
// values. The rows are Module14's hub lists (Module14Data), one list a tab;
// a row with a map position walks the own character there when tapped.
// Module14's reply handlers reach the panel through IModule14HubView, which
// InstallMapRankPanelService installs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "features/module14/Module14Data.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class ScrollGrid;
}  // namespace ui

namespace features {

// One row of the list: an entry's name and its value text.
class MapRankCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, valueLabel;
    std::optional<HubViewEntry> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    // Walks to the entry's position; a row whose x is kNoPosition stays.
    void OnClicked(engine::GameObject*);

    static constexpr float kNoPosition = -1;
};

class MapRankPanel : public engine::MonoBehaviour {
public:
    // Tab states: the first tab shows list 1, the second list 0, the third list 2.
    static constexpr int32_t kFirstTabState = 1;
    static constexpr int32_t kSecondTabState = 0;
    static constexpr int32_t kThirdTabState = 2;
    static constexpr float kBannerSeconds = 10.0f;

    // The live panel, or none.
    static MapRankPanel* Instance();

    engine::Handle<uikit::UIAtlasSprite> background, titleBar, footerDivider;
    engine::Handle<uikit::UILabel> titleLabel, footerValueLabel, footerTextLabel;
    engine::Handle<ui::IconCell> firstTab, secondTab, thirdTab;
    std::unique_ptr<ui::ScrollGrid> list;
    int32_t tabState = kFirstTabState;
    int64_t countdownSeconds = 0;

    MapRankPanel();
    ~MapRankPanel() override;

    void Build();
    // The list of the tab state from Module14Data; without one the rows stay.
    void ReloadList();
    // With restart the seconds are taken and the once-a-second tick starts.
    void SetCountdown(int64_t seconds, bool restart);
    void TickCountdown();
    void UpdateTabs();
    void SetExpanded(bool expanded);
    void OnTabClicked(engine::GameObject* pressed);
    void SetFooterVisible(bool visible);
    // A yellow label in the screen's middle for ten seconds.
    static void ShowBanner();

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

// A panel under the parent (the UI root without one); the live one when
// there is one already.
MapRankPanel* AddMapRankPanel(engine::GameObject* parent);

// The panel as Module14's replies reach it (the live panel, or nothing).
IModule14HubView& MapRankPanelHubView();
// Makes the panel the view Module14's replies refresh.
void InstallMapRankPanelService();

}  // namespace features
