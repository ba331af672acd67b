/*
 * Passes Module41's data between the server and its window and shows a short notice on screen when
 * the server reports an entry. Requests arrive as notes at the command, which calls the proxy; the
 * server's list comes back through the proxy as a ListReceived note, and the mediator gives it to
 * the window. An entry message takes another path: it creates a notice, and one Tick shared by all
 * notices moves, fades and removes them. The notices share Module41State, which holds their order,
 * the remaining life of each panel and whether Tick is registered.
 */
#include "features/module41/Module41.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/StatKeys.h"
#include "features/messages/MainConnection.h"
#include "features/module41/Module41Names.h"
#include "features/module41/Module41Window.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0217.h"
#include "net/messages/Msg0218.h"
#include "net/messages/Msg0219.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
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
using ui::ConfigPath;

// Looked up on first use and then kept. If there is no channel yet the result is null and the next
// call tries again, so callers test it.
framework::EventChannel* SharedChannel() {
    static std::shared_ptr<framework::EventChannel> channel;
    if (!channel) channel = framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName);
    return channel.get();
}
}  // namespace

// ---------------------------------------------------------------- data

const framework::JsonValue* Module41Data::GetTable() {
    // Only a table that is an object is kept. Otherwise null is returned and the next call looks
    // again, so an early call does not settle the matter. The pointer belongs to table_; callers
    // must not delete it.
    if (!table_) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule41WindowName);
        if (table && table->IsObject()) table_ = table;
    }
    return table_.get();
}

// Gives one reward as text. Each non-empty result ends with the reward separator, so several can
// be joined by simple appending; a missing or unknown kind gives an empty text and adds nothing.
std::string Module41State::FormatReward(const std::string* kind, const std::string& id, int32_t count,
                                        uikit::UILabel* label) {
    if (!kind) return "";
    if (*kind == n::kModule41RewardCurrency) {
        // For a currency the id is a number used directly as an index into kNameKeys, so the
        // limits passed here have to agree with the size of that array.
        const int64_t k = ConfigPath::ParseInteger(id, 0, 3);
        return TextTable::GetText(scene::CostCheck::kNameKeys[k]) + n::kModule41Separator + std::to_string(count) +
               n::kModule41RewardSeparator;
    }
    if (*kind == n::kModule41RewardItem)
        return ui::ItemUtil::BuildDescription(id, count, label, 1, false) + n::kModule41RewardSeparator;
    if (*kind == n::kModule41RewardStat)
        return StatKeys::NameOf(id) + n::kModule41StatSeparator + std::to_string(count) + n::kModule41RewardSeparator;
    return "";
}

void Module41State::ResetForTests() {
    // The objects are destroyed while the list still leads to them; once Notices is cleared they
    // could no longer be reached from here.
    for (auto& notice : Notices)
        if (notice && notice->NoticeObject) engine::Object::Destroy(notice->NoticeObject.get());
    PanelLife.clear();
    Notices.clear();
    // TickActive tells whether the listener was added, so it is removed only in that case and
    // before the flag is reset.
    if (TickActive && SharedChannel())
        SharedChannel()->RemoveListener(framework::ChannelListener(&Module41Notice::Tick));
    TickActive = false;
    PendingGroup = -1;
    Module41Notice::Current.reset();
}

// ---------------------------------------------------------------- notices

std::shared_ptr<Module41Notice> Module41Notice::Create() {
    // Current is the newest notice, and Setup puts Current into the list, so Setup must follow
    // before another Create. The notice has to live in a shared_ptr, because Setup asks it for a
    // weak pointer to itself.
    Current = std::make_shared<Module41Notice>();
    return Current;
}

// The entry id holds its group and a number counted from 1, and the result counts from 0. Group
// 300 with entry 305 gives 305 % 300 - 1 = 4; without a group, 305 % 100 - 1 is also 4. Testing g
// first also avoids a division by zero. An id without a number, such as 300, gives -1, which Setup
// treats as not listed.
std::optional<int32_t> Module41Notice::EntryIndexOf(int32_t g, int32_t e) {
    if (g != 0) return e % g - 1;
    if (e != 0) return e % 100 - 1;
    return std::nullopt;
}

int32_t Module41Notice::GroupOf(int32_t g, int32_t e) {
    // A missing group is worked out from the entry by cutting the last two digits: 305 gives 3 *
    // 100 = 300. A group that is given is used as it is.
    if (g == 0 && e != 0) return (e / 100) * 100;
    return g;
}

// Everything that can drop the notice is checked before its object is created, so a dropped notice
// leaves nothing on the screen and does not enter the list.
void Module41Notice::Setup(const Module41NoticeBody& body) {
    Body = body;
    Table = Module41Data::GetTable();
    const framework::JsonValue* list =
        ConfigPath::GetNode(Table, std::to_string(body.groupId) + n::kModule41NoticeListSuffix);
    // A node of another type counts as no list, since AsArray is called on it below.
    if (list && !list->IsArray()) list = nullptr;
    // Both values 0 give no entry number: the notice is dropped.
    const std::optional<int32_t> index = EntryIndexOf(body.groupId, body.entryId);
    if (!index) return;
    EntryIndex = *index;
    // The entry number comes from the server: one outside the configured
    // list has no name, like a missing one.
    const bool listed = list && EntryIndex >= 0 && size_t(EntryIndex) < list->AsArray().size();
    EntryName =
        listed ? ConfigPath::GetString(list, std::to_string(EntryIndex) + n::kModule41NameSuffix).value_or("") : "";
    if (EntryName.empty()) return;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return;
    // Starts below its place in the stack; Tick lifts it there step by step.
    NoticeObject = ui::UIFactory::AddChildAt(root, -20, -250, -3000);
    const float scale = framework::CurrentUiScale();
    NoticeObject->transform()->SetLocalScale(Vector3(scale, scale, scale));
    NoticeObject->SetName(n::kModule41NoticeName);
    // Also marks the load as wanted: Dispose and OnEffectLoaded clear it, and the callback
    // compares it with the path it was started for.
    EffectPath = framework::AssetPaths::BundlePath(n::kModule41NoticeEffect, n::kModule41NoticeEffectFolder);
    // The load holds the notice weakly: a notice gone before its effect
    // arrives only gives the bundle back.
    std::weak_ptr<Module41Notice> self = weak_from_this();
    // The callback needs its own copy, because the member may be empty or the notice gone by the
    // time the bundle arrives.
    const std::string path = EffectPath;
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback([self, path](framework::LoadParam& loaded) {
            if (auto notice = self.lock(); notice && notice->EffectPath == path) {
                notice->OnEffectLoaded(loaded);
                return;
            }
            framework::ResourceLoader::Instance().Release(path);
        }),
        {}, {}, {}, 2);
    auto collider = uikit::UITools::AddBoxCollider(NoticeObject.get());
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(340, 64, 0));
    uikit::UIEventRelay::Get(NoticeObject.get())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module41Notice::OnClick);
    // The notice takes its taps, not the root it stands on.
    if (auto box = root->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    Plate = SizedSprite(NoticeObject.get(), n::kModule41NoticeSprite, 0, 0, 300, 110, 1);
    Plate->transform()->SetLocalPosition(Vector3(0, -4, 0));
    TextLabel = ui::UIFactory::CreateLabel(NoticeObject.get(), "notice", 0, 0, 100, 30, 20);
    TextLabel->SetPivot(uikit::UIElementPivot::Center);
    TextLabel->SetFontSize(24);
    TextLabel->SetText(EntryName);
    TextLabel->transform()->SetLocalPosition(Vector3(35, -5, 0));
    TextLabel->SetDepth(3);
    TextLabel->SetColor(0, 0, 0, 1);
    TextLabel->SetEffectStyle(0);
    // The panel lets Tick fade plate and text together through one alpha, and its handle tells
    // Tick whether the notice still exists.
    Panel = NoticeObject->AddComponent<uikit::UIRenderPanel>();
    Panel->SetDepth(50);
    Panel->SetAlpha(1.0f);
    // Life is counted in ticks, not in seconds, so its length on screen also depends on
    // kTickInterval.
    Module41State::PanelLife[Panel.get()] = kLife;
    // The newest notice goes to the front. The older ones move up by one index, and since Tick
    // derives the target height from the index, they make room by themselves.
    Module41State::Notices.insert(Module41State::Notices.begin(), Current);
    // One listener serves all notices; a second one would make them move and fade at double speed.
    if (!Module41State::TickActive && SharedChannel()) {
        SharedChannel()->AddListener(kTickInterval, 0, framework::ChannelListener(&Module41Notice::Tick));
        Module41State::TickActive = true;
    }
}

void Module41Notice::Tick() {
    auto& notices = Module41State::Notices;
    for (size_t i = 0; i < notices.size();) {
        // This copy keeps the notice alive to the end of the pass, even after its entry is erased
        // from the list.
        auto notice = notices[i];
        uikit::UIRenderPanel* panel = notice ? notice->Panel.get() : nullptr;
        // The notice's object was destroyed elsewhere, so there is nothing left to move or
        // destroy. The index stays, because the next entry has moved into this place.
        if (!panel) {
            notices.erase(notices.begin() + long(i));
            continue;
        }
        // Index 0 stands at kBaseY and each older notice one kSpacing further.
        const float target = float(kSpacing) * float(i) + float(kBaseY);
        engine::Transform* t = panel->transform();
        Vector3 p = t->localPosition();
        if (p.y < target) {
            t->Translate(0, 0.1f, 0);
            // A step can pass the target; the notice is then set exactly on it and the test above
            // fails from the next tick on.
            if (t->localPosition().y >= target) t->SetLocalPosition(Vector3(-20, target, -300));
        }
        float life = Module41State::PanelLife[panel] - 1;
        // Fades over the last ten ticks: a life of 10 gives alpha 1.0, 5 gives 0.5 and 0 gives 0,
        // when the notice is removed.
        if (life <= 10) panel->SetAlpha(life * 0.1f);
        Module41State::PanelLife[panel] = life;
        if (life > 0 && panel->alpha > 0) {
            ++i;
            continue;
        }
        // The map's key is a plain pointer, so the entry goes before the panel is destroyed; a
        // later panel at the same address must not inherit it.
        Module41State::PanelLife.erase(panel);
        // Takes the effect off and cancels one still loading before the object itself is
        // destroyed.
        notice->Dispose();
        notices.erase(notices.begin() + long(i));
        engine::Object::Destroy(panel->gameObject());
        // When the last notice has run out the listener is removed, so nothing runs while the
        // screen is empty; the next Setup adds it again.
        if (notices.empty()) {
            if (SharedChannel()) SharedChannel()->RemoveListener(framework::ChannelListener(&Module41Notice::Tick));
            Module41State::TickActive = false;
            Module41State::PanelLife.clear();
        }
    }
}

void Module41Notice::OnClick(engine::GameObject*) {
    // While the feature is switched off a tap does nothing and the notice runs on.
    if (!ui::GameGlobals::Module41Enabled) return;
    // Stored before the open request is sent, so the group is already known when the window is
    // created.
    Module41State::PendingGroup = GroupOf(Body.groupId, Body.entryId);
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule41WindowName, 0, 1, {}});
    // Removes just the effect; plate and text remain until Tick ends the notice's life.
    Dispose();
}

// Reached only for the load whose path is still in EffectPath. An effect from before is destroyed
// first, so a notice carries one at most.
void Module41Notice::OnEffectLoaded(framework::LoadParam& loaded) {
    if (Effect) engine::Object::Destroy(Effect.get());
    Effect = {};
    if (loaded.bundle && NoticeObject) {
        if ((Effect = scene::InstantiateAsset(loaded.bundle, n::kModule41NoticeEffect))) {
            scene::GameObjectUtil::RefreshShaders(Effect->transform(), false);
            Effect->SetName(n::kModule41NoticeEffect);
            // Attached without keeping its world position; scale and place are then set relative
            // to the notice, 10 units off its plane.
            Effect->transform()->SetParent(NoticeObject->transform(), false);
            Effect->transform()->SetLocalScale(Vector3(1, 1, 1));
            Effect->transform()->SetLocalPosition(Vector3(0, 0, -10));
        }
    }
    // Covers both a bundle that did not load and one without the asset. The notice stays usable
    // without its effect.
    if (!Effect)
        engine::Debug::LogError(std::string("Module41: the effect bundle ") + loaded.path + " holds no " +
                                n::kModule41NoticeEffect);
    // Released whether or not the effect was found, so this path gives the bundle back once, as
    // the callback does for a notice that is gone. The path is cleared afterwards because the
    // release still needs it.
    framework::ResourceLoader::Instance().Release(EffectPath);
    EffectPath.clear();
}

// Can be called more than once, as after a tap and again when the life runs out: the handles are
// tested and then emptied.
void Module41Notice::Dispose() {
    Plate = {};
    if (Panel) Panel->SetAlpha(1.0f);
    if (Effect) engine::Object::Destroy(Effect.get());
    Effect = {};
    // An effect still on the way is not put on a dismissed notice.
    EffectPath.clear();
}

// ---------------------------------------------------------------- proxy

Module41Proxy::Module41Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection is obtained before the reply handlers are set up and serves both requests
    // below.
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module41Proxy::OnList);
    // This reply is recognised by its packet id rather than by a message type, as its content is
    // not used.
    framework::OnPacketReply(this, n::kModule41RefreshReplyId, &Module41Proxy::OnRefreshNeeded);
    framework::OnReply(this, &Module41Proxy::OnEntryNotice);
}

void Module41Proxy::RequestList() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule41ListCommand));
}

void Module41Proxy::SendClaim(const Module41ClaimBody& body) {
    net::Msg0217 m;
    m.groupId = body.groupId;
    m.entryId = body.entryId;
    SendOnMainConnection(connection_, m);
}

// Copies the message into the module's own structures, so the window does not depend on the
// network types. Null entries are skipped; the order of the others is kept.
void Module41Proxy::OnList(const net::Msg0219& m) {
    Module41ListBody body;
    body.value = m.value;
    for (const auto& e : m.entries) {
        if (!e) continue;
        body.entries.push_back(Module41EntryState{e->groupId, e->entryId, e->progress, e->completed, e->state});
    }
    framework::Send(framework::AppFacade::Instance(), Module41Note::ListReceived, std::move(body));
}

// The packet only says that the list is out of date. The new list comes as the answer to this
// request and goes through OnList.
void Module41Proxy::OnRefreshNeeded(const framework::NetPacket&) { RequestList(); }

void Module41Proxy::OnEntryNotice(const net::Msg0218& m) {
    // Create makes the notice Current and Setup then fills it, in that order; Setup may still drop
    // it if the entry has no name.
    Module41Notice::Create()->Setup(Module41NoticeBody{m.groupId, m.entryId});
}

// ---------------------------------------------------------------- command

void Module41Command::Execute(framework::INotification& notification) {
    // Fetched on first use and kept. If the proxy cannot be found the note is dropped, and the
    // next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module41Proxy>();
    if (!proxy) return;
    if (Module41Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module41Note::Claim.Matches(notification)) {
        // A claim without a body names no entry and is not sent.
        if (const auto* body = framework::BodyOf(Module41Note::Claim, notification)) proxy->SendClaim(*body);
    }
}

// ---------------------------------------------------------------- mediator

Module41Mediator::Module41Mediator(Module41Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module41Mediator::ListNotificationInterests() {
    return {Module41Note::ListReceived.Name(), Module41Note::SelectGroup.Name()};
}

void Module41Mediator::HandleNotification(framework::INotification& notification) {
    Module41Window* window = Window();
    if (!window) return;
    if (Module41Note::ListReceived.Matches(notification)) {
        // Both notes carry their data in the body; one without it is ignored instead of clearing
        // the window.
        if (const auto* body = framework::BodyOf(Module41Note::ListReceived, notification)) window->ShowData(*body);
    } else if (Module41Note::SelectGroup.Matches(notification)) {
        if (const int32_t* g = framework::BodyOf(Module41Note::SelectGroup, notification))
            window->SelectGroup(*g, true);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule41() {
    // The two notes listed here are the ones Execute tells apart; a new request needs an entry in
    // both places.
    framework::AppFacade::SetCommandEntry<Module41Command>(
        framework::CommandSlot::Module41Command, {Module41Note::RequestList.Name(), Module41Note::Claim.Name()});
    framework::AppFacade::SetProxyEntry<Module41Proxy>(framework::ProxySlot::Module41Proxy);
    framework::WindowNames::Provide(n::kModule41WindowName, "Module41");
    // Registered under the same name that OnClick puts into its open request, so the window can be
    // found by it. The landing effect's method is listed so that it can be called by name.
    engine::Class<Module41Window>(n::kModule41WindowName)
        .Base<ui::WindowBase>()
        .Method(Module41Window::kLandingMethod, &Module41Window::LoadLandingEffect);
    engine::Class<Module41GroupView>("Module41GroupView")
        .Base<engine::MonoBehaviour>()
        .Method("Refresh", &Module41GroupView::Refresh);
}

}  // namespace features
