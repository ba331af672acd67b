/*
 * Carries track A of the upgrade entries between server, window and showcase. Notifications reach
 * the command, which hands their bodies to the proxy; the proxy sends messages, turns replies into
 * entries or key tables and publishes them, and the mediator passes those to the window. The proxy
 * also writes the shown entry into player data and keeps Module30's feature flag in step with the
 * levels it sees. The showcase works apart from this flow: it needs Instance, then SetId, before
 * its build, and then loads models and attachments through a list of pending loads.
 */
#include "features/module31/Module31.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module31/Module31ModelView.h"
#include "features/module31/Module31Names.h"
#include "features/module78/Module78.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PrefabReplay.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0816.h"
#include "net/messages/Msg0817.h"
#include "net/messages/Msg0818.h"
#include "net/messages/Msg0819.h"
#include "net/messages/Msg0820.h"
#include "net/messages/Msg0824.h"
#include "net/messages/Msg0830.h"
#include "net/messages/Msg0833.h"
#include "net/messages/Msg1132.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;

// Returns a pointer into the table, good as long as that element lives; null means the key is
// absent, which callers treat as a field that was not sent.
const engine::Value* Find(const Module29KeyTable& t, const char* key) {
    auto it = t.find(key);
    return it == t.end() ? nullptr : &it->second;
}

// The bar may not exist when a reply arrives, so a missing one is passed over.
void RefreshBar() {
    if (ui::WindowShortcutBar::current) ui::WindowShortcutBar::current->Refresh();
}
}  // namespace

// The handler's parameter type decides which message it receives, so changing a signature changes
// the subscription too.
Module31Proxy::Module31Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module31Proxy");
    framework::OnReply(this, &Module31Proxy::OnEntryList);
    framework::OnReply(this, &Module31Proxy::OnEntryUpdate);
    framework::OnReply(this, &Module31Proxy::OnUpgradeResult);
    framework::OnReply(this, &Module31Proxy::OnShowResult);
    framework::OnReply(this, &Module31Proxy::OnFeatureState);
}

void Module31Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// A proxy built before the connection existed looks it up again here. With none to be found the
// request is dropped without an error, and the window stays without a list until something asks
// again.
void Module31Proxy::RequestList() {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule30ListCommand));
}

void Module31Proxy::SendActivate(int32_t id) {
    net::Msg0817 m;
    m.entryId = id;
    SendOn(m);
}

// The table comes from a notification, so both keys and both value types are checked before a
// message is built. An id stored as another integer type fails TryAs and nothing is sent.
void Module31Proxy::SendUpgrade(const Module29KeyTable& table) {
    const engine::Value* id = Find(table, n::kModule29KeyId);
    const engine::Value* flag = Find(table, n::kModule29KeyAutoBuy);
    if (!id || !flag || !id->TryAs<int32_t>() || !flag->TryAs<bool>()) return;
    net::Msg0819 m;
    m.entryId = *id->TryAs<int32_t>();
    m.autoBuy = *flag->TryAs<bool>();
    SendOn(m);
}

// Same checks as SendUpgrade, with the show flag in place of the auto-buy flag: true asks to show
// the entry, false to hide it.
void Module31Proxy::SendShow(const Module29KeyTable& table) {
    const engine::Value* id = Find(table, n::kModule29KeyId);
    const engine::Value* flag = Find(table, n::kModule29KeyShow);
    if (!id || !flag || !id->TryAs<int32_t>() || !flag->TryAs<bool>()) return;
    net::Msg0824 m;
    m.entryId = *id->TryAs<int32_t>();
    m.shown = *flag->TryAs<bool>();
    SendOn(m);
}

// Fills both tracks from one record. Level 37 gives StageA 7, while training level 24 gives TierB
// 3 and StageB 4. The conversion also has a side effect on Module30's feature flag, so it is more
// than a plain copy.
Module29EntryPtr Module31Proxy::ToEntry(const net::Msg1132& m) {
    auto e = std::make_shared<Module29UpgradeEntry>();
    e->Id = m.entryId;
    e->State = m.owned;
    e->LevelA = m.level;
    e->TierA = Module29UpgradeEntry::TierOf(m.level);
    e->StageA = m.level % 10;
    e->ProgressA = m.thirdValue;
    e->LevelB = m.trainingLevel;
    // Track B has tier 0 until the main level is at least 1; from then on training level 0 counts
    // as tier 1 and training level 10 as tier 2.
    e->TierB = m.level >= 1 ? m.trainingLevel / 10 + 1 : 0;
    e->StageB = m.trainingLevel % 10;
    e->ProgressB = m.trainingValue;
    e->GroupId = m.skillId;
    e->GroupRank = m.skillLevel;
    e->UsesTrackA = true;
    // The flag is touched only while the feature is closed, so a low-level entry later in the same
    // list cannot close what a level 10 entry has just opened.
    if (!ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false)) {
        ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, m.level > 9);
        RefreshBar();
    }
    return e;
}

// Null records are skipped, so the list may be shorter than the message. An empty message still
// publishes an empty list, which clears the window's old entries.
void Module31Proxy::OnEntryList(const net::Msg0816& m) {
    std::vector<Module29EntryPtr> list;
    for (const auto& e : m.entries)
        if (e) list.push_back(ToEntry(*e));
    framework::Send(framework::AppFacade::Instance(), Module31Note::EntryList, list);
}

void Module31Proxy::OnEntryUpdate(const net::Msg0818& m) {
    // The record is optional in the message and is dereferenced below, so a reply that reports no
    // change or carries no record ends here.
    if (!m.changed || !m.entry) return;
    framework::Send(framework::AppFacade::Instance(), Module31Note::EntryUpdated, ToEntry(*m.entry));
}

// Passes the new numbers on as a key table, since the reply holds less than a full entry;
// ApplyResult reads the same keys back. Level 37 becomes stage 4 and step 7, and level 40 becomes
// stage 5 and step 0.
void Module31Proxy::OnUpgradeResult(const net::Msg0820& m) {
    Module29KeyTable t;
    t[n::kModule29KeyId] = engine::Value(m.entryId);
    t[n::kModule29KeyLevel] = engine::Value(m.level);
    t[n::kModule29KeyStage] = engine::Value(m.level / 10 + 1);
    t[n::kModule29KeyStep] = engine::Value(m.level % 10);
    t[n::kModule29KeyValueThree] = engine::Value(m.thirdValue);
    if (!ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false)) {
        ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, m.level > 9);
        // Level 10 is the first value for which the line above writes true, so the bar is redrawn
        // at the moment the feature opens.
        if (m.level == 10) RefreshBar();
    }
    framework::Send(framework::AppFacade::Instance(), Module31Note::UpgradeResult, t);
}

// Records what a player shows, then redraws that player. The player data is updated for whichever
// player the reply names; the local values, the preview and the notification belong to the own
// character alone.
void Module31Proxy::OnShowResult(const net::Msg0830& m) {
    const framework::EntityPtr entity = ui::EntityRegistry::Get(m.entityId);
    auto* player = dynamic_cast<ui::IPlayerEntity*>(entity.get());
    // An unknown id gives a null entity, and the cast of null is null as well, so this one test
    // covers both a missing entity and one that is not a player.
    if (player == nullptr) return;
    // Stages count from 1: levels 0 to 9 are stage 1, and level 25 is stage 3.
    const int32_t stage = m.level / 10 + 1;
    if (framework::PlayerData* playerData = player->GetPlayerData()) {
        Module31ShownDisplay& shown = playerData->Modules.Get<Module31ShownDisplay>();
        shown.entryId = m.entryId;
        shown.stage = stage;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const framework::EntityData* data = entity->GetData();
    // Ownership is decided by comparing entity ids, and both the local player and the entity's
    // data may be absent.
    if (own && data != nullptr && data->EntityId == own->EntityId) {
        own->Values.Values[n::kModule29OwnShownStageKey] = stage;
        // The character window's preview wears the shown entry: it is built
        // again at once when that window is open.
        RefreshOpenEquipViewModel();
        own->Values.Values[n::kModule29OwnShownEntryKey] = m.entryId;
        // The entry key is stored before this goes out, so a listener that reads the local values
        // finds the new id. The window's mediator uses the flag to relabel its button.
        framework::Send(framework::AppFacade::Instance(), Module29EntryNote::Shown, m.shown);
    }
    // Comes after the shown display has been stored in the player data, so the redraw can pick up
    // the new entry and stage.
    player->ApplyAppearance();
}

// Writes the server's flag as it stands, so this path can close the feature again, unlike the
// level checks, which leave an open one alone.
void Module31Proxy::OnFeatureState(const net::Msg0833& m) {
    ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, m.open);
}

// Finds the proxy on first use and keeps it. BodyOf yields null when the body is missing or of
// another type, and such a notification is dropped instead of being sent on with default values.
void Module31Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module31Proxy>();
    if (!proxy) return;
    if (Module31Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module31Note::Activate.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module31Note::Activate, notification)) proxy->SendActivate(*id);
    } else if (Module29UpgradeNote::Module31Upgrade.Matches(notification)) {
        if (const auto* t = framework::BodyOf(Module29UpgradeNote::Module31Upgrade, notification))
            proxy->SendUpgrade(*t);
    } else if (Module29EntryNote::ShowRequest.Matches(notification)) {
        if (const auto* t = framework::BodyOf(Module29EntryNote::ShowRequest, notification)) proxy->SendShow(*t);
    }
}

// Has to be set before Build runs, because Build chooses positions and decides which labels exist
// from this flag.
Module31Window::Module31Window() { trackA = true; }
Module31Window::~Module31Window() = default;

// The order matters: the reply to the request fills widgets that Build creates and arrives through
// the mediator, so both have to be in place before the request goes out.
void Module31Window::OnBuilt() {
    Build();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module31Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module31Note::RequestList);
}

void Module31Window::SendActivate(int32_t id) {
    framework::Send(framework::AppFacade::Instance(), Module31Note::Activate, id);
}

// Copies the fields of an upgrade result into the track A members. A key that is missing or holds
// another type leaves the old value standing, so a partial table does not reset the entry.
void Module31Window::ApplyResult(Module29UpgradeEntry& e, const Module29KeyTable& t) {
    auto get = [&](const char* key, int32_t& out) {
        if (const engine::Value* v = Find(t, key))
            if (const int32_t* i = v->TryAs<int32_t>()) out = *i;
    };
    get(n::kModule29KeyLevel, e.LevelA);
    get(n::kModule29KeyStage, e.TierA);
    get(n::kModule29KeyStep, e.StageA);
    get(n::kModule29KeyValueThree, e.ProgressA);
}

// Last word on visibility for track A. SetEntry calls it at its end, after computing maxLevel and
// placing the labels, so what is set here overrides the general layout.
void Module31Window::ApplyGates(const Module29UpgradeEntry& e) {
    // maxLevel is the last index of the configured stats. An entry without stats has maxLevel 0
    // and therefore counts as finished even at level 0.
    const bool last = e.LevelA >= maxLevel;
    if (firstStageHint) firstStageHint->gameObject()->SetActive(e.TierA <= 1 && e.State == 1 && !last);
    mainButton->gameObject()->SetActive(true);
    skillIcon->SetColor(1, 1, 1, 1);
    // The button is only hidden here and not switched on again, because SetEntry has already shown
    // it for owned entries and hidden it for the rest.
    if (last) upgradeButton->gameObject()->SetActive(false);
    maxLabel->gameObject()->SetActive(last);
    // At the last level there are no gains to list beside the stats, so the column moves from x
    // 725 to 785, the place it also has for entries not owned.
    if (last) statsLabel->transform()->SetLocalPosition(engine::Vector3(785, -175, 0));
}

Module31Mediator::Module31Mediator(Module31Window* window) : WindowMediator(NAME, window) {}

// HandleNotification needs each name it tests to be listed here; a branch added there without its
// name would not be reached.
std::vector<std::string> Module31Mediator::ListNotificationInterests() {
    return {Module29UpgradeNote::Select.Name(), Module31Note::EntryList.Name(), Module31Note::EntryUpdated.Name(),
            Module31Note::UpgradeResult.Name(), Module29EntryNote::Shown.Name()};
}

// Unpacks each body by type and forwards it to the window. Bodies of the wrong type are ignored,
// except for a selection.
void Module31Mediator::HandleNotification(framework::INotification& notification) {
    Module31Window* w = Window();
    if (!w) return;
    const engine::Value& body = notification.Body();
    if (Module29UpgradeNote::Select.Matches(notification)) {
        const auto* e = body.TryAs<Module29EntryPtr>();
        // A selection without a usable entry passes null on purpose: the window then has no
        // current entry, and clicks that depend on one do nothing.
        w->SetEntry(e ? *e : nullptr);
    } else if (Module31Note::EntryUpdated.Matches(notification)) {
        if (const auto* e = body.TryAs<Module29EntryPtr>()) w->UpdateEntry(*e);
    } else if (Module31Note::EntryList.Matches(notification)) {
        if (const auto* l = body.TryAs<std::vector<Module29EntryPtr>>()) w->SetList(*l);
    } else if (Module31Note::UpgradeResult.Matches(notification)) {
        if (const auto* t = body.TryAs<Module29KeyTable>()) w->ApplyUpgrade(*t);
    } else if (Module29EntryNote::Shown.Matches(notification)) {
        if (const bool* b = body.TryAs<bool>()) w->SetShown(*b);
    }
}

// The upgrade types shared by the family are registered first, ahead of the command, proxy and
// window that work with them.
void RegisterModule31() {
    RegisterModule29UpgradeTypes();
    // The shared show request is executed by the command registered last
    // (Module30's, at start-up); either sends the one Msg0824.
    framework::AppFacade::SetCommandEntry<Module31Command>(
        framework::CommandSlot::Module31Command,
        {Module31Note::RequestList.Name(), Module31Note::Activate.Name(), Module29UpgradeNote::Module31Upgrade.Name(),
         Module29EntryNote::ShowRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module31Proxy>(framework::ProxySlot::Module31Proxy);
    framework::WindowNames::Provide(n::kModule31WindowName, "Module31");
    engine::Class<Module31Window>(n::kModule31WindowName).Base<ui::WindowBase>();
}

}  // namespace features

// ================================================================ showcase
namespace features {

namespace {
// These arrays run in parallel: index i names the model, its attachment and the child it hangs on
// for the same slot.
constexpr const char* kShowcaseModelKeys[3] = {"model0", "model1", "model2"};
constexpr const char* kShowcaseAttachKeys[3] = {"attach0", "attach1", "attach2"};
constexpr const char* kShowcaseChildKeys[3] = {"child0", "child1", "child2"};

// Builds the configuration path from the id, the shared infix and a key, so the keys above carry
// no id of their own.
std::string ShowcasePath(int32_t id, const char* key) {
    return std::to_string(id) + names::kModule29ShowcaseInfix + key;
}
}  // namespace

// Creates the view on first use and returns the same one until OnClose clears the handle; the next
// call then builds a fresh view.
Module31ShowcaseView* Module31ShowcaseView::Instance() {
    if (!instance) {
        engine::GameObject* parent = ui::GameObjectUtil::FindCached5();
        instance = ui::UIFactory::AddChildComponent<Module31ShowcaseView>(parent, 0, 0, 0);
        instance->gameObject()->SetName(names::kModule31ShowcaseName);
        // Taking the next window depth puts the panel above the windows opened before it.
        instance->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
        // The collider covers the whole screen area, so clicks beside the frame land here and not
        // on what lies behind.
        auto box = instance->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(ui::GameGlobals::CoverWidth, ui::GameGlobals::CoverHeight, 0));
    }
    return instance.get();
}

// Must run before Build, which places the anchors by entryId. The restore object is kept as a
// handle and switched on again at closing, so the caller hides it and the view brings it back.
void Module31ShowcaseView::SetId(int32_t id, engine::GameObject* restore) {
    entryId = id;
    restoreObject = engine::Handle<engine::GameObject>(restore);
    for (size_t i = 0; i < 3; ++i)
        modelNames[i] =
            Module29UpgradeConfig::TextAt(Module29UpgradeConfig::GetTable(), ShowcasePath(id, kShowcaseModelKeys[i]));
    // Ids 1 and 2 are the ones with a scale here and an anchor layout in Build; a further id needs
    // an addition in both places.
    if (id == 2) scale = 3;
    if (id == 1) scale = 5;
}

void Module31ShowcaseView::OnInit() {
    SubView::OnInit();
    gameObject()->SetName(names::kModule31ShowcaseName);
    SetPosition(0, 0, -250);
    // Build appends to this list and Update insists on exactly three anchors, so leftovers would
    // stop the loading.
    anchors.clear();
    Build();
}

// Lays out frame, title, close button and three columns back to front by depth, then creates the
// empty anchors that the models are hung on later.
void Module31ShowcaseView::Build() {
    using ui::UIFactory;
    engine::GameObject* go = gameObject();
    auto sprite = [&](const char* name, float x, float y, int32_t w, int32_t h, int32_t depth) {
        auto s = UIFactory::CreateButton(go, name, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
    };
    sprite("dev_dialog_frame", 36, -11, 732, 440, 0);
    sprite("dev_title_bar", 40, 180, 420, 40, 1);
    auto title = UIFactory::CreateLabel(go, framework::TextTable::GetText(names::kModule31TextShowcaseTitle), -25, 177,
                                        100, 30, 20);
    title->SetFontSize(30);
    title->SetDepth(2);
    auto close = UIFactory::CreateWidget(go, "", 395, 205, 75, 75, 24);
    close->SetDepth(5);
    close->spriteName = names::kModule31CloseSprite;
    close->onClick = uikit::UIObjectEventHandler::Callback(this, &Module31ShowcaseView::OnCloseClick);
    sprite("dev_panel", 35, -31, 702, 374, 1);
    sprite("dev_header_strip", 35, 130, 630, 35, 2);
    const struct {
        const char* text;
        int x;
    } columns[] = {
        {names::kModule31TextColumnA, -250}, {names::kModule31TextColumnB, 0}, {names::kModule31TextColumnC, 230}};
    for (const auto& c : columns) {
        auto l = UIFactory::CreateLabelStyled(go, framework::TextTable::GetText(c.text), c.x, 127, 100, 30, 24);
        l->SetDepth(3);
        l->SetEffectStyle(2);
    }
    sprite("dev_menu_bg", 35, -50, 685, 315, 2);
    for (int32_t i = 0; i < 3; ++i) {
        float x = 0, y = 0;
        // Columns are 230 apart: id 2 gets x -300, -70 and 160, while id 1 gets -430, -200 and 30.
        // The low y values go with the model scales set in SetId.
        if (entryId == 2) x = -300 + 230 * float(i), y = -525;
        if (entryId == 1) x = -430 + 230 * float(i), y = -1040;
        auto anchor = UIFactory::AddChildAt(go, x, y, 0);
        anchor->SetName(names::kModule31AnchorPrefix + std::to_string(i));
        anchors.push_back(anchor);
    }
    nextSlot = 0;  // the models load one a frame from the next update on
}

// Starts at most one model load a frame. The slot runs 0, 1, 2 and then becomes -1, which keeps
// later frames idle.
void Module31ShowcaseView::Update() {
    SubView::Update();
    if (nextSlot < 0 || nextSlot > 2 || anchors.size() != 3) return;
    const int32_t slot = nextSlot++;
    if (nextSlot > 2) nextSlot = -1;
    const std::string& name = modelNames[size_t(slot)];
    // The slot has already been advanced, so an unconfigured model leaves its column empty without
    // holding up the next one.
    if (name.empty()) return;
    const std::string path = framework::AssetPaths::BundlePath(name, names::kModule29ModelFolder);
    // Entered before the load starts, so a callback that comes back at once still finds its entry.
    pending.emplace_back(path, slot);
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, &Module31ShowcaseView::OnModelLoaded), engine::Value(slot), {}, {}, 2);
}

// Places a loaded model under its anchor and then starts the load of its attachment, which
// therefore cannot arrive before the model it hangs on.
void Module31ShowcaseView::OnModelLoaded(framework::LoadParam& load) {
    const int32_t* slot = load.userData.TryAs<int32_t>();
    if (!slot) return;
    // Path and slot are matched together because two columns may use the same bundle. A delivery
    // that is no longer pending is ignored.
    auto it = std::find(pending.begin(), pending.end(), std::make_pair(load.path, *slot));
    if (it == pending.end()) return;
    pending.erase(it);
    const size_t i = size_t(*slot);
    auto model = scene::InstantiateAsset(load.bundle, modelNames[i]);
    // Released before the checks below, so an asset that cannot be instantiated still gives its
    // bundle back.
    framework::ResourceLoader::Instance().Release(load.path);
    if (!model || i >= anchors.size()) return;
    models[i] = model;
    // False keeps the model's own local transform instead of its world position; scale and
    // position are then set relative to the anchor.
    model->transform()->SetParent(anchors[i]->transform(), false);
    model->transform()->SetLocalScale(engine::Vector3(float(scale), float(scale), float(scale)));
    model->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
    PrefabReplay::Attach(anchors[i].get(), model.get());
    const std::string configured =
        Module29UpgradeConfig::TextAt(Module29UpgradeConfig::GetTable(), ShowcasePath(entryId, kShowcaseAttachKeys[i]));
    // An attachment is optional, and a model without one is finished at this point.
    if (configured.empty()) return;
    const std::string path = Module29Attachment::BundlePath(configured);
    // Adding 3 keeps attachments apart from models in the same list: the attachment of slot 1 is
    // stored as 4, and OnClose reads anything from 3 up as an attachment.
    pending.emplace_back(path, *slot + 3);
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, &Module31ShowcaseView::OnAttachmentLoaded),
        engine::Value(std::vector<std::string>{Module29Attachment::AssetName(configured), std::to_string(i)}), {}, {},
        2);
}

// Hangs a loaded attachment on its model. The user data holds the asset name and the slot as text,
// in the order OnModelLoaded packed them.
void Module31ShowcaseView::OnAttachmentLoaded(framework::LoadParam& load) {
    const auto* data = load.userData.TryAs<std::vector<std::string>>();
    if (!data || data->size() != 2) return;
    const int32_t slot = std::stoi((*data)[1]);
    auto it = std::find(pending.begin(), pending.end(), std::make_pair(load.path, slot + 3));
    if (it == pending.end()) return;
    pending.erase(it);
    auto instance_ = scene::InstantiateAsset(load.bundle, (*data)[0]);
    framework::ResourceLoader::Instance().Release(load.path);
    if (!instance_) return;
    const std::string child = Module29UpgradeConfig::TextAt(Module29UpgradeConfig::GetTable(),
                                                            ShowcasePath(entryId, kShowcaseChildKeys[size_t(slot)]));
    Module29Attachment::Hang(instance_.get(), models[size_t(slot)].get(), child);
}

// Ends the view and gives back what it still holds. Loading is stopped first, then outstanding
// loads are cancelled, and the objects are destroyed last.
void Module31ShowcaseView::OnClose() {
    SubView::OnClose();
    if (restoreObject) restoreObject->SetActive(true);
    nextSlot = -1;
    for (const auto& [path, slot] : pending) {
        // A load is cancelled with the callback it was started with, so the slot number has to
        // tell the two kinds apart.
        if (slot < 3)
            framework::ResourceLoader::Instance().ReleasePath(
                path, framework::LoadCallback(this, &Module31ShowcaseView::OnModelLoaded));
        else
            framework::ResourceLoader::Instance().ReleasePath(
                path, framework::LoadCallback(this, &Module31ShowcaseView::OnAttachmentLoaded));
    }
    pending.clear();
    for (auto& m : models)
        if (m) engine::Object::Destroy(m.get());
    models = {};
    if (gameObject()) engine::Object::Destroy(gameObject());
    // Cleared so that the next Instance call does not return the view being destroyed.
    instance = {};
}

}  // namespace features
