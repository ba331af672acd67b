// Module42's activities as the server reports them (Module42Entry), the
// store the replies fill (Module42Data) with its reply-code dispatcher and
// the static queries other features call before they open the window
// (CanEnter), the configuration table holder (Module42Config), the
// module's notifications, and what Module42 asks of features built apart
// from it (IModule42Links). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module33/Module33Names.h"
#include "features/module42/Module42Names.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace features {

struct Module42Entry {
    int32_t id = 0;
    int32_t state = 0;
    int32_t value3 = 0;
    int32_t value5 = 0;
    bool flag = false;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
    bool operator==(const Module42Entry&) const = default;
};

// The list body (the list reply, the window's own reloads) and the update
// body (one entry, or a state list).
struct Module42ListBody {
    std::vector<Module42Entry> list;
};
struct Module42EntriesBody {
    std::vector<Module42Entry> entries;
};
// Whether any listed activity has its marker set, for the main screen's
// entry of the window it names.
struct Module42MarkerBody {
    int32_t flag = 0;
    std::string name;
    bool operator==(const Module42MarkerBody&) const = default;
};

struct Module42Note {
    using NotificationDef0 = framework::NotificationDef<>;
    static constexpr NotificationDef0 RequestList{"Module42Note.RequestList"};
    static constexpr framework::NotificationDef<int32_t> RequestEntry{"Module42Note.RequestEntry"};
    static constexpr framework::NotificationDef<int32_t> Activate{"Module42Note.Activate"};
    static constexpr NotificationDef0 RequestShared{"Module42Note.RequestShared"};
    // Sent by the external link text window when it is built; the text
    // reply fills it.
    static constexpr NotificationDef0 RequestLinkText = SharedNote::Module42LinkText;
    static constexpr framework::NotificationDef<Module42ListBody> ListReceived{"Module42Note.ListReceived"};
    static constexpr framework::NotificationDef<Module42EntriesBody> EntryUpdated{"Module42Note.EntryUpdated"};
    static constexpr framework::NotificationDef<Module42EntriesBody> StatesUpdated{"Module42Note.StatesUpdated"};
    static constexpr framework::NotificationDef<int32_t> SelectEntry{"Module42Note.SelectEntry"};
    static constexpr NotificationDef0 SharedStateReceived{"Module42Note.SharedStateReceived"};
    static constexpr framework::NotificationDef<std::string> CodeReceived{"Module42Note.CodeReceived"};
    static constexpr NotificationDef0 LinkIdChanged{"Module42Note.LinkIdChanged"};
    static constexpr framework::NotificationDef<Module42MarkerBody> MarkerChanged{"Module42Note.MarkerChanged"};
    static constexpr NotificationDef0 CodeNotice{"Module42Note.CodeNotice"};
    static constexpr NotificationDef0 ActivityNotice{"Module42Note.ActivityNotice"};
    // The list reply's activities for the main screen's menu, under the
    // activity list key.
    static constexpr framework::NotificationDef<std::map<std::string, engine::Value>> ActivityStates{
        names::kActivityStatesNote};
    // The request notifications of the features Module42 starts.
    static constexpr NotificationDef0 Module24Request{names::kModule24StartNote};
    static constexpr NotificationDef0 Module32Request = Module32Shared::RequestEntry;
    static constexpr NotificationDef0 Module33Request{names::kModule33OpenNote};
    static constexpr NotificationDef0 Module44Request{"Module44Request"};
    static constexpr NotificationDef0 Module65Request{"Module65Request"};
    static constexpr NotificationDef0 Module68Request{Module68Notes::RequestEnter};
    static constexpr NotificationDef0 Feature44WindowARequest{"Feature44WindowARequest"};
};

// The features Module42 reaches that are built apart from it; each call
// without an installed service writes a log line and does nothing else.
class IModule42Links {
public:
    static constexpr const char* kServiceName = "features::IModule42Links";
    virtual ~IModule42Links() = default;
    // The id Module87's window opens with.
    virtual void SetModule87Id(int32_t id);
    // Module33's shared activity: its id (compared with an activity id, 0
    // when unknown) and its two flags, which the shared-state reply sets.
    virtual int32_t Module33ActivityId();
    virtual bool Module33FlagA();
    virtual bool Module33FlagB();
    virtual void SetModule33Flags(bool a, bool b);
    // The travel of activity 100000031 (map, target, x, y).
    virtual void TravelTo(int32_t mapId, int32_t targetId, float x, float y);
    // Module42's window is alive.
    virtual bool WindowAlive();

    static IModule42Links& Get();
};

// Module68's window (code 0 on its map) and panel (activity 100000007);
// Module68 installs them, as it may see Module42 and not the other way.
class IModule42Module68Views {
public:
    static constexpr const char* kServiceName = "features::IModule42Module68Views";
    virtual ~IModule42Module68Views() = default;
    virtual void ShowModule68Window() = 0;
    virtual void ShowModule68Panel() = 0;
};

// Module69's prompt before its match (code 1): asks to enter, or enters at
// once; Module69 installs it, as it may see Module42 and not the other way.
class IModule42Module69Prompt {
public:
    static constexpr const char* kServiceName = "features::IModule42Module69Prompt";
    virtual ~IModule42Module69Prompt() = default;
    virtual void AskEnter() = 0;
};

class Module42Config {
public:
    // The table (cached once it is an object; read again while it is not).
    static const framework::JsonValue* Get();
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
};

class Module42Data {
public:
    // Activities with their own behaviour.
    static constexpr int32_t kSpecialOpenId = 100000031;
    static constexpr int32_t kModule87StatesId = 100000022;
    static constexpr int32_t kCopiedValuesId = 100000042;
    static constexpr int32_t kUnlistedId = 100000038;
    static constexpr int32_t kModule30Id = 100000030;
    static constexpr int32_t kModule87SecondId = 100000032;
    static constexpr int32_t kNoMarkerIdA = 100000021;

    static inline bool SpecialOpen = false;
    static inline std::map<int32_t, Module42Entry> Entries;
    static inline bool WindowShown = false;

    // Runs the action of a reply code; codes outside the twelve do nothing.
    // False when nothing ran.
    static bool DispatchCode(const std::string& code);
    // The id's switch (when it has one) is on and the own level reaches the
    // id's requirement.
    static bool CanEnter(int32_t id);
    // Text 101105 + day; day 7 is day 0.
    static std::string DayName(int32_t day);
    static std::string KindText(const std::string* kind);
    static bool IsLevelInRange(const std::string* kind, int32_t min, int32_t max);
    static void OpenModule87Window(int32_t id);
    static int32_t OwnLevel();

    static void ResetForTests();
};

}  // namespace features
