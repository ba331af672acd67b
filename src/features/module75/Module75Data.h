// What Module75 shares with its own views and with other features: the own
// character's lists of other players (Module75State, kept on the own
// character's record), the server's status value, the module's
// notifications, and Module75Helper, the one place that holds the list
// kinds, the page indexes of Module75Window, the ids of a remove or move
// request that waits for its answer, the page shown last, the record chosen
// on the search page, the shared selection marker, and the operations that
// add records to and take them out of the own lists (each change announced
// by its notification). Main thread only.
//
//   Module75Helper::PostListNotification(playerId, Module75Helper::kind1);  // ask to add to list 1
//   if (Module75Helper::IsInList1(playerId)) ...
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "features/module75/Module75Names.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace net {
class Msg0881;
}
namespace uikit {
class UIAtlasSprite;
}

namespace features {

// One record is one object: a record moved between lists, or chosen on the
// search page, is the same object in each place.
using Module75Record = std::shared_ptr<framework::Module75Data>;
using Module75List = std::vector<Module75Record>;
// The add-to-list body: the ids under kModule75IdsKey (std::vector<int64_t>)
// and the kind under kModule75KindKey (int32_t).
using Module75BodyTable = std::map<std::string, engine::Value>;

// The own character's lists, one per list kind, plus a fifth that only the
// spare take reads.
struct Module75State {
    Module75List list1;
    Module75List list3;
    Module75List list6;
    Module75List listSpare;
    Module75List list5;
};
Module75State& Module75StateOf(framework::PlayerData& player);
// The own character's lists; none while there is no own character.
Module75State* OwnModule75State();

// The server's status value (the first field of its status message); the
// list cells read it.
class Module75Status {
public:
    static Module75Status& Instance();
    int32_t value = 0;
};

struct Module75Note {
    // --- handled by Module75's command
    static constexpr framework::NotificationDef<> QueryList1{names::kModule75QueryList1Note};
    static constexpr framework::NotificationDef<> QueryList6{names::kModule75QueryList6Note};
    static constexpr framework::NotificationDef<> QueryList3{names::kModule75QueryList3Note};
    static constexpr framework::NotificationDef<> QueryList5{names::kModule75QueryList5Note};
    static constexpr framework::NotificationDef<> QueryStatus{names::kModule75QueryStatusNote};
    static constexpr framework::NotificationDef<std::vector<int64_t>> RemoveFromList1{
        names::kModule75RemoveFromList1Note};
    static constexpr framework::NotificationDef<Module75BodyTable> AddToList{names::kModule75AddToListNote};
    static constexpr framework::NotificationDef<std::string> SearchByName{names::kModule75SearchByNameNote};
    static constexpr framework::NotificationDef<std::vector<int64_t>> RemoveFromList3{
        names::kModule75RemoveFromList3Note};
    // The command reads these bodies as decimal text: any boxed number or a
    // text of digits serves.
    static constexpr framework::NotificationDef<int64_t> QueryTargetCost{names::kModule75QueryTargetCostNote};
    static constexpr framework::NotificationDef<int64_t> Send0880{names::kModule75Send0880Note};
    static constexpr framework::NotificationDef<int32_t> Send0880Zero{names::kModule75Send0880ZeroNote};
    static constexpr framework::NotificationDef<int32_t> Send0882{names::kModule75Send0882Note};
    // --- sent when the lists change
    static constexpr framework::NotificationDef<> List1Changed{names::kModule75List1ChangedNote};
    static constexpr framework::NotificationDef<> List3Changed{names::kModule75List3ChangedNote};
    static constexpr framework::NotificationDef<> List5Changed{names::kModule75List5ChangedNote};
    static constexpr framework::NotificationDef<> List6Changed{names::kModule75List6ChangedNote};
    static constexpr framework::NotificationDef<> List1Shrunk{names::kModule75List1ShrunkNote};
    static constexpr framework::NotificationDef<> List3Shrunk{names::kModule75List3ShrunkNote};
    static constexpr framework::NotificationDef<> ListSpareShrunk{names::kModule75ListSpareShrunkNote};
    // --- sent by the proxy and the list cells
    static constexpr framework::NotificationDef<> SearchRefresh{names::kModule75SearchRefreshNote};
    static constexpr framework::NotificationDef<Module75Record> RecordDetail{names::kModule75RecordDetailNote};
    static constexpr framework::NotificationDef<Module75Record> RecordTapped{names::kModule75RecordTappedNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0881>> StatusChanged{
        names::kModule75StatusChangedNote};
    // Other modules' mediators listen to these two as well.
    static constexpr framework::NotificationDef<Module75Record> PlayerRecordArrived{names::kPlayerRecordArrivedNote};
    static constexpr framework::NotificationDef<Module75List> PlayerListArrived{names::kPlayerListArrivedNote};
};

// Module75's player list, opened by another feature (the opener's key) to
// pick one player of list 1; the pick is announced as Module75RecordPicked
// (Module81's compose window takes it as the recipient's name, the chat as
// the partner of a private conversation). Absent: the openers only log.
class IModule75Picker {
public:
    static constexpr const char* kServiceName = "features::IModule75Picker";
    virtual ~IModule75Picker() = default;
    virtual void Open(const std::string& opener) = 0;
    // The key of the feature that opened the list shown, empty when none.
    virtual std::string OpenedBy() const = 0;
    virtual void Close() = 0;
};

class Module75Helper {
public:
    // The ids of the last remove or move request out of list 1, list 3 and
    // the spare list, until its answer arrives.
    static inline std::vector<int64_t> pendingList1;
    static inline std::vector<int64_t> pendingList3;
    static inline std::vector<int64_t> pendingListSpare;
    static inline int32_t lastRemoveKind = 0;
    // The list kinds; every comparison goes through these.
    static inline int32_t kind1 = 1;
    static inline int32_t kind3 = 3;
    static inline int32_t kind6 = 6;
    static inline int32_t kind5 = 5;
    // The kind a record chosen on the search page is given.
    static inline int32_t searchKind = 4;
    // The pages of Module75Window by their tab index.
    static inline int32_t page0Index = 0;
    static inline int32_t page1Index = 1;
    static inline int32_t page2Index = 2;
    static inline int32_t page3Index = 3;
    static inline int32_t page4Index = 4;
    static inline int32_t page5Index = 5;
    // The page shown last (-1 once the window has closed).
    static inline int32_t currentPage = 0;
    static inline Module75Record searchSelection;
    // Set when ids moved into list 1: the next record detail joins list 1.
    static inline bool addDetailsToList1 = false;
    static inline engine::Handle<uikit::UIAtlasSprite> marker;
    // The window depth a page's build took last; the record popup takes it.
    static inline int32_t pageDepth = 0;
    // The entity the player last picked as a travel target from the target
    // list; Module75 never reads it.
    static inline int64_t targetEntityId = 0;
    // A trip target that the scene shares through here; Module75 never reads it.
    static inline engine::Value routeTarget;

    static bool IsInList1(int64_t id);
    static bool IsInList3(int64_t id);
    // The first record of the id, taken out of its list; null without one.
    static Module75Record TakeFromList1(int64_t id);
    static Module75Record TakeFromList3(int64_t id);
    static Module75Record TakeFromListSpare(int64_t id);
    // Takes every pending id's record out of its list, in order (an id not
    // listed leaves a null entry), clears the pending ids and announces the
    // shrink. Without pending ids: an empty result, nothing sent.
    static Module75List RemovePendingFromList1();
    static Module75List RemovePendingFromList3();
    static Module75List RemovePendingFromListSpare();
    // Appends each record to the list of the kind (1, 3 or 5; any other kind
    // takes nothing), one changed notification per record; null entries are
    // skipped.
    static void AddToKindList(const Module75List& records, int32_t kind);
    // Appends the record to list 1 unless its id is there; clears
    // addDetailsToList1 in any case.
    static void AddToList1(const Module75Record& record);
    // Puts the one shared marker (made on first use, or again once its
    // object is gone) under the parent with the placement given.
    static void CreateWidget(engine::GameObject* parent, bool active, int32_t z, int32_t width, int32_t x,
                             int32_t height, int32_t y, int32_t depth);
    // Asks Module75 to add one player to the list of the kind.
    static void PostListNotification(int64_t id, int32_t kind);

    // Everything back to its first value (tests).
    static void ResetForTests();
};

}  // namespace features
