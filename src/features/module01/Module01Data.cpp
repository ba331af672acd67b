/*
 * Holds the one Module01Data object and the routines that turn its values into map ids, display
 * texts and window requests. The texts are read from the text table once and cached, apart from
 * the small pieces fetched at each formatting call. Several routines depend on the shared object
 * as well as on their arguments: Chapter decides how a record is shown and which stage map is
 * built, and StageMapId must be set before EnterStage.
 */
#include "features/module01/Module01Data.h"

#include <algorithm>
#include <charconv>

#include "features/module01/Module01Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

struct Texts {
    std::vector<std::string> levelNames;
    std::string recordPrefix, countPrefix;
};

std::optional<Texts>& LoadedTexts() {
    static std::optional<Texts> texts;
    return texts;
}

// Fills the cache when it is empty. The references handed out by LevelNames, RecordPrefix and
// CountPrefix point into it, so they must not be kept across Module01IdList::ResetForTests.
const Texts& TheTexts() {
    auto& texts = LoadedTexts();
    if (!texts) {
        texts = Texts{{TextTable::GetText(n::kModule01TextLevel1), TextTable::GetText(n::kModule01TextLevel2),
                       TextTable::GetText(n::kModule01TextLevel3), TextTable::GetText(n::kModule01TextLevel4)},
                      TextTable::GetText(n::kModule01TextRecordPrefix),
                      TextTable::GetText(n::kModule01TextCountPrefix)};
    }
    return *texts;
}

void OpenByName(const std::string& name) {
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{name, 0, 0, {}});
}

}  // namespace

Module01Data& Module01Data::Instance() {
    static Module01Data data;
    return data;
}

// Assigns defaults to the existing object, so references from Instance() stay valid and see the
// reset values.
void Module01Data::ResetForTests() { Instance() = Module01Data(); }

const std::vector<int32_t>& Module01IdList::MapIds() {
    static const std::vector<int32_t> ids = [] {
        std::vector<int32_t> v;
        for (int32_t chapter = 1; chapter <= 7; ++chapter)
            for (int32_t stage = 1; stage <= 8; ++stage) v.push_back(29000 + chapter * 100 + stage * 10);
        for (int32_t i = 1; i <= 7; ++i) v.push_back(28000 + i * 100);
        return v;
    }();
    return ids;
}

const std::vector<std::string>& Module01IdList::LevelNames() { return TheTexts().levelNames; }
const std::string& Module01IdList::RecordPrefix() { return TheTexts().recordPrefix; }
const std::string& Module01IdList::CountPrefix() { return TheTexts().countPrefix; }
void Module01IdList::ResetForTests() { LoadedTexts().reset(); }

bool Module01IdList::Contains(int32_t mapId) {
    for (int32_t id : MapIds())
        if (id == mapId) return true;
    return false;
}

std::string Module01IdList::LevelName(int32_t index) {
    if (index < 0) return {};
    return LevelNames()[static_cast<size_t>(std::min(index, 3))];
}

std::string Module01IdList::FormatTime(int32_t seconds) {
    const std::string fill = TextTable::GetText(n::kModule01TextFill);
    std::string out;
    // 599 seconds is 9 minutes 59, the last value with one-digit minutes, so the fill text goes in
    // front up to there. For 125 the minutes are 2 and the rest 5, and both get the fill.
    if (seconds <= 599) out += fill;
    const int32_t minutes = seconds / 60;
    out += std::to_string(minutes) + TextTable::GetText(n::kModule01TextTimeSeparator);
    const int32_t rest = seconds - 60 * minutes;
    if (rest <= 9) out += fill;
    return out + std::to_string(rest);
}

std::string Module01IdList::FormatRecord(int32_t value, int32_t levelIndex) {
    if (value == 0 || levelIndex < 0) return RecordPrefix() + TextTable::GetText(n::kModule01TextNoRecord);
    // In chapter 7 the value is shown as a plain number, otherwise as a time. The chapter is the
    // shared object's current one, so it must belong to the record being formatted.
    const std::string valueText = Module01Data::Instance().Chapter == 7 ? std::to_string(value) : FormatTime(value);
    return RecordPrefix() + valueText + TextTable::GetText(n::kModule01TextRecordSeparator) + LevelName(levelIndex);
}

std::string Module01IdList::FormatCount(int32_t value) { return CountPrefix() + std::to_string(value); }

std::string Module01IdList::BuildStageMapId(int32_t level) {
    // Levels 1 to 4 become the digits 5 to 8, and -1 becomes 4. In chapter 3, level 2 puts 3 and 6
    // between the prefix and the fill text.
    const int32_t digit = level == -1 ? 4 : level + 4;
    return TextTable::Concat({TextTable::GetText(n::kModule01TextMapPrefix),
                              std::to_string(Module01Data::Instance().Chapter), std::to_string(digit),
                              TextTable::GetText(n::kModule01TextFill)});
}

void Module01IdList::OpenWindow() { OpenByName(n::kModule01WindowName); }

void Module01IdList::OpenModule02Window(bool firstPage) {
    // The list is requested before the window is opened, with 0 for the first page and 1 for the
    // other.
    framework::Send(Module02Note::RequestList, firstPage ? 0 : 1);
    OpenByName(kModule02WindowName);
}

bool Module01IdList::EnterStage(int32_t levelIndex) {
    const std::string& text = Module01Data::Instance().StageMapId;
    int32_t mapId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mapId);
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what rejects "29110x". An empty text or a number too large for int32_t is refused as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    // The open request carries only the window's name, so the map and level are stored in the
    // static fields before it is sent.
    SceneInstanceWindow::TargetMapId = mapId;
    SceneInstanceWindow::TargetLevel = levelIndex;
    OpenByName(SceneInstanceWindow::kWindowName);
    return true;
}

}  // namespace features
