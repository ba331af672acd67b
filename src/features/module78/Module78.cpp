/*
 * Carries Module78's traffic between notifications, the main connection and the own player's
 * state. Request notifications reach the command, which hands them to the proxy to send; replies
 * come back to the proxy, which writes the player's state, calls the optional hooks or sends a
 * notification on. Item lists and item changes are handled in the command itself and stored
 * through Module78Helper. Module78OwnValues copies the own entity's value reports into the same
 * state, and the mediator turns the resulting notifications into window updates. State is written
 * only while a local player exists.
 */
#include "features/module78/Module78.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/messages/MainConnection.h"
#include "features/module65/Module65Data.h"
#include "features/module78/Module78Names.h"
#include "features/module78/Module78Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0116.h"
#include "net/messages/Msg0117.h"
#include "net/messages/Msg0118.h"
#include "net/messages/Msg0232.h"
#include "net/messages/Msg0371.h"
#include "net/messages/Msg0372.h"
#include "net/messages/Msg0432.h"
#include "net/messages/Msg0648.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/EntityNames.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

// The upgrade and level from which a matching set record reads its
// percentages, and the upgrade count above which it always does.
constexpr int32_t kBonusGrade = 4, kBonusLevel = 20, kBonusCount = 5;

// Looked up anew on each call and null when nothing is installed, so callers test the result
// before use.
IModule78Hooks* Hooks() { return engine::Service<IModule78Hooks>::Find(); }

// Accepts a text only if the whole of it is one int32 number: "12" gives 12 and "-5" gives -5,
// while "", "12a", " 7" and "+5" throw.
int32_t ParseDecimal(const std::string& text) {
    int32_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code catches a text without leading digits and a number too large for int32; the
    // end pointer catches leftover characters, as in "12a".
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw std::invalid_argument("Module78: the value '" + text + "' is not a decimal number");
    return value;
}

// Fills the fields the three item requests share, whatever their message type. The value arrives
// as text under keys::A and is parsed here; a malformed one throws before the caller reaches its
// send, so no half-filled request goes out.
template <class M>
void FillRequest(M& m, const BodyTable& body, bool withValue) {
    m.type = BodyInt(body, keys::Kind);
    // Msg0118 is filled without a value, so its body need not hold one.
    if (withValue) m.value = ParseDecimal(BodyValue<std::string>(body, keys::A));
    m.id = BodyInt(body, keys::Index);
}

// The stat key of an item id's configured part.
std::string StatKeyOf(const framework::ItemData& item) { return StatKeys::KeyForId(ItemValues::Part(item)); }

// The stat-key pair a set record's index names: 0 the key of ids outside
// the list, 1 the key of listed ids; another index names none.
const char* PairKey(int32_t index) {
    if (index == 0) return n::kStatB;
    if (index == 1) return n::kStatA;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module78Proxy::Module78Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module78Proxy::OnRegister() {
    // Bound once the facade holds the proxy, so that the handlers follow its
    // life (a replaced proxy hears nothing more).
    if (listening_) return;
    // Set before binding, so that a repeated OnRegister returns above and no handler is bound
    // twice.
    listening_ = true;
    using framework::OnPacketReply;
    using framework::OnReply;
    OnReply(this, &Module78Proxy::OnMsg0232);
    OnPacketReply(this, n::kModule78ReplyAId, &Module78Proxy::OnReplyA);
    OnPacketReply(this, n::kModule78ReplyBId, &Module78Proxy::OnReplyB);
    OnPacketReply(this, n::kModule78ReplyCId, &Module78Proxy::OnReplyC);
    // Any also lets replies with a nonzero result code through, which OnMsg0372 needs in order to
    // reset the mode selector after a refusal.
    OnReply(this, &Module78Proxy::OnMsg0372, framework::ReplyCodes::Any);
    OnReply(this, &Module78Proxy::OnMsg0432);
    OnReply(this, &Module78Proxy::OnMsg0648);
    // The own entity's value reports reach the own values from now on.
    auto& facade = framework::Facade::InstanceBase();
    // The check keeps a second proxy from registering the mediator again; one instance serves
    // whichever proxy is current.
    if (!facade.HasMediator(Module78OwnValues::NAME)) facade.RegisterMediator(std::make_shared<Module78OwnValues>());
}

// These requests consist of the command id alone, so the three methods below differ only in the id
// they pass.
void Module78Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module78Proxy::RequestInfo() { SendCommand(n::kModule78InfoCommand); }
void Module78Proxy::RequestText() { SendCommand(n::kModule78TextCommand); }
void Module78Proxy::RequestScore() { SendCommand(n::kModule78ScoreCommand); }

void Module78Proxy::SendMsg0116(const BodyTable& body) {
    net::Msg0116 m;
    FillRequest(m, body, true);
    SendOnMainConnection(connection_, m);
}

void Module78Proxy::SendMsg0117(const BodyTable& body) {
    net::Msg0117 m;
    FillRequest(m, body, true);
    SendOnMainConnection(connection_, m);
}

void Module78Proxy::SendMsg0118(const BodyTable& body) {
    net::Msg0118 m;
    FillRequest(m, body, false);
    SendOnMainConnection(connection_, m);
}

void Module78Proxy::SendMode(int32_t mode) {
    net::Msg0371 m;
    m.mode = mode;
    SendOnMainConnection(connection_, m);
}

// Copies the stats and group data of the reply into the own player's records. The group's id and
// name belong to Module65's state, the group value to Module78's.
void Module78Proxy::OnMsg0232(const net::Msg0232& m) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // With no local player there is no record to write to, and the reply is dropped.
    if (!own) return;
    Module78State& state = Module78StateOf(*own);
    const int32_t stats[] = {m.stat1, m.stat2, m.stat3, m.stat4, m.stat5, m.stat6};
    // Stat numbers start at 1 and array positions at 0: stats[0] becomes stat 1 and stats[5] stat
    // 6.
    for (int i = 0; i < 6; ++i) SetModule78Stat(*own, i + 1, stats[i]);
    state.GroupValue = m.groupValue;
    Module65State& group = Module65StateOf(*own);
    group.Id = m.groupId;
    group.GroupName = m.groupName;
}

void Module78Proxy::OnReplyA(const framework::NetPacket&) {
    // The notification goes out before the hook, so its listeners have been told of the reply when
    // OpenAfterReply runs.
    framework::Send(AppFacade::Instance(), Module78Requests::ReplyA);
    if (IModule78Hooks* hooks = Hooks()) hooks->OpenAfterReply();
}

void Module78Proxy::OnReplyB(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module78Requests::ReplyB);
}

void Module78Proxy::OnReplyC(const framework::NetPacket&) {
    framework::Send(AppFacade::Instance(), Module78Requests::ReplyC);
}

// Applies a confirmed mode to the mode selector. Without hooks or without a selector the reply has
// nothing to act on and is ignored.
void Module78Proxy::OnMsg0372(const net::Msg0372& m, const framework::NetPacket& packet) {
    IModule78Hooks* hooks = Hooks();
    if (!hooks || !hooks->HasModeSelector()) return;
    // A refused change puts the selector back and leaves early, so the mode in the reply is not
    // applied.
    if (packet.ResultCode() != 0) {
        hooks->ResetModeSelector();
        return;
    }
    hooks->ApplyMode(m.mode);
    // Mode 0 also drops the selected target, after the mode itself has been applied.
    if (m.mode == 0) hooks->ClearSelectedTarget();
}

void Module78Proxy::OnMsg0432(const net::Msg0432& m) {
    // The name input window filters the name and, for a refused one, asks
    // again (a bounded number of times).
    if (auto* sink = engine::Service<IModule78NameSink>::Find()) sink->SetRandomName(m.text);
}

void Module78Proxy::OnMsg0648(const net::Msg0648& m) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    Module78State& state = Module78StateOf(*own);
    // A grade of 0 is stored as 100, other grades as they come: 0 becomes 100 and 3 stays 3.
    state.ExtraGrade = m.extraGrade == 0 ? 100 : m.extraGrade;
    state.ExtraValue = m.extraValue;
}

// ---------------------------------------------------------------- command

void Module78Command::ApplyBonus(ItemGroupEntry& entry, const net::Msg1090& r, const std::string& statKey) {
    // The path joins grade, level and stat key, so a record of grade 4 and level 20 looks under 4,
    // then 20, then the key. A missing node, or one that is not an array, leaves the entry's
    // bonuses unchanged.
    const std::string path = std::string(n::kModule78BonusPathPrefix) + std::to_string(r.setGrade) +
                             n::kModule78BonusSeparator + std::to_string(r.setLevel) + n::kModule78BonusSeparator +
                             statKey;
    const framework::JsonValue* node = ui::ConfigPath::GetNode(Module62Data::GetTable(), path);
    if (!node || !node->IsArray()) return;
    // The piece count must exceed 5, unless the complete flag is 1: 6 pieces pass, 5 pass only
    // with the flag.
    if (!(r.pieceCount > kBonusCount || r.completeFlag == 1)) return;
    // The table holds whole percentages and the entry keeps fractions, so 15 becomes 0.15.
    const float percent = ui::ConfigPath::GetFloat(node, n::kModule78BonusKey) / 100.0f;
    if (statKey == n::kStatA)
        entry.bonusFirst = percent;
    else if (statKey == n::kStatB)
        entry.bonusSecond = percent;
}

// Attaches the matching set records to the worn items and stores each item. Only entries of
// container 1 count as worn here; null entries and other containers are skipped. The records
// pointer may be null, and the items are then stored without one.
void Module78Command::MergeEquipment(const ItemGroupList& entries,
                                     const std::vector<std::shared_ptr<net::Msg1090>>* records) {
    for (const auto& entry : entries) {
        if (!entry || entry->container != 1) continue;
        ItemPtr item = ItemCatalog::Instance().WrapItem(entry);
        if (item && records) {
            const std::string statKey = StatKeyOf(*item);
            for (const auto& r : *records) {
                // A record fits an item when grade, stat key and level agree; the cheap grade
                // comparison comes first.
                if (!r || ItemValues::Grade(*item) != r->setGrade) continue;
                // A record naming no stat key of the pair matches nothing.
                const char* pairKey = PairKey(r->statKeyIndex);
                if (!pairKey || statKey != pairKey) continue;
                if (ItemValues::Level(*item) != r->setLevel) continue;
                // The search does not stop at a match, so if two records fit the same item the
                // later one is kept.
                entry->statRecord = r;
                // Both limits must be met: grade 4 with level 20 looks up the bonus, grade 4 with
                // level 19 only attaches the record.
                if (r->setGrade >= kBonusGrade && r->setLevel >= kBonusLevel) ApplyBonus(*entry, *r, statKey);
            }
        }
        // Runs for items without a matching record too, and after the record and bonus are set, so
        // the helper is handed the finished entry.
        Module78Helper::StoreEntry(*entry);
    }
    // Announced once after the loop, not per item, so the window's full refresh finds the complete
    // equipment.
    AppFacade& facade = AppFacade::Instance();
    framework::Send(facade, Module78Note::EquipMerged);
    framework::Send(facade, Module78Note::EquipMergedAll);
    if (IModule78Hooks* hooks = Hooks()) hooks->RefreshEquipEffects();
}

// Applies single slot changes. Added stores the entry; any other tag clears the slot named by its
// index.
void Module78Command::ChangeEquipment(const ItemChangeSet& set) {
    for (const auto& entry : set.entries) {
        if (!entry || entry->container != 1) continue;
        if (set.tag == ItemChangeTags::Added)
            Module78Helper::StoreEntry(*entry);
        else
            Module78Helper::RemoveEntry(entry->index);
        // Sent after the store or removal, because the mediator passes the slot index straight on
        // to the window, which should find the new content.
        framework::Send(AppFacade::Instance(), Module78Note::EquipSlotChanged, entry->index);
    }
}

// ---------------------------------------------------------------- own values

std::vector<std::string> Module78OwnValues::ListNotificationInterests() {
    namespace en = scene::entity_names;
    // These three names have to agree with the branches of HandleNotification below; a value left
    // out here would not be delivered.
    return {en::kOwnHealth.Name(), en::kOwnSecondStat.Name(), en::kTotalValue.Name()};
}

void Module78OwnValues::HandleNotification(framework::INotification& notification) {
    namespace en = scene::entity_names;
    // The two pool values are read as int32 and the total as int64, since a typed body is matched
    // by its exact type.
    if (const int32_t* hp = framework::TryBodyOf(en::kOwnHealth, notification))
        Apply(Kind::PoolOne, *hp);
    else if (const int32_t* second = framework::TryBodyOf(en::kOwnSecondStat, notification))
        Apply(Kind::PoolTwo, *second);
    else if (en::kTotalValue.Matches(notification)) {
        // The main screen's bare refresh of its player frame shares the name.
        if (const int64_t* total = notification.Body().TryAs<int64_t>()) Apply(Kind::Score, *total);
    }
}

// Writes one reported value into the own state, then announces it. The pool cases send their own
// notification first, and the general one after the switch follows for each kind.
void Module78OwnValues::Apply(Kind kind, int64_t value) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    Module78State& state = Module78StateOf(*own);
    AppFacade& facade = AppFacade::Instance();
    const int32_t current = static_cast<int32_t>(value);
    switch (kind) {
        case Kind::PoolOne:
            // The first pool and the first pair are the same value; their
            // maximum is the one the own record keeps (its stat record
            // raises it).
            state.PoolOneCurrent = state.PairOneCurrent = current;
            state.PoolOneMax = state.PairOneMax = own->Field14;
            framework::Send(facade, Module78Note::OwnPoolOneChanged);
            break;
        case Kind::PoolTwo:
            state.PoolTwoCurrent = state.PairTwoCurrent = current;
            state.PoolTwoMax = state.PairTwoMax = own->Field16;
            // This notification carries the current value, because the mediator hands it to
            // UpdateBarTwo as an argument; the first pool's bar is updated without one.
            framework::Send(facade, Module78Note::OwnPoolTwoChanged, current);
            break;
        case Kind::Score:
            // The score has no notification of its own and reaches the window through the general
            // one below.
            state.Score = current;
            break;
    }
    // Sent after the state is written, since the mediator answers it with a window refresh.
    framework::Send(facade, OwnCharacterNote::PlayerValuesChanged);
}

// Sorts a notification to its handler. Item lists and changes come first and return early; the
// rest are requests that go through the proxy. A notification whose expected body is missing is
// ignored.
void Module78Command::Execute(framework::INotification& notification) {
    // Fetched on first use and kept; if it is not found, the next notification tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module78Proxy>();
    namespace in = item_names;
    if (in::ItemListKind1.Matches(notification)) {
        const BodyTable* body = framework::BodyOf(in::ItemListKind1, notification);
        if (!body) return;
        // The entries are required and the extra records optional: without the first nothing is
        // merged, without the second the items are merged with no set records.
        auto entries = body->find(keys::Entries);
        const ItemGroupList* list = entries == body->end() ? nullptr : entries->second.TryAs<ItemGroupList>();
        if (!list) return;
        auto extra = body->find(keys::Extra);
        const auto* records =
            extra == body->end() ? nullptr : extra->second.TryAs<std::vector<std::shared_ptr<net::Msg1090>>>();
        // An empty record list is passed as null, so MergeEquipment skips the matching altogether.
        MergeEquipment(*list, records && !records->empty() ? records : nullptr);
        return;
    }
    if (in::ItemChangeKind1.Matches(notification)) {
        if (const ItemChangeSet* set = framework::BodyOf(in::ItemChangeKind1, notification)) ChangeEquipment(*set);
        return;
    }
    // Placed below the item branches because those work without a proxy; moving it up would lose
    // equipment updates while none is registered.
    if (!proxy) return;
    if (Module78Requests::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    } else if (item_names::GeneralItemUseNote.Matches(notification)) {
        if (const BodyTable* body = framework::BodyOf(item_names::GeneralItemUseNote, notification))
            proxy->SendMsg0116(*body);
    } else if (ItemDetailRequests::Module78Send117.Matches(notification)) {
        if (const BodyTable* body = framework::BodyOf(ItemDetailRequests::Module78Send117, notification))
            proxy->SendMsg0117(*body);
    } else if (Module78Requests::Send118.Matches(notification)) {
        if (const BodyTable* body = framework::BodyOf(Module78Requests::Send118, notification))
            proxy->SendMsg0118(*body);
    } else if (Module78Requests::Mode.Matches(notification)) {
        if (const int32_t* mode = framework::BodyOf(Module78Requests::Mode, notification)) proxy->SendMode(*mode);
    } else if (Module78Requests::RequestText.Matches(notification)) {
        proxy->RequestText();
    } else if (Module78Note::ScoreRequest.Matches(notification)) {
        proxy->RequestScore();
    }
}

// ---------------------------------------------------------------- mediator

Module78Mediator::Module78Mediator(Module78Window* window) : WindowMediator(NAME, window) {}

// Has to stay in step with the branches of HandleNotification: a name missing here never reaches
// its branch.
std::vector<std::string> Module78Mediator::ListNotificationInterests() {
    return {Module78Note::EquipMerged.Name(),
            Module78Note::EquipSlotChanged.Name(),
            OwnCharacterNote::PlayerValuesChanged.Name(),
            Module78Note::OwnPoolOneChanged.Name(),
            Module78Note::OwnPoolTwoChanged.Name(),
            Module78Note::OwnExperienceChanged.Name()};
}

void Module78Mediator::HandleNotification(framework::INotification& notification) {
    Module78Window* window = Window();
    // The window may be gone while the mediator still hears notifications, so each use is guarded
    // here once.
    if (!window) return;
    if (Module78Note::EquipMerged.Matches(notification)) {
        // A merged list may change several slots at once, hence the full view refresh; a single
        // slot change below updates only that slot's key.
        window->RefreshView();
    } else if (Module78Note::EquipSlotChanged.Matches(notification)) {
        if (const int32_t* key = framework::BodyOf(Module78Note::EquipSlotChanged, notification))
            window->OnSlotChanged(*key);
    } else if (OwnCharacterNote::PlayerValuesChanged.Matches(notification)) {
        window->Refresh();
    } else if (Module78Note::OwnPoolOneChanged.Matches(notification)) {
        window->UpdateBarOne();
    } else if (Module78Note::OwnPoolTwoChanged.Matches(notification)) {
        if (const int32_t* current = framework::BodyOf(Module78Note::OwnPoolTwoChanged, notification))
            window->UpdateBarTwo(*current);
    } else if (Module78Note::OwnExperienceChanged.Matches(notification)) {
        window->UpdateBarThree();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule78() {
    namespace in = item_names;
    // The names listed here are the ones Execute tests for. A new branch there needs its name
    // added here, or the command will not be run for it.
    AppFacade::SetCommandEntry<Module78Command>(
        framework::CommandSlot::Module78Command,
        {Module78Requests::RequestInfo.Name(), item_names::GeneralItemUseNote.Name(),
         ItemDetailRequests::Module78Send117.Name(), Module78Requests::Send118.Name(), Module78Requests::Mode.Name(),
         Module78Requests::RequestText.Name(), Module78Note::ScoreRequest.Name(), in::ItemListKind1.Name(),
         in::ItemChangeKind1.Name()});
    AppFacade::SetProxyEntry<Module78Proxy>(framework::ProxySlot::Module78Proxy);
    framework::WindowNames::Provide(n::kModule78WindowName, "Module78");
    // Makes the window and its Refresh method reachable by name through the reflection registry;
    // renaming the method means keeping the quoted name callers use.
    engine::Class<Module78Window>(n::kModule78WindowName)
        .Base<ui::WindowBase>()
        .Method("Refresh", &Module78Window::Refresh);
    engine::Class<Module78EquipView>(n::kModule78ViewName)
        .Base<SubView>()
        .Method("Refresh", &Module78EquipView::Refresh)
        .Method("UpdateModel", &Module78EquipView::UpdateModel);
}

}  // namespace features
