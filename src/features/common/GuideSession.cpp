/*
 * Runs guides one at a time from a shared static queue of names. A server message replaces the
 * queue, RunNextQueued takes off the front name, and StartGuide checks it against feature
 * switches, the tip table and the player's map before recording it as current. End clears the
 * current guide and pulls the next name, so the chain moves on only when a guide ends, a new list
 * arrives or an entry has nothing to show. A name refused by a check leaves the rest of the queue
 * waiting.
 */
#include "features/common/GuideSession.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0727.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

using ui::GameGlobals;

// The sixteen feature switches of the game globals, in field order.
bool FeatureSwitch(int32_t n) {
    // The position here is the number the gate tables use, so reordering shifts every gate: 11 is
    // AllowFeatureF, which Module85Window needs. Pointers let each call read the switch's present
    // value.
    bool* switches[16] = {
        &GameGlobals::WritingEnabled,  &GameGlobals::Switch03,          &GameGlobals::Switch04,
        &GameGlobals::Switch06,        &GameGlobals::Switch09,          &GameGlobals::ShowModule36Entry,
        &GameGlobals::Module41Enabled, &GameGlobals::Switch08,          &GameGlobals::ShowPreviewEntry,
        &GameGlobals::ShowPairedEntry, &GameGlobals::ListedEntrySwitch, &GameGlobals::AllowFeatureF,
        &GameGlobals::Switch20,        &GameGlobals::ShowSwitchEntryA,  &GameGlobals::ShowSwitchEntryC,
        &GameGlobals::Switch28};
    return n >= 0 && n < 16 && *switches[n];
}

struct Gate {
    const char* name;
    int32_t feature;
};
// The guides that may run only while their switch is set.
constexpr Gate kStartGate[] = {{"Module85Window", 11},
                               {"Module28Window", 6},
                               {"Module20Window", 12},
                               {"Module13Window", 13},
                               {"Module12Window", 15}};
// Unlike the start gates, these are tested through IsHeldBack, after the tip entry has been found.
constexpr Gate kHeldBack[] = {{GuideSession::kHeldBackNameA, 3},
                              {"Module19Window", 1},
                              {"Module14Window", 0},
                              {GuideSession::kHeldBackNameB, 14},
                              {GuideSession::kHeldBackNameC, 4}};

// The server's guide queue: its names run one after the other.
struct GuideQueueHandler {
    void OnGuideQueue(const net::Msg0727& m) {
        // The message is const and the queue is consumed by erasing, so the session gets its own
        // copy of the names.
        GuideSession::RunNextQueued(std::make_shared<std::vector<std::string>>(m.guideNames));
    }
};
// Registration hands out this object's address, so it has to outlive any single call.
GuideQueueHandler queueHandler;

}  // namespace

void GuideSession::StartGuide(const std::optional<std::string>& name) {
    if (name) {
        for (const Gate& gate : kStartGate)
            if (*name == gate.name && !FeatureSwitch(gate.feature)) return;
    }
    const std::string key = name.value_or("");
    const framework::JsonValue* entry = ui::ConfigPath::GetNode(GameGlobals::GetTipTable(), key);
    if (entry == nullptr || !entry->IsArray()) {
        framework::services::GameLog(kUnknownGuideLog + key);
        return;
    }
    if (IsHeldBack(key)) return;
    // Marked open before the map check, so a guide stopped by the map still leaves its feature
    // open.
    GameGlobals::SetFeatureOpen(key, true);
    const auto& items = entry->AsArray();
    if (items.size() >= 3 && !items[2].IsNull()) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // Map 19999 still passes; 20000 stops here.
        if (own && own->MapId > kMaxGuideMap) return;
        BeforeOpen();
        guideName = name;
        if (key == kModule53GuideName || key == kItemGuideName) {
            // The scripted sequences mark their first target themselves.
            return;
        }
        if (showTipView) showTipView(key);
        return;
    }
    // Without a third element there is nothing to show, so the next name gets its turn and
    // guideName stays as it was.
    RunNextQueued(queue);
}

bool GuideSession::IsHeldBack(const std::string& name) {
    for (const Gate& gate : kHeldBack)
        if (name == gate.name) return !FeatureSwitch(gate.feature);
    return false;
}

void GuideSession::RunNextQueued(std::shared_ptr<std::vector<std::string>> list) {
    queue = std::move(list);
    if (queue && !queue->empty()) {
        std::string first = queue->front();
        // Copy and erase come before StartGuide, which can call back into this method and would
        // otherwise meet the same name again. With A and B queued, A starts while only B remains.
        queue->erase(queue->begin());
        StartGuide(first);
        return;
    }
    engine::Debug::Log(kEmptyQueueLog);
}

void GuideSession::End() {
    step = 0;
    guideName.reset();
    targetItem.reset();
    inputEnabled = true;
    savedCallback = nullptr;
    entryId.reset();
    markedTarget = nullptr;
    // Must come last: the next guide may set guideName at once, and clearing afterwards would wipe
    // it. savedTarget is left alone, so RemarkSaved can still use it.
    RunNextQueued(queue);
}

void GuideSession::Reset() { End(); }

std::string GuideSession::GetCurrentTip() {
    return ui::ConfigPath::GetString(GameGlobals::GetTipTable(), guideName.value_or("") + kTipSuffix).value_or("");
}

std::optional<std::string> GuideSession::GetGuidePicture(const std::string& name) {
    const auto table = framework::ConfigTables::Instance().Get(kPictureTable);
    const framework::JsonValue* entry = ui::ConfigPath::GetNode(table.get(), name);
    // The size test has to precede the index; a short, missing or non-text entry gives no picture.
    if (entry == nullptr || !entry->IsArray() || entry->AsArray().size() < 3 || !entry->AsArray()[2].IsString()) {
        engine::Debug::Log(kNoPictureLog + name);
        return std::nullopt;
    }
    return entry->AsArray()[2].AsString();
}

void GuideSession::BeforeOpen() {}

void GuideSession::Start(engine::GameObject* target, Callback callback, int32_t kind, float) {
    markedTarget = target;
    markedKind = kind;
    savedTarget = target;
    // An empty callback keeps the one saved earlier.
    if (callback) savedCallback = std::move(callback);
}

void GuideSession::RemarkSaved() {
    if (savedTarget) markedTarget = savedTarget;
}

void GuideSession::RegisterQueueHandler() { framework::OnReply(&queueHandler, &GuideQueueHandler::OnGuideQueue); }

// Unlike End, this drops the queue and starts no further guide.
void GuideSession::ResetForTests() {
    guideName.reset();
    targetItem.reset();
    step = 0;
    entryId.reset();
    inputEnabled = true;
    savedTarget = nullptr;
    savedCallback = nullptr;
    deferredAction = nullptr;
    queue = nullptr;
    jumpItem.clear();
    markedTarget = nullptr;
    markedKind = 0;
    showTipView = nullptr;
}

}  // namespace features
