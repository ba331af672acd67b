// The game's one filter of forbidden words: whether a typed text holds one
// (Filter, to refuse names and texts) and the text with each one masked
// (ApplyList). Words come from configuration tables read once, at the first
// use; they are grouped by their first character, each group one
// alternation pattern (case-sensitive). Also a table of weighted patterns
// (case-insensitive, Score) and of pick texts (RandomPick).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "features/chat/ChatNames.h"

namespace features {

namespace word_filter_names {
inline constexpr const char* kWords = "word_filter";
inline constexpr const char* kWordsExtra = "word_filter_extra";
// The same text as the chat's pump channel.
inline constexpr const char* kListOne = chat_names::kPumpChannel;
inline constexpr const char* kPicks = "word_picks";
inline constexpr const char* kWeights = "word_weights";
inline constexpr const char* kPatternKey = "pattern";
inline constexpr const char* kWeightKey = "weight";
// Between words in the tables; removed from a text before it is tested.
inline constexpr const char* kSeparator = R"([\r\n\t |,，、]+)";
inline constexpr const char* kGroupOpen = "(";
inline constexpr const char* kGroupOpenEscaped = "\\(";
inline constexpr const char* kGroupClose = ")";
inline constexpr const char* kGroupCloseEscaped = "\\)";
inline constexpr const char* kAlternation = "|";
inline constexpr const char* kMask = "**";
}  // namespace word_filter_names

class WordList {
public:
    void Load(const std::optional<std::string>& text);
    void Add(const std::string& word);
    std::string Replace(const std::string& text) const;
    bool Contains(const std::string& text) const;

private:
    const std::regex& Compiled(const std::string& key) const;
    std::map<std::string, std::string> patterns_;
    mutable std::map<std::string, std::regex> compiled_;
};

struct WeightedPattern {
    WeightedPattern(const std::string& expression, float w)
        : pattern(expression, std::regex::ECMAScript | std::regex::icase), weight(w) {}
    std::regex pattern;
    float weight = 0;
};

class WordFilter {
public:
    // Built and loaded at the first call; a failed load keeps no instance
    // (the error reaches the caller, the next call tries again).
    static WordFilter& Instance();
    static void ResetForTests();

    // True when the text is to be refused. No text or a list above 1: false.
    bool Filter(const std::optional<std::string>& text, bool rejectSpaces, int list) const;
    // The text with its forbidden words masked; none for no text or a list above 1.
    std::optional<std::string> ApplyList(const std::optional<std::string>& text, int list) const;
    float Score(const std::string& text) const;
    std::string RandomPick() const;

    static std::optional<std::string> TableText(const char* name);

private:
    WordFilter();
    void Load();
    void LoadPicks(const std::optional<std::string>& text);
    void LoadWeights(const char* tableName);
    const WordList& ListOf(int list) const;

    std::vector<WeightedPattern> weights_;
    std::array<std::unique_ptr<WordList>, 2> lists_;
    std::optional<std::vector<std::string>> picks_;
};

}  // namespace features
