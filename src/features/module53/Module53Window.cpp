// Module53's window, its page host with the tab bar and six pages, and the
// tab-2 page with its three level slots.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TouchMask.h"
#include "features/windows/WindowWidgets.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0605.h"
#include "net/messages/Msg1030.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SwitchView.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module53Notes;

std::string WindowText(const char* key) { return TextTable::GetText(key); }

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                            int w, int h, int depth) {
    return SizedSprite(parent, name, x, y, w, h, depth);
}

engine::Handle<uikit::UILabel> WindowLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                           int depth) {
    auto l = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    l->SetDepth(depth);
    return l;
}

engine::Handle<engine::GameObject> Child(engine::GameObject* parent, const char* name, float x, float y, float z) {
    auto go = UIFactory::AddChildAt(parent, x, y, z);
    go->SetName(name);
    return go;
}
}  // namespace

// ================================================================ pages

void Module53PageBase::OnShow() {
    ++selections;
    if (!caption) {
        caption = WindowLabel(gameObject(), GetTitle(), 20, -20, 3);
        info = UIFactory::CreateLabelC(gameObject(), "", 20, -60, 600, 30, 20);
        info->SetDepth(3);
    }
}

std::string Module53PageBase::GetTitle() const { return TextTable::GetTextById(CaptionKey()); }

// ================================================================ tab bar, host

Module53TabBar::Module53TabBar() {
    selectedTabWidth = 100;
    selectedTabHeight = 51;
    tabWidth = 100;
    tabHeight = 45;
    firstTabX = 60;
    tabGap = 10;
    hidePages = false;
}

void Module53TabBar::Start() {
    TabBar::Start();
    if (underline) underline->transform()->SetLocalPosition(Vector3(-7, float(12 - selectedTabHeight), 0));
    for (size_t i = 0; i < tabs.size() && i < pageTypes.size(); ++i) {
        if (!tabs[i]) continue;
        tabs[i]->pressHandler = uikit::UIObjectEventHandler::Callback(
            this, static_cast<void (Module53TabBar::*)(engine::GameObject*)>(&Module53TabBar::SelectTab));
        tabs[i]->SetLocked(i != 0 && !ui::GameGlobals::IsFeatureOpen(pageTypes[i].name, false));
    }
}

void Module53TabBar::Update() {
    const bool relayout = layoutDirty || selectDirty;
    if (selectDirty) {
        selectDirty = false;
        // A page chosen for the window whose feature is closed leaves the
        // window on its first page rather than on no page at all.
        if (selectedIndex >= 0 && selectedIndex < int32_t(tabs.size()) && tabs[size_t(selectedIndex)] &&
            !Select(tabs[size_t(selectedIndex)]->gameObject()) && !tabs.empty() && tabs[0])
            Select(tabs[0]->gameObject());
    }
    TabBar::Update();
    if (relayout)
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]) tabs[i]->SetLabelOutline(int32_t(i) == selectedIndex);
}

bool Module53TabBar::Select(engine::GameObject* clicked) {
    int32_t k = -1;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] && tabs[i]->gameObject() == clicked) k = int32_t(i);
    if (k < 0) return false;
    if (k != 0 && k < int32_t(pageTypes.size()) && !ui::GameGlobals::IsFeatureOpen(pageTypes[size_t(k)].name, true))
        return false;
    OnTabPressed(clicked);
    Module53PageHost* host = Module53PageHost::instance.get();
    auto clearBadge = [&](bool& flag, size_t tab) {
        flag = false;
        if (tab < pageTypes.size() && ui::GameGlobals::IsFeatureOpen(pageTypes[tab].name, false) && host &&
            tab - 1 < host->badges.size() && host->badges[tab - 1])
            host->badges[tab - 1]->gameObject()->SetActive(false);
    };
    if (selectedIndex == 1) clearBadge(Module53PageHost::badgeFlag1, 1);
    if (selectedIndex == 2) clearBadge(Module53PageHost::badgeFlag2, 2);
    if (selectedIndex == 5)
        if (auto* equip = Module53EquipPage::instance.get()) equip->RemoveEffect();
    Module53PageHost::RefreshShortcutBadge();
    return true;
}

void Module53PageHost::Start() {
    instance = engine::Handle<Module53PageHost>(this);
    gameObject()->SetName(n::kModule53ViewObjectName);
    Build();
}

void Module53PageHost::Build() {
    engine::Handle<engine::GameObject> barObject = engine::GameObject::Create("Module53TabBar");
    barObject->SetLayer(gameObject()->layer());
    barObject->transform()->SetParent(transform(), false);
    tabBar = barObject->AddComponent<Module53TabBar>();
    tabBar->SetPosition(275, -74);
    tabBar->SetUnderlineSize(701, 425);
    tabBar->AddPage<Module53MemberPage>();
    tabBar->AddPage<Module53View>();
    tabBar->AddPage<Module53Tab2Page>();
    tabBar->AddPage<Module53PairPage>();
    tabBar->AddPage<Module53DetailPage>();
    tabBar->AddPage<Module53EquipPage>();
    // The bar carries the window's six pages on tabs 100 wide and 10 apart;
    // the badges of tabs 1-3 stand over their tabs.
    for (int32_t x : {485, 594, 706}) {
        auto b = Sprite(gameObject(), n::kModule53BadgeSprite, float(x), -75, 15, 15, 5);
        b->gameObject()->SetActive(false);
        badges.push_back(b);
    }
    engine::Handle<engine::GameObject> listObject = engine::GameObject::Create(n::kModule53SlotListName);
    listObject->SetLayer(gameObject()->layer());
    listObject->transform()->SetParent(transform(), false);
    slotListView = listObject->AddComponent<Module53SlotListView>();
    slotListView->SetPosition(20, -35, -1);
    listObject->transform()->SetLocalScale(Vector3(1, 1, 1));
    // A feature jump names the page the window opens on.
    const int32_t jumpPage = FeatureJumpDispatcher::subPage;
    const bool jumped = FeatureJumpDispatcher::openedByJump && jumpPage >= 0 && jumpPage < 6;
    tabBar->SetSelectedIndex(jumped ? jumpPage : 0);
    tabBar->SetUnderlineEnabled(true);
    RefreshTabBadges();
    RequestList();
    ShowGuideRegion();
}

void Module53PageHost::SetBadge(const std::string& key, int32_t state) {
    const bool on = state == 1;
    if (key == n::kModule53BadgeKeyUpgrade)
        badgeFlag1 = on;
    else if (key == n::kModule53BadgeKeyTab2)
        badgeFlag2 = on;
    else if (key == n::kModule53BadgeKeyPair)
        badgeFlag3 = on;
    Module53PageHost* host = instance.get();
    if (ui::GameGlobals::IsFeatureOpen(n::kModule53PagePair, false) && host && host->badges.size() > 2 &&
        host->badges[2])
        host->badges[2]->gameObject()->SetActive(badgeFlag3);
    if (host && host->page3)
        for (auto* card : {host->page3->card1.get(), host->page3->card2.get()})
            if (card) card->SetBadge(badgeFlag3);
}

void Module53PageHost::RefreshShortcutBadge() {
    ui::WindowShortcutBar* bar = ui::WindowShortcutBar::current.get();
    ui::SpriteButton* button = bar ? bar->FindChildComponent(n::kModule53WindowName) : nullptr;
    if (!button) return;
    if (!badgeFlag1 && !badgeFlag2 && !badgeFlag3)
        button->ShowBadge(false);
    else
        button->ShowBadge(ui::GameGlobals::IsFeatureOpen(n::kModule53WindowName, false));
}

std::shared_ptr<TouchRegion> Module53PageHost::BuildTabRegion(int32_t index) const {
    if (!tabBar || index < 1 || index >= 6) return nullptr;
    const float scale = ui::RegisteredView::ScreenScale();
    auto region = std::make_shared<TouchRegion>();
    region->Kind = 1;
    region->Width = int32_t(float(tabBar->tabWidth) * scale);
    region->Height = int32_t(float(tabBar->tabHeight) * scale);
    region->X = int32_t(float((tabBar->selectedTabWidth + tabBar->tabGap) * (index - 1) - 20) * scale);
    region->Y = int32_t(200.0f * scale);
    return region;
}

void Module53PageHost::ShowGuideRegion() {
    static const char* const guideNames[] = {n::kModule53PageUpgrade, n::kModule53PageTab2, n::kModule53PagePair,
                                             n::kModule53PageEquip};
    if (!GuideSession::IsActive() || !tabBar) return;
    const std::string target = *GuideSession::guideName;
    if (std::find(std::begin(guideNames), std::end(guideNames), target) == std::end(guideNames)) return;
    auto region = BuildTabRegion(tabBar->IndexOfPage(target));
    if (!region) return;
    if (target == n::kModule53PagePair || target == n::kModule53PageEquip) {
        GuideSession::step = 0;
        engine::Handle<Module53SlotListView> list = slotListView;
        region->Callback = [list] {
            if (list) list->CheckGuide();
        };
    }
    GuideSession::PlaceRegion(region, 0.01f);
}

std::string Module53PageHost::GetTitle() const { return TextTable::GetText(n::kModule53TextHostCaption); }

void Module53PageHost::RequestList() { framework::Send(framework::AppFacade::Instance(), N::RequestCommand02); }

void Module53PageHost::RefreshTabBadges() {
    const bool flags[] = {badgeFlag1, badgeFlag2, badgeFlag3};
    const char* const pages[] = {n::kModule53PageUpgrade, n::kModule53PageTab2, n::kModule53PagePair};
    for (size_t i = 0; i < badges.size() && i < 3; ++i)
        if (badges[i] && ui::GameGlobals::IsFeatureOpen(pages[i], false)) badges[i]->gameObject()->SetActive(flags[i]);
    RefreshShortcutBadge();
}

void Module53PageHost::CachePages() {
    if (!tabBar) return;
    auto page = [&](int32_t i) { return tabBar->GetPage(i); };
    if (auto* go = page(0)) page0 = go->GetComponent<Module53MemberPage>();
    if (auto* go = page(1)) page1 = go->GetComponent<Module53View>();
    if (auto* go = page(2)) page2 = go->GetComponent<Module53Tab2Page>();
    if (auto* go = page(3)) page3 = go->GetComponent<Module53PairPage>();
    if (auto* go = page(4)) page4 = go->GetComponent<Module53DetailPage>();
    if (auto* go = page(5)) page5 = go->GetComponent<Module53EquipPage>();
}

void Module53PageHost::OnListReceived(const std::vector<Module53Row>& list) {
    CachePages();
    slotList = list;
    if (slotListView) slotListView->SetList(slotList);
    // After a feature jump the page it opened stays and shows the list.
    if (FeatureJumpDispatcher::openedByJump) {
        RefreshCurrentPage();
    } else if (page0) {
        page0->OnShow();
        if (list.empty()) page0->Clear();
    }
    // Both tables the pages read, loaded now.
    ConfigCache::Table2();
    ConfigCache::Table3();
}

void Module53PageHost::UpdateList(const std::vector<Module53Row>& list) {
    CachePages();
    slotList = list;
    if (slotListView) slotListView->SetList(slotList);
}

void Module53PageHost::RefreshCurrentPage() {
    CachePages();
    if (!tabBar) return;
    switch (tabBar->GetSelectedIndex()) {
        case 0:
            if (page0) page0->OnShow();
            break;
        case 1:
            if (page1) page1->OnShow();
            break;
        case 2:
            if (page2) page2->OnShow();
            break;
        case 3:
            if (page3) page3->OnShow();
            break;
        case 4:
            if (page4) page4->OnShow();
            break;
        case 5:
            if (page5) page5->OnShow();
            break;
        default:
            break;
    }
}

void Module53PageHost::OnRecordReceived(const std::shared_ptr<Module53Detail>& record) {
    CachePages();
    if (!tabBar) return;
    switch (tabBar->GetSelectedIndex()) {
        case 0:
            if (page0) page0->Refresh(record);
            break;
        case 3:
            if (page3) page3->AddRecord(record);
            break;
        case 4:
            if (page4) page4->Refresh();
            break;
        case 5:
            if (page5) page5->Refresh();
            break;
        default:
            break;
    }
}

void Module53PageHost::OnCurrencyChanged() {
    CachePages();
    if (auto* choice = Module53ChoiceWindow::instance.get()) choice->RefreshCurrency();
    if (page1 && page1->gameObject()->activeInHierarchy()) page1->RefreshCounter();
    if (page2 && page2->gameObject()->activeInHierarchy()) page2->RefreshCost();
}

void Module53PageHost::OnMsg0605(const std::shared_ptr<net::Msg0605>& m) {
    CachePages();
    if (page1 && page1->gameObject()->activeInHierarchy())
        page1->OnMsg0605(m);
    else if (page2 && page2->gameObject()->activeInHierarchy())
        page2->SetOwnedAmount(m);
}

void Module53PageHost::OnDestroy() { OnWindowClose(); }

void Module53PageHost::OnWindowClose() {
    if (closed_) return;
    closed_ = true;
    // Every page's deselection; the upgrade page's is its teardown.
    if (page0) page0->OnHide();
    if (page1) page1->OnHide();
    if (page4) page4->OnHide();
    if (page5) page5->OnHide();
    if (page2) page2->OnHide();
    if (page3) page3->OnHide();
    if (slotListView) slotListView->OnClose();
    FeatureJumpDispatcher::openedByJump = false;
    if (instance.get() == this) instance = {};
}

// ================================================================ window

void Module53Window::OnBuilt() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule53WindowName);
    buildStep = 1;  // the rest on the next frame
}

void Module53Window::OnUpdate() {
    if (buildStep != 1) return;
    buildStep = 2;
    BuildRest();
}

void Module53Window::BuildRest() {
    engine::GameObject* root = contentRoot.get();
    engine::Handle<engine::GameObject> bar = engine::GameObject::Create(n::kModule53ShortcutBarName);
    bar->SetLayer(root->layer());
    bar->transform()->SetParent(root->transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-140, 30, 0));
    shortcutBar = bar->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(n::kModule53ShortcutGroup, n::kModule53WindowName);
    shortcutBar->onBuilt = ui::WindowShortcutBar::GameDelegate(this, &Module53Window::OnShortcutsBuilt);
    RefreshBlockerDepth();
    blockerObject = Child(gameObject(), n::kModule53BlockerName, 0, 0, 0);
    auto blocker = UIFactory::CreateButton(blockerObject.get(), n::kModule53BlockerSprite, 400, -250);
    blocker->SetDimensions(2000, 2000);
    blockerObject->AddComponent<uikit::UIRenderPanel>()->SetDepth(blockerDepthBase + 2);
    auto collider = uikit::UITools::AddBoxCollider(blockerObject.get());
    collider->SetSize(Vector3(900, 550, 0));
    collider->SetCenter(Vector3(400, -250, -10));
    uikit::UIEventRelay::Get(blockerObject.get())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module53Window::OnBlockerClick);
    blockerObject->SetActive(false);
    mediator = std::make_shared<Module53Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    engine::Handle<engine::GameObject> hostObject = engine::GameObject::Create(n::kModule53ViewObjectName);
    hostObject->SetLayer(root->layer());
    hostObject->transform()->SetParent(root->transform(), false);
    hostObject->transform()->SetLocalPosition(Vector3(0, 28, 0));
    view = hostObject->AddComponent<Module53PageHost>();
    modelLayer = Child(gameObject(), n::kModule53ModelLayerName, 0, 28, 0);
    modelLayerDepth = blockerDepthBase + 4;
    modelLayer->SetActive(Module53RecordStore::ShowModels);
}

void Module53Window::OnShortcutsBuilt() {
    if (!shortcutBar) return;
    const std::string stepA = n::kModule53GuideStepA, stepB = n::kModule53GuideStepB;
    if (GuideSession::IsCurrent(stepA))
        if (ui::SpriteButton* entry = shortcutBar->FindChildComponent(stepA))
            GuideSession::Start(entry->gameObject(), nullptr, 1, 0.01f);
    if (GuideSession::IsCurrent(stepB))
        if (ui::SpriteButton* entry = shortcutBar->FindChildComponent(stepB))
            GuideSession::Start(
                entry->gameObject(), [] { GuideSession::GetCurrentTip(); }, 1, 0.01f);
}

void Module53Window::RefreshBlockerDepth() {
    RefreshDepth();
    blockerDepthBase = GetPanelDepth() + 1;
}

void Module53Window::SetBlockerVisible() {
    if (blockerObject) blockerObject->SetActive(blockerVisible);
}

void Module53Window::RefreshRowsView(const std::vector<Module53Row>& rows) {
    if (view) view->OnListReceived(rows);
}

void Module53Window::ShowDetail(const std::shared_ptr<Module53Detail>& detail) {
    if (view) view->OnRecordReceived(detail);
}

void Module53Window::OnOwnCharacterUpdated() {
    if (view) view->OnCurrencyChanged();
}

void Module53Window::ShowMsg0605(const std::shared_ptr<net::Msg0605>& m) {
    if (view) view->OnMsg0605(m);
}

void Module53Window::Close() {
    if (blockerObject) engine::Object::Destroy(blockerObject.get());
    blockerObject = {};
    blockerVisible = false;
    if (modelLayer) engine::Object::Destroy(modelLayer.get());
    modelLayer = {};
    Module53Data::ResetOnClose();
    if (view) view->OnWindowClose();
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule53PanelBundle, n::kModule53BundleFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule53AtlasBundle, n::kModule53BundleFolder));
    loader.UnloadUnused();
    framework::AppFacade::Instance().RemoveMediator(Module53Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

// ================================================================ tab-2 page

std::string Module53Tab2Page::GetTitle() const { return WindowText(n::kModule53TextDefaultAction); }

void Module53Tab2Page::Awake() {
    gameObject()->SetName(n::kModule53SlotPanelName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void Module53Tab2Page::OnShow() {}

void Module53Tab2Page::OnEnable() {
    ActionLock::busy = false;
    for (auto* slot : {&slotA, &slotB, &slotC}) {
        if (!*slot) continue;
        (*slot)->level = -1;
        (*slot)->progress = -1;
        (*slot)->ClearLevelEffect();
        (*slot)->ClearProgressEffect();
        (*slot)->StopTierEffects();
    }
    if (!built) Build();
    if (Module53Data::currentId != 0) framework::Send(framework::AppFacade::Instance(), N::RequestMsg0119);
}

void Module53Tab2Page::Build() {
    const framework::JsonValue* table = ConfigCache::Table3();
    content = Child(gameObject(), n::kModule53SlotContentName, 0, 0, 0);
    // The slots draw in the window's panel: a panel of their own at the
    // blocker depth draws under the window's.
    content->transform()->SetLocalPosition(Vector3(0, 10.6f, 0));
    hintLabel = WindowLabel(content.get(), WindowText(n::kModule53TextHint), 326, -421, 2);
    struct SlotSpec {
        engine::Handle<Module53LevelSlotView>* field;
        const char* bundle;
        const char* title;
        float x;
        const char* name;
        int32_t index;
    };
    const SlotSpec specs[] = {
        {&slotA, n::kModule53SlotBundleA, n::kModule53TextSlotTitleA, 113, n::kModule53SlotNameA, 1},
        {&slotB, n::kModule53SlotBundleB, n::kModule53TextSlotTitleB, 345, n::kModule53SlotNameB, 2},
        {&slotC, n::kModule53SlotBundleC, n::kModule53TextSlotTitleC, 575, n::kModule53SlotNameC, 3}};
    for (const SlotSpec& spec : specs) {
        auto go = Child(content.get(), spec.name, spec.x, -195, -1);
        *spec.field = go->AddComponent<Module53LevelSlotView>();
        (*spec.field)->LoadBundles(spec.bundle);
        (*spec.field)->SetTitle(WindowText(spec.title));
        (*spec.field)->slotIndex = spec.index;
    }
    costLabel = WindowLabel(content.get(), "", 50, -390, 2);
    costLabel->SetAlignment(1);
    costLabel->SetEffectStyle(0);
    costView = UIFactory::AddChildComponent<ui::RebuildWidget>(content.get(), 275, -390, -0.01f);
    costView->SetKind(0);
    costView->SetInt(0);
    ownedView = UIFactory::AddChildComponent<ui::RebuildWidget>(content.get(), 380, -420, -0.01f);
    ownedView->SetKind(3);
    ownedView->SetInt(0);
    ownedLabel = UIFactory::CreateLabelC(content.get(), WindowText(n::kModule53TextOwned), 320, -420, 100, 30, 20);
    ownedLabel->SetDepth(2);
    ownedLabel->gameObject()->SetActive(false);
    ownedView->gameObject()->SetActive(false);
    optionToggle = UIFactory::CreateGroupedToggle(
        content.get(),
        std::string(n::kModule53CaptionColour) + WindowText(n::kModule53TextToggle) + n::kModule53ColourEnd, 25, -420);
    optionToggle->SetGroupName(n::kModule53ToggleGroup);
    optionToggle->SetOption(0);
    optionToggle->gameObject()->SetName(n::kModule53ToggleName);
    optionToggle->stateHandler = engine::Callback<void(bool)>(this, &Module53Tab2Page::OnToggle);
    optionToggle->gameObject()->SetActive(false);
    costItemKey = ui::ConfigPath::GetString(table, n::kModule53CostItemKeyPath).value_or(n::kModule53CostItemDefault);
    costItemCount = ui::ConfigPath::GetInt(table, n::kModule53CostCountPath);
    WriteCost();
    RefreshOwned();
    attachment = content->AddComponent<Module53LinkLabel>();
    attachment->SetKind(2);
    attachment->SetPosition(556, -405, 0);
    const std::string framePicture = framework::AssetPaths::BundlePathMapped(
        n::kModule53AtlasBundle, n::kModule53SlotPanelFrameSprite, n::kModule53BundleFolder);
    for (float x : {115.0f, 347.0f, 577.0f})
        frames.push_back(UIFactory::CreateSprite(gameObject(), framePicture, x, -184, -1, 220, 352));
    // The toggle stays hidden until the first refresh after the slots' reply.
    built = true;
    instance = engine::Handle<Module53Tab2Page>(this);
}

bool Module53Tab2Page::ToggleOn() const { return optionToggle && optionToggle->GetState(); }

void Module53Tab2Page::ShowMsg0120(const Module53ReplyB& body) {
    lastValues = body;
    if (gameObject()) Invoke(n::kModule53SlotRefreshName, 0.4f);
}

void Module53Tab2Page::Refresh() {
    if (!slotA || !slotB || !slotC) return;
    // The cost item must be a number; anything else asks for item 0.
    const bool numeric = !costItemKey.empty() && costItemKey.find_first_not_of("0123456789") == std::string::npos &&
                         costItemKey.size() < 10;
    const int32_t item = numeric ? std::stoi(costItemKey) : 0;
    ActionLock::SendModule53CostQuery(item, costItemCount,
                                      ui::ConfigPath::GetInt(ConfigCache::Table3(), n::kModule53CurrencyCostPath));
    RefreshCost();
    slotA->Apply(lastValues.value1, lastValues.value2, 1);
    slotB->Apply(lastValues.value3, lastValues.value4, 2);
    slotC->Apply(lastValues.value5, lastValues.value6, 3);
}

void Module53Tab2Page::ShowMsg0122(const Module53ReplyB& body) {
    if (body.value8 != 0) {
        const char* keys[] = {n::kModule53TextFail1, n::kModule53TextFail2, n::kModule53TextFail3};
        if (body.value7 >= 1 && body.value7 <= 3)
            ShowNotice(WindowText(keys[body.value7 - 1]) + std::to_string(body.value9));
        return;
    }
    ActionLock::busy = false;
    ShowNotice(WindowText(n::kModule53TextDone));
    RefreshOwned();
    WriteCost();
}

void Module53Tab2Page::SetOwnedAmount(const std::shared_ptr<net::Msg0605>& m) {
    ownedAmount = m;
    RefreshOwned();
}

void Module53Tab2Page::RefreshOwned() {
    if (ownedAmount && ownedView)
        ownedView->SetObject(scene::CostCheck::CheckWithPrompt(ownedAmount->ownedAmount, 3, true));
}

void Module53Tab2Page::WriteCost() {
    if (costLabel)
        costLabel->SetText(std::string(n::kModule53CaptionColour) + WindowText(n::kModule53TextCost) +
                           n::kModule53ColourEnd +
                           ui::ItemUtil::BuildDescriptionB(costItemKey, costItemCount, costLabel.get(), 2, true));
    if (!costView) return;
    const int32_t currency = ui::ConfigPath::GetInt(ConfigCache::Table3(), n::kModule53CurrencyCostPath);
    costView->SetObject(scene::CostCheck::CheckWithPrompt(currency, 4, true));
    const float x = costLabel ? costLabel->transform()->localPosition().x + float(costLabel->GetWidth()) + 30 : 275;
    costView->SetPosition(x, -390, -0.01f);
}

void Module53Tab2Page::RefreshCost() {
    if (optionToggle) {
        optionToggle->gameObject()->SetActive(true);
        optionToggle->SetState(Module53Data::optionToggleState);
    }
    WriteCost();
    RefreshOwned();
    const bool on = ToggleOn();
    if (ownedLabel) ownedLabel->gameObject()->SetActive(on);
    if (ownedView) ownedView->gameObject()->SetActive(on);
}

void Module53Tab2Page::OnToggle(bool state) {
    RefreshOwned();
    Module53Data::optionToggleState = state;
    if (costItemKey == n::kModule53CostItemDefault) return;
    if (ownedLabel) ownedLabel->gameObject()->SetActive(state);
    if (ownedView) ownedView->gameObject()->SetActive(state);
    if (hintLabel) hintLabel->gameObject()->SetActive(!state);
}

void Module53Tab2Page::StartAction(int32_t slot, ui::SpriteButton* button) {
    if (Module53Data::currentId == 0) {
        ShowNotice(WindowText(n::kModule53TextNoRow));
        return;
    }
    if (ToggleOn()) {
        confirmSlot = slot;
        ConfirmAction();
        return;
    }
    const int32_t owned = ownedAmount ? ownedAmount->ownedAmount : 0;
    if (owned >= 1) {
        confirmSlot = slot;
        ShowModule53Confirm(framework::FormatIndexedSafe(WindowText(n::kModule53TextConfirm), {std::to_string(owned)}),
                            framework::DialogCallback(this, &Module53Tab2Page::ConfirmAction),
                            WindowText(n::kModule53TextConfirmTitle));
        if (button) button->StopRepeat();
        return;
    }
    Module53Data::selectValue = 0;
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0121, slot);
}

void Module53Tab2Page::ConfirmAction() {
    ActionLock::busy = true;
    Module53Data::selectValue = 1;
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0121, confirmSlot);
}

void Module53Tab2Page::OnDestroy() {
    ActionLock::busy = false;
    if (costLabel) {
        costLabel->SetText(std::string(n::kModule53CaptionColour) + WindowText(n::kModule53TextClosed) +
                           n::kModule53ColourEnd + scene::CostCheck::Check(0, 1, true));
        if (ownedView) ownedView->SetObject(scene::CostCheck::CheckWithPrompt(0, 3, true));
    }
    for (auto* slot : {&slotA, &slotB, &slotC})
        if (*slot) (*slot)->HideEffects();
    for (auto* slot : {&slotA, &slotB, &slotC}) {
        if (*slot) (*slot)->OnClose();
        *slot = {};
    }
    if (attachment) attachment->Release();
    attachment = {};
    for (auto& frame : frames)
        if (frame) frame->DestroySprite();
    frames.clear();
    if (instance.get() == this) instance = {};
}

// ================================================================ level slot

static_assert(std::string_view(ConfigCache::kNames[2]) == names::kModule53SlotTable,
              "the tab-2 page reads the table its names file gives the development data");

namespace {
// The level slots' pictures: the module's atlas bundle of the common folder.
std::string SlotPicture(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule53AtlasBundle, sprite, n::kModule53BundleFolder);
}

void WindowDestroyObject(engine::Handle<engine::GameObject>& go) {
    if (go) engine::Object::Destroy(go.get());
    go = {};
}

// A copy of the loaded bundle's asset of that name under the parent, at
// scale 1 and no rotation; none when the load brought no game object.
engine::Handle<engine::GameObject> PlaceEffect(framework::LoadParam& loaded, const std::string& name,
                                               engine::Transform* parent, const Vector3& position) {
    if (!loaded.bundle) return {};
    auto go = scene::InstantiateAsset(loaded.bundle, name);
    if (!go) return {};
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    go->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    go->transform()->SetLocalPosition(position);
    return go;
}

const char* const kSlotSteps[] = {n::kModule53SlotStepA, n::kModule53SlotStepB, n::kModule53SlotStepC};
}  // namespace

std::vector<int32_t> Module53LevelSlotView::TiersOf(int32_t value) {
    std::vector<int32_t> tiers(8);
    for (int32_t i = 0; i < 8; ++i) tiers[size_t(i)] = i < value % 8 ? value / 8 + 1 : value / 8;
    return tiers;
}

int32_t Module53LevelSlotView::MarkPipOf(int32_t value) { return value % 8 == 0 ? 7 : value % 8 - 1; }

std::string Module53LevelSlotView::EffectPath(const std::string& bundle) {
    return framework::AssetPaths::BundlePath(bundle, n::kModule53EffectFolder);
}

void Module53LevelSlotView::Load(const std::string& bundle, engine::Value userData,
                                 void (Module53LevelSlotView::*callback)(framework::LoadParam&)) {
    const std::string path = EffectPath(bundle);
    framework::LoadCallback cb(this, callback);
    pendingLoads.emplace_back(path, cb);
    framework::ResourceLoader::Instance().LoadBundle(path, cb, std::move(userData), {}, {}, 2);
}

void Module53LevelSlotView::Settle(const std::string& path,
                                   void (Module53LevelSlotView::*callback)(framework::LoadParam&)) {
    const framework::LoadCallback cb(this, callback);
    auto it = std::find_if(pendingLoads.begin(), pendingLoads.end(),
                           [&](const auto& p) { return p.first == path && p.second == cb; });
    if (it != pendingLoads.end()) pendingLoads.erase(it);
}

void Module53LevelSlotView::LoadBundles(const std::string& bundle) {
    Load(bundle, engine::Value(bundle), &Module53LevelSlotView::OnIndicatorLoaded);
    Load(modelBundle, {}, &Module53LevelSlotView::OnModelLoaded);
}

void Module53LevelSlotView::Build() {
    ActionLock::busy = false;
    effectBundles = {n::kModule53TierBundle0,   n::kModule53TierBundle1, n::kModule53TierBundle2,
                     n::kModule53TierBundle3,   n::kModule53TierBundle4, n::kModule53TierBundle5,
                     n::kModule53SharedBundle1, n::kModule53TierBundle7, n::kModule53TierBundle8,
                     n::kModule53SharedBundle3};
    engine::GameObject* go = gameObject();
    // In the window's panel like the page's content (see its build).
    if (!inner) inner = Child(go, n::kModule53SlotInnerName, 0, 0, 0);
    if (!icon) icon = UIFactory::CreateSprite(inner.get(), SlotPicture(iconSprite), 0, 0, 0, 220, 352);
    if (icon) icon->SetDepth(0);
    if (!frame)
        frame = UIFactory::CreateSprite(inner.get(), SlotPicture(n::kModule53SlotFrameSprite), 0, 0, 0, 215, 350);
    if (frame) frame->SetDepth(1);
    if (!titleLabel) {
        titleLabel = WindowLabel(inner.get(), title, 0, 150, 2);
        titleLabel->gameObject()->SetName(n::kModule53SlotTitleName);
        titleLabel->SetDimensions(95, 20);
        titleLabel->SetOverflowMethod(0);
        titleLabel->SetPivot(4);
        titleLabel->SetAlignment(2);
        titleLabel->SetGradient(true);
        titleLabel->SetGradientTop(engine::Color(1, 1, 1, 1));
        titleLabel->SetGradientBottom(engine::Color(1, 0.92f, 0.016f, 1));
        titleLabel->transform()->SetLocalPosition(Vector3(0, 150, 0));
    }
    if (!slotButton) {
        slotButton = UIFactory::CreateButton(inner.get(), n::kModule53SlotButtonSprite, 0, -190);
        slotButton->SetDimensions(176, 100);
        slotButton->SetDepth(2);
    }
    if (!pipRow) {
        pipRow = UIFactory::AddChildAt(go, -75, 135, 0);
        pips.clear();
        for (int32_t i = 0; i < 8; ++i) {
            auto pip = Sprite(pipRow.get(), n::kModule53PipSpriteInitial, float(19 * i), 0, 18, 17, 1);
            pip->SetPivot(0);
            pip->transform()->SetLocalPosition(Vector3(float(19 * i), 0, -0.01f));
            pip->gameObject()->SetName(n::kModule53PipNamePrefix + std::to_string(i));
            pips.push_back(pip);
        }
    }
    if (!ratioLabel) {
        ratioLabel = WindowLabel(go, n::kModule53RatioInitialText, 0, -50, 2);
        ratioLabel->SetPivot(4);
        ratioLabel->transform()->SetLocalPosition(Vector3(0, -50, 0));
    }
    if (!progressLabel) {
        progressLabel = WindowLabel(go, "", 0, 110, 2);
        progressLabel->SetPivot(1);
        progressLabel->transform()->SetLocalPosition(Vector3(0, 110, 0));
    }
    if (!actionButton) {
        actionButton = UIFactory::CreateWidget(
            go, actionText.empty() ? WindowText(n::kModule53TextDefaultAction) : actionText, 0, -135, 125, 60, 24);
        actionButton->spriteName = n::kModule53SlotActionSprite;
        actionButton->SetPosition(0, -135, -10);
        actionButton->SetSize(104, 52);
        actionButton->gameObject()->SetName(n::kModule53SlotActionButtonName);
        actionButton->SetDepth(1);
        actionButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module53LevelSlotView::OnActionClick);
        // Held, the button repeats its action on the shared button channel
        // (the confirm dialog stops it).
        actionButton->repeatPress = true;
    }
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (go->name() == n::kModule53SlotNameA && GuideSession::IsActive())
        GuideSession::Start(
            actionButton->gameObject(), [] { GuideSession::GetCurrentTip(); }, 1, 0.01f);
    if (level >= 0) SetLevel(level);
}

void Module53LevelSlotView::SetTitle(const std::string& text) {
    actionText = TextTable::GetTextById(110248);
    if (actionButton) actionButton->SetText(actionText);
    title = text;
    if (titleLabel) titleLabel->SetText(text);
    // The icon follows the title; the last match wins.
    const std::pair<int32_t, const char*> icons[] = {{110249, n::kModule53SlotIconSpriteA},
                                                     {110250, n::kModule53SlotIconSpriteB},
                                                     {110251, n::kModule53SlotIconSpriteC}};
    for (const auto& [id, sprite] : icons)
        if (text == TextTable::GetTextById(id)) iconSprite = sprite;
    if (icon) icon->SetSpriteName(SlotPicture(iconSprite));
}

void Module53LevelSlotView::Apply(int32_t newLevel, int32_t newProgress, int32_t slot) {
    const int32_t oldProgress = progress, oldLevel = level;
    progress = newProgress;
    slotIndex = slot;
    const char* captions[] = {n::kModule53TextCaption1, n::kModule53TextCaption2, n::kModule53TextCaption3};
    const char* maxKeys[] = {n::kModule53MaxPathKey1, n::kModule53MaxPathKey2, n::kModule53MaxPathKey3};
    const char* bundles[] = {n::kModule53ProgressBundle1, n::kModule53ProgressBundle2, n::kModule53ProgressBundle3};
    const size_t row = slot == 1 ? 0 : slot == 2 ? 1 : 2;
    if (progressLabel) progressLabel->SetText(WindowText(captions[row]) + std::to_string(newProgress));
    const std::string maximum =
        ui::ConfigPath::GetString(ConfigCache::Table3(), std::to_string(newLevel) + maxKeys[row]).value_or("");
    progressBundle = bundles[row];
    if (ratioLabel) ratioLabel->SetText(std::to_string(newProgress) + n::kModule53RatioSeparator + maximum);
    if (oldProgress != -1 && oldProgress != newProgress && oldLevel != -1) {
        if (oldLevel != newLevel) {
            if (progressEffect) progressEffect->SetActive(false);
            framework::SoundFacade::Play(n::kModule53LevelSound, false);
            ActionLock::busy = true;
            Load(levelBundle, engine::Value(newLevel), &Module53LevelSlotView::OnLevelEffectLoaded);
            Invoke(n::kModule53SlotFinish, 10.0f);
        } else {
            if (!progressEffect) {
                Load(progressBundle, {}, &Module53LevelSlotView::OnProgressEffectLoaded);
            } else {
                progressEffect->SetActive(false);
                progressEffect->SetActive(true);
                framework::SoundFacade::Play(n::kModule53ProgressSound, false);
            }
            Invoke(n::kModule53SlotFinish, 1.0f);
        }
    }
    // A missing, zero or unreadable maximum leaves the indicator at its
    // base.
    const bool numeric =
        !maximum.empty() && maximum.find_first_not_of("0123456789") == std::string::npos && maximum.size() < 10;
    const int64_t max = numeric ? std::stoll(maximum) : 0;
    indicatorY = max > 0 ? float(double(newProgress) / double(max) * 100.0 - 110.0) : -110.0f;
    if (indicator) {
        const Vector3 p = indicator->transform()->localPosition();
        indicator->transform()->SetLocalPosition(Vector3(p.x, indicatorY, 0));
    }
    if (oldLevel == -1) SetLevel(newLevel);
    level = newLevel;
}

void Module53LevelSlotView::SetLevel(int32_t value) {
    pipTiers = TiersOf(std::max(0, value));
    for (size_t i = 0; i < pips.size(); ++i)
        if (pips[i]) pips[i]->SetSpriteName(n::kModule53PipSpritePrefix + std::to_string(pipTiers[i]));
}

engine::Vector3 Module53LevelSlotView::PipPosition(int32_t k) const {
    if (k >= 0 && size_t(k) < pips.size() && pips[size_t(k)]) return pips[size_t(k)]->transform()->localPosition();
    return Vector3(float(19 * k), 0, -0.01f);
}

void Module53LevelSlotView::OnIndicatorLoaded(framework::LoadParam& loaded) {
    Settle(loaded.path, &Module53LevelSlotView::OnIndicatorLoaded);
    ClearIndicator();
    const std::string* name = loaded.userData.TryAs<std::string>();
    indicator = PlaceEffect(loaded, name ? *name : "", transform(), Vector3(0, -110, 0));
    if (loaded.bundle) framework::ResourceLoader::Instance().Release(loaded.path);
    if (indicator) scene::GameObjectUtil::RefreshShaders(indicator->transform(), false);
}

void Module53LevelSlotView::OnModelLoaded(framework::LoadParam& loaded) {
    Settle(loaded.path, &Module53LevelSlotView::OnModelLoaded);
    if (!loaded.bundle) return;
    modelHeld = true;
    if (!actionButton) return;
    ClearContent();
    model = scene::InstantiateAsset(loaded.bundle, modelBundle);
    if (!model) return;
    model->transform()->SetParent(actionButton->transform(), false);
    model->transform()->SetLocalScale(Vector3(1, 1.2f, 1));
    model->transform()->SetLocalEulerAngles(Vector3(45, 180, 180));
    model->transform()->SetLocalPosition(Vector3(0, 2, 0));
    if (engine::Transform* part = model->transform()->Find(n::kModule53SlotModelPart)) {
        auto renderer = part->gameObject()->GetComponent<engine::Renderer>();
        if (!renderer) renderer = part->gameObject()->AddComponent<engine::MeshRenderer>();
        if (auto material = renderer->material())
            material->SetShader(engine::Shader::Find(n::kModule53SlotModelShader));
    }
}

void Module53LevelSlotView::OnProgressEffectLoaded(framework::LoadParam& loaded) {
    Settle(loaded.path, &Module53LevelSlotView::OnProgressEffectLoaded);
    ClearProgressEffect();
    progressEffect = PlaceEffect(loaded, n::kModule53ProgressEffectName, transform(), Vector3(0, -20, 0));
    if (loaded.bundle) framework::ResourceLoader::Instance().Release(loaded.path);
    if (!progressEffect) return;
    framework::SoundFacade::Play(n::kModule53ProgressSound, false);
}

void Module53LevelSlotView::OnLevelEffectLoaded(framework::LoadParam& loaded) {
    Settle(loaded.path, &Module53LevelSlotView::OnLevelEffectLoaded);
    ClearLevelEffect();
    levelEffect = PlaceEffect(loaded, n::kModule53LevelEffectName, transform(), Vector3(0, -20, 0));
    if (loaded.bundle) framework::ResourceLoader::Instance().Release(loaded.path);
    if (!levelEffect) return;
    scene::GameObjectUtil::RefreshShaders(levelEffect->transform(), false);
    const int32_t* value = loaded.userData.TryAs<int32_t>();
    const int32_t tier = value ? *value / 8 : 0;
    if (tier >= 0 && size_t(tier) < effectBundles.size())
        Load(effectBundles[size_t(tier)], engine::Value(*value), &Module53LevelSlotView::OnTierEffectLoaded);
}

void Module53LevelSlotView::OnTierEffectLoaded(framework::LoadParam& loaded) {
    Settle(loaded.path, &Module53LevelSlotView::OnTierEffectLoaded);
    StopTierEffects();
    if (pipRow) tierEffect = PlaceEffect(loaded, n::kModule53TierEffectName, pipRow->transform(), Vector3(80, -140, 0));
    if (loaded.bundle) framework::ResourceLoader::Instance().Release(loaded.path);
    if (!tierEffect) return;
    tierEffect->SetActive(false);
    scene::GameObjectUtil::RefreshShaders(tierEffect->transform(), false);
    const int32_t* value = loaded.userData.TryAs<int32_t>();
    const int32_t entry = (value ? *value / 8 : 0) + 5;
    if (entry >= 0 && size_t(entry) < effectBundles.size())
        Load(effectBundles[size_t(entry)], loaded.userData, &Module53LevelSlotView::OnTierMarkLoaded);
}

void Module53LevelSlotView::OnTierMarkLoaded(framework::LoadParam& loaded) {
    Settle(loaded.path, &Module53LevelSlotView::OnTierMarkLoaded);
    if (pipRow)
        tierMark = PlaceEffect(loaded, n::kModule53TierMarkName, pipRow->transform(),
                               PipPosition(MarkPipOf(level)) + Vector3(7, -10, 0));
    if (loaded.bundle) framework::ResourceLoader::Instance().Release(loaded.path);
    if (!tierMark) return;
    tierMark->SetActive(false);
    scene::GameObjectUtil::RefreshShaders(tierMark->transform(), false);
    Invoke(n::kModule53SlotStepA, 1.8f);
}

void Module53LevelSlotView::StepA() {
    if (levelEffect) levelEffect->SetActive(false);
    if (tierEffect) {
        tierEffect->SetActive(true);
        tween::TweenEngine::StartMove(
            tierEffect, tween::TweenEngine::BuildArgs({n::kModule53TweenTime, 2.0f, n::kModule53TweenLocal, true,
                                                       n::kModule53TweenPosition,
                                                       PipPosition(MarkPipOf(level)) + Vector3(8, -12, 0)}));
    }
    Invoke(n::kModule53SlotStepB, 2.0f);
}

void Module53LevelSlotView::StepB() {
    if (tierEffect) {
        tween::TweenEngine::StopAll(tierEffect);
        tierEffect->SetActive(false);
    }
    if (tierMark) tierMark->SetActive(true);
    SetLevel(level);
    framework::SoundFacade::Play(n::kModule53TierSound, false);
    Invoke(n::kModule53SlotStepC, 1.5f);
}

void Module53LevelSlotView::FinishEffects() {
    CancelInvoke(n::kModule53SlotFinish);
    if (tierMark) tierMark->SetActive(false);
    ClearBusy();
}

void Module53LevelSlotView::OnActionClick(engine::GameObject*) {
    if (Module53Data::currentId != 0) ResetEffects();
    if (Module53Tab2Page* page = Module53Tab2Page::Instance())
        page->StartAction(slotIndex != 0 ? slotIndex : 1, actionButton.get());
}

void Module53LevelSlotView::ResetEffects() {
    for (const char* step : kSlotSteps) CancelInvoke(step);
    CancelInvoke(n::kModule53SlotFinish);
    for (const char* sound : {n::kModule53ProgressSound, n::kModule53LevelSound, n::kModule53TierSound})
        if (framework::SoundFacade::IsPlaying(sound)) framework::SoundFacade::Stop(sound);
    if (level != -1) SetLevel(level);
    ClearLevelEffect();
    ClearProgressEffect();
    StopTierEffects();
}

void Module53LevelSlotView::ClearBusy() { ActionLock::busy = false; }

void Module53LevelSlotView::ClearLevelEffect() { WindowDestroyObject(levelEffect); }
void Module53LevelSlotView::ClearProgressEffect() { WindowDestroyObject(progressEffect); }
void Module53LevelSlotView::ClearIndicator() { WindowDestroyObject(indicator); }
void Module53LevelSlotView::ClearContent() { WindowDestroyObject(model); }

void Module53LevelSlotView::HideEffects() {
    if (levelEffect) levelEffect->SetActive(false);
    if (progressEffect) progressEffect->SetActive(false);
}

void Module53LevelSlotView::StopTierEffects() {
    for (const char* step : kSlotSteps) CancelInvoke(step);
    if (tierEffect) tween::TweenEngine::StopAll(tierEffect);
    WindowDestroyObject(tierEffect);
    WindowDestroyObject(tierMark);
}

void Module53LevelSlotView::OnClose() {
    for (const char* step : kSlotSteps) CancelInvoke(step);
    CancelInvoke(n::kModule53SlotFinish);
    for (auto* sprite : {&frame, &icon}) {
        if (*sprite) (*sprite)->DestroySprite();
        *sprite = {};
    }
    slotButton = {};
    ClearLevelEffect();
    ClearIndicator();
    ClearContent();
    ClearProgressEffect();
    StopTierEffects();
    // Each load is matched by one release: the placed effects released
    // theirs, the model is held to here, and a load still under way is
    // dropped.
    auto& loader = framework::ResourceLoader::Instance();
    if (modelHeld) loader.Release(EffectPath(modelBundle));
    modelHeld = false;
    for (const auto& [path, callback] : pendingLoads) loader.ReleasePath(path, callback);
    pendingLoads.clear();
}

}  // namespace features
