/*
 * Turns the activation of an item into its effect. Jump tries the routes in a fixed order and
 * stops at the first that claims the item: general items, the special id, direct use, the item's
 * jump id, the use groups and last a plain use request. Most effects leave as notifications or
 * through optional services looked up at the moment of use, so a missing service usually means
 * that nothing opens. BuildItem goes the other way and makes an item from a server record. The two
 * views at the end create themselves on first use.
 */
#include "features/items/FeatureJumpDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemUseWindow.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1090.h"
#include "scene/services/CooldownTracker.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/DelayedWindowOpener.h"

namespace features {

namespace {

using ui::GameGlobals;
namespace jn = jump_names;

// The amount choice of an item held more than once.
void AskAmount(FeatureJumpDispatcher& dispatcher, const ItemPtr& item) {
    // The item is kept before the window is looked up, so it is set even when there is no window
    // to show.
    dispatcher.amountEntry = item;
    if (ItemUseWindow* window = ItemUseWindow::Instance()) window->Show(item);
}

// The progress keys of the registered bag panel (none without one).
std::vector<std::string> BagProgressKeys(const FeatureJumpDispatcher& dispatcher) {
    const auto* bag = dynamic_cast<const BagGridPanel*>(dispatcher.registeredPanel.get());
    return bag ? bag->GetProgressKeys() : std::vector<std::string>{};
}

void Notice(int32_t textId) { framework::services::ShowNotice(framework::TextTable::GetTextById(textId)); }

void Open(const char* window, int32_t mode) {
    // The mode is passed on unchanged: the jumps send 0 or 1, and CloseBag sends 2 to the bag's
    // window.
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{window, 0, mode, {}});
}

void CloseBag() { Open(item_names::Module88Window, 2); }

// The feature switches of the jumps.
bool FeatureSwitchA() { return GameGlobals::Switch03; }
bool FeatureSwitchB() { return GameGlobals::Switch04; }
bool FeatureSwitchC() { return GameGlobals::Switch06; }
bool FeatureSwitchD() { return GameGlobals::Switch09; }
bool FeatureSwitchE() { return GameGlobals::Switch08; }
bool FeatureSwitchF() { return GameGlobals::AllowFeatureF; }
bool FeatureSwitchG() { return GameGlobals::Module41Enabled; }
bool FeatureSwitchH() { return GameGlobals::ShowModule36Entry; }

// A switch test: false (after the notice) when the switch is off.
bool SwitchOn(bool on, int32_t notice = 110963) {
    // A notice number of 0 turns the message off, and the result is the same.
    if (!on && notice != 0) Notice(notice);
    return on;
}
// Shows no notice of its own, unlike the quiet test below, which passes false and names the notice
// itself.
bool TipTest(const char* feature) { return GameGlobals::IsFeatureOpen(feature, true); }
bool QuietTest(const char* feature, int32_t notice) {
    if (GameGlobals::IsFeatureOpen(feature, false)) return true;
    if (notice != 0) Notice(notice);
    return false;
}
bool LevelAtLeast(int32_t level, int32_t notice) {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    // A missing own character counts as too low a level and gives the same notice.
    if (player && player->Level >= level) return true;
    if (notice != 0) Notice(notice);
    return false;
}

// Gives 0 when the id text is no integer or lies outside the 32-bit range, so callers need no
// error handling but must expect 0.
int32_t IdNumber(const ItemPtr& item) {
    try {
        return static_cast<int32_t>(ui::ConfigPath::ParseInteger(item->IdText, INT32_MIN, INT32_MAX));
    } catch (const std::exception&) {
        return 0;
    }
}

// Holds the single dispatcher behind a function so that it is created on first use and can still
// be dropped by ResetForTests.
std::unique_ptr<FeatureJumpDispatcher>& Slot() {
    static std::unique_ptr<FeatureJumpDispatcher> instance;
    return instance;
}

}  // namespace

FeatureJumpDispatcher& FeatureJumpDispatcher::Instance() {
    if (!Slot()) Slot() = std::make_unique<FeatureJumpDispatcher>();
    return *Slot();
}

// References from an earlier Instance() are dangling after this; the next Instance() call builds a
// new dispatcher with its groups filled in again.
void FeatureJumpDispatcher::ResetForTests() {
    Slot().reset();
    lastOffer.reset();
    openedByJump = false;
    openedRecord.reset();
    subPage = 0;
    useConfig.reset();
    followUpValue = 0;
    itemTable.reset();
    pagedWindowRequested = false;
    pagedWindowPage = 0;
    configuredItemId = 0;
}

// The order of the groups counts: Jump takes the last one that matches.
FeatureJumpDispatcher::FeatureJumpDispatcher()
    : groups{{UseGroupA, {"210101", "210102", "210103", "210104"}},
             {UseGroupB, {"210201", "210202", "210203", "210204"}},
             {UseGroupC, {"210301", "210302"}}} {}

const framework::JsonValue* FeatureJumpDispatcher::UseConfig() {
    // Only a table that loaded as an object is kept. After a failed load the result is null and
    // the next call tries again.
    if (!useConfig) {
        auto loaded = framework::ConfigTables::Instance().Get(kUseConfigName);
        if (loaded && loaded->IsObject()) useConfig = loaded;
    }
    return useConfig.get();
}

void FeatureJumpDispatcher::RememberGuideItem(const std::string& id) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    // The bag is searched by the configuration id derived from the given id, but the id text of
    // the item found there is what gets stored. Without such an item the guide's value stays as it
    // was.
    auto held = own->ItemsA.find(ui::ItemUtil::ItemConfig(id));
    if (held != own->ItemsA.end() && held->second) GuideSession::jumpItem = held->second->IdText;
}

bool FeatureJumpDispatcher::IsDirectUse(const ItemPtr& item) { return item && item->kindNumber == 2002; }

// A count of 0 goes out as 1; other counts are sent as given. The container, index and id text
// together name the item to the receiver.
void FeatureJumpDispatcher::SendUseRequest(const ItemPtr& item, int32_t count) {
    if (!item) return;
    framework::Send(item_names::RequestMsg0032, BodyTable{{keys::Kind, item->Container},
                                                          {keys::Index, item->Index},
                                                          {keys::A, item->IdText},
                                                          {keys::Amount, count == 0 ? 1 : count}});
}

// The order of the tests is part of the behaviour: an item that fits several routes takes the
// first. A new route must therefore be placed with care, since those above it hide it and it hides
// those below.
void FeatureJumpDispatcher::Jump(const ItemPtr& item) {
    if (!item) {
        engine::Debug::LogWarning("item activation without an item");
        return;
    }
    // Set before any route is chosen, so it also holds items that end as a plain use request.
    entry = item;
    if (dynamic_cast<framework::GeneralItemData*>(item.get())) {
        // An item without the marker is announced with container, index and id text, and
        // remembered for the guide first. A marked one is announced by its index alone.
        if (!ui::ItemUtil::HasMarker(item->IdText)) {
            BodyTable body{{keys::Kind, item->Container}, {keys::Index, item->Index}, {keys::A, item->IdText}};
            RememberGuideItem(item->IdText);
            framework::Send(item_names::GeneralItemUseNote, std::move(body));
        } else {
            framework::Send(item_names::MarkedItemUseNote, item->Index);
        }
        return;
    }
    if (item->IdText == kSpecialId) {
        OpenSpecialView(item);
        return;
    }
    if (IsDirectUse(item)) {
        framework::Send(item_names::Module65SelectNote, item->Index);
        return;
    }
    // True means the jump id was recognised, not that something opened. A jump refused by a
    // switch, feature or level also ends here, so the item is not used up by the request below.
    if (JumpById(item)) return;

    // The loop does not stop at a match, so a later group replaces an earlier one.
    const std::pair<std::string, std::vector<std::string>>* matched = nullptr;
    for (const auto& group : groups) {
        if (std::any_of(group.second.begin(), group.second.end(),
                        [&](const std::string& id) { return ContainsEntryId(id); }))
            matched = &group;
    }
    if (!matched) {
        // Both conditions are needed: five pieces of an item without askAmount still send a
        // request for one.
        if (item->askAmount && item->count >= 2) {
            AskAmount(*this, item);
        } else {
            SendUseRequest(item, 1);
        }
        return;
    }
    UseGroupItem(item, matched->first, matched->second);
}

void FeatureJumpDispatcher::UseGroupItem(const ItemPtr& item, const std::string& group,
                                         const std::vector<std::string>& ids) {
    // One running progress key of the group blocks all of its items, not just the item with that
    // key.
    for (const std::string& key : BagProgressKeys(*this)) {
        if (std::find(ids.begin(), ids.end(), key) != ids.end()) {
            Notice(110347);
            return;
        }
    }
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player || player->Level < item->level) {
        Notice(110348);
        return;
    }
    // The first two groups fill gauges 1 and 2. The third has number 0, which skips the gauge
    // checks and the gain notice.
    const int32_t gaugeNumber = group == UseGroupA ? 1 : group == UseGroupB ? 2 : 0;
    std::pair<int64_t, int64_t> gauge{0, 0};
    if (gaugeNumber != 0) {
        auto* gauges = engine::Service<IOwnGauges>::Get();
        // Without the gauge service the use ends silently, before any cooldown starts.
        if (!gauges) return;
        gauge = gauges->Gauge(gaugeNumber);
        // Equal values mean a full gauge, so the item is not spent for nothing.
        if (gauge.first == gauge.second) {
            Notice(gaugeNumber == 1 ? 110349 : 110350);
            return;
        }
    }
    // Checked before anything is changed: without a tracker no cooldown starts, no gain is shown
    // and no request goes out.
    scene::SceneStartupListA* tracker = scene::SceneStartupListA::Current();
    if (!tracker) {
        engine::Debug::LogWarning("use group item " + item->IdText + " without the scene's cooldown tracker");
        return;
    }
    // Sets the entry for each id of the group, so using one item also holds back its siblings.
    for (const std::string& id : ids) tracker->Set(id, 5, 0, 5);
    if (gaugeNumber != 0) {
        // The gain is cut to the room left: at 900 of 1000 a configured 200 is shown as 100. This
        // number is for the notice only; the request below carries just the item's index.
        int64_t gain = ui::ConfigPath::GetInt(UseConfig(), item->IdText + kUseGainSuffix);
        if (gauge.first + gain > gauge.second) gain = gauge.second - gauge.first;
        framework::services::ShowNotice(framework::TextTable::GetTextById(gaugeNumber == 1 ? 110351 : 110352) +
                                        std::to_string(gain));
    }
    if (auto* request = engine::Service<IItemTableRequest>::Get()) request->Send(3, item->Index);
}

// Returns true for a jump id it knows, whatever came of it, and false to let Jump go on with the
// groups and the plain use.
bool FeatureJumpDispatcher::JumpById(const ItemPtr& item) {
    if (auto* exchange = engine::Service<IExchangeState>::Get(); exchange && exchange->WindowOpen()) Notice(110115);
    if (!framework::DataManager::Instance().LocalPlayer) {
        engine::Debug::LogWarning("feature jump before the own character exists");
        return false;
    }
    // Jump has already dealt with these items; the test covers other callers.
    if (!item || dynamic_cast<framework::GeneralItemData*>(item.get())) return false;

    // Decides by the count alone and, unlike Jump, does not look at askAmount.
    auto useOrAsk = [&] {
        if (item->count < 2) {
            SendUseRequest(item, 1);
        } else {
            AskAmount(*this, item);
        }
    };
    // The page is stored before the open request, so it is in place when the window reads it.
    auto module53 = [&](int32_t page) {
        openedByJump = true;
        subPage = page;
        Open(jn::Module53Window, 0);
    };

    switch (item->jumpId) {
        // Also counts as handled when no dialog is found, so the item is not sent as a plain use.
        case 998:
            // Module52's name dialog: the item's configured kind text and its bag position.
            if (auto* nameDialog = engine::Service<IModule52NameJumpTarget>::Find())
                nameDialog->OpenNameDialog(item->textA.value_or(""), item->Index);
            return true;
        case 1001:
            if (SwitchOn(FeatureSwitchA()) && TipTest(jn::JumpWindow1001)) Open(jn::JumpWindow1001, 0);
            return true;
        case 1002:
            if (SwitchOn(FeatureSwitchA()) && TipTest(jn::JumpWindow1002)) Open(jn::JumpWindow1002, 0);
            return true;
        case 1003:
            if (TipTest(jn::JumpFeature1003)) useOrAsk();
            return true;
        // The last digit of the id number is cleared by integer division: 12345 gives 12340. The
        // number is handed over before the window is asked to open.
        case 1004:
            if (SwitchOn(FeatureSwitchB()) && TipTest(jn::Module47Window)) {
                if (auto* module47 = engine::Service<IModule47JumpTarget>::Find())
                    module47->SetModule47ItemNumber(IdNumber(item) / 10 * 10);
                CloseBag();
                Open(jn::Module47Window, 1);
            }
            return true;
        case 1005:
            if (SwitchOn(FeatureSwitchC()) && TipTest(jn::JumpWindow1005)) {
                CloseBag();
                Open(jn::JumpWindow1005, 1);
            }
            return true;
        case 1006:
            if (SwitchOn(FeatureSwitchD()) && TipTest(jn::JumpWindow1006)) {
                CloseBag();
                Open(jn::JumpWindow1006, 1);
            }
            return true;
        case 1007:
            CloseBag();
            Open(jn::JumpWindow1007, 1);
            return true;
        case 1008:
            if (SwitchOn(FeatureSwitchE()) && TipTest(jn::JumpWindow1008)) {
                CloseBag();
                Open(jn::JumpWindow1008, 1);
            }
            return true;
        // Tests the same feature as 1008 but uses the item where that one opens the window.
        case 1009:
            if (SwitchOn(FeatureSwitchE()) && TipTest(jn::JumpWindow1008)) useOrAsk();
            return true;
        // One id opens the window; other ids are used in place, provided the module has them
        // unlocked. Without the module's service nothing happens, and the jump still counts as
        // handled.
        case 1010:
            if (!SwitchOn(FeatureSwitchF()) || !TipTest(jn::JumpWindow1010)) return true;
            if (item->IdText == kJump1010Id) {
                CloseBag();
                Open(jn::JumpWindow1010, 1);
            } else if (auto* module12 = engine::Service<IModule12JumpTarget>::Get()) {
                if (!module12->IsUnlocked(IdNumber(item)))
                    framework::services::ShowNotice(kJump1010Notice);
                else
                    module12->UseItem(IdNumber(item), item);
            }
            return true;
        case 1100:
            Open(jn::JumpWindow1100, 0);
            return true;
        case 1200:
            if (TipTest(jn::Module93Window)) Open(jn::Module93Window, 0);
            return true;
        case 1400:
            Open(jn::Module73Window, 0);
            return true;
        // The target gets the item's index and type before the window is requested; without a
        // target the window is requested all the same.
        case 1401:
            if (auto* module10 = engine::Service<IModule10JumpTarget>::Find())
                module10->SetJumpHolder1401(item->Index, ui::ItemUtil::TypeForText(item->IdText));
            CloseBag();
            Open(features::names::kModule10WindowName, 0);
            return true;
        case 1600:
            if (TipTest(jn::Module100Window)) Open(jn::Module100Window, 0);
            return true;
        case 2100:
            Open(item_names::Module88Window, 0);
            return true;
        case 2200:
            if (TipTest(jn::Module62Window)) Open(jn::Module62Window, 0);
            return true;
        case 2300:
            if (TipTest(jn::Module63Window)) Open(jn::Module63Window, 0);
            return true;
        case 2350:
            if (TipTest(jn::Module61Window)) Open(jn::Module61Window, 0);
            return true;
        case 2500:
            if (TipTest(jn::Module64Window)) Open(jn::Module64Window, 0);
            return true;
        case 2600:
            if (TipTest(jn::Module58Window)) Open(jn::Module58Window, 0);
            return true;
        case 2700:
            if (TipTest(jn::Module57Window)) Open(jn::Module57Window, 0);
            return true;
        // The tab is chosen only once the feature test has passed, so a refused jump leaves the
        // start tab alone.
        case 2802:
            if (TipTest(jn::Module04Window)) {
                Module04Start::InitialTabIndex = 2;
                Open(jn::Module04Window, 0);
            }
            return true;
        case 3100:
            if (TipTest(jn::Module53Window)) Open(jn::Module53Window, 0);
            return true;
        // Three gates in a row: the quiet feature test, the level, then a second feature. A
        // failure at each ends in notice 102108, and the page is set only after all three.
        case 3101:
            if (QuietTest(jn::Module53Window, 102108) && LevelAtLeast(minLevelB, 102108)) {
                if (TipTest(jn::JumpFeature3101)) {
                    module53(1);
                } else {
                    Notice(102108);
                }
            }
            return true;
        case 3102:
            if (QuietTest(jn::JumpFeature3102, 102109) && LevelAtLeast(minLevelC, 102109)) module53(2);
            return true;
        case 3104:
            if (QuietTest(jn::JumpFeature3104, 102108)) module53(3);
            return true;
        case 3105:
            if (QuietTest(jn::JumpFeature3105, 102135)) module53(5);
            return true;
        // Shares the feature test of 3105 but fails without a notice. It opens the same page as
        // 3104 after setting the inner page back to 0.
        case 3106:
            if (QuietTest(jn::JumpFeature3105, 0)) {
                Module53PageState::page = 0;
                module53(3);
            }
            return true;
        case 3200:
            if (QuietTest(jn::Module85Window, 102111)) Open(jn::Module85Window, 0);
            return true;
        case 4100:
            Open(jn::JumpWindow4100, 0);
            return true;
        case 4200:
            if (QuietTest(jn::JumpWindow4200, 102113)) Open(jn::JumpWindow4200, 0);
            return true;
        case 4300:
            Open(jn::Module48Window, 0);
            return true;
        case 5100:
            Open(jn::Module89Window, 0);
            return true;
        // The 0 replaces the default notice, so a switched-off feature gives no message.
        case 5200:
            if (SwitchOn(FeatureSwitchG(), 0)) Open(jn::Module41Window, 0);
            return true;
        // These five ids send the same request, and the window is not told which one it was.
        case 6100:
        case 6200:
        case 6300:
        case 6400:
        case 6500:
            Open(jn::JumpWindow6100, 0);
            return true;
        // Sends its own use request with the extra second index instead of calling SendUseRequest.
        // PromptConfiguredItem is hooked to the main channel, so it runs when the channel calls it
        // and not as part of this jump.
        case 7300:
            framework::Send(item_names::RequestMsg0032, BodyTable{{keys::Kind, item->Container},
                                                                  {keys::Index, item->Index},
                                                                  {keys::Index2, int32_t{1}},
                                                                  {keys::A, item->IdText}});
            CloseBag();
            framework::EventChannels::Get(framework::kMainChannelName)
                ->AddListener(10, 1, framework::ChannelListener(&FeatureJumpDispatcher::PromptConfiguredItem), nullptr,
                              -1);
            return true;
        case 7400:
            JumpView7400::Instance()->Show(item);
            return true;
        // Both ids open the same window and differ only in the record kept for it: 8100 takes
        // record 0, 8200 record 1. The record is null without the service, and the window is still
        // requested. The level must be at least 20.
        case 8100:
        case 8200:
            if (LevelAtLeast(20, 102116)) {
                openedByJump = true;
                auto* module92 = engine::Service<IModule92JumpTarget>::Get();
                openedRecord = module92 ? module92->ShopRecord(item->jumpId == 8100 ? 0 : 1) : nullptr;
                ui::DelayedWindowOpener::Instance()->OpenLater(jn::Module92Window, jn::JumpWindow8100,
                                                               engine::Value(int32_t{5}), nullptr);
                CloseBag();
            }
            return true;
        case 8300:
            if (SwitchOn(FeatureSwitchH(), 110494) && TipTest(jn::Module36Window)) {
                CloseBag();
                Open(jn::Module36Window, 0);
            }
            return true;
        // A missing service or an unset flag ends the jump silently, but still as handled.
        case 8400:
            if (auto* module65 = engine::Service<IModule65JumpTarget>::Get(); module65 && module65->OwnFlag()) {
                Open(jn::Module71Window, 1);
                CloseBag();
            }
            return true;
        case 8500:
            Open(jn::JumpWindow8500, 1);
            return true;
        case jn::NameEntryJumpId:
            // The entry is the item: its configured kind text and its bag position.
            if (auto* textEntry = engine::Service<ITextEntryJumpTarget>::Find())
                textEntry->OpenTextEntry(item->textA.value_or(""), item->Index, item_names::Module88Window);
            return true;
        // Unknown ids are left to Jump, which then tries the groups and the plain use request.
        default:
            return false;
    }
}

// The configuration supplies the item's fixed values and the server record its index, amount and
// state. An unknown id gives null, with a log line if the lookup threw, so callers must test the
// result.
ItemPtr FeatureJumpDispatcher::BuildItem(const net::Msg1014& record, int32_t container) {
    const std::string id = std::to_string(record.itemId);
    ItemPtr item;
    try {
        item = ui::ItemUtil::GetItemData(id);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("server item " + id + ": " + e.what());
        return nullptr;
    }
    if (!item) return nullptr;
    item->Container = container;
    item->Index = record.index;
    item->count = record.amount;
    item->State = record.state;
    // This starting stat record is made from configured values: quality, level and a piece count
    // of 1. It is attached to items of both kinds, so StatRecord is set on each item returned.
    auto stat = std::make_shared<net::Msg1090>();
    stat->setGrade = item->quality;
    stat->pieceCount = 1;
    stat->value5 = 0;
    stat->setLevel = item->level;
    // 1 for an id in the listed set, otherwise 0; the empty test comes first so that no empty id
    // is looked up.
    stat->statKeyIndex = !item->IdText.empty() && StatKeys::IsListedId(item->IdText) ? 1 : 0;
    item->StatRecord = stat;
    // Extras need both a general item and details in the record; otherwise the item keeps its
    // configured values.
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get()); general && record.details)
        FillItemExtras(*general, *record.details);
    return item;
}

void FeatureJumpDispatcher::OpenSpecialView(const ItemPtr& item) { SpecialItemView::Instance()->ShowItem(item); }

void ItemTakingView::Take(const ItemPtr& given) {
    // Activates the object before storing the item, so code that runs on activation still sees the
    // previous one.
    gameObject()->SetActive(true);
    item = given;
}

// The view is made when first asked for and shared from then on. Once it is destroyed, the next
// call creates a new one.
SpecialItemView* SpecialItemView::Instance() {
    if (!instance)
        instance = engine::GameObject::Create(item_names::SpecialItemViewName)->AddComponent<SpecialItemView>();
    return instance.get();
}

void SpecialItemView::OnDestroy() {
    // Clears the shared handle only if it still points here, so the end of another view of this
    // type cannot drop the current one.
    if (instance.get() == this) instance = {};
}

JumpView7400* JumpView7400::Instance() {
    // Same scheme as SpecialItemView: one shared view, created again after its destruction.
    if (!instance) instance = engine::GameObject::Create(item_names::JumpView7400Name)->AddComponent<JumpView7400>();
    return instance.get();
}

void JumpView7400::OnDestroy() {
    if (instance.get() == this) instance = {};
}

}  // namespace features
