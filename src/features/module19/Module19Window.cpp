/*
 * Builds and drives a window that shows one of four pages: picture, text lines, reward icons and a
 * 3D model. The window's Start registers the mediator, picks the page and builds the panel, whose
 * Build asks for that page's entry by notification. The entry comes back through ShowEntry and
 * ShowPage to the panel's SetData, which fills the widgets, and the grid hands each reward record
 * to a cell. The page number and the window handle are static, so Close has to reset them. The
 * model loads on its own path and ends in OnModelLoaded.
 */
#include "features/module19/Module19Window.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/LinkPreparation.h"
#include "features/module19/Module19Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// Ids for GetTextById, unlike the other texts here, which are looked up by text key.
constexpr int32_t kHelpBody = 110478, kHelpTitle = 110477;
constexpr int32_t kEntryIconMode = 12;

// Build loads and OnModelLoaded releases through this one function, so both use the same path.
std::string ModelPath() { return framework::AssetPaths::BundlePath(n::kModule19ModelName, n::kModule19ModelFolder); }

std::string ArtPath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule19ArtBundle, name, n::kModule19ArtFolder);
}

// A sprite of the module's own art at its own size.
engine::Handle<ui::GameSprite> Sprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                      int32_t depth) {
    auto s = UIFactory::CreateSprite(parent, ArtPath(name), x, y, 0, 1, 1);
    s->SetDepth(depth);
    return s;
}

// The position is set again after the pivot, so that x and y mark the label's left edge; lines of
// different length that share an x of 133 then start at the same place.
engine::Handle<uikit::UILabel> Line(engine::GameObject* parent, const std::string& text, int x, int y) {
    auto label = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    label->SetPivot(Pivot::Left);
    label->transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
    return label;
}

}  // namespace

// The fallback registers nothing and only leaves a log line, so the window can still open where no
// hooks are installed.
void IModule19WindowHooks::RegisterMediator(Module19Window*) {
    engine::Debug::Log("Module19Window: no Module19 mediator to register");
}
void IModule19WindowHooks::RemoveMediator() {}
void IModule19WindowHooks::ResetStore() {}
void IModule19WindowHooks::SetModule92OpenMode() {}

// The service is looked up on each call, so hooks installed later are used from the next call on.
// Callers get a usable reference either way and need no null check.
IModule19WindowHooks& Module19WindowHooks() {
    static IModule19WindowHooks fallback;
    IModule19WindowHooks* installed = engine::Service<IModule19WindowHooks>::Find();
    return installed ? *installed : fallback;
}

// ---------------------------------------------------------------- entry cell

void Module19EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module19EntryCell::OnTap);
    ListCell::Build();
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetContextKind(kEntryIconMode);
    icon->ShowCountLabel(false);
    // The cell takes the taps: the icon's own collider is made empty.
    icon->SetColliderBox(0, 0, 0, 0, 0, 0);
    // A record can be set before the icon exists. HookB then only stores it, and this second call
    // gives it to the new icon.
    if (record) HookB(engine::Value(record));
}

// The value must hold the same shared pointer type that SetData puts in its rows; with another
// type TryAs finds nothing and record becomes null.
void Module19EntryCell::HookB(const engine::Value& element) {
    const auto* r = element.TryAs<std::shared_ptr<Module19EntryRecord>>();
    record = r ? *r : nullptr;
    if (icon && record) icon->SetData(ui::ItemUtil::GetItemData(record->id));
}

void Module19EntryCell::OnTap(engine::GameObject*) {
    // The icon's own tap: the item's window.
    if (icon) icon->HandleTap();
}

// ---------------------------------------------------------------- panel

Module19Panel::Module19Panel()
    : pictures{n::kModule19PictureSprite1, n::kModule19PictureSprite2, n::kModule19PictureSprite3,
               n::kModule19PictureSprite4},
      titles{TextTable::GetText(n::kModule19TextPage1), TextTable::GetText(n::kModule19TextPage2),
             TextTable::GetText(n::kModule19TextPage3), TextTable::GetText(n::kModule19TextPage4)} {}

Module19Panel::~Module19Panel() = default;

// Needs SetOwner first, because the grid's depth is taken from the owner, and needs page to be
// set, because the request near the end sends it.
void Module19Panel::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule19PanelName);
    background = UIFactory::CreateTextureView(go, framework::AssetPaths::SimplePath(n::kModule19BackgroundPicture), 0,
                                              0, 0, 0, 0);
    container = UIFactory::AddChildAt(go, 0, 0, 0);
    container->SetName(n::kModule19ContainerName);
    engine::GameObject* c = container.get();
    picture = Sprite(c, pictures[0], 44, 1, 3);
    helpButton = Sprite(c, n::kModule19HelpSprite, -413, -200, 3);
    auto collider = helpButton->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(float(helpButton->GetWidth()), float(helpButton->GetHeight()), 0));
    // The help sprite takes its size when its atlas comes; the collider follows.
    helpButton->autoResizeBoxCollider = true;
    uikit::UIEventRelay::Get(helpButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module19Panel::ShowHelp);
    decorationA = Sprite(c, n::kModule19DecorationSprite1, 287, 203, 3);
    decorationB = Sprite(c, n::kModule19DecorationSprite2, 297, 47, 3);
    const std::string previous = n::kModule19PreviousSprite, next = n::kModule19NextSprite;
    previousButton = UIFactory::CreateIconCell(
        c, "Module19Previous", previous, previous, previous, 4, 0,
        uikit::UIObjectEventHandler::Callback(this, &Module19Panel::PreviousPage), n::kModule19ArrowAtlas, true);
    previousButton->SetDepth(2);
    // The cell is created at x 4 and then moved to the exact 4.2; the next arrow goes from 89 to
    // 89.4 in the same way.
    previousButton->SetPosition(4.2f, 0, 0);
    nextButton = UIFactory::CreateIconCell(c, "Module19Next", next, next, next, 89, 0,
                                           uikit::UIObjectEventHandler::Callback(this, &Module19Panel::NextPage),
                                           n::kModule19ArrowAtlas, true);
    nextButton->SetDepth(2);
    nextButton->SetPosition(89.4f, 0, 0);
    const std::string button = n::kModule19ButtonSprite;
    relatedButton =
        UIFactory::CreateIconCell(c, n::kModule19RelatedName, button, button, button, 35, -201,
                                  uikit::UIObjectEventHandler::Callback(this, &Module19Panel::OpenRelated), "", true);
    relatedButton->SetPartColor(1, 1, 1, 1);
    relatedButton->SetPartPosition(0, 0, 0);
    relatedButton->SetText(TextTable::GetText(n::kModule19TextRelated), false);
    relatedButton->SetDepth(1);
    relatedButton->SetSize(102, 42);
    relatedButton->SetLabelEffect(0);
    targetButton = UIFactory::CreateWidget(c, TextTable::GetText(n::kModule19TextTarget), 297, -196, 125, 60, 24);
    targetButton->SetDepth(4);
    targetButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module19Panel::OpenTarget);
    titleLabel = Line(c, "", 133, -81);
    textLabel = Line(c, "", 133, -114);
    valueLabel = Line(c, "", 133, -144);
    fixedLabelA = Line(c, TextTable::GetText(n::kModule19TextFixedA), 308, -81);
    fixedLabelB = Line(c, TextTable::GetText(n::kModule19TextFixedB), 308, -114);
    infoLabel = UIFactory::CreateLabel(c, "", 114, 123, 100, 30, 20);
    infoLabel->SetText(TextTable::GetText(n::kModule19TextInfo));
    infoLabel->SetOverflowMethod(3);
    infoLabel->SetDimensions(350, 10);
    infoLabel->transform()->SetLocalPosition(Vector3(114, 123, 0));
    grid = std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::HORIZONTAL, n::kModule19GridName, 132, 0, 352, 88);
    grid->SetupCells<Module19EntryCell>(78, 88, 1, 1, 0, 0);
    grid->SetLayout(155, -20, -1);
    grid->SetScrollBarVisible(false);
    grid->SetListFlag(false);
    // The list sits one step above the window's panel: a panel depth of 20 gives 21. Without an
    // owner the depth is 1.
    grid->SetDepth((owner ? owner->GetPanelDepth() : 0) + 1);
    // Sent only after the labels, picture and grid exist, so that SetData finds them even if the
    // entry comes back during this call.
    framework::Send(framework::AppFacade::Instance(), Module19Notes::SelectEntry, page);
    // The model is fetched apart from the entry, so page texts and rewards don't wait for it and
    // may appear first.
    framework::ResourceLoader::Instance().LoadBundle(
        ModelPath(), framework::LoadCallback(this, &Module19Panel::OnModelLoaded), {}, {}, {}, 2);
}

// The load may finish after the panel's object is gone, so that is checked before anything is
// attached to it.
void Module19Panel::OnModelLoaded(framework::LoadParam& loaded) {
    if (!gameObject()) return;
    // A second load replaces the earlier figure; without this, two models would stand in the same
    // place.
    if (model) {
        engine::Object::Destroy(model.get());
        model = {};
    }
    model = scene::InstantiateAsset(loaded.bundle, n::kModule19ModelName);
    if (model) {
        model->transform()->SetParent(transform(), false);
        // Drawn by the window's camera, which sees only the window's layer.
        uikit::UITools::SetLayer(model.get(), gameObject()->layer());
        // These are local values, so they are set after parenting and count from the panel's own
        // transform, not from the container that holds the other parts.
        model->transform()->SetLocalScale(Vector3(1, 1, 1));
        model->transform()->SetLocalRotation(engine::Quaternion::identity);
        model->transform()->SetLocalPosition(Vector3(-177, 45, -1));
    }
    // Reached whether or not a model was made, so a bundle without the asset is released too. It
    // answers the LoadBundle call in Build.
    framework::ResourceLoader::Instance().Release(ModelPath());
}

namespace {
// A reward is an item id (text or number) or a record with one under "id".
std::optional<std::string> RewardItemId(const framework::JsonValue& reward) {
    // A plain reward is its own id, so "200001" is used as it stands, while an object such as
    // {"id": "200001"} gives its member. Null, a boolean, an array or an object without a usable
    // id gives nullopt, and SetData then adds no row for it.
    const framework::JsonValue* id = reward.IsObject() ? reward.Find("id") : &reward;
    if (!id || !(id->IsString() || id->IsInt() || id->IsDouble())) return std::nullopt;
    return id->ToText();
}
}  // namespace

// Fills the widgets from one entry and leaves the static page alone. The stage indexes the picture
// and title arrays, so it is checked first: stage 2 takes the third of each, while -1 or 7 falls
// back to the first. The value, level text and rewards still come from the entry in that case.
void Module19Panel::SetData(const Module19Entry& record) {
    const int32_t p = record.stage >= 0 && record.stage <= kLastPage ? record.stage : 0;
    if (picture) picture->SetSpriteName(ArtPath(pictures[p]));
    if (titleLabel) titleLabel->SetText(TextTable::GetText(n::kModule19TextTitle) + titles[p]);
    if (valueLabel) valueLabel->SetText(TextTable::GetText(n::kModule19TextValue) + std::to_string(record.value));
    if (textLabel) textLabel->SetText(TextTable::GetText(n::kModule19TextText) + record.levelText);
    // Cleared before the rewards are read, so an entry with missing or non-array rewards empties
    // the list instead of leaving the previous page's items.
    entries.clear();
    if (record.rewards && record.rewards->IsArray())
        for (const framework::JsonValue& reward : record.rewards->AsArray())
            if (auto id = RewardItemId(reward))
                entries.push_back(std::make_shared<Module19EntryRecord>(Module19EntryRecord{*id}));
    if (!grid) return;
    // Each row holds a shared pointer to a record in entries, so cells and panel use the same
    // records; HookB depends on this exact type.
    std::vector<engine::Value> rows;
    for (const auto& e : entries) rows.emplace_back(e);
    grid->Reload(std::move(rows));
    grid->ResetList();
}

// Pages run from 0 to 3 and don't wrap, so on page 0 a tap sends nothing. Otherwise the number
// changes at once, while the widgets change only when the entry arrives in SetData.
void Module19Panel::PreviousPage(engine::GameObject*) {
    if (page < 1) return;
    --page;
    framework::Send(framework::AppFacade::Instance(), Module19Notes::SelectEntry, page);
}

// The upper end matches PreviousPage: from page 2 a tap requests page 3, and on page 3 it does
// nothing.
void Module19Panel::NextPage(engine::GameObject*) {
    if (page >= kLastPage) return;
    ++page;
    framework::Send(framework::AppFacade::Instance(), Module19Notes::SelectEntry, page);
}

void Module19Panel::ShowHelp(engine::GameObject*) {
    ui::PositionedPopup::Instance()->Show(TextTable::GetTextById(kHelpBody), TextTable::GetTextById(kHelpTitle), 550,
                                          450, 18, 0, 0, true);
}

void Module19Panel::OpenRelated(engine::GameObject*) {
    // The mode is set before the open request, so it is already in place when that window starts.
    Module19WindowHooks().SetModule92OpenMode();
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule19Module92Window, 0, 0, {}});
}

void Module19Panel::OpenTarget(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module19Notes::Open);
}

// Acts only on a model that has been loaded; a call before that has no effect and is not
// remembered.
void Module19Panel::SetModelVisible(bool visible) {
    if (model) model->SetActive(visible);
}

void Module19Panel::SetOwner(Module19Window* window) { owner = engine::Handle<Module19Window>(window); }

// The grid is a plain object owned by the panel, not a component, so it is told to destroy its
// contents here before its memory is freed. The reset also makes a later SetData stop before the
// list.
void Module19Panel::OnDestroy() {
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
}

// ---------------------------------------------------------------- window

Module19Window::Module19Window() = default;
Module19Window::~Module19Window() = default;

void Module19Window::OnBuilt() {
    // The design size before the window base places the window.
    WindowBase::Init(974, 535);
    // This is the window base's own title label. The panel has a separate one of the same name,
    // which SetData fills with the page title.
    if (titleLabel) titleLabel->SetText("");
    // The marker stands on the frame's top edge, placed like the window's
    // other parts from its content root.
    auto holder = UIFactory::AddChildAt(contentRoot ? contentRoot.get() : gameObject(), 0, 0, 0);
    // The marker has a render panel of its own at depth 100, so its layer is set apart from the
    // window's content; the sprite's depth of 10 counts inside that panel.
    auto markerPanel = holder->AddComponent<uikit::UIRenderPanel>();
    markerPanel->SetDepth(100);
    marker = Sprite(holder.get(), n::kModule19DecorationSprite1, 497, -9, 10);
}

// The order matters: Init builds the panel, which at once requests an entry for the current page.
// The mediator that brings the answer, the instance handle and the page must therefore be set
// before it.
void Module19Window::Start() {
    WindowBase::Start();
    Module19WindowHooks().RegisterMediator(this);
    gameObject()->SetName(n::kModule19WindowName);
    instance = engine::Handle<Module19Window>(this);
    // A feature link that opened the window names the page it opens on. A
    // page outside the four opens the first: the page names the title and
    // the picture the window shows.
    const int32_t linked = std::exchange(PendingLinks::Module19Tab, 0);
    Module19Panel::page = linked >= 0 && linked <= Module19Panel::kLastPage ? linked : 0;
    Init();
}

// The panel handle is stored before Build runs, so an entry that arrives during Build can already
// pass through ShowPage. Positions in the panel count from (500, -280) of the content root: the
// previous arrow at x 4.2 stands at 504.2 there.
void Module19Window::Init() {
    auto child = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    child->transform()->SetLocalPosition(Vector3(500, -280, 0));
    panel = child->AddComponent<Module19Panel>();
    panel->SetOwner(this);
    panel->Build();
}

// An entry that comes before Init has made the panel is dropped.
void Module19Window::ShowPage(const Module19Entry& entry) {
    if (panel) panel->SetData(entry);
}

void Module19Window::ShowEntry(const Module19Entry* entry) {
    if (entry) ShowPage(*entry);
}

void Module19Window::SetMarkerVisible(bool visible) {
    if (marker) marker->gameObject()->SetActive(visible);
}

// The page and instance are static and outlive the window. Clearing them lets the next opening
// start afresh and keeps code that goes through instance from reaching a closed window.
void Module19Window::Close() {
    WindowBase::Close();
    Module19Panel::page = 0;
    instance = {};
    Module19WindowHooks().ResetStore();
    Module19WindowHooks().RemoveMediator();
}

void Module19ClickForwarder::NameObject() { gameObject()->SetName(n::kModule19ClickForwarderName); }

// Calling an empty std::function throws, so a forwarder with no callback set ignores the tap.
void Module19ClickForwarder::Forward() {
    if (callback) callback();
}

// Has to run before the window is opened by name. The name given to WindowNames and the one the
// class is registered under must stay the same.
void RegisterModule19Windows() {
    framework::WindowNames::Provide(n::kModule19WindowName, "Module19");
    engine::Class<Module19Window>(n::kModule19WindowName).Base<ui::WindowBase>();
    engine::Class<Module19Panel>("Module19Panel").Base<engine::MonoBehaviour>();
    engine::Class<Module19EntryCell>("Module19EntryCell").Base<ui::ListCell>();
    engine::Class<Module19ClickForwarder>("Module19ClickForwarder").Base<engine::MonoBehaviour>();
}

}  // namespace features
