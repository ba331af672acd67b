/*
 * Holds the configuration lookups, the record shown in detail and the values derived from it, the
 * registry of open kind windows and the countdown text of a period. Everything is static, so there
 * is one current record, one current type entry and one running period text for the whole client.
 * Lookups start from the cached root table and hand out plain pointers into it. The period text is
 * driven by a channel listener that ShowPeriod adds and TickPeriod removes.
 */
#include "features/module24/Module24Data.h"

#include <exception>

#include "engine/core/Log.h"
#include "features/module24/Module24Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1108.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/WindowBase.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::JsonValue;
using framework::TextTable;

// The returned pointer belongs to the root table and is valid only while Module24Config::Root
// holds it. A missing key and a value that is not an array both give null.
const JsonValue* ListAt(const char* key) {
    const JsonValue* node = ui::ConfigPath::GetNode(Module24Config::GetRoot().get(), key);
    return node && node->IsArray() ? node : nullptr;
}

// A list element as a whole number (texts of digits too); none otherwise.
bool WholeOf(const JsonValue& v, int64_t& out) {
    if (v.IsInt()) {
        out = v.AsInt();
        return true;
    }
    if (v.IsString()) {
        try {
            // Throws for text that is no number in range; the catch turns that into a plain "no
            // match", so one bad element does not end the search through a list.
            out = ui::ConfigPath::ParseInteger(v.AsString(), INT64_MIN, INT64_MAX);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

std::shared_ptr<framework::EventChannel> DataMainChannel() {
    return framework::EventChannels::Get(n::kDefaultChannelName);
}

}  // namespace

// ---------------------------------------------------------------- configuration

std::shared_ptr<const JsonValue> Module24Config::GetRoot() {
    // Only a table that is an object is cached. When it is missing or has another shape, Root
    // stays empty and the next call tries again.
    if (!Root) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule24ConfigTable);
        if (table && table->IsObject()) Root = table;
    }
    return Root;
}

const JsonValue* Module24Config::GetIdList() {
    if (!IdList) IdList = ListAt(n::kModule24KeyIdList);
    return IdList;
}

const JsonValue* Module24Config::GetTypeEntry() {
    // Looked up anew on each call because the current record may have changed. TypeText and
    // TypeHas read the TypeEntry left here and do not refresh it, so this has to run after a new
    // record is set and before they are used.
    const JsonValue* node = ui::ConfigPath::GetNode(GetRoot().get(), std::to_string(Module24Detail::GetTypeId()));
    TypeEntry = node && node->IsObject() ? node : nullptr;
    return TypeEntry;
}

const std::vector<std::string>& Module24Config::GetTextList() {
    // Converted to strings once. An empty result is not remembered as final, so the list is read
    // again on the next call.
    if (TextList.empty())
        if (const JsonValue* list = ListAt(n::kModule24KeyTextList))
            for (const JsonValue& v : list->AsArray()) TextList.push_back(ui::ConfigPath::TextOf(v));
    return TextList;
}

// Tests only that the key is present; its value does not matter.
bool Module24Config::HasKey(const std::string& key) {
    const JsonValue* set = ui::ConfigPath::GetNode(GetRoot().get(), n::kModule24KeySet);
    return set && set->IsObject() && set->AsObject().Contains(key);
}

std::string Module24Config::TypeText(const char* key) {
    const JsonValue* v = TypeEntry ? TypeEntry->Find(key) : nullptr;
    return v && v->IsString() ? v->AsString() : std::string();
}

bool Module24Config::TypeHas(const char* key) { return TypeEntry && TypeEntry->Find(key) != nullptr; }

int32_t Module24Config::LinkOffset(const std::string& name) {
    const JsonValue* table = ui::ConfigPath::GetNode(GetRoot().get(), n::kModule24KeyLinkOffsets);
    const JsonValue* v = table && table->IsObject() ? table->Find(name) : nullptr;
    // Only a real integer counts here. A number written as text gives 0, unlike in the lists read
    // through WholeOf.
    return v && v->IsInt() ? int32_t(v->AsInt()) : 0;
}

void Module24Config::ResetForTests() {
    // IdList and TypeEntry point into this table, so they have to be cleared along with it.
    Root.reset();
    IdList = nullptr;
    TypeEntry = nullptr;
    TextList.clear();
}

// ---------------------------------------------------------------- open windows

void Module24KindWindows::Set(int32_t kind, ui::WindowBase* window) {
    // Kinds 1 to 5 use slots 0 to 4, so kind 3 is stored in slot 2. Other kinds are ignored.
    if (kind >= 1 && kind <= kKinds) open_[size_t(kind - 1)] = window;
}

IModule24KindWindow* Module24KindWindows::Find(int32_t kind) {
    if (kind < 1 || kind > kKinds) return nullptr;
    ui::WindowBase* window = open_[size_t(kind - 1)].get();
    // The cast gives null for a window that does not implement the kind interface, so callers see
    // it as not open.
    return window ? dynamic_cast<IModule24KindWindow*>(window) : nullptr;
}

void Module24KindWindows::ResetForTests() {
    for (auto& h : open_) h = nullptr;
}

// ---------------------------------------------------------------- detail

int32_t Module24Detail::GetTypeId() {
    // The combined type stands for its sub type: a record with typeCode 1007 and subTypeCode 10004
    // gives 10004, while one with typeCode 1005 gives 1005 whatever its sub type is.
    if (!CurrentRecord) return 0;
    return CurrentRecord->typeCode == kCombinedType ? CurrentRecord->subTypeCode : CurrentRecord->typeCode;
}

int32_t Module24Detail::UpdateKind() {
    const int32_t t = GetTypeId();
    // CurrentKind changes only for the type that carries a kind; for other types it keeps the
    // value of an earlier record.
    if (t == kKindCarrierType && CurrentRecord) CurrentKind = CurrentRecord->windowKind;
    return t;
}

// Compares the record's own typeCode, not the result of GetTypeId, so a combined record matches
// only if 1007 itself is in the list. The list is cached once found.
bool Module24Detail::IsJumpType() {
    if (!JumpTypes) JumpTypes = ListAt(n::kModule24KeyJumpTypes);
    if (!JumpTypes || !CurrentRecord) return false;
    for (const JsonValue& v : JumpTypes->AsArray()) {
        int64_t code = 0;
        if (WholeOf(v, code) && code == int64_t(CurrentRecord->typeCode)) return true;
    }
    return false;
}

bool Module24Detail::IsListedId(const std::string* idText) {
    // Stays 0 when no text is given, so a null pointer asks whether id 0 is listed.
    int64_t id = 0;
    if (idText) {
        try {
            id = ui::ConfigPath::ParseInteger(*idText, INT32_MIN, INT32_MAX);
        } catch (const std::exception&) {
            return false;  // no number: listed under no id
        }
    }
    const JsonValue* list = Module24Config::GetIdList();
    if (!list) return false;
    for (const JsonValue& v : list->AsArray()) {
        int64_t element = 0;
        if (WholeOf(v, element) && element == id) return true;
    }
    return false;
}

// Each larger unit is cut down by the next one, so the parts add up to r. For 90061 seconds: 90061
// / 86400 = 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second. For 90 seconds only 1
// minute and 30 seconds appear.
std::string Module24Detail::RemainingText(int32_t r) {
    auto part = [](int32_t v, int32_t text) { return std::to_string(v) + TextTable::GetTextById(text); };
    std::string out;
    if (r > 86400) out += part(r / 86400, 110365);
    if (r > 3600) out += part((r / 3600) % 24, 110366);
    if (r > 60) out += part((r / 60) % 60, 110367);
    out += part(r % 60, 110368) + n::kModule24PeriodClosing;
    return out;
}

void Module24Detail::ShowPeriod(uikit::UILabel* label, const std::string& lead, const net::Msg1108& record,
                                const std::string& tail, const std::string& ended) {
    // There is one set of period values, so a new call takes the countdown over and the label used
    // before is no longer updated.
    PeriodLabel = label;
    PeriodLead = lead;
    PeriodTail = tail;
    PeriodEndedText = ended;
    PeriodEnd = record.endTime;
    // A server time past the int64 range counts from 0.
    PeriodClock = record.serverTime > uint64_t(INT64_MAX) ? 0 : int64_t(record.serverTime);
    const framework::DateTimeText& dates = framework::DateTimeText::Instance();
    PeriodHeader = TextTable::GetTextById(104702) + n::kModule24PeriodOpen +
                   dates.FromEpochPattern(record.startTime, std::string_view(n::kModule24PeriodDateFormat)) +
                   n::kModule24PeriodDash +
                   dates.FromEpochPattern(record.endTime, std::string_view(n::kModule24PeriodDateFormat)) +
                   n::kModule24PeriodClose;
    // Fills the label at once, without waiting for the first tick. The header and the clock have
    // to be set before this, as the step reads both.
    TickPeriod();
    // Added whatever the first step showed: a period with one second left
    // shows its ended text a second later.
    DataMainChannel()->AddListener(30, 2147483647, framework::ChannelListener(&Module24Detail::TickPeriod));
}

// One step of the countdown. The clock starts at the server time and advances by one per step, so
// the player's own clock plays no part. With an end of 1000 and a clock of 997, the steps show 3,
// 2 and 1 seconds, and the fourth shows the ended text and removes the listener.
void Module24Detail::TickPeriod() {
    uikit::UILabel* label = PeriodLabel.get();
    if (!label) {
        // The label's window has closed: the text has nowhere to go.
        DataMainChannel()->RemoveListener(framework::ChannelListener(&Module24Detail::TickPeriod));
        return;
    }
    label->SetText(PeriodHeader);
    const int64_t left = PeriodEnd - PeriodClock;
    // Clamped before narrowing, because a far-off end could otherwise wrap to a negative number
    // and show as ended.
    const int32_t r = left > INT32_MAX ? INT32_MAX : left < INT32_MIN ? INT32_MIN : int32_t(left);
    if (r < 1) {
        // Replaces the header set above, so an ended period shows no dates. The separator and the
        // tail are still added below.
        label->SetText(PeriodEndedText);
        DataMainChannel()->RemoveListener(framework::ChannelListener(&Module24Detail::TickPeriod));
    } else {
        label->SetText(label->GetText() + PeriodLead + RemainingText(r));
        ++PeriodClock;
    }
    label->SetText(label->GetText() + n::kModule24PeriodSeparator + PeriodTail);
}

void Module24Detail::ResetForTests() {
    CurrentRecord.reset();
    JumpTypes = nullptr;
    CurrentKind = 0;
    SetValueAllowed = false;
    PeriodLabel = nullptr;
    PeriodEnd = PeriodClock = 0;
    PeriodLead.clear();
    PeriodEndedText.clear();
    PeriodTail.clear();
    PeriodHeader.clear();
}

std::shared_ptr<framework::ItemData> Module24RewardItem(int32_t itemId, int32_t index, int32_t amount, int32_t state) {
    const std::string id = std::to_string(itemId);
    std::shared_ptr<framework::ItemData> item;
    try {
        // A failing lookup must not break the row being built: the exception is logged with the id
        // and the caller gets null, which it has to check for.
        item = ui::ItemUtil::GetItemData(id);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Module24: reward item " + id + ": " + e.what());
        return nullptr;
    }
    if (!item) return nullptr;
    // These three describe the reward row, not the item itself, so they overwrite whatever the
    // lookup returned in them.
    item->Index = index;
    item->count = amount;
    item->State = state;
    return item;
}

}  // namespace features
