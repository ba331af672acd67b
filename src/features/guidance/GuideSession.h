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
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/windows/TouchMask.h"
#include "framework/resources/Json.h"

namespace ui {
class SizedPart;
}

namespace features {

// The item panels (one gained item with a use button) that the item hooks
// raise. Fallback (none installed): no panel, nothing usable.
class IGuideItemPanels {
public:
    static constexpr const char* kServiceName = "features::IGuideItemPanels";
    virtual ~IGuideItemPanels() = default;
    virtual void Show(const std::string& id, const std::string& text, bool a, bool b, bool c) = 0;
    // The same under a title of its own.
    virtual void ShowTitled(const std::string& /*title*/, const std::string& id, const std::string& text, bool a,
                            bool b, bool c) {
        Show(id, text, a, b, c);
    }
    // Refreshes the open panel of the id; false when none is open.
    virtual bool RefreshOpen(const std::string& id) = 0;
    virtual bool IsUsable(const std::string& id) = 0;
    // The bag holds the item: a row of its id with an amount other than 0
    // (the guide's item script shows its panel only then).
    virtual bool IsHeld(const std::string& /*id*/) { return false; }
    // After the bag changed: the open panels of items it no longer holds
    // close.
    virtual void CloseUnheld() {}
    // Shown for a guide: the callback runs when the panel's guided action is done.
    virtual void ShowGuided(const std::string& id, const std::string& text, std::function<void()> /*done*/, bool a,
                            bool b, bool c) {
        Show(id, text, a, b, c);
    }
    // The same under a title of its own.
    virtual void ShowGuidedTitled(const std::string& /*title*/, const std::string& id, const std::string& text,
                                  std::function<void()> done, bool a, bool b, bool c) {
        ShowGuided(id, text, std::move(done), a, b, c);
    }
};

// The touch mask that dims the screen around a guide's target. Fallback
// (none installed): the request is kept in GuideSession::lastRegion only.
class ITouchMask {
public:
    static constexpr const char* kServiceName = "features::ITouchMask";
    virtual ~ITouchMask() = default;
    virtual void Place(const std::shared_ptr<TouchRegion>& region, engine::GameObject* target, float delay) = 0;
};

// Module20's count window (the view its runner hands out), closed before a
// guide starts; Module20 installs it. Fallback (none installed): there is no
// such window to close.
class IGuideCountView {
public:
    static constexpr const char* kServiceName = "features::IGuideCountView";
    virtual ~IGuideCountView() = default;
    // Closes the view when it exists as a live object; never makes one.
    virtual void CloseCountView() = 0;
};

// A one-time quest hint: the travel prompt proposes a walk to point (a, b)
// on map c, named by placeText.
struct QuestHint {
    int32_t first = 0;
    int32_t a = 0, b = 0, c = 0;
    std::string placeText;
};

// What the scripted guides and the quest hooks ask of the main screen's
// HUD: the part a script marks first, the entry bar's buttons and the skill
// panel's guide hint (Module82 installs it). Without one (no main screen)
// a script's markers find no target and GuideSession::Start logs it.
class IGuideHost {
public:
    static constexpr const char* kServiceName = "features::IGuideHost";
    virtual ~IGuideHost() = default;
    // The main interface's part that a script marks first.
    virtual engine::GameObject* MainEntryPart() = 0;
    // The entry bar's button of the id (made current and shown), none when unknown.
    virtual engine::GameObject* FindEntry(const std::string& id) = 0;
    // The entry bar's open states and the main interface's refresh.
    virtual void RefreshEntryBar() = 0;
    // The skill panel's guide hint after targetItem changed: hidden while a
    // guided skill is named, else removed.
    virtual void UpdatePanelGuide() = 0;
    // The skill panel's guide step on the slot of targetItem, 20 ticks later.
    virtual void SchedulePanelStep() = 0;
};

class GuideSession {
public:
    using Callback = std::function<void()>;

    // ---- fixed names
    static constexpr const char* kItemGuideName = "ItemGuide";
    static constexpr const char* kModule53GuideName = "Module53View";
    static constexpr const char* kHeldBackNameA = "GuideHeldA";
    static constexpr const char* kHeldBackNameB = "GuideHeldB";
    static constexpr const char* kHeldBackNameC = "GuideHeldC";
    static constexpr const char* kPictureTable = "guidepicture";
    static constexpr const char* kUnknownGuideLog = "guide: no tip entry for ";
    static constexpr const char* kEmptyQueueLog = "guide: queue empty";
    static constexpr const char* kNoPictureLog = "guide: no picture for ";
    static constexpr int32_t kMaxGuideMap = 19999;

    // ---- state (other features read and write some of it directly)
    static inline std::optional<std::string> guideName;
    static inline std::optional<std::string> targetItem;
    static constexpr const char* kNoTargetLog = "guide: no target to mark";
    static constexpr const char* kNoRegionLog = "guide: no region to place";
    static inline std::shared_ptr<TouchRegion> lastRegion;
    static inline engine::Handle<engine::GameObject> lastTarget;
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
    // The guided route stage: its current step key, and the callback its
    // end runs (the one who set it clears it).
    static inline std::string stepKey;
    static inline Callback routeDone;
    // Set while the character showcase of a scene is on.
    static inline bool ShowcaseFlag = false;
    // The id text of the worn item that the player effect sequence's entry
    // replaces (the one worn in the entry's part when the sequence swapped).
    static inline std::string ReplacedItemId;

    static bool IsActive() { return guideName.has_value(); }
    static bool IsCurrent(const std::optional<std::string>& name) { return guideName == name; }
    static void StartGuide(const std::optional<std::string>& name);
    static bool IsHeldBack(const std::string& name);
    // Adopts the list itself as the queue and starts its first name.
    static void RunNextQueued(std::shared_ptr<std::vector<std::string>> list);
    static void End();
    // The guide's continuation: runs the continuation callback when one is
    // set (a copy: the callback may clear the session's own).
    static void Continue();
    // End, then the touch mask and the guide's tip view count as hidden (the
    // start-up's session reset).
    static void Reset();
    static std::string GetCurrentTip();
    static std::optional<std::string> GetGuidePicture(const std::string& name);
    // Clears the screen before a guide or a guided window: windows, the
    // confirm dialog and the expanded chat panel.
    static void BeforeOpen();
    // Closes what would cover a guide marker.
    static void CloseOverlays();
    // Marks the sized part on the object (kind 0 round, 1 rectangular); the
    // callback runs after the player's tap. Null for no target.
    static std::shared_ptr<TouchRegion> Start(engine::GameObject* target, Callback callback, int32_t kind, float delay);
    static std::shared_ptr<TouchRegion> PlaceMarker(engine::GameObject* target, int32_t width, int32_t height,
                                                    Callback callback, int32_t kind, float delay);
    static void PlaceRegion(const std::shared_ptr<TouchRegion>& region, float delay);
    // Marks the saved target again (the saved target is the last one marked).
    static void RemarkSaved();

    // ---- item gain hooks (the item module calls them per gained id, then
    // once per batch)
    static constexpr const char* kFirstEquipGuide = "FirstEquipGuide";
    static constexpr const char* kAutoUseMapId = "10010";
    static constexpr const char* kPendingTextKey = "guide.item.use";
    static inline int32_t firstEquipId = 0;
    static inline std::vector<std::string> usableItemIds;
    static inline std::vector<std::string> newItemIds;
    static inline std::vector<std::string> pendingItems;
    static inline std::optional<std::string> currentItem;
    static void OnItemGained(const std::string& id);
    static void AfterItemsGained();
    static bool IsBetterEquipment(const std::string& id);
    static void UseBagEquipment();
    static void ShowPendingItems();

    // ---- features
    // The feature table: under each feature name a list whose third element
    // is the feature's icon name.
    static constexpr const char* kFeatureTable = "feature";
    static constexpr const char* kNoFeatureIconLog = "guide: no icon for the feature ";
    // The icon name of a feature; none (with a log line) when its node is
    // missing or holds fewer than three elements.
    static std::optional<std::string> GetFeatureIcon(const std::string& name);
    // ---- scripted guide sequences: each call runs the script's next step
    static constexpr float kMaskAlpha = 150.0f / 255.0f;
    static void RunModule53Guide();
    static void RunItemGuide();
    static void RunModule63Guide();
    static void RunModule93Guide();
    static void StartEntryGuide(const std::string& item, const std::string& entry,
                                const std::optional<std::string>& name, bool fromFirstStep);
    static void RunEntryGuide();
    static void RunNoticeGuide();
    static void QueueNoticeGuide();
    static void RunDeferred();

    // ---- the guide configuration and the quest hooks
    static inline int32_t travelQuestA = 0, travelQuestB = 0, noticeQuest = 0, blockerQuest = 0, introQuest = 0;
    static inline std::optional<framework::JsonValue> questSteps;
    static inline std::string stepItemId, guideItemId;
    static inline std::shared_ptr<const framework::JsonValue> questHints;
    static inline std::set<int32_t> hintedQuests;
    static void LoadConfig();
    static int32_t GetClassTargetId();
    static void OnQuestEvent(int32_t quest, int32_t type);
    static void OnQuestEvent2(int32_t quest);
    static void OnQuestEvent3(int32_t quest);
    static void OnQuestEvent4(int32_t quest);
    static void ShowQuestHint(int32_t quest, int32_t type);
    // Walks the own character to the current target of the quest's record
    // (none known: nothing).
    static void TravelToQuestTarget(int32_t quest);
    // The server's list of open features (none: nothing): each is opened,
    // the entry bar refreshed, and the next-feature hint follows the
    // openings from now on; it is told the blocker feature while the own
    // character has a stage value, else nothing.
    static void OpenFeatures(const std::vector<std::string>* names);

    // The server's guide queue (Msg0727) and its list of open features
    // (Msg0422) reach the session.
    static void RegisterQueueHandler();
    static void ResetForTests();
};

}  // namespace features
