// The guide's shared ready flag and the request that shows a story passage
// in the guide window. Any feature shows a passage with one call and may
// then set the continuation the window runs when it closes:
//
//   GuideActions::OpenGuideWindow("guide.passage.quest16");
//   GuideWindowArgs::Instance->OnClose = [this](engine::GameObject*) { Next(); };
//
// The window (registered under names::kGuideWindowName) reads the key back
// and builds its lines with GuideWindowArgs::BuildEntries. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/guidance/GuideRecords.h"
#include "features/names/FeatureNames.h"

namespace features {

// The NPC the talk window speaks for; 0 when none. Scene code that reaches
// an NPC (or a configured map point) stores it before opening the window.
struct TalkNpc {
    static inline int32_t id = 0;
};

// The continuation of steps and of the guide window: called with no object.
using StepDoneHandler = std::function<void(engine::GameObject*)>;

class GuideFlags {
public:
    // False while the guide window holds the sequence back.
    bool GuideReady = true;

    // Made on first use with GuideReady set.
    static GuideFlags& Instance();
    static void ClearInstance();
    static bool Exists() { return instance_ != nullptr; }

private:
    static inline std::unique_ptr<GuideFlags> instance_;
};

// The guides' switch of Module25: its command acts only while it is set.
// The opening story and quest 100100056's guide clear it while they run and
// set it again at their end; the session's start-up reset sets it.
struct QuestGuideFlags {
    static inline bool Module25Enabled = true;
};

class GuideWindowArgs {
public:
    StepDoneHandler OnClose;
    bool NotifyOnClose = true;
    bool ShowSpeaker = true;
    std::optional<std::string> Key;

    // Made by GuideActions::OpenGuideWindow only; dropped by Clear and by
    // the window's closing code.
    static inline std::shared_ptr<GuideWindowArgs> Instance;
    static void Clear() { Instance.reset(); }

    // The lines of the passage at Key in the guide dialogue table; none
    // when the key names no list. Throws std::out_of_range for a variant
    // list without an element for the own character's variant.
    std::optional<std::vector<Module96Data>> BuildEntries() const;
};

// The value the guide window reads when the story's dialogue kind opens it.
struct StoryWindowState {
    static inline int32_t Value = 0;
};

// The guide window's built lines, for the steps that change them while it
// shows (the guide window implements it beside its view).
class IGuideWindowLines {
public:
    virtual ~IGuideWindowLines() = default;
    virtual std::vector<Module96Data>& Lines() = 0;
};

class GuideActions {
public:
    // Clears GuideReady, stores the key and asks the window framework to
    // open the guide window (an open one stays as it is).
    static void OpenGuideWindow(const std::string& key);
};

}  // namespace features
