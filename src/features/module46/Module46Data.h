// Module46's shared state: what the state reply keeps (eight numbers, a flag,
// the players and the entries log), the value the player chose last, the
// reopen flags the map entry reads, the event that came while the window
// was closed and the last outcome.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/mvc/Notifications.h"
#include "uikit/UIAtlasSprite.h"

namespace engine {
class Transform;
}
namespace framework {
class PlayerData;
}

namespace features {

// A player of the state reply as the server sent it. The cell that shows
// the player makes the player's record from it (Record), so a long list
// costs a few numbers an element, not a record each.
struct Module46PlayerEntry {
    int32_t value = 0;
    int64_t entityId = 0;
    int32_t numberA = 0, numberB = 0, numberC = 0;
    int32_t modelKind = 1;
    // The item ids of the two parts in the two item tables (0: none).
    int32_t itemA1 = 0, itemB1 = 0, itemA2 = 0, itemB2 = 0;
    // The name as the server sent it: the cell shows it and clears the
    // record's own name text, so a refilled cell still has it.
    std::string name;
    bool filler = false;

    // A new record of the player, as the views and the previews read one.
    std::shared_ptr<framework::PlayerData> Record() const;
};

struct Module46ListEntry {
    int32_t number1 = 0, number2 = 0;
    bool flag1 = false;
    std::string text;
    int32_t number5 = 0;
    bool flag2 = false;
    bool operator==(const Module46ListEntry&) const = default;
};

struct Module46EventRecord {
    std::string firstText, secondText;
    int32_t number = 0;
    bool operator==(const Module46EventRecord&) const = default;
};

struct Module46Note {
    static constexpr framework::NotificationDef<> Request01{"Module46Note.Request01"};
    static constexpr framework::NotificationDef<> Request06{"Module46Note.Request06"};
    static constexpr framework::NotificationDef<> Request04{"Module46Note.Request04"};
    static constexpr framework::NotificationDef<int32_t> SendValue{"Module46Note.SendValue"};
    static constexpr framework::NotificationDef<> Request02{"Module46Note.Request02"};
    static constexpr framework::NotificationDef<> Request07{"Module46Note.Request07"};
    static constexpr framework::NotificationDef<> Request05{"Module46Note.Request05"};
    static constexpr framework::NotificationDef<> StateChanged{"Module46Note.StateChanged"};
    static constexpr framework::NotificationDef<int32_t> ValueArrived{"Module46Note.ValueArrived"};
    static constexpr framework::NotificationDef<> CountChanged{"Module46Note.CountChanged"};
    static constexpr framework::NotificationDef<Module46EventRecord> EventArrived{"Module46Note.EventArrived"};
    static constexpr framework::NotificationDef<> CooldownCleared{"Module46Note.CooldownCleared"};
    static constexpr framework::NotificationDef<> ReopenArmed{"Module46Note.ReopenArmed"};
    static constexpr framework::NotificationDef<> CellChosen{"Module46Note.CellChosen"};
};

class Module46Data {
public:
    static inline int32_t headerNumber = 0, stateNumber2 = 0, stateNumber3 = 0, remainingCount = 0, cooldownSeconds = 0,
                          stateNumber6 = 0, stateNumber7 = 0, refreshSeconds = 0;
    static inline bool stateFlag = false;
    static inline std::vector<Module46PlayerEntry> players;
    static inline std::vector<Module46ListEntry> entries;
    static inline int32_t chosenValue = 0;
    static inline bool reopenOnReturn = false;
    static inline bool skipReopen = false;
    static inline std::optional<Module46EventRecord> pendingEvent;
    static inline bool outcomeFlag = false;
    // In the order the result panel takes them: fields 3, 2, 4, 5 and 6.
    static inline std::array<int32_t, 5> outcomeValues{};

    // One highlight shared by the player cells; it goes with its parent.
    static inline engine::Handle<uikit::UIAtlasSprite> selectionFrame;
    // The camera rig's position before the pan, and the rig.
    static inline engine::Vector3 cameraHome{};
    static inline engine::Handle<engine::GameObject> cameraRig;

    // Marks the own character as joined and sends the chosen value.
    static void SendChosenValue();
    static void AttachSelectionFrame(engine::Transform* cell);
    static void ClearSelectionFrame();
    // The camera sequence of maps 50001 and 30102: the pan once the map has
    // loaded (input held), the start splash at its end, and the way back
    // when the splash closes (input free again).
    static void BeginCameraPan();
    static void OnPanStep();
    static void OnPanDone();
    static void ReturnCamera();
    static void OnReturnDone();
    static void ResetForTests();
};

}  // namespace features
