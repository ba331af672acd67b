// The map entry: thirty ticks after a map change the main scene calls
// SceneState::OnMapEntered. It clears the per-map flags, makes a fresh
// map-info record, runs the first row of the chain below whose test holds
// (notifications, windows, Module82's interface, the map's flag, overlays)
// and then the closing step common to every map.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "scene/SceneNames.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/services/InfoPopup.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"

namespace scene {

namespace {

// Turns a map id into an ordered run of notifications and hook calls. OnMapEntered runs Prologue
// while the previous map's record is still in place, stores a new record, and hands an Entry to
// Chain, which falls through to NumericRows, LateRows and at last DefaultRow; ClosingStep comes
// after. The rows share that record and SceneState's static flags, and some state, such as
// Map30301Flag, outlives one entry and steers a later one. Hook looks its service up on every call
// and its result may be null, so callers test the pointer first.
template <class I>
I* Hook() {
    return engine::Service<I>::Find();
}

// Mode 2 closes a window that is open and never makes one; mode 1 opens it.
void Window(const char* name, int32_t param, int32_t mode) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.openArgument = param;
    request.mode = mode;
    framework::Send(framework::kWindowOpen, request);
}
void CloseWindow(const char* name, int32_t param) { Window(name, param, 2); }

void Mode(bool on) { framework::Send(kMapModeNote, on); }
void Layout() { framework::Send(kMapLayoutNote); }
void Panel(bool on) { framework::Send(kMapPanelNote, on); }
void Panel2(bool on) { framework::Send(kMapPanel2Note, on); }
void Kind(int32_t kind) { framework::Send(kMapKindNote, kind); }
void TargetLost() { framework::Send(kTargetLostNote); }

void SetHidden(bool hidden) {
    if (auto* m = Hook<IModule82Hooks>()) m->SetHidden(hidden);
}
void ApplyLayout(bool on) {
    if (auto* m = Hook<IModule82Hooks>()) m->ApplyMapLayout(on);
}
void CollapseRefs() {
    if (auto* m = Hook<IModule82Hooks>()) m->CollapseRefsPanel();
}
void OpenModule67Overlay() {
    if (auto* o = Hook<IMapEntryOverlays>()) o->OpenModule67Overlay();
}

// One entry's working state. info refers to the same TextItem that ptr shares, so a row edits the
// record through info and sends it through ptr. The reference stays valid because ptr holds the
// item.
struct Entry {
    int32_t map;
    TextItem& info;
    MapInfoPtr ptr;

    // Changes the record without sending anything. A row has to call this before its info
    // notifications, since the record is shared and not copied per send.
    void Set(int32_t value, int32_t kind) {
        info.value = value;
        info.kind = kind;
    }
    void InfoA() const { framework::Send(kMapInfoANote, ptr); }
    void InfoB() const { framework::Send(kMapInfoBNote, ptr); }
    void InfoC() const { framework::Send(kMapInfoCNote, ptr); }
    // Value 1, then info B and info A (the shape of most band rows).
    void BandRow(bool layout) {
        if (layout) Layout();
        Mode(false);
        // Leaves kind alone, so a band row goes out with value 1 and the kind of 1 that
        // OnMapEntered gave the record.
        info.value = 1;
        InfoB();
        InfoA();
    }
};

bool Prologue(int32_t mapId) {
    // Map30301Flag is not among the flags cleared here: Chain tests it to notice that map 30301
    // came before, and clears it in that row.
    SceneState::SeventyBandFlag = SceneState::Map30201Flag = SceneState::Map30101Flag = false;
    SceneState::Map40001Flag = SceneState::Map50001Flag = SceneState::Map40005Flag = false;
    SceneState::Map40006Flag = SceneState::Band20500Flag = false;
    framework::Send(kMapEntryNote, true);
    if (auto* o = Hook<IMapEntryOverlays>()) {
        // Opening makes the overlay when it is absent, and closing then leaves it shut. This has
        // to come before Chain, where the rows for 50201 and 30401 open it again.
        o->OpenModule67Overlay();
        o->CloseModule67Overlay();
    }
    if (mapId == 60100)
        if (auto* g = Hook<IMapEntryGuide>()) g->StartGuideController();
    // Still the record of the map being left, because OnMapEntered replaces it only after
    // Prologue. Leaving 40001 sends the leave note and closes the scene overlay, leaving band 203
    // or 20700 to 20899 sends the note alone, and without a record nothing is sent.
    if (const MapInfoPtr& previous = SceneState::Instance().MapInfo) {
        if (previous->id == 40001) {
            framework::Send(kMapLeaveNote);
            if (auto* s = Hook<IMapEntryScene>()) s->CloseSceneOverlay();
        } else if (SceneState::IsMapBand203(previous->id) || SceneState::IsMap20700to20899(previous->id)) {
            framework::Send(kMapLeaveNote);
        }
    }
    // The id survives only while the current map is in band 203. The rows for 50001 and 30301 set
    // it later in the same entry, so this reset must stay ahead of Chain.
    if (!SceneState::IsMapBand203()) SceneState::SpecialMapId = 0;
    if (ui::MapKind::IsSmallId(0)) {
        auto* o = Hook<IMapEntryOverlays>();
        if (SceneState::SmallMapOverlayWanted) {
            if (o) o->CreateSmallMapOverlay();
        } else if (o) {
            o->CloseOpenPanel();
        }
        // The wish is used up even when no overlay service is installed. An entry that fails the
        // small-id test does not get here and leaves it set.
        SceneState::SmallMapOverlayWanted = false;
    }
    // Module68's arena switch runs on every entry: the arena map with a
    // match gives the main screen to the arena display, any other map gives
    // it back (so leaving the arena restores it).
    if (auto* module68 = Hook<IModule68MapUpdate>()) module68->Module68UpdateForMap();
    // The starting kind for every map. Rows that need another send a second one afterwards: 0 for
    // 50101 and 30502, and 0 or 4 through AnnounceArenaMap for 40005.
    Kind(1);
    return true;
}

// Rows 23 to 27 test ids by size first: above 50200 only 50201, above
// 40002 only 40003 and 40005, the others 30401 and 40001.
bool NumericRows(Entry& e) {
    // False means that no row here matched and the record is untouched, so Chain goes on to
    // LateRows. For example, 40006 is above 40002 but is neither 40003 nor 40005, so it returns
    // false and finds its row there.
    const int32_t m = e.map;
    if (m > 50200) {
        if (m != 50201) return false;
        Mode(false);
        e.info.kind = 3;
        e.InfoB();
        e.InfoA();
        Panel(true);
        OpenModule67Overlay();
        return true;
    }
    if (m > 40002) {
        if (m == 40003) {
            Mode(false);
            Panel2(false);
            // The two sends carry different states of one record: info C goes out with value 2 and
            // kind still 1, info A with value 2 and kind 3. Moving the kind assignment up would
            // change what is sent first.
            e.info.value = 2;
            e.InfoC();
            e.info.kind = 3;
            e.InfoA();
            SetHidden(true);
            return true;
        }
        if (m == 40005) {
            SceneState::Map40005Flag = true;
            Panel(false);
            // Takes back the true that Prologue sent under the same name earlier in this entry.
            framework::Send(kMapEntryNote, false);
            SceneState::AnnounceArenaMap(ui::EntityRegistry::actionBlock);
            Panel2(false);
            return true;
        }
        return false;
    }
    if (m == 30401) {
        Mode(false);
        e.Set(2, 3);
        e.InfoB();
        e.InfoA();
        Panel(true);
        OpenModule67Overlay();
        return true;
    }
    if (m == 40001) {
        TargetLost();
        Mode(false);
        Panel2(false);
        e.info.value = 2;
        e.InfoB();
        e.info.kind = 3;
        e.InfoA();
        SceneState::Map40001Flag = true;
        return true;
    }
    return false;
}

void DefaultRow(Entry& e) {
    framework::Send(kMapDefaultNote, false);
    // Set before AnnounceNormalMap, which sends this same record by way of SceneState's MapInfo.
    e.info.kind = 0;
    // The tests below go by the scene's current map, not by the id the entry was called with.
    const int32_t own = SceneState::CurrentMapId();
    const bool map40103or40113 = own == 40103 || own == 40113;
    if (!map40103or40113) SceneState::AnnounceNormalMap();
    Panel(true);
    if (auto* s = Hook<IMapEntryScene>()) s->SetGateVisibleFlag();
    ApplyLayout(true);
    // Shown first, then hidden again for 40103, 40113 and 40104, so the later call decides.
    SetHidden(false);
    if (map40103or40113 || own == 40104) SetHidden(true);
}

// The chain after the numeric rows (28 onwards).
void LateRows(Entry& e) {
    const int32_t m = e.map;
    // The service may be missing; the list test then counts as false and the id tests below still
    // run.
    auto* features = Hook<IMapEntryFeatures>();
    if (features && features->Module01ListContains(m)) {
        CloseWindow(names::kEntryWindowD, 0);
        e.BandRow(true);
    } else if (m == 40006) {
        SceneState::Map40006Flag = true;
        Mode(false);
        e.Set(1, 3);
        e.InfoB();
        e.InfoA();
        Panel(false);
        SetHidden(false);
    } else if (SceneState::IsMap28100to28740(m)) {
        CloseWindow(names::kEntryWindowE, 0);
        Layout();
        Mode(false);
        Panel(true);
        e.Set(1, 2);
        e.InfoB();
        e.InfoA();
    } else if (m == 40007) {
        Mode(false);
        Panel(true);
        e.Set(5, 2);
        e.InfoB();
        e.InfoA();
        ApplyLayout(false);
    } else if (m == 40008) {
        Mode(false);
        Panel(true);
        e.Set(6, 3);
        e.InfoB();
        e.InfoA();
        CloseWindow(names::kEntryWindowF, 0);
    } else if (m == 40103 || m == 40113) {
        Panel(true);
    } else if (m == 40101 || m == 40104) {
        CloseWindow(names::kEntryWindowG, -1);
        // Both maps start from value 1 and kind 3. 40104 keeps them and turns the mode back on,
        // while 40101 goes out with value 3 and the panel off. The sends wait until after the
        // branch so that they carry the final value.
        e.Set(1, 3);
        Mode(false);
        if (m == 40104) {
            Mode(true);
            CollapseRefs();
        } else {
            e.info.value = 3;
            Panel(false);
        }
        e.InfoA();
        e.InfoB();
    } else if (SceneState::IsMap23000to23041(m) || SceneState::IsMap24000to24041(m)) {
        Layout();
        Mode(false);
        Panel(true);
        e.Set(1, 3);
        e.InfoB();
        e.InfoA();
    } else {
        DefaultRow(e);
    }
}

// The first row that holds wins, so order is part of the meaning. Rows that test a flag instead of
// the id take whatever map reaches them, and a map matched above them leaves that flag set for a
// later entry.
void Chain(Entry& e) {
    const int32_t m = e.map;
    auto* features = Hook<IMapEntryFeatures>();
    if (m == 40004) {
        CloseWindow(names::kEntryWindowA, -1);
        e.Set(1, 3);
        Mode(false);
        e.InfoA();
        e.InfoB();
    } else if (SceneState::IsMapBand201(m) || SceneState::IsMap22000to22099(m)) {
        e.BandRow(true);
        Panel(false);
        ApplyLayout(false);
    } else if (m == 30101 || m == 30102) {
        SceneState::Map30101Flag = true;
        Panel(false);
        // Only 30101 sends info A, with kind 7. 30102 keeps kind 1 and sends info B alone; both
        // send info B with value 0.
        if (m == 30101) {
            e.info.kind = 7;
            e.InfoA();
        }
        e.info.value = 0;
        e.InfoB();
        Panel2(false);
        CollapseRefs();
        SetHidden(true);
    } else if (m == 50001) {
        SceneState::SpecialMapId = 50001;
        SceneState::Map50001Flag = true;
        Window(names::kEntryWindowB, 0, 2);
        Mode(false);
        framework::Send(kMapAuxNote);
        if (auto* s = Hook<IMapEntryScene>()) {
            const auto& own = framework::DataManager::Instance().LocalPlayer;
            // An own x below 1000 turns the character to -5, anything else to 170: 999 gives -5,
            // 1000 gives 170. With no local player record the angle is 170 too.
            s->TurnLocalPlayer(own && float(own->MapX) < 1000.0f ? -5 : 170);
        }
        TargetLost();
        Panel(false);
    } else if (m == 30001) {
        e.Set(4, 7);
        e.InfoB();
        e.InfoA();
        CloseWindow(names::kEntryWindowC, -1);
        CollapseRefs();
    } else if (features && features->Module46ReturnFlag()) {
        SceneState::SpecialMapId = 0;
        features->ClearModule46ReturnFlag();
        if (features->Module46SecondFlag()) {
            features->ClearModule46SecondFlag();
        } else {
            auto* guide = Hook<IMapEntryGuide>();
            if (guide == nullptr || !guide->GuideHostViewExists()) Window(names::kEntryWindowB, 0, 1);
        }
        e.Set(0, 0);
        SceneState::AnnounceNormalMap();
    } else if (SceneState::IsMapBand202(m) || SceneState::IsMapBand203(m)) {
        e.BandRow(true);
        Panel(SceneState::IsMapBand203(m));
        ApplyLayout(false);
    } else if (m == 21201) {
        e.BandRow(true);
        if (auto* o = Hook<IMapEntryOverlays>()) o->CreateMap21201Overlay();
    } else if (SceneState::IsMap20900to21999(m)) {
        e.BandRow(true);
    } else if (m == 50101) {
        Kind(0);
        Mode(false);
        e.Set(1, 3);
        e.InfoB();
        e.InfoA();
        Panel(true);
    } else if (SceneState::IsMap20700to20899(m)) {
        if (SceneState::Instance().PeriodicPlayAtGate) ui::PeriodicActionService::Instance().Start();
        SceneState::Instance().SetGateVisible(false);
        Layout();
        Mode(false);
        e.Set(1, 2);
        e.InfoB();
        e.InfoA();
        Panel(false);
        ApplyLayout(false);
    } else if (m == 30502) {
        Mode(false);
        e.Set(4, 3);
        e.InfoB();
        e.InfoA();
        Panel(false);
        Kind(0);
    } else if (m == 40009) {
        Mode(false);
        e.Set(4, 3);
        e.InfoB();
        e.InfoA();
        Panel(true);
    } else if (m == 30501) {
        if (auto* g = Hook<IMapEntryGuide>()) g->BeforeOpen();
        Mode(false);
        e.Set(4, 3);
        e.InfoB();
        e.InfoA();
    } else if (SceneState::IsMapBand600(m)) {
        Mode(false);
        e.info.kind = 3;
        Panel(false);
        e.InfoA();
    } else if (SceneState::IsMap20500to20699(m)) {
        e.BandRow(true);
        Panel(false);
        SceneState::Band20500Flag = true;
        ApplyLayout(false);
    } else if (SceneState::IsMapBand701() || SceneState::IsMapBand702() || m == 70301) {
        SceneState::SeventyBandFlag = true;
        Mode(false);
        e.Set(m == 70301 ? 5 : 1, 1);
        e.InfoB();
        e.InfoA();
        if (m != 70301) {
            ApplyLayout(false);
            Panel(false);
        }
    } else if (SceneState::IsMapBand204(m)) {
        e.BandRow(true);
        ApplyLayout(false);
    } else if (m == 30301) {
        SceneState::SpecialMapId = 30301;
        SceneState::Map30301Flag = true;
        Mode(false);
        e.Set(2, 3);
        e.InfoB();
        e.InfoA();
        SetHidden(true);
    } else if (m == 30201) {
        SceneState::Map30201Flag = true;
        if (auto* handler = engine::Service<IMap30201Handler>::Find()) handler->SetUp();
        Mode(false);
        e.Set(2, 3);
        e.InfoB();
        e.InfoA();
        SetHidden(true);
    } else if (SceneState::Map30301Flag) {
        SceneState::SpecialMapId = 0;
        SceneState::Map30301Flag = false;
        if (auto* o = Hook<IMapEntryOverlays>(); o && o->MapOverlayOpen()) o->CloseMapOverlay();
        e.Set(0, 0);
        SceneState::AnnounceNormalMap();
    } else if (!NumericRows(e)) {
        LateRows(e);
    }
}

// Runs after Chain because it reads SpecialMapId, which the rows may set or clear. The existence
// tests keep a repeated entry from making a second overlay.
void ClosingStep() {
    const bool band200 = SceneState::IsMapBand200();
    if (band200 || SceneState::IsMap30102()) {
        if (auto* hub = Hook<IRequestHubHooks>()) {
            if (SceneState::SpecialMapId != 0 && !hub->HubOverlayExists()) hub->CreateHubOverlay();
            if (band200 && !hub->HubCornerOverlayExists()) hub->CreateHubCornerOverlay();
        }
    }
    if (!SceneState::PendingViewName.empty()) {
        auto* hub = Hook<IRequestHubHooks>();
        // A non-empty name that equals neither constant shows nothing.
        if (SceneState::PendingViewName == names::kPendingAnimatedModelView) {
            if (hub) hub->ShowAnimatedModelView();
        } else if (SceneState::PendingViewName == names::kPendingSceneInstanceView) {
            if (hub) hub->ShowSceneInstanceView();
        }
    }
    if (SceneState::MapBannerWanted) SceneState::ShowMapBanner();
}

}  // namespace

void SceneState::OnMapEntered(int32_t mapId) {
    engine::Debug::Log("map entry: " + std::to_string(mapId));
    Prologue(mapId);
    auto info = std::make_shared<TextItem>();
    info->id = mapId;
    info->kind = 1;
    // Stored before Chain runs, since AnnounceNormalMap and AnnounceArenaMap fetch the record from
    // here and must find the one the row has just edited.
    Instance().MapInfo = info;
    Entry e{mapId, *info, info};
    Chain(e);
    ClosingStep();
}

void SceneState::AnnounceNormalMap() {
    const MapInfoPtr info = Instance().MapInfo;
    framework::Send(kMapInfoANote, info);
    framework::Send(kMapInfoBNote, info);
    Mode(true);
    framework::Send(kMapNormal1Note, true);
    framework::Send(kMapNormal2Note);
}

// With the flag on, the record gets value 1 and kind 4 and the kind note is 0. With it off, the
// record gets kind 5, keeps its value, and the kind note is 4. Without a record the notes are
// still sent, carrying null.
void SceneState::AnnounceArenaMap(bool flag) {
    const MapInfoPtr info = Instance().MapInfo;
    Mode(false);
    if (info) {
        if (flag) {
            info->value = 1;
            info->kind = 4;
        } else {
            info->kind = 5;
        }
    }
    framework::Send(kMapInfoBNote, info);
    framework::Send(kMapInfoANote, info);
    framework::Send(kMapArenaNote, flag);
    Kind(flag ? 0 : 4);
}

// The map's banner is the information popup of the map's id, for a map
// that has an entry in the popup's table.
void SceneState::ShowMapBanner() {
    const int32_t mapId = CurrentMapId();
    if (InfoPopup::GetEntry(mapId)) InfoPopup::Open(mapId);
}

}  // namespace scene
