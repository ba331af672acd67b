// The one shared record of the running guide: its name, the item it aims
// at, its step counter, the queue of guide names the server sent, and the
// marker the current step placed. All statics; main thread only.
//
//   GuideSession::RunNextQueued(names);   // the server's guide queue
//   if (GuideSession::IsActive()) ...
//   GuideSession::End();                  // the player did what was asked
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace features {

class GuideSession {
public:
    using Callback = std::function<void()>;

    // ---- fixed names
    static constexpr const char* kItemGuideName = "ItemGuide";
    static constexpr const char* kModule53GuideName = "Module53View";
    static constexpr const char* kHeldBackNameA = "GuideHeldA";
    static constexpr const char* kHeldBackNameB = "GuideHeldB";
    static constexpr const char* kHeldBackNameC = "GuideHeldC";
    static constexpr const char* kTipSuffix = ".tip";
    static constexpr const char* kPictureTable = "guidepicture";
    static constexpr const char* kUnknownGuideLog = "guide: no tip entry for ";
    static constexpr const char* kEmptyQueueLog = "guide: queue empty";
    static constexpr const char* kNoPictureLog = "guide: no picture for ";
    static constexpr int32_t kMaxGuideMap = 19999;

    // ---- state (other features read and write some of it directly)
    static inline std::optional<std::string> guideName;
    static inline std::optional<std::string> targetItem;
    static inline int32_t step = 0;
    static inline std::optional<std::string> entryId;
    static inline bool inputEnabled = true;
    static inline engine::Handle<engine::GameObject> savedTarget;
    static inline Callback savedCallback;
    static inline Callback deferredAction;
    static inline std::shared_ptr<std::vector<std::string>> queue;
    static inline std::string jumpItem;
    static inline int32_t sceneGuideState = -1;
    static inline bool playerHold = false;
    static inline int32_t levelGate = 30;
    // The marker the last Start placed: its target, kind and tap callback.
    static inline engine::Handle<engine::GameObject> markedTarget;
    static inline int32_t markedKind = 0;

    static bool IsActive() { return guideName.has_value(); }
    static bool IsCurrent(const std::optional<std::string>& name) { return guideName == name; }
    static void StartGuide(const std::optional<std::string>& name);
    static bool IsHeldBack(const std::string& name);
    // Adopts the list itself as the queue and starts its first name.
    static void RunNextQueued(std::shared_ptr<std::vector<std::string>> list);
    static void End();
    static void Reset();
    static std::string GetCurrentTip();
    static std::optional<std::string> GetGuidePicture(const std::string& name);
    // Clears the screen before a guide or a guided window.
    static void BeforeOpen();
    // Marks the target as the guide's touch target (kind 1 round, 2
    // rectangular); the callback runs on the player's tap.
    static void Start(engine::GameObject* target, Callback callback, int32_t kind, float delay);
    static void RemarkSaved();
    // The guide started by a name that is neither the Module53 nor the item
    // guide (the guide tip view shows it); the hook records it for tests.
    static inline std::function<void(const std::string&)> showTipView;

    // The server's guide queue (Msg0727) reaches the session.
    static void RegisterQueueHandler();
    static void ResetForTests();
};

}  // namespace features
