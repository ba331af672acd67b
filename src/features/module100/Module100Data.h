// What Module100 keeps of its six stages (one record a stage: number, level
// and progress), the values its replies fill, and its cached configuration
// table. Module103's paired-value reply writes the own character's selected
// stage here too.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/resources/Json.h"

namespace features {

struct Module100Entry {
    int32_t Stage = 0;
    int32_t Level = 0;
    int32_t Progress = 0;
};
using Module100EntryPtr = std::shared_ptr<Module100Entry>;

struct Module100Data {
    static inline int32_t SelectedStage = 0;
    static inline int32_t WornKey = 0;
    static inline std::vector<Module100EntryPtr> Entries;
    static inline int32_t LevelBeforeLastAction = -1;
    static inline int32_t TopLevel = 42;

    static void ResetForTests() {
        SelectedStage = 0;
        WornKey = 0;
        Entries.clear();
        LevelBeforeLastAction = -1;
        TopLevel = 42;
    }
};

// The module's configuration table, fetched once (none when it is missing
// or no object).
class Module100Table {
public:
    static const framework::JsonValue* Get();
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
};

}  // namespace features
