// Module19's stage configuration (the series of maps from 28100), the entry
// record its stage panel shows, its notifications and the view interface its
// window gives the mediator. The window and its stage panel build on these.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module19/Module19Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace features {

// One stage as the stage panel shows it.
struct Module19Entry {
    int32_t stage = 0;
    int32_t value = 0;
    std::string levelText;
    // The stage's reward list; none when the node is missing or no list.
    std::optional<framework::JsonValue> rewards;
};

struct Module19Notes {
    // The stage panel's previous and next buttons (stage index 0-3).
    static constexpr framework::NotificationDef<int32_t> SelectEntry{names::kModule19SelectEntryNote};
    // The stage panel's enter button.
    static constexpr framework::NotificationDef<> Open{names::kModule19OpenNote};
    // A scene entity's id (any integer body).
    static constexpr const char* Request = names::kModule19RequestNote;
    static constexpr framework::NotificationDef<Module19Entry> Entry{names::kModule19EntryNote};
    // The request hub's map enter request: (map id, 0, 0).
    static constexpr framework::NotificationDef<std::vector<int32_t>> MapEnter{names::kHubMapEnterExactNote};
};

// The shared entry window's class-wide values, set by its openers before
// they open it: the stage (or kind), the series' config node (none when the
// series has no object node) and the stage's value.
struct SharedEntryWindowValues {
    static inline int32_t stage = 0;
    static inline std::optional<framework::JsonValue> configNode;
    static inline int32_t value = 0;
};

// The view the mediator hands entries to (Module19Window).
class IModule19EntryView {
public:
    virtual ~IModule19EntryView() = default;
    virtual void ShowEntry(const Module19Entry* entry) = 0;
};

class Module19Config {
public:
    static constexpr int32_t kBaseMapId = 28100;

    std::shared_ptr<const framework::JsonValue> table;
    int32_t baseMapId = kBaseMapId;
    int32_t currentStage = 0;

    static Module19Config& Instance();
    // Drops the instance (the window's close).
    static void Reset();
    static bool Exists();

    void LoadTable();
    Module19Entry BuildEntry(int32_t stage);
    // The own level reaches the current stage's: the entry window's statics
    // are set and true; else the notice and false.
    bool CanEnter();
    int32_t RequiredLevel(int32_t stage) const;
    // One number from -999 to 999, else two (1000 gives (1, 0)).
    static std::string FormatLevel(int32_t level);

private:
    std::string Path(const char* format, int32_t stage) const;
    static inline std::unique_ptr<Module19Config> instance_;
};

}  // namespace features
