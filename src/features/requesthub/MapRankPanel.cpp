/*
 * Draws a panel with three tabs over one scrolling list, a countdown in its title and a footer
 * value, all fed from Module14Data. A tab click changes tabState, and the list, footer and tab
 * brightness are then derived from that state again. The countdown runs on the shared main timer,
 * separately from the tabs, and has to be taken off it when the panel goes. Other code reaches the
 * panel through the hub view service, which looks up the live panel through a shared slot on each
 * call.
 */
#include "features/requesthub/MapRankPanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/text/TextFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Layout.
constexpr int32_t kPanelDepth = 4;
constexpr int32_t kSlicedSprite = 1;
constexpr int32_t kPivotTopLeft = 0, kMapRankPanelPivotLeft = 3, kPivotCentre = 4;
constexpr int32_t kBarWidth = 281, kDividerHeight = 10, kTitleBarHeight = 31;
constexpr int32_t kMapRankPanelBackgroundW = 248, kMapRankPanelBackgroundH = 305;
constexpr int32_t kTabY = -21, kTabH = 42;
struct TabLayout {
    const char* name;
    const char* sprite;
    float x;
    int32_t width;
};
// The order matters: Build pairs entry i with the i-th tab handle, and UpdateTabs uses the same 0,
// 1, 2 positions. The name is also what OnTabClicked compares.
constexpr TabLayout kTabs[3] = {{n::kMapRankTabA, n::kMapRankTabSpriteA, 32, 57},
                                {n::kMapRankTabB, n::kMapRankTabSpriteB, 92, 57},
                                {n::kMapRankTabC, n::kMapRankTabSpriteC, 178, 112}};
// Read as centre and size, both clips have their top at y 10 (-64 + 74 and -93 + 103). Switching
// therefore moves just the bottom edge, from -138 to -196, into the room the hidden footer leaves.
const engine::Vector4 kShortClip(0, -64, 244, 148);
const engine::Vector4 kTallClip(0, -93, 244, 206);
constexpr int32_t kListDepth = 10;
constexpr float kSpringStrength = 15.0f;
constexpr float kDimmedTab = 0.5f;
const engine::Color kBannerColour(1, 0.92156863f, 0.015686275f, 1);

// One slot for the live panel, created on first use. Constructor, Build, OnDestroy and destructor
// all go through it, so there is a single answer to which panel is current.
engine::Handle<MapRankPanel>& RankPanelSlot() {
    static engine::Handle<MapRankPanel> slot;
    return slot;
}

// Adding and removing both build their listener here, so the two name the same panel and method
// and the removal can find what was added.
framework::ChannelListener MapRankPanelTickListener(MapRankPanel* panel) {
    return framework::ChannelListener(panel, &MapRankPanel::TickCountdown);
}

std::shared_ptr<framework::TimerChannel> Timer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

engine::Handle<uikit::UILabel> MapRankPanelLabel(engine::GameObject* parent, float x, float y, int32_t pivot) {
    auto label = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->SetPivot(pivot);
    // The position is set after the pivot, so x and y hold whatever the pivot change does to the
    // transform.
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// The module14 hub view is this panel.
struct MapRankHubView final : IModule14HubView {
    // The view keeps no panel pointer of its own. Each call asks for the live panel, so it stays
    // usable after a panel is destroyed: the tab then reads -1 and refresh and countdown calls do
    // nothing.
    bool Exists() override { return MapRankPanel::Instance() != nullptr; }
    int32_t CurrentTab() override {
        MapRankPanel* p = MapRankPanel::Instance();
        return p ? p->tabState : -1;
    }
    void Refresh() override {
        if (MapRankPanel* p = MapRankPanel::Instance()) p->ReloadList();
    }
    void SetCountdown(int64_t seconds, bool restart) override {
        if (MapRankPanel* p = MapRankPanel::Instance()) p->SetCountdown(seconds, restart);
    }
    void ShowSuccessLabel() override { MapRankPanel::ShowBanner(); }
};

}  // namespace

// ---------------------------------------------------------------- the cell

void MapRankCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &MapRankCell::OnClicked);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    nameLabel = UIFactory::CreateLabel(go, "", -92, 0, 100, 30, 20);
    nameLabel->gameObject()->SetName(n::kMapRankCellName);
    valueLabel = UIFactory::CreateLabel(go, "", 38, 0, 100, 30, 20);
    valueLabel->gameObject()->SetName(n::kMapRankCellValue);
}

void MapRankCell::SetData(const engine::Value& data) {
    const auto* e = data.TryAs<HubViewEntry>();
    // Data of another type clears the entry, which turns a click on this cell into a no-op.
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    if (nameLabel) nameLabel->SetText(e->Name);
    if (valueLabel) valueLabel->SetText(e->Count);
}

void MapRankCell::OnClicked(engine::GameObject*) {
    // Only X carries the no-position mark, so an entry without a place has to set it there.
    if (!entry || entry->X == kNoPosition) return;
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance())
        player->MoveTo(scene::LocalPlayer::Target(engine::Vector2(entry->X, entry->Y)),
                       ui::AutoTravel::kTravelMoveKind);
    framework::IndexPair travel;
    // The trip starts from the map the player is on and takes its coordinates from the entry, so a
    // row's position is understood as lying on the current map.
    travel.First = scene::SceneState::CurrentMapId();
    travel.X = entry->X;
    travel.Y = entry->Y;
    travel.Last = ui::AutoTravel::kTravelMoveKind;
    // Stored before GoTo, so code that reads the pending request during that call already sees
    // this trip.
    ui::AutoTravel::pendingRequest = travel;
    ui::AutoTravel::GoTo(travel);
}

// ---------------------------------------------------------------- the panel

MapRankPanel* MapRankPanel::Instance() { return RankPanelSlot().get(); }

MapRankPanel::MapRankPanel() { RankPanelSlot() = engine::Handle<MapRankPanel>(this); }

MapRankPanel::~MapRankPanel() {
    // A newer panel may have taken the slot meanwhile. Clearing without this check would make that
    // live panel unreachable through Instance.
    if (RankPanelSlot().get() == this) RankPanelSlot() = {};
}

void MapRankPanel::Build() {
    RankPanelSlot() = engine::Handle<MapRankPanel>(this);
    engine::GameObject* go = gameObject();
    go->SetName(n::kMapRankPanelName);
    auto panel = go->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);

    footerDivider = UIFactory::CreateButton(go, n::kMapRankDividerSprite, 86, -207);
    footerDivider->SetDimensions(kBarWidth, kDividerHeight);
    footerDivider->SetSpriteType(kSlicedSprite);
    titleBar = UIFactory::CreateButton(go, n::kMapRankTitleBarSprite, 115, 17);
    titleBar->SetDimensions(kBarWidth, kTitleBarHeight);
    titleBar->SetSpriteType(kSlicedSprite);
    background = UIFactory::CreateButton(go, n::kMapRankBackgroundSprite, 0, 0);
    background->SetPivot(kPivotTopLeft);
    background->SetDimensions(kMapRankPanelBackgroundW, kMapRankPanelBackgroundH);
    background->SetDepth(-1);
    background->transform()->SetLocalPosition(Vector3(0, 43, 0));

    titleLabel = MapRankPanelLabel(go, 115, 15, kPivotCentre);
    titleLabel->SetDepth(2);
    footerValueLabel = MapRankPanelLabel(go, 151, -234, kMapRankPanelPivotLeft);
    footerTextLabel = MapRankPanelLabel(go, 22, -234, kMapRankPanelPivotLeft);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The footer text stays empty both when there is no local player data and when its extra text
    // is unset.
    footerTextLabel->SetText(own ? own->ExtraText.value_or("") : std::string());

    // Pointers to the three member handles let one loop create the tabs and still store each in
    // its own field.
    engine::Handle<ui::IconCell>* tabs[3] = {&firstTab, &secondTab, &thirdTab};
    for (int32_t i = 0; i < 3; ++i) {
        auto tab = UIFactory::CreateIconCell(go, kTabs[i].name, kTabs[i].sprite, kTabs[i].sprite, "", kTabs[i].x, kTabY,
                                             uikit::UIObjectEventHandler::Callback(this, &MapRankPanel::OnTabClicked),
                                             ui::widgets::kSharedAtlasKey, false);
        tab->SetDepth(1);
        tab->SetSize(kTabs[i].width, kTabH);
        tab->SetIconAlpha(i == 0 ? 1.0f : kDimmedTab);
        *tabs[i] = tab;
    }

    list = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kMapRankListName, kShortClip.x,
                                            kShortClip.y, kShortClip.z, kShortClip.w);
    list->SetupCells<MapRankCell>(30, 240, 1, 1, 0, 0);
    list->SetLayout(114, -64, 0);
    list->SetListFlag(false);
    list->SetDepth(kListDepth);
    list->ResetList();
    list->EnableDragArea(false);

    // These calls come last because they fill what was created above: ReloadList returns at once
    // without a list, and the other two skip handles that are still empty.
    ReloadList();
    SetCountdown(Module14Data::Countdown, true);
    UpdateTabs();
}

void MapRankPanel::ReloadList() {
    if (!list) return;
    auto found = Module14Data::Lists.find(tabState);
    // A tab with no entry in Lists leaves the grid untouched, whereas an entry with an empty list
    // still reloads it with no rows.
    if (found == Module14Data::Lists.end()) return;
    std::vector<engine::Value> rows;
    rows.reserve(found->second.size());
    for (const HubViewEntry& e : found->second) rows.emplace_back(e);
    list->Reload(std::move(rows));
}

void MapRankPanel::SetCountdown(int64_t seconds, bool restart) {
    // Without restart the seconds argument is ignored and just the footer is updated, so switching
    // tabs can't disturb a running countdown.
    if (restart) countdownSeconds = seconds;
    if (tabState == kSecondTabState) {
        if (footerValueLabel) footerValueLabel->SetText(std::to_string(Module14Data::ValueB));
        SetFooterVisible(true);
    } else if (tabState == kFirstTabState) {
        if (footerValueLabel) footerValueLabel->SetText(std::to_string(Module14Data::ValueA));
        SetFooterVisible(true);
    } else if (tabState == kThirdTabState) {
        SetFooterVisible(false);
    }
    if (restart) Timer()->Add(1, 0, MapRankPanelTickListener(this));
}

void MapRankPanel::TickCountdown() {
    // Starting from 3, the ticks show 2, 1 and 0, and the next one removes the listener. A start
    // of 0 or less is removed on its first tick without the title being written.
    if (countdownSeconds - 1 < 0) {
        Timer()->Remove(MapRankPanelTickListener(this));
        return;
    }
    countdownSeconds -= 1;
    if (titleLabel)
        titleLabel->SetText(TextFormat(TextTable::GetText(n::kMapRankTitleFormat),
                                       {framework::DateTimeText::Instance().FormatHourMinSec(countdownSeconds)}));
}

void MapRankPanel::UpdateTabs() {
    const engine::Handle<ui::IconCell> tabs[3] = {firstTab, secondTab, thirdTab};
    for (const auto& tab : tabs)
        if (tab) tab->SetIconAlpha(kDimmedTab);
    // Any state other than the first two selects the third tab. All tabs were dimmed just before,
    // so exactly one ends up bright.
    const int32_t selected = tabState == kFirstTabState ? 0 : tabState == kSecondTabState ? 1 : 2;
    if (tabs[selected]) tabs[selected]->SetIconAlpha(1.0f);
}

void MapRankPanel::SetExpanded(bool expanded) {
    if (!list) return;
    // The spring aims the list back at its origin, so an offset left from dragging the tall list
    // doesn't carry over into the other clip.
    uikit::UIPanelSpring::Begin(list->PanelObject(), Vector3(0, 0, 0), kSpringStrength);
    const engine::Vector4& clip = expanded ? kTallClip : kShortClip;
    list->SetClipRect(clip.x, clip.y, clip.z, clip.w);
    list->EnableDragArea(expanded);
}

void MapRankPanel::OnTabClicked(engine::GameObject* pressed) {
    // A null sender gives an empty name, which matches no tab: the state stays and the current tab
    // is simply refreshed.
    const std::string name = pressed ? pressed->name() : std::string();
    if (name == n::kMapRankTabA) {
        tabState = kFirstTabState;
        SetExpanded(false);
    } else if (name == n::kMapRankTabB) {
        tabState = kSecondTabState;
        SetExpanded(false);
    } else if (name == n::kMapRankTabC) {
        tabState = kThirdTabState;
        SetExpanded(true);
    }
    ReloadList();
    // The 0 is a filler, unused because restart is false.
    SetCountdown(0, false);
    UpdateTabs();
}

void MapRankPanel::SetFooterVisible(bool visible) {
    if (footerDivider) footerDivider->gameObject()->SetActive(visible);
    if (footerValueLabel) footerValueLabel->gameObject()->SetActive(visible);
    if (footerTextLabel) footerTextLabel->gameObject()->SetActive(visible);
}

void MapRankPanel::ShowBanner() {
    // The screen root the hub's countdown widget also lies under.
    engine::GameObject* root = ui::HudScreenAnchors::TopRightAnchor.get();
    // The banner hangs under the screen root, not under the panel, so it can be shown without a
    // panel and outlasts one that closes. Nothing keeps a handle to it; the delayed Destroy is
    // what removes it.
    if (!root) return;
    auto label = UIFactory::CreateLabel(root, TextTable::GetText(n::kMapRankBannerText), 0, -200, 100, 30, 30);
    label->SetPivot(kPivotCentre);
    label->SetColor(kBannerColour);
    engine::Object::Destroy(label->gameObject(), kBannerSeconds);
}

void MapRankPanel::OnDestroy() {
    // The countdown ends with the panel.
    Timer()->Remove(MapRankPanelTickListener(this));
    if (list) list->Destroy();
    if (RankPanelSlot().get() == this) RankPanelSlot() = {};
}

MapRankPanel* AddMapRankPanel(engine::GameObject* parent) {
    // A live panel is returned as it is, even if it lies under a different parent than the one
    // passed. A null parent matters only when a new panel is made, and then means the UI root.
    if (MapRankPanel* live = MapRankPanel::Instance()) return live;
    if (!parent) parent = ui::UIRoots::UIRoot();
    return UIFactory::AddChildComponent<MapRankPanel>(parent, 0, 0, 0).get();
}

IModule14HubView& MapRankPanelHubView() {
    // The service is handed this object's address, so it is static and outlives any single panel.
    static MapRankHubView view;
    return view;
}

void InstallMapRankPanelService() {
    // The first installed view stays: calling this again, or after another view was installed,
    // changes nothing.
    if (!engine::Service<IModule14HubView>::Installed())
        engine::Service<IModule14HubView>::Install(&MapRankPanelHubView());
}

}  // namespace features
