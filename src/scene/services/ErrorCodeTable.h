// The texts of the game server's result codes. Negative codes are failures;
// the error-code data file (one of the start-up files) gives each its text,
// one "code=text" line per code. A code without a text shows its own number,
// so a missing file degrades to numeric messages. Seven failure codes are
// never shown (IsSilent), and three take their texts from the built-in
// texts instead of the file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace scene {

class ErrorCodeTable {
public:
    // The one-character separator of a line (the same as the text table's).
    static constexpr char kSeparator = '=';
    // The built-in text keys of the three codes that do not come from the file.
    static constexpr const char* kCode1004Key = "net.network_lost";
    static constexpr const char* kCode1005Key = "net.network_failure";
    static constexpr const char* kCode1006Key = "net.session_ended";

    // Adds the file's lines: "key=text", split at the first separator, both
    // parts untrimmed. Blank lines and lines without the separator are
    // skipped; a key already present keeps its first text.
    static void Load(std::string_view text);
    // The text under the key, or the key itself.
    static std::string Get(const std::string& key);
    // The player's text of a result code.
    static std::string TextOf(int32_t code);
    // The failure codes for which no notice is shown.
    static bool IsSilent(int32_t code);
    static bool Loaded() { return loaded_; }
    // Forgets every text (tests).
    static void ResetForTests();

private:
    static inline std::map<std::string, std::string, std::less<>> table_;
    static inline bool loaded_ = false;
};

}  // namespace scene
