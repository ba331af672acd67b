// Module01's shared data: the last information reply, the player's choice,
// the stage map being entered or played and Module02's list, kept in one
// object for the whole run; and the stage map list with the text and
// window routines that Module01, Module02 and the scene code call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace features {

// One row of Module02's list.
struct Module02Entry {
    int32_t value1 = 0;  // the entry's id
    std::string text2;   // a name
    int32_t index3 = 0;  // a level index
    int32_t value4 = 0;  // seconds, or a count when value5 is 7
    int32_t value5 = 0;  // a chapter number
};

class Module01Data {
public:
    static Module01Data& Instance();

    std::string StageMapId;
    int32_t SelectedLevel = 0;
    int32_t Page = 0;
    int32_t Chapter = 1;
    bool ActionAvailable = false;
    int32_t ActionId = 0;
    int32_t RecordALevel = 0;
    int32_t RecordAValue = 0;
    int32_t RecordAExtra = 0;
    int32_t RecordBValue = 0;
    int32_t RecordBLevel = 0;
    int32_t RecordCValue = 0;
    int32_t RecordCLevel = 0;
    std::optional<std::string> RecordCHolder;
    int32_t RecordDValue = 0;
    int32_t ProgressCount = 0;
    int32_t RecordDLevel = 0;
    std::optional<std::vector<Module02Entry>> Entries;
    int32_t SelectedEntryId = -1;
    // The highlighted cell of Module02's list (a component of that list).
    engine::Handle<engine::Object> SelectedEntryCell;

    // Everything back to its defaults (tests).
    static void ResetForTests();
};

class Module01IdList {
public:
    // The 63 stage maps: chapters 1-7 with stages 1-8 (29110 ... 29780),
    // then 28100 ... 28700.
    static const std::vector<int32_t>& MapIds();
    // The four level names, and the texts before a record and a count; read
    // from the text table on first use.
    static const std::vector<std::string>& LevelNames();
    static const std::string& RecordPrefix();
    static const std::string& CountPrefix();

    static bool Contains(int32_t mapId);
    // Empty for a negative index; the last name above 3.
    static std::string LevelName(int32_t index);
    // Minutes and seconds: two-digit seconds, minutes filled below ten.
    static std::string FormatTime(int32_t seconds);
    static std::string FormatRecord(int32_t value, int32_t levelIndex);
    static std::string FormatCount(int32_t value);
    // The stage map of the current chapter for level number 1-4 (-1: none).
    static std::string BuildStageMapId(int32_t level);
    static void OpenWindow();
    static void OpenModule02Window(bool firstPage);
    // Opens the scene-instance window on StageMapId; false (nothing stored,
    // nothing opened) when StageMapId is not a decimal number.
    static bool EnterStage(int32_t levelIndex);

    // The texts are read again on the next use (tests load other tables).
    static void ResetForTests();
};

}  // namespace features
