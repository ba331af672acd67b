// The link words of tappable chat texts (KIND,PART,...; a player part is
// ID/NAME[/ROW]) and of voice sprites (VOICEID/CHANNEL). A word is checked
// whole before anything runs: an unknown kind, missing parts or a number
// that does not read make it plain text (nothing happens on a tap); parsing
// never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace features {

struct ChatItemData;

struct ChatLinkWord {
    int32_t kind = 0;  // index into chat_names::kLinkKinds
    std::vector<std::string> parts;
    std::vector<int64_t> numbers;  // the parts the kind reads as numbers, in order
};

struct VoiceLink {
    int64_t voiceId = 0;
    int32_t channel = 0;
};

class ChatLink {
public:
    static std::optional<ChatLinkWord> Parse(const std::string& word);
    static std::optional<VoiceLink> ParseVoice(const std::string& link);
    // What a tap on the word does for the kinds that only notify: the stored
    // item (kind 0), the server item (3), a text (5), an id request (6). True
    // when the word was one of them.
    static bool Run(const ChatLinkWord& word);
    // Opens the panel set on an item the chat holds or the server sent.
    static void ShowItem(const ChatItemData& item);
    // A decimal integer in range; none for anything else.
    static std::optional<int64_t> Number(const std::string& text, int64_t lo, int64_t hi);
    // The pieces between the separators, empty ones kept: "a||b" is three,
    // "" is one.
    static std::vector<std::string> Split(const std::string& text, char at);
};

}  // namespace features
