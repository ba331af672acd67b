/*
 * Builds a window with a strip of six tabbed pages and a badge dot for each tab, and routes
 * notifications to the page they concern. Start registers the mediator, whose notes reach the
 * window's On... handlers; those pick a panel by tab index, so pages, panels, dots and Badges must
 * keep the same order. The tab to open first and the badge flags live in static data outside the
 * window, so they carry over from one opening to the next until a handler resets them. Close
 * undoes the registration and releases the pictures.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MainConnection.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03WindowKit.h"
#include "features/module65/Module65Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0519.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0724.h"
#include "net/messages/Msg1089.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

// Over the top right corner of each tab.
constexpr int32_t kDotX[6] = {109, 240, 371, 502, 633, 764};
// The dots step by kTabW + kTabGap = 131 (109, 240, 371 and so on), so a change to either value
// needs new numbers in kDotX as well.
constexpr int32_t kTabW = 130, kTabSelectedW = 145, kTabH = 50, kTabX = 80, kTabGap = 1;
constexpr int32_t kPageW = 1028, kPageH = 501;
}  // namespace

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module03Mediator::ListNotificationInterests() {
    // A note listed here needs its branch in HandleNotification and the other way round, since the
    // facade delivers only the notes a mediator asks for.
    return {Module03Note::Selection.Name(), Module03Note::EntriesChanged.Name(), Module03Note::ShowPanel.Name(),
            Module03Note::ShowModel.Name()};
}

// The first matching branch wins. EntriesChanged and ShowPanel both carry a tab index and end in
// OnEntries; with the window gone, the note is dropped.
void Module03Mediator::HandleNotification(framework::INotification& notification) {
    Module03Window* window = Window();
    if (!window) return;
    if (const int32_t* id = framework::TryBodyOf(Module03Note::Selection, notification))
        window->OnSelection(*id);
    else if (const int32_t* kind = framework::TryBodyOf(Module03Note::EntriesChanged, notification))
        window->OnEntries(*kind);
    else if (const int32_t* tab = framework::TryBodyOf(Module03Note::ShowPanel, notification))
        window->OnEntries(*tab);
    else if (Module03Note::ShowModel.Matches(notification))
        window->OnShowModel();
}

// ---------------------------------------------------------------- window

void Module03Window::Start() {
    // The mediator holds a plain pointer to this window, so Close has to take it out of the facade
    // again.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module03Mediator>(this));
    WindowBase::Start();
    StartGuideStep();
    // Set last, so Instance() does not yet find this window while the base start and the guide
    // step run.
    instance_ = engine::Handle<engine::Object>(this);
}

void Module03Window::StartGuideStep() {
    if (GuideSession::IsActive()) GuideSession::PlaceRegion(GuideRegion(3), 0.01f);
}

std::shared_ptr<TouchRegion> Module03Window::GuideRegion(int32_t tab) {
    const float s = ui::RegisteredView::ScreenScale();
    auto region = std::make_shared<TouchRegion>();
    region->Kind = 1;
    region->Width = int32_t(float(kTabW) * s);
    region->Height = int32_t(float(kTabH) * s);
    // Offsets are scaled first and then cut to whole pixels. At scale 1, tab 3 gives 146 * 3 - 423
    // = 15, with a region of 130 by 50 at y 253.
    region->X = int32_t(s * float((kTabSelectedW + kTabGap) * tab - 423));
    region->Y = int32_t(s * 253);
    return region;
}

void Module03Window::OnBuilt() {
    Init(kWidth, kHeight);
    Build();
}

std::string Module03Window::UiBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule03UiBundle, n::kModule03DividerFolder);
}

std::string Module03Window::DotPath() {
    return framework::AssetPaths::BundlePathMapped(n::kModule03UiBundle, n::kModule03TabDotSprite,
                                                   n::kModule03DividerFolder);
}

void Module03Window::Build() {
    Depth = GetPanelDepth() + 1;
    RootObject = engine::Handle<engine::GameObject>(gameObject());
    panels.clear();
    tabs = UIFactory::CreateTabBar(gameObject());
    // The sizes and the start tab are handed over before tabs->Build() lays out the strip.
    tabs->selectedTabWidth = kTabSelectedW;
    tabs->tabWidth = kTabW;
    tabs->tabHeight = kTabH;
    tabs->firstTabX = kTabX;
    tabs->tabGap = kTabGap;
    tabs->hidePages = true;
    // The order of these calls fixes the index of each page. Badges, TabDots, panels and the kinds
    // in the notes all count the same way.
    tabs->AddPage<Module03Panel<0>>();
    tabs->AddPage<Module03Panel<1>>();
    tabs->AddPage<Module03Panel<2>>();
    tabs->AddPage<Module03Panel<3>>();
    tabs->AddPage<Module03Panel<4>>();
    tabs->AddPage<Module03Panel<5>>();
    tabs->SetSelectedIndex(Module03Start::StartTab);
    tabs->SetUnderlineEnabled(true);
    tabs->SetPosition(24, -24);
    tabs->SetUnderlineSize(kPageW, kPageH);
    // The pages exist from here on (the strip selects its tab on its first
    // update), so that the window's handlers find the panels at once.
    tabs->Build();
    // A missing page still adds an empty handle, so panels[i] stays the panel of tab i and
    // OnEntries can index it after checking only the kind.
    for (int32_t i = 0; i < Module03Data::TabCount; ++i) {
        engine::GameObject* page = tabs->GetPage(i);
        panels.push_back(page ? page->GetComponent<Module03PanelBase>() : engine::Handle<Module03PanelBase>());
    }
    engine::Handle<engine::GameObject> dots = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    dots->SetName(n::kModule03DotRowName);
    dots->transform()->SetLocalPosition(Vector3(21, -54, 0));
    TabDots.clear();
    for (int32_t i = 0; i < Module03Data::TabCount; ++i) {
        lastDot = UIFactory::CreateSprite(dots.get(), DotPath(), float(kDotX[i]), 28, 0, 15, 15);
        lastDot->SetDepth(3);
        TabDots.push_back(lastDot);
        // A dot stays dark until OnEntries copies the badge flags onto the row.
        lastDot->gameObject()->SetActive(false);
    }
}

void Module03Window::SelectTab(int32_t tab) {
    if (tabs) tabs->SelectTab(tab);
}

// Gives -1 before the strip exists, which the callers test for before they index panels or pages.
int32_t Module03Window::SelectedTab() const { return tabs ? tabs->GetSelectedIndex() : -1; }

// Repaints the whole dot row from Badges, then marks the given kind as seen. With kind 2 and flags
// set for 2 and 4, both dots light up, then dot 2 goes dark and its flag is cleared, leaving only
// dot 4. Without dots, before the build or after Close, it does nothing.
void Module03Window::OnEntries(int32_t kind) {
    if (TabDots.empty() || !TabDots[0]) return;
    for (int32_t i = 0; i < Module03Data::TabCount; ++i)
        TabDots[size_t(i)]->gameObject()->SetActive(Module03Data::Badges[size_t(i)]);
    // Only the six tabs are shown.
    if (kind < 0 || kind >= Module03Data::TabCount) {
        // The dots are already up to date here; only the steps that index by kind are left out.
        engine::Debug::LogError("Module03Window: no tab for the kind " + std::to_string(kind));
        return;
    }
    TabDots[size_t(kind)]->gameObject()->SetActive(false);
    // The requested start tab has served its purpose, so the next opening begins at the first tab
    // unless someone sets it again.
    Module03Start::StartTab = 0;
    Module03Data::Badges[size_t(kind)] = false;
    // A panel that has not built its widgets yet is passed over, as ShowKind would have nothing to
    // fill.
    if (panels[size_t(kind)] && panels[size_t(kind)]->built) panels[size_t(kind)]->ShowKind(kind);
}

// The note carries no tab, so the id goes to the panel of whichever tab is selected now.
void Module03Window::OnSelection(int32_t id) {
    Module03Start::StartTab = 0;
    const int32_t tab = SelectedTab();
    if (tab >= 0 && tab < int32_t(panels.size()) && panels[size_t(tab)]) panels[size_t(tab)]->SelectEntry(id);
}

void Module03Window::OnShowModel() {
    const int32_t tab = SelectedTab();
    engine::GameObject* page = tabs ? tabs->GetPage(tab) : nullptr;
    if (!page || tab < 0 || tab >= Module03Data::TabCount) return;
    // A page may carry several panel components, so the right one is found by its class name, the
    // prefix followed by the tab index. Renaming the panel classes breaks this match.
    const std::string className = n::kModule03PanelClassPrefix + std::to_string(tab);
    for (const auto& panel : page->GetComponents<Module03PanelBase>())
        if (panel && panel->GetName() == className) panel->ShowCurrentModel();
}

void Module03Window::Open(int32_t argument) {
    WindowBase::Open(argument);
    framework::Send(framework::AppFacade::Instance(), Module03Note::LoadFixedEntries);
}

void Module03Window::Close() {
    Module03Data::Instance().ClearEntryLists();
    // Taken out before the dots go, so that no further note reaches the window while it is being
    // torn down.
    framework::AppFacade::Instance().RemoveMediator(Module03Mediator::NAME);
    Module03Data::PanelBadges[3] = false;
    // The dots share one picture, so the first dot is enough to reach the atlas texture. This has
    // to happen before the loop below destroys the sprites, which are the only way to it here.
    if (!TabDots.empty() && TabDots[0])
        if (uikit::UISpriteAtlas* atlas = TabDots[0]->GetAtlas())
            if (engine::Texture* texture = atlas->GetTexture())
                engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
    for (auto& dot : TabDots)
        if (dot) dot->DestroySprite();
    TabDots.clear();
    lastDot = {};
    // The bundle is let go only after the sprites made from it are destroyed.
    framework::ResourceLoader::Instance().Release(UiBundlePath());
    WindowBase::Close();
}

}  // namespace features
