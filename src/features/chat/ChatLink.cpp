/*
 * Reads the words behind tappable chat texts and voice sprites and carries out those that need no
 * more than a notification or the panel set. Parse splits a word, finds its kind and checks its
 * parts against a table of shapes; Run then acts on the result without checking the parts again.
 * Run therefore relies on words that came from Parse. Failures come back as an empty optional, not
 * as an exception.
 */
#include "features/chat/ChatLink.h"

#include <charconv>
#include <climits>

#include "engine/core/Value.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/module53/PanelSetManager.h"
#include "framework/mvc/Facade.h"

namespace features {

namespace cn = chat_names;

// Starts with one empty piece, so the result is never empty and callers may read element 0
// unchecked.
std::vector<std::string> ChatLink::Split(const std::string& text, char at) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == at)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// from_chars takes no leading space or plus sign and reports overflow through ec; the test of ptr
// against end turns away trailing characters such as in "12a". "3000000000" reads with the int64
// limits and fails with the int32 ones.
std::optional<int64_t> ChatLink::Number(const std::string& text, int64_t lo, int64_t hi) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<ChatLinkWord> ChatLink::Parse(const std::string& word) {
    if (word.empty()) return std::nullopt;
    std::vector<std::string> parts = Split(word, ',');
    ChatLinkWord w;
    w.kind = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(cn::kLinkKinds.size()); ++i)
        if (parts[0] == cn::kLinkKinds[static_cast<std::size_t>(i)]) w.kind = i;
    if (w.kind < 0) return std::nullopt;
    // With the kind word gone, part 0 is the first piece after it, which is how the table below
    // counts.
    parts.erase(parts.begin());
    // Parts each kind needs, and which of them are numbers (int32 or int64).
    struct Shape {
        std::size_t count;
        std::vector<std::pair<std::size_t, bool>> numbers;  // (part, 64-bit)
    };
    // Indexed by the kind, so the rows must stay in the order of kLinkKinds, and a new kind needs
    // its row here.
    static const Shape shapes[8] = {
        {1, {{0, false}}},                         // stored item: index
        {1, {}},                                   // item: id
        {2, {{1, false}}},                         // item and value
        {1, {{0, true}}},                          // server item: int64 id
        {1, {}},                                   // player text, checked below
        {1, {}},                                   // text
        {1, {{0, true}}},                          // id request: int64
        {3, {{0, false}, {1, false}, {2, false}}}  // map id, x, y
    };
    const Shape& shape = shapes[w.kind];
    // Extra parts are accepted and kept: a stored-item word with the parts 5,7,9 gives numbers {5}
    // and all three parts.
    if (parts.size() < shape.count) return std::nullopt;
    for (const auto& [index, wide] : shape.numbers) {
        auto v = wide ? Number(parts[index], INT64_MIN, INT64_MAX) : Number(parts[index], INT32_MIN, INT32_MAX);
        if (!v) return std::nullopt;
        w.numbers.push_back(*v);
    }
    // The player part is checked but adds nothing to numbers; it stays whole in parts[0] for
    // whoever opens it. The name may be empty, and the row counts only if present.
    if (w.kind == 4) {
        const std::vector<std::string> player = Split(parts[0], '/');
        if (player.size() < 2 || !Number(player[0], INT64_MIN, INT64_MAX)) return std::nullopt;
        if (player.size() >= 3 && !Number(player[2], INT32_MIN, INT32_MAX)) return std::nullopt;
    }
    w.parts = std::move(parts);
    return w;
}

// "123/4" gives voice 123 on channel 4; pieces after the second are ignored.
std::optional<VoiceLink> ChatLink::ParseVoice(const std::string& link) {
    const std::vector<std::string> parts = Split(link, '/');
    if (parts.size() < 2) return std::nullopt;
    auto id = Number(parts[0], INT64_MIN, INT64_MAX);
    auto channel = Number(parts[1], INT32_MIN, INT32_MAX);
    if (!id || !channel) return std::nullopt;
    return VoiceLink{*id, static_cast<int32_t>(*channel)};
}

void ChatLink::ShowItem(const ChatItemData& item) {
    auto entry = std::make_shared<PanelSetEntry>();
    entry->id = item.id;
    entry->kind = item.value;
    entry->payload = item.data;
    ShowInPanelSet(entry);
}

// numbers[0] and parts[0] are read unchecked, because Parse has made sure that these kinds have
// them.
bool ChatLink::Run(const ChatLinkWord& word) {
    auto& facade = framework::Facade::InstanceBase();
    switch (word.kind) {
        case 0: {
            const int64_t index = word.numbers[0];
            // An index outside the stored items still returns true: the word was of this kind, so
            // the caller has nothing left to try.
            if (index < 0 || static_cast<std::size_t>(index) >= ChatState::ItemLinks.size()) return true;
            // A copy, so that a listener changing ItemLinks during the notification can't alter
            // the item shown afterwards.
            const ChatItemData entry = ChatState::ItemLinks[static_cast<std::size_t>(index)];
            facade.SendNotification(cn::kItemDataReceived, engine::Value(entry));
            ShowItem(entry);
            return true;
        }
        case 3:
            facade.SendNotification(cn::kRequestItemData, engine::Value(word.numbers[0]));
            return true;
        case 5:
            facade.SendNotification(cn::kTextLinkNote, engine::Value(word.parts[0]));
            return true;
        case 6:
            // The id travels inside a list of one value, unlike kind 3, which sends the bare
            // number.
            facade.SendNotification(cn::kIdRequestNote,
                                    engine::Value(std::vector<engine::Value>{engine::Value(word.numbers[0])}));
            return true;
        default:
            return false;
    }
}

}  // namespace features
