/*
 * Builds the two count panels of the contest maps and keeps them current. Show keeps a pushed
 * record and fills the labels, and Start shows a record that came before the labels existed, so
 * the two may run in either order. Tick, repeated once a second, counts the stored seconds down,
 * shows the icon button on one map and destroys the panel once the character is off its band of
 * maps. The first panel also depends on Module22Data::Flag2, which decides at build time whether
 * its Tick is started.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/PageDots.h"
#include "features/windows/TextPopup.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1137.h"
#include "net/messages/Msg1138.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

const Color kYellow{1, 0.922f, 0.016f, 1};
// Rows are keyed by the map id as decimal text, so map 70101 is looked up as "70101". A table that
// is not there, an unknown map or a name that is not a string gives an empty title, not an error.
std::string MapName(int32_t mapId) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule22MapTable);
    if (!table) return "";
    const framework::JsonValue* row = table->Find(std::to_string(mapId));
    if (!row) return "";
    const framework::JsonValue* name = row->Find(n::kModule22MapNamePath);
    return name && name->IsString() ? name->AsString() : "";
}

// The chat's mode; 0 when a count panel's map band is left.
void SetChatMode(int32_t mode) {
    framework::AppFacade::Instance().SendNotification(names::kChatSetModeNote, engine::Value(mode));
}

// The main screen's anchors: the count panels' icon buttons go under the
// top-right one, the sides strip under the top centre.
GameObject* IconRoot() { return ui::HudScreenAnchors::TopRightAnchor.get(); }
// ---------------------------------------------------------------- count panels

engine::Handle<ui::IconCell> IconButton(engine::Component* panel, const char* name, const char* sprite,
                                        const char* text, uikit::UIObjectEventHandler::Callback onClick) {
    // Without the main screen's anchor the button stands beside the panel.
    GameObject* root = IconRoot();
    // With the anchor the button goes to -228, -50. In the fallback the panel's own local position
    // is added, so a panel at 300, 200 puts it at 72, 150.
    Vector3 at(0, 0, 0);
    if (!root) {
        root = panel->transform()->parent() ? panel->transform()->parent()->gameObject() : panel->gameObject();
        at = panel->transform()->localPosition();
    }
    engine::Handle<ui::IconCell> icon = ui::GameGlobals::CreateScaledButton(
        root, name, sprite, n::kModule22SharedIconFrame, "", 75, 75, int32_t(at.x) - 228, int32_t(at.y) - 50, true);
    // The handle may come back empty, which is why Tick and OnDestroy test iconButton before using
    // it.
    if (!icon) return {};
    icon->mode = 5;
    icon->SetText(T(text), true);
    icon->clickHandler = onClick;
    return icon;
}

void PanelFrame(GameObject* go) {
    MakeSprite(go, n::kModule22SharedCountBackground, -6, 48, 200, 276, -1);
    MakeSprite(go, n::kModule22SharedTitleBar, -1, 158, 216, 31);
}

// The name is looked up once, for the map the character is on while the panel is built. The label
// is placed again after its pivot changes, so that 0, 158 applies to the new pivot.
Label MapLabel(GameObject* go) {
    Label l = UIFactory::CreateLabel(go, MapName(CurrentMapId()), 0, 158, 100, 30, 20);
    l->SetPivot(4);
    Place(l.get(), 0, 158);
    return l;
}
}  // namespace

Module22CountPanel::Module22CountPanel() = default;

// The live panel from its making on: a record that arrives before the
// build is stored and shown by it.
void Module22CountPanel::Awake() { Instance = engine::Handle<Module22CountPanel>(this); }

// The labels have to exist before Show runs from here, since Show takes a set line1 as the sign
// that the others are there too.
void Module22CountPanel::Start() {
    GameObject* go = gameObject();
    iconButton = IconButton(this, n::kModule22IconName, n::kModule22IconSprite, n::kModule22IconText,
                            uikit::UIObjectEventHandler::Callback(this, &Module22CountPanel::OpenMainWindow));
    PanelFrame(go);
    mapLabel = MapLabel(go);
    line1 = MakeLabel(go, "", -80, 100, 200, 30, 20, 2);
    line1->SetColor(kYellow);
    line2 = MakeLabel(go, "", -80, 73, 200, 30, 20, 2);
    line2->SetColor(kGreen);
    noticeLine = MakeLabel(go, T(n::kModule22CountNotice), -80, 44, 200, 30, 20, 2);
    noticeLine->SetColor(kRed);
    // The notice shares its place at -80, 44 with the time line, so only one of them may be
    // visible at a time.
    noticeLine->gameObject()->SetActive(false);
    timeLine = MakeLabel(go, "", -80, 44, 200, 30, 20, 2);
    timeLine->SetColor(kRed);
    line3 = MakeLabel(go, "", -80, 19, 200, 30, 20, 2);
    line3->SetColor(kRed);
    line3->gameObject()->SetActive(Module22Data::Flag2);
    Sprite button = MakeButton(go, n::kModule22SharedSmallButton, -12, -56, 100, 35,
                               uikit::UIObjectEventHandler::Callback(this, &Module22CountPanel::OpenWindowE), 1);
    MakeLabel(button->gameObject(), T(n::kModule22CountButtonText), -40, 9, 100, 30, 20, 2);
    if (stored) Show(stored);
    if (Module22Data::Flag2)
        InvokeRepeating(n::kModule22TickMethod, 1, 1);
    else
        noticeLine->SetText(T(n::kModule22CountNoticeAlt));
}

// Keeps the record first and draws second, so a call before Start loses nothing. A null record
// clears stored and leaves the last texts in place.
void Module22CountPanel::Show(std::shared_ptr<net::Msg0868> r) {
    stored = std::move(r);
    if (!line1 || !stored) return;
    const net::Msg0868& m = *stored;
    line1->SetText(Fmt(n::kModule22CountFormat1, {D(m.countB)}));
    line2->SetText(Fmt(n::kModule22CountFormat2, {D(m.countA), D(m.countB)}));
    line3->SetText(T(n::kModule22CountPrefix3) + D(m.lineValue));
    // The notice wins over the time when both counts are equal or Flag2 is off. With Flag2 on,
    // countA 3, countB 5 and 90 seconds, the time line shows; at 5 and 5 the notice replaces it.
    const bool notice = m.countA == m.countB || !Module22Data::Flag2;
    noticeLine->gameObject()->SetActive(notice);
    timeLine->gameObject()->SetActive(!notice && m.seconds != 0);
}

void Module22CountPanel::Tick() {
    // Writes the time before counting down, so 2 seconds give one tick with 2, one with 1 and one
    // that hides the line at 0. That last tick leaves -1, which stops this branch until a new
    // record comes. The count is kept in the record itself, so other holders of the pointer see it
    // fall.
    if (stored && stored->seconds >= 0) {
        timeLine->SetText(T(n::kModule22CountPrefixTime) +
                          framework::DateTimeText::Instance().FormatMinSec(stored->seconds));
        timeLine->gameObject()->SetActive(stored->seconds >= 1 && !noticeLine->gameObject()->activeSelf());
        --stored->seconds;
    }
    const int32_t map = CurrentMapId();
    if (!iconButton) return;
    // The icon belongs to map 70101 alone, while the panel stays for the whole band 70100 to
    // 70199: on 70150 the panel stands without its icon, and on 70200 it is destroyed.
    iconButton->gameObject()->SetActive(map == 70101);
    if (map >= 70100 && map <= 70199) return;
    iconButton->gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
    SetChatMode(0);
}

void Module22CountPanel::OpenMainWindow(GameObject*) { Module22Open(n::kModule22MainWindowName); }

void Module22CountPanel::OpenWindowE(GameObject*) { Module22Open(n::kModule22WindowEName); }

// The icon normally hangs under the screen anchor, not under the panel, so it would outlive the
// panel if it were not removed here.
void Module22CountPanel::OnDestroy() {
    if (iconButton) {
        iconButton->gameObject()->SetActive(false);
        engine::Object::Destroy(iconButton->gameObject());
    }
    // A newer panel may already have put itself into Instance in its Awake; the older one must not
    // clear that entry.
    if (Instance.get() == this) Instance = {};
}

Module22CountPanelB::Module22CountPanelB() = default;

// The live panel from its making on: a record that arrives before the
// build is stored and shown by it.
void Module22CountPanelB::Awake() { Instance = engine::Handle<Module22CountPanelB>(this); }

// Unlike the first panel this one reads no flag, so its timer is always started.
void Module22CountPanelB::Start() {
    GameObject* go = gameObject();
    iconButton = IconButton(this, n::kModule22CountBIconName, n::kModule22CountBIconSprite, n::kModule22CountBIconText,
                            uikit::UIObjectEventHandler::Callback(this, &Module22CountPanelB::OpenMainWindow));
    PanelFrame(go);
    mapLabel = MapLabel(go);
    line1 = MakeLabel(go, "", -80, 88, 200, 30, 20, 2);
    line1->SetColor(kGreen);
    line2 = MakeLabel(go, "", -80, 57, 200, 30, 20, 2);
    line2->SetColor(Color(1, 0.92f, 0.016f, 1));
    timeLine = MakeLabel(go, "", -80, 26, 200, 30, 20, 2);
    timeLine->SetColor(kRed);
    Sprite button = MakeButton(go, n::kModule22SharedSmallButton, -12, -56, 100, 35,
                               uikit::UIObjectEventHandler::Callback(this, &Module22CountPanelB::OpenWindowE), 1);
    MakeLabel(button->gameObject(), T(n::kModule22CountButtonText), -40, 9, 100, 30, 20, 2);
    if (stored) Show(stored);
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
}

// The time line is not touched here; it keeps its text until the next tick.
void Module22CountPanelB::Show(std::shared_ptr<net::Msg0869> r) {
    stored = std::move(r);
    if (!line1 || !stored) return;
    const net::Msg0869& m = *stored;
    line1->SetText(Fmt(n::kModule22CountBFormat1, {D(m.lineA)}));
    line2->SetText(Fmt(n::kModule22CountBFormat2, {D(m.lineB)}));
    // The formatted text just set is replaced for two values: 0 blanks the line and 2 selects a
    // fixed text. So lineA 1 keeps the format, lineA 0 shows nothing and lineA 2 shows
    // kModule22CountBText1; lineB follows the same pattern.
    if (m.lineA == 0) line1->SetText("");
    if (m.lineB == 0) line2->SetText("");
    if (m.lineA == 2) line1->SetText(T(n::kModule22CountBText1));
    if (m.lineB == 2) line2->SetText(T(n::kModule22CountBText2));
}

void Module22CountPanelB::Tick() {
    if (stored) {
        // Counts down before showing, so a record with 10 seconds first appears as 9. The stored
        // number goes on below zero and only the displayed one is held at 0.
        --stored->seconds;
        timeLine->SetText(T(stored->timeKind == 1 ? n::kModule22CountBTimePrefix1 : n::kModule22CountBTimePrefix2) +
                          framework::DateTimeText::Instance().FormatMinSec(std::max(stored->seconds, 0)));
    }
    if (!iconButton) return;
    const int32_t map = CurrentMapId();
    // The same split as in the first panel: icon on 70201 only, panel kept from 70200 to 70299.
    iconButton->gameObject()->SetActive(map == 70201);
    if (map >= 70200 && map <= 70299) return;
    iconButton->gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
    SetChatMode(0);
}

void Module22CountPanelB::OpenMainWindow(GameObject*) { Module22Open(n::kModule22MainWindowName); }

void Module22CountPanelB::OpenWindowE(GameObject*) { Module22Open(n::kModule22WindowEName); }

void Module22CountPanelB::OnDestroy() {
    if (iconButton) {
        iconButton->gameObject()->SetActive(false);
        engine::Object::Destroy(iconButton->gameObject());
    }
    if (Instance.get() == this) Instance = {};
}

}  // namespace features
