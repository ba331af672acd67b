#include "features/chat/WordFilter.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features {

namespace wn = word_filter_names;

namespace {

std::unique_ptr<WordFilter>& Slot() {
    static std::unique_ptr<WordFilter> instance;
    return instance;
}

const std::regex& Separator() {
    static const std::regex separator(wn::kSeparator);
    return separator;
}

// The length of the UTF-8 character that starts at byte i.
std::size_t CharLength(const std::string& s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    return i + n <= s.size() ? n : s.size() - i;
}

bool IsContinuation(const std::string& s, std::size_t i) { return (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; }

void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace

// ---------------------------------------------------------------- word list

void WordList::Load(const std::optional<std::string>& text) {
    if (!text) return;
    std::sregex_token_iterator it(text->begin(), text->end(), Separator(), -1), end;
    for (; it != end; ++it) Add(it->str());
}

void WordList::Add(const std::string& word) {
    if (word.empty()) return;
    std::string w = word;
    ReplaceAll(w, wn::kGroupOpen, wn::kGroupOpenEscaped);
    ReplaceAll(w, wn::kGroupClose, wn::kGroupCloseEscaped);
    if (w.empty()) return;
    const std::string key = w.substr(0, CharLength(w, 0));
    auto found = patterns_.find(key);
    if (found != patterns_.end())
        found->second += std::string(wn::kAlternation) + w;
    else
        patterns_.emplace(key, w);
    compiled_.erase(key);
}

const std::regex& WordList::Compiled(const std::string& key) const {
    auto it = compiled_.find(key);
    if (it == compiled_.end()) it = compiled_.emplace(key, std::regex(patterns_.at(key))).first;
    return it->second;
}

std::string WordList::Replace(const std::string& text) const {
    std::string current = text;
    for (std::size_t i = 0; i < current.size();) {
        if (IsContinuation(current, i)) {
            ++i;
            continue;
        }
        const std::size_t n = CharLength(current, i);
        const std::string c = current.substr(i, n);
        if (c != "*" && patterns_.contains(c)) current = std::regex_replace(current, Compiled(c), wn::kMask);
        i += n;
    }
    return current;
}

bool WordList::Contains(const std::string& text) const {
    const std::string tested = std::regex_replace(text, Separator(), "");
    for (std::size_t i = 0; i < tested.size();) {
        const std::size_t n = CharLength(tested, i);
        const std::string c = tested.substr(i, n);
        if (c != "*" && patterns_.contains(c) && std::regex_search(tested, Compiled(c))) return true;
        i += n;
    }
    return false;
}

// ---------------------------------------------------------------- filter

WordFilter& WordFilter::Instance() {
    auto& slot = Slot();
    if (!slot) {
        std::unique_ptr<WordFilter> made(new WordFilter());
        slot = std::move(made);
    }
    return *slot;
}

void WordFilter::ResetForTests() { Slot().reset(); }

WordFilter::WordFilter() { Load(); }

std::optional<std::string> WordFilter::TableText(const char* name) {
    auto table = framework::ConfigTables::Instance().Get(name);
    if (!table || table->IsNull()) return std::nullopt;
    return table->IsString() ? table->AsString() : table->ToText();
}

void WordFilter::Load() {
    auto zero = std::make_unique<WordList>();
    zero->Load(TableText(wn::kWords));
    zero->Load(TableText(wn::kWordsExtra));
    lists_[0] = std::move(zero);
    if (auto one = TableText(wn::kListOne)) {
        lists_[1] = std::make_unique<WordList>();
        lists_[1]->Load(one);
    }
    LoadPicks(TableText(wn::kPicks));
    LoadWeights(wn::kWeights);
}

void WordFilter::LoadPicks(const std::optional<std::string>& text) {
    if (!text) return;
    std::vector<std::string> picks(1);
    for (char ch : *text) {
        if (ch == '\r' || ch == '\n')
            picks.emplace_back();
        else
            picks.back() += ch;
    }
    picks_ = std::move(picks);
}

void WordFilter::LoadWeights(const char* tableName) {
    if (!weights_.empty()) return;
    auto table = framework::ConfigTables::Instance().Get(tableName);
    if (!table || table->IsNull()) return;
    if (!table->IsArray()) throw std::invalid_argument(std::string(tableName) + " is not a list");
    for (const auto& element : table->AsArray()) {
        if (!element.IsObject()) throw std::invalid_argument(std::string(tableName) + ": an entry is not an object");
        const framework::JsonValue* pattern = element.Find(wn::kPatternKey);
        const framework::JsonValue* weight = element.Find(wn::kWeightKey);
        if (!pattern || !pattern->IsString())
            throw std::invalid_argument(std::string(tableName) + ": a pattern is not a text");
        const std::string weightText = weight ? weight->ToText() : std::string();
        char* end = nullptr;
        const float w = std::strtof(weightText.c_str(), &end);
        if (weightText.empty() || end != weightText.c_str() + weightText.size())
            throw std::invalid_argument(std::string(tableName) + ": weight '" + weightText + "' is not a number");
        weights_.emplace_back(pattern->AsString(), w);  // a bad expression throws std::regex_error
    }
}

const WordList& WordFilter::ListOf(int list) const {
    if (list < 0) throw std::out_of_range("word list " + std::to_string(list));
    return lists_[static_cast<std::size_t>(list)] ? *lists_[static_cast<std::size_t>(list)] : *lists_[0];
}

bool WordFilter::Filter(const std::optional<std::string>& text, bool rejectSpaces, int list) const {
    if (!text || list > 1) return false;
    if (rejectSpaces && text->find(' ') != std::string::npos) return true;
    return ListOf(list).Contains(*text);
}

std::optional<std::string> WordFilter::ApplyList(const std::optional<std::string>& text, int list) const {
    if (!text || list > 1) return std::nullopt;
    return ListOf(list).Replace(*text);
}

float WordFilter::Score(const std::string& text) const {
    float sum = 0.0f;
    const std::size_t n = weights_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (std::regex_search(text, weights_[i].pattern)) sum += weights_[i].weight;
    return sum;
}

std::string WordFilter::RandomPick() const {
    if (!picks_ || picks_->empty()) return {};
    const float r = engine::Random::value();
    auto index = static_cast<std::size_t>(r * static_cast<float>(picks_->size()));
    if (index >= picks_->size()) index = picks_->size() - 1;
    return (*picks_)[index];
}

}  // namespace features
