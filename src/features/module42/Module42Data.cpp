/*
 * Carries out the action behind a server reply code, answers the level, switch and text queries
 * about activities, and supplies the default bodies of the links to other features. A reply code
 * goes through DispatchCode, which sends a notification, opens a window or calls an installed
 * service. CanEnter combines a game switch with the level requirement read through Module42Config.
 * The state is static and shared by all callers, so tests clear it with ResetForTests.
 */
#include "features/module42/Module42Data.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/module08/Module08Data.h"
#include "features/module42/Module42Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;

// Called from the default bodies of the two setters, so a value that reaches no real module leaves
// a trace in the log.
void Log(const std::string& what) { engine::Debug::Log("Module42: " + what + " (not installed)"); }

void DataOpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

void Notice(const std::string& text) { ShowNotice(text); }

}  // namespace

// ---------------------------------------------------------------- links

void IModule42Links::SetModule87Id(int32_t id) { Log("Module87's id " + std::to_string(id)); }
int32_t IModule42Links::Module33ActivityId() { return 0; }
bool IModule42Links::Module33FlagA() { return false; }
bool IModule42Links::Module33FlagB() { return false; }
void IModule42Links::SetModule33Flags(bool a, bool b) {
    Log(std::string("Module33's flags ") + (a ? "1" : "0") + (b ? "1" : "0"));
}
// Does the real travel, unlike the logging defaults above. Module42Links does not override it, so
// this body runs with or without an installed service. The request is stored in pendingRequest
// before GoTo starts; keep that order.
void IModule42Links::TravelTo(int32_t mapId, int32_t targetId, float x, float y) {
    framework::IndexPair request;
    request.First = mapId;
    request.Second = targetId;
    request.X = x;
    request.Y = y;
    request.Last = ui::AutoTravel::kTravelMoveKind;
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
}
bool IModule42Links::WindowAlive() { return false; }

IModule42Links& IModule42Links::Get() {
    static IModule42Links fallback;
    // Looked up on each call, so a service installed after the first use still takes over from the
    // fallback. Callers therefore get a usable object and need no null check.
    IModule42Links* installed = engine::Service<IModule42Links>::Find();
    return installed ? *installed : fallback;
}

// ---------------------------------------------------------------- config

const framework::JsonValue* Module42Config::Get() {
    // Until the table arrives as an object, table_ stays empty and each call asks again; callers
    // get null meanwhile. Once cached, table_ shares ownership and so keeps the returned raw
    // pointer valid until ResetForTests.
    if (!table_) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule42ConfigTable);
        if (table && table->IsObject()) table_ = table;
    }
    return table_.get();
}

void Module42Config::ResetForTests() { table_.reset(); }

// ---------------------------------------------------------------- data

int32_t Module42Data::OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the level is 0, which fails any positive requirement in CanEnter.
    return own ? own->Level : 0;
}

bool Module42Data::DispatchCode(const std::string& code) {
    // Built once, on the first call, and matched on the exact text: "1001" gives action 0 and
    // "1012" gives action 11.
    static const std::unordered_map<std::string, int32_t> codes = {
        {n::kModule42Code0, 0}, {n::kModule42Code1, 1}, {n::kModule42Code2, 2},   {n::kModule42Code3, 3},
        {n::kModule42Code4, 4}, {n::kModule42Code5, 5}, {n::kModule42Code6, 6},   {n::kModule42Code7, 7},
        {n::kModule42Code8, 8}, {n::kModule42Code9, 9}, {n::kModule42Code10, 10}, {n::kModule42Code11, 11},
    };
    auto it = codes.find(code);
    if (it == codes.end()) return false;
    auto& facade = framework::AppFacade::Instance();
    switch (it->second) {
        case 0: {
            const auto& own = framework::DataManager::Instance().LocalPlayer;
            // With no local player the else branch runs, as on any map other than 30101.
            if (own && own->MapId == n::kModule42Module68Map) {
                if (auto* module68 = engine::Service<IModule42Module68Views>::Get()) module68->ShowModule68Window();
            } else {
                framework::Send(facade, Module42Note::Module68Request);
                DataOpenWindow(n::kModule42Module65Window, 2);
            }
            break;
        }
        case 1:
            if (auto* module69 = engine::Service<IModule42Module69Prompt>::Get()) module69->AskEnter();
            break;
        case 2:
            framework::Send(facade, Module42Note::Feature44WindowARequest);
            break;
        case 3:
            framework::Send(facade, Module42Note::Module65Request);
            break;
        case 4:
            framework::Send(facade, Module42Note::Module44Request);
            break;
        case 5:
            framework::Send(facade, Module08Note::Join);
            break;
        case 6:
            OpenModule87Window(kModule87StatesId);
            break;
        case 7:
            OpenModule87Window(kModule87SecondId);
            break;
        case 8:
            // A player already on the target map gets a notice instead of a travel request.
            if (scene::SceneState::IsMap10400()) {
                Notice(framework::TextTable::GetText(n::kModule42TextOnMap));
            } else {
                ui::TravelTarget target;
                target.x = n::kModule42TravelX;
                target.y = n::kModule42TravelY;
                target.mapId = n::kModule42TravelMap;
                framework::Send(facade, ui::kModule83TravelRequest, target);
            }
            break;
        case 9:
        case 10:
            // Code "1010" is action 9 and stores 4; "1011" is action 10 and stores 1. The value is
            // written before the open request, so the window's handlers find it in place.
            Module02Start::Value = it->second == 9 ? 4 : 1;
            DataOpenWindow(n::kModule42Module02Window, 0);
            break;
        case 11:
            framework::Send(facade, Module42Note::CodeNotice);
            break;
    }
    // True means the code is known. Actions 0 and 1 return it even when the service they need is
    // not installed.
    return true;
}

// The switch is checked first and shows a notice when it is off; a level that is too low returns
// false silently. Ids outside the four cases have no switch and depend on level alone.
bool Module42Data::CanEnter(int32_t id) {
    int field = 0;
    switch (id) {
        case 100000044:
            field = 25;
            break;
        case 100000047:
            field = 27;
            break;
        case 100000048:
            field = 31;
            break;
        case 100000049:
            field = 32;
            break;
        default:
            break;
    }
    if (field != 0) {
        const bool* on = ui::GameGlobals::SwitchOfField(field);
        // A switch that cannot be found counts as off.
        if (!on || !*on) {
            Notice(n::kModule42SwitchOffNotice);
            return false;
        }
    }
    // For id 100000044 the path is "100000044.need_level". A level equal to the requirement is
    // enough.
    const int32_t requirement =
        ui::ConfigPath::GetInt(Module42Config::Get(), std::to_string(id) + n::kModule42KeyRequirement);
    return OwnLevel() >= requirement;
}

// Day 9 gives 9 % 7 = 2 and so text 101107. The day must not be negative, since % keeps the sign
// and would select an id below 101105.
std::string Module42Data::DayName(int32_t day) { return framework::TextTable::GetTextById(101105 + day % 7); }

std::string Module42Data::KindText(const std::string* kind) {
    if (!kind) return "";
    if (*kind == n::kModule42BandLevel) return framework::TextTable::GetText(n::kModule42TextKindLevel);
    if (*kind == n::kModule42BandOther) return framework::TextTable::GetText(n::kModule42TextKindRank);
    return "";
}

// Both bounds are inclusive: level 30 matches 30 to 40. A null kind or one other than the level
// band never matches.
bool Module42Data::IsLevelInRange(const std::string* kind, int32_t min, int32_t max) {
    if (!kind || *kind != n::kModule42BandLevel) return false;
    const int32_t level = OwnLevel();
    return min <= level && level <= max;
}

void Module42Data::OpenModule87Window(int32_t id) {
    // The id is handed over before the window is requested, so the window opens on the right
    // entry.
    IModule42Links::Get().SetModule87Id(id);
    DataOpenWindow(n::kModule42Module87Window, 0);
}

// Covers this module's own state only. Values passed to others, such as Module02Start::Value or
// the pending travel request, stay as they were.
void Module42Data::ResetForTests() {
    SpecialOpen = false;
    Entries.clear();
    WindowShown = false;
    Module42Config::ResetForTests();
}

}  // namespace features
