/*
 * Keeps the state the Module65 windows share and routes their requests, rank lists and
 * confirmations. Nearly all of it is static, while the player's own part is reached through the
 * local player and may be absent. Requests leave as notifications or window-open requests, and a
 * confirmed dialog comes back through a static callback that sends its own notification. The
 * configuration table is loaded on first need and kept.
 */
#include "features/common/Module65Data.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "features/common/FeatureNames.h"
#include "features/common/Module65Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;

constexpr int32_t kConfirmFirstText = 100706, kConfirmSecondText = 100707;
constexpr int32_t kCaptionAText = 100203, kCaptionBText = 101633;
constexpr int32_t kConfirmFontSize = 24, kConfirmWidth = 400, kConfirmHeight = 250;

// Null while there is no local player, so each caller tests the result before reading a field.
const Module65State* OwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

void Open(const char* window, int32_t param, int32_t mode, std::optional<engine::Vector3> at = std::nullopt) {
    // Without a position the request carries a default Vector3, so the receiver cannot tell a
    // missing position from that value.
    framework::WindowOpenRequest r{window, param, mode, at.value_or(engine::Vector3{})};
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, r);
}

void Note(const char* name) { framework::AppFacade::Instance().SendNotification(name); }

}  // namespace

Module65State& Module65StateOf(framework::PlayerData& player) { return player.Modules.Get<Module65State>(); }

const framework::JsonValue* Module65Data::GetTable() {
    if (!Table) {
        // Only a JSON object is kept. A missing or differently shaped table leaves the cache
        // empty, and the next call asks again.
        auto table = framework::ConfigTables::Instance().Get(n::kModule65WindowName);
        if (table && table->IsObject()) Table = table;
    }
    return Table.get();
}

int32_t Module65Data::GetConfigInt(int32_t number) {
    const framework::JsonValue* root = GetTable();
    // Callers count from 1 and the path from 0, so number 3 ends in "2". Widening to 64 bits first
    // keeps the subtraction from overflowing at the smallest int32_t.
    const std::string path = n::kModule65ConfigIntPrefix + std::to_string(int64_t(number) - 1);
    try {
        if (!root || !ui::ConfigPath::GetNode(root, path)) return 0;
        return ui::ConfigPath::GetInt(root, path);
    } catch (const std::exception&) {
        return 0;  // past the configured list, or not a number
    }
}

bool Module65Data::MatchesStateId() {
    const Module65State* own = OwnState();
    // Without a local player this is false even if StateIdA happens to be 0.
    return own && own->StateId == StateIdA;
}

bool Module65Data::MatchesSecondStateId() {
    const Module65State* own = OwnState();
    return own && own->StateId == StateIdB;
}

bool Module65Data::MatchesEitherStateId() { return MatchesStateId() || MatchesSecondStateId(); }

void Module65Data::RequestOutsideMap() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // Only a known player on the excluded map stops the request; with no local player it is still
    // sent.
    if (own && own->MapId == n::kModule65NoRequestMapId) return;
    // Set before the notification goes out, so a handler that runs during the send already sees
    // the pending open.
    OpenPending = true;
    Note(Module65Notes::QueryState);
}

// Does not test OpenPending itself; the caller decides when to call. The player's Flag selects the
// main window, and a missing player counts as not flagged and gets the entry window. The pending
// mark is cleared only after the request has been sent.
void Module65Data::OpenPendingWindow() {
    const Module65State* own = OwnState();
    Open(own && own->Flag ? n::kModule65WindowName : n::kModule65EntryWindowName, 0, 1, OpenPosition);
    OpenPending = false;
}

void Module65Data::ToggleWindow() {
    // The text input and entry windows get their mode 2 requests before the main window gets mode
    // 0.
    Open(n::kModule65TextInputWindowName, -1, 2);
    Open(n::kModule65EntryWindowName, 0, 2);
    Open(n::kModule65WindowName, 0, 0);
}

void Module65Data::DeliverRankList(const engine::Value& body) {
    if (body.IsNull()) return;
    const Module65State* own = OwnState();
    if (own && own->Flag) {
        // With Flag set the list goes to the views service alone. If no service is installed the
        // list is dropped, not sent as a notification instead.
        if (auto* views = engine::Service<IModule65Views>::Find()) views->ShowRankList(body);
        return;
    }
    framework::AppFacade::Instance().SendNotification(Module65Notes::RankListArrived, body);
}

void Module65Data::ShowConfirmFirst() {
    ui::DialogCallback confirm;
    // The callback is a static method, so no object has to outlive the open dialog.
    confirm += engine::Callback<void()>(&Module65Data::OnConfirmedFirst);
    ui::ConfirmDialog::Instance()->Show(framework::TextTable::GetTextById(kConfirmFirstText), std::move(confirm), "",
                                        {}, 0, false, kConfirmFontSize, kConfirmWidth, kConfirmHeight);
}

void Module65Data::ShowConfirmSecond() {
    // The captions are static members of the dialog, not arguments of Show, so they have to be in
    // place before the call.
    ui::ConfirmDialog::firstCaption = framework::TextTable::GetTextById(kCaptionAText);
    ui::ConfirmDialog::secondCaption = framework::TextTable::GetTextById(kCaptionBText);
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(&Module65Data::OnConfirmedSecond);
    ui::ConfirmDialog::Instance()->Show(framework::TextTable::GetTextById(kConfirmSecondText), std::move(confirm), "",
                                        {}, 0, false, kConfirmFontSize, kConfirmWidth, kConfirmHeight);
}

void Module65Data::OnConfirmedFirst() { Note(Module65Notes::ConfirmedFirst); }
void Module65Data::OnConfirmedSecond() { Note(Module65Notes::ConfirmedSecond); }

void Module65Data::AddLabelledEntity(std::shared_ptr<IModule65Entity> entity) {
    if (!LabelledEntities) LabelledEntities.emplace();
    // Duplicates are found by pointer, so the same entity is listed once while two equal but
    // separate objects are both kept. A null pointer is accepted too, and the refresh skips it.
    if (std::find(LabelledEntities->begin(), LabelledEntities->end(), entity) == LabelledEntities->end())
        LabelledEntities->push_back(std::move(entity));
}

void Module65Data::RefreshLabelledEntities() {
    if (!LabelledEntities) return;
    // A refresh may change the list: walk the entities it had.
    const std::vector<std::shared_ptr<IModule65Entity>> entities = *LabelledEntities;
    // The copied pointers also keep each entity alive until the loop ends, even if a refresh takes
    // it off the list. One added meanwhile waits for the next refresh.
    for (const auto& entity : entities)
        if (entity) entity->Refresh();
}

// Static state outlives a single test, so a new static member needs its starting value here too.
// The player's own Module65State is not touched.
void Module65Data::ResetForTests() {
    StateIdA = 40;
    StateIdB = 30;
    StateIdC = 0;
    ViewTable.reset();
    Table.reset();
    SharedCount = 0;
    OpenPending = false;
    SelectedId = 0;
    TargetWatchEnabled = false;
    TargetPoint = {0, 0};
    // Larger than 32 bits can hold (the unsigned limit is 4294967295), so the field must stay 64
    // bits wide.
    TargetModelId = 13234659132;
    InputLimit = 88;
    WindowPanelDepth = 0;
    ModeIsZero = false;
    OpenPosition.reset();
    RemainingA = RemainingB = TotalA = TotalB = 0;
    OptionFlag = false;
    OptionValue = 0;
    DetailMode = -1;
    SecondMode = false;
    StateList.clear();
    LabelledEntities.reset();
}

}  // namespace features
