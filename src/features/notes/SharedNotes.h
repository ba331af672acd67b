// Notifications and statics that several feature modules share: a module
// sends or handles them without including the module on the other side.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupSupport.h"
#include "ui/window/WindowShortcutBar.h"

namespace framework {
class ItemData;
}
namespace scene {
struct TravelTarget;
}
namespace net {
class Msg0274;
class Msg0327;
}  // namespace net

namespace features {

struct SharedNote {
    // Closes the feature windows that listen for it (body not read).
    static constexpr framework::NotificationDef<> CloseWindows{"SharedNote.CloseWindows"};
    // Before a stage entry while the own character's state asks for it; the
    // request hub's command answers with its command request.
    static constexpr framework::NotificationDef<> StageEntryNotice{names::kHubStageEntryNotification};
    // Shows (true) or hides (false) the event views of the scene instance;
    // Module08 sends it when its event starts and ends.
    static constexpr framework::NotificationDef<bool> VisibilityFlag{"SharedNote.VisibilityFlag"};
    // A page view of a paged item grid was built; the window holding the
    // grid counts it towards preparing its pages (body not read).
    static constexpr framework::NotificationDef<> AnimationStep{"SharedNote.AnimationStep"};
    // A full-screen feature window opened (false) or closed (true); Module82
    // and the map entry send it too.
    static constexpr framework::NotificationDef<bool> Module82StateFlag{"SharedNote.Module82StateFlag"};
    static constexpr framework::NotificationDef<bool> SharedWindowFlag{"SharedNote.SharedWindowFlag"};
    // Module08's leave request; the request hub's action bar sends it too.
    static constexpr framework::NotificationDef<> Module08Leave{"Module08Note.Leave"};
    // Module42's request for its link text, which the external link module's
    // text window sends when it is built.
    static constexpr framework::NotificationDef<> Module42LinkText{"Module42Note.RequestLinkText"};
};

// Module82's side panel's hand-over of a configuration table's name
// (Module82Ui::SetPendingTable, put here when Module82 registers);
// Module40's second window calls it when it closes with every row taken.
struct Module82UiCalls {
    static inline void (*SetPendingTable)(const std::string& table) = nullptr;
};

// Module82's side list panel (a button that opens a window and a clipped
// list): the live panel's object. The hub's countdown widget hides it while
// it runs and shows it again when it goes, outside the 200 map band.
struct SideListPanel {
    static inline engine::Handle<engine::GameObject> Instance;
};

// Module02's notifications; the list request is sent by Module01 (0 first
// page, 1 second page).
struct Module02Note {
    static constexpr framework::NotificationDef<int32_t> RequestList{"Module02Note.RequestList"};
    // The action button's request: Module01Data::ActionId.
    static constexpr framework::NotificationDef<int32_t> Action{"Module02Note.Action"};
    // Module01Data::Entries holds a new list.
    static constexpr framework::NotificationDef<> ListReady{"Module02Note.ListReady"};
    // The action was answered; the button goes off.
    static constexpr framework::NotificationDef<> ActionDone{"Module02Note.ActionDone"};
};

// Module02's window value that Module42 sets (1 or 4) before it toggles
// the window.
struct Module02Start {
    static inline int32_t Value = 0;
};

// The scene-instance window's registry name and the stage it opens on.
struct SceneInstanceWindow {
    static constexpr const char* kWindowName = "SceneInstanceWindow";
    static inline int32_t TargetMapId = 0;
    static inline int32_t TargetLevel = 0;
    // The group the window opens on (Module75's status line sets it).
    static inline int32_t openGroup = 0;
};

// Module03's window and the tab it starts on (other modules set it before
// they open the window; the window resets it).
struct Module03Start {
    static constexpr const char* kWindowName = "Module03Window";
    static inline int32_t StartTab = 0;
};

// The scene map window (the scene-instance hub, opened on the list entry
// of a map) and the map it opens with: the features that open it set the
// map first, the window takes it over as its entry to select and resets it.
struct SceneMapStart {
    static constexpr const char* kWindowName = ui::shortcut::kHostP52;
    static inline int32_t MapId = 0;
};

// Module04's window: the tab it opens on (an index into its categories,
// set by the features that open it; the window resets it when it closes)
// and the game-wide switch that shows category 117 (set by the main screen).
struct Module04Start {
    static constexpr const char* kWindowName = "Module04Window";
    static inline int32_t InitialTabIndex = 0;
    static inline bool Kind117Shown = true;
};

// Module53's page state: its page number (the jump to the pair page sets it
// to 0 before it opens the window).
struct Module53PageState {
    static inline int32_t page = 0;
};

// Module56's state value (its draw's phase; 2 while a draw is under way,
// when the link labels ignore taps).
struct Module56Shared {
    static inline int32_t Phase = 1;
    // Opens the dice board (the scene instance's window sends it too).
    static constexpr framework::NotificationDef<> Open{names::kModule56OpenNote};
};

// Shows (true) or dismisses (false) Module03's tracker; Module83 dismisses
// it on arrival.
struct Module03Shared {
    static constexpr framework::NotificationDef<bool> Tracker{names::kModule03TrackerNote};
};

// Module24's count of Module23's option (the option choice window asks for
// it and shows it) and the option chosen there.
struct Module24Shared {
    static constexpr framework::NotificationDef<int32_t> CountUpdated{"Module23Note.CountUpdated"};
    static constexpr framework::NotificationDef<> RequestCount{"Module24Note.RequestCount"};
    static constexpr framework::NotificationDef<int32_t> Choose{"Module24Note.Choose"};
};

// Module25's entry windows: the item and count chosen for use (the shop's
// count window sends it too) and the overview request (also the top-up's).
struct Module25Shared {
    static constexpr framework::NotificationDef<std::shared_ptr<framework::ItemData>> CountChosen{
        names::kModule25CountChosenNote};
    static constexpr framework::NotificationDef<> Request0101{names::kModule25Request0101Note};
};

// Module75's answers to a team invitation (the player id) and to
// applicants (the ids), which the scene instance's team panel sends too.
struct Module75Shared {
    static constexpr framework::NotificationDef<int64_t> Send0295{names::kModule75Send0295Note};
    static constexpr framework::NotificationDef<std::vector<int64_t>> Send0299{names::kModule75Send0299Note};
};

// Module73's model refresh (the look item's id), which the bag sends too.
struct Module73Shared {
    static constexpr framework::NotificationDef<int32_t> RefreshModel{names::kModule73RefreshModelNote};
};

// Module83's travel to a target, which the guide and its prompts start.
struct Module83Shared {
    static constexpr framework::NotificationDef<scene::TravelTarget> TravelNotification{names::kGuideTravelNote};
};

// The item windows' requests that other modules' commands carry out: the
// character window's wear request (a body table), the shop's detail
// request and the market's withdrawal (the item's position), the gem
// sockets' insert and removal (body tables), the slot pages' requests (the
// item's position) and the run feature's and board feature's requests (a
// table of keys).
struct ItemDetailRequests {
    static constexpr framework::NotificationDef<ui::KeyValueTable> Module78Send117{names::kModule78Send117Note};
    static constexpr framework::NotificationDef<int32_t> Module92DetailRequest{names::kModule92DetailRequestNote};
    static constexpr framework::NotificationDef<int32_t> Module48Withdraw{names::kModule48WithdrawNote};
    static constexpr framework::NotificationDef<ui::KeyValueTable> Module58Insert{names::kModule58InsertNote};
    static constexpr framework::NotificationDef<ui::KeyValueTable> Module58Remove{names::kModule58RemoveNote};
    static constexpr framework::NotificationDef<int32_t> Module38Send0676{names::kModule38Send0676Note};
    static constexpr framework::NotificationDef<int32_t> Module38Send0680{names::kModule38Send0680Note};
    static constexpr framework::NotificationDef<int32_t> Module38Send0682{names::kModule38Send0682Note};
    static constexpr framework::NotificationDef<std::map<std::string, int32_t>> Module36RequestArrange{
        names::kModule36ArrangeNote};
    // Module36's store list request (no body): its store window, its grid
    // and the item detail window after an arrange of a store item send it.
    static constexpr framework::NotificationDef<> Module36RequestStorage{names::kModule36StorageNote};
    static constexpr framework::NotificationDef<std::map<std::string, int32_t>> Module37RequestClaim{
        names::kModule37ClaimNote};
};

// Module51's info request, which the scene instance's window sends to
// start it.
struct Module51Shared {
    static constexpr framework::NotificationDef<> RequestInfo{names::kModule51RequestInfoNote};
};

// The item key (an item's position) the item detail window stores before
// it opens Module62's window for the item.
struct Module61Shared {
    static inline int32_t Key = 0;
};

// Module36's item the item detail window's store action picked (empty:
// none); the guide's item gain hook passes over a gain of that item.
struct Module36Shared {
    static inline std::string SelectedId;
};

// Module63's active flag (the item grid window's marker check clears it):
// while it is clear the bag window's timer notification takes its
// inactive reaction.
struct Module63State {
    static inline bool active = false;
};

// Set while an item-use request is under way; the item module's offer
// reply clears it.
struct ItemUseRequester {
    static inline bool Pending = false;
};

// The chat panel is expanded (ChatState::ChatWindowOpen is this flag); the
// guide collapses the panel before it marks a target.
struct ChatPanelShared {
    static inline bool expanded = false;
};

// Module43's window is open (Module43Window::isOpen is this flag); the
// guide closes it before it starts.
struct Module43Shared {
    static inline bool windowOpen = false;
};

// Module21's window, opened from Module06's info panel while the main
// server's feature switch (GameGlobals::Switch06) is on; Opened closes the
// panels that lead to it.
struct Module21Entry {
    static constexpr const char* kWindowName = "Module21Window";
};
struct Module21Note {
    static constexpr framework::NotificationDef<> Opened{"Module21Note.Opened"};
};

// Module92's shop window opens on its eighth shop when this is set (by the
// features that open it so); the window clears it when it closes.
struct Module92Start {
    static inline bool SpecialOpen = false;
};

// Sent (no body) by the main screen's badge handling when a feature's badge
// changes; Module13's window redraws its nodes' badges.
struct Module13Shared {
    static constexpr framework::NotificationDef<> BadgesChanged{"Module13Note.BadgesChanged"};
};

// Module32's two requests other features send (no body): the entry request
// (Module42's activation of its entry) and the state request (the request
// hub's leave on Module32's map).
struct Module32Shared {
    static constexpr framework::NotificationDef<> RequestEntry{"MODULE32_REQUEST_ENTRY"};
    static constexpr framework::NotificationDef<> RequestState{"MODULE32_REQUEST_STATE"};
};

// The player view's two replies (the decoded record as body), which its
// window, Module13's reward list and Module22's window hear, and its close.
struct Module79Note {
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0327>> DetailArrived{
        names::kPlayerDetailArrivedNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0274>> ExtraArrived{
        names::kPlayerExtraArrivedNote};
    static constexpr framework::NotificationDef<> Closed{names::kPlayerViewClosedNote};
};

// The keys of the item request tables sent as notification bodies (a
// BodyTable): the item's id (a decimal text or a number), its position (or
// a count, by module) and the count asked for.
struct ItemTableKeys {
    static constexpr const char* Id = "ItemTable.Id";
    static constexpr const char* Number = "ItemTable.Number";
    static constexpr const char* Count = "ItemTable.Count";
};

// Sent (no body) after a resource-change record of the own character;
// the model viewer asks for its state again.
struct Module103Note {
    static constexpr framework::NotificationDef<> ResourceChanged{"Module103Note.ResourceChanged"};
};

// Registry names of the item jump windows that Module01's link opens.
inline constexpr const char* kItemJumpHostWindowName = "ItemJumpHostWindow";
inline constexpr const char* kItemJumpWindowName = "ItemJumpWindow";
inline constexpr const char* kModule02WindowName = "Module02Window";

}  // namespace features
