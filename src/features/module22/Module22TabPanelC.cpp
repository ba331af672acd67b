/*
 * Draws a knockout bracket from one record and turns clicks on it into window openings and
 * requests. Build makes the widgets once, in fixed positions, and Show then fills them from the
 * record, stage by stage. The first-stage marks are written into the record itself, and both the
 * slots and the match buttons read them afterwards, so marking has to come first. Match buttons
 * come from a small pool in which an inactive button is a free one. Buttons and connectors carry
 * their pair in the object name, and a connector's x position tells its stage, so names and
 * coordinates are data here as well as layout.
 */
#include "features/module22/Module22TabPanelC.h"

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

// Without a local player the level counts as 0, which fails the level test in OnMatchClick.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

// The result borrows raw pointers from the list, so it holds only while the list keeps its
// entries, and it must be taken again after the list grows.
std::vector<const net::Msg1135*> View(const net::MessageList<net::Msg1135>& list) {
    std::vector<const net::Msg1135*> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].get());
    return out;
}
// A null entry reads the same as an empty place: id 0.
int64_t IdOf(const net::Msg1135* e) { return e ? e->entryId : 0; }

}  // namespace

// ---------------------------------------------------------------- bracket rules

void Module22Bracket::MarkFirstStage(net::Msg0870& r) {
    // The three tests run from weakest to strongest and the last match wins. With no
    // quarterfinalist yet, each entry gets -1; an empty place then gets 2, and an empty place
    // followed by another empty one gets 4. The i + 2 < count bound leaves the last pair out of
    // the third test: with places 12 to 15 of 16 empty, 12 and 13 get 4 while 14 and 15 stay at 2.
    // Entries must not be null.
    const size_t count = r.firstStage.size();
    const bool noQuarter = r.quarterFinal.size() == 0 || !r.quarterFinal[0] || r.quarterFinal[0]->entryId == 0;
    for (size_t i = 0; i < count; ++i) {
        net::Msg1135& e = *r.firstStage[i];
        if (noQuarter) e.mark = -1;
        if (e.entryId == 0) e.mark = 2;
        if (i + 2 < count && e.entryId == 0 && r.firstStage[i + 1]->entryId == 0) e.mark = 4;
    }
}

int32_t Module22Bracket::IndexOfEntry(const net::Msg1135* e, const std::vector<const net::Msg1135*>& list) {
    // Matching goes by id and not by address, because each stage's list holds its own entry
    // objects. The id 0 is refused first, or an empty place would match the first other empty
    // place.
    if (!e || e->entryId == 0) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->entryId == e->entryId) return int32_t(i);
    return -1;
}

int32_t Module22Bracket::StageOfConnector(float x) {
    // The x values are the ones the panel places its match buttons at: -260 and 262 for the first
    // stage, 205 and 141 on either side for the next two, 0 for the final. Change a column there
    // and it must change here too. An unknown x gives 0.
    const int32_t v = int32_t(std::lround(x));
    if (v == -260 || v == 262) return 16;
    if (std::abs(v) == 205) return 8;
    if (std::abs(v) == 141) return 4;
    if (v == 0) return 2;
    return 0;
}

Module22Bracket::Line Module22Bracket::LineFor(int32_t m, Vector3 a) {
    // The anchor's sign of y tells whether the line hangs below or above its slot. Marks 1 and 3
    // keep the anchor's height, give or take one unit, and draw at depth 1; the others use fixed
    // heights at depth 0. With anchor (150, -15), mark 2 gives sprite A at (150, -15), while mark
    // 0 gives sprite B at (149, -15).
    Line line{n::kModule22SlotLineB, 0, a};
    const bool below = a.y < 0;
    if (m == 3) {
        line = {n::kModule22SlotLineA, 1, below ? Vector3(a.x, a.y + 1, 0) : a};
    } else if (m == 1) {
        line = {n::kModule22SlotLineB, 1, a};
    } else if (m == 4) {
        line = {n::kModule22SlotLineA, 0, Vector3(a.x, below ? -13.0f : 14.0f, 0)};
    } else if (m > 0) {
        line = {n::kModule22SlotLineA, 0, Vector3(a.x, below ? -15.0f : 14.0f, 0)};
    } else {
        line = {n::kModule22SlotLineB, 0, Vector3(a.x, below ? -15.0f : 14.0f, 0)};
    }
    // Mark -1 has already gone through the last branch above; this only evens out the height, so
    // an upper line sits at 15 and not at 14.
    if (m == -1) line.position = Vector3(a.x, a.y > 0 ? 15.0f : -15.0f, 0);
    // Compares the text of the names, not the pointers. Sprite B sits one unit nearer the slot
    // than the anchors at 150 and -150, sprite A exactly on the anchor's x.
    if (std::string(line.sprite) == n::kModule22SlotLineB)
        line.position.x = line.position.x > 0 ? 149.0f : -149.0f;
    else
        line.position.x = a.x;
    line.position.z = 0;
    return line;
}

// ---------------------------------------------------------------- bracket slot

void Module22BracketSlot::Start() {
    // The side and the flip of the line come from index, so index must be set before this runs.
    // Slots 0 to 7 point their line right and the rest left; odd slots flip it vertically. Slot 9
    // gets its line at (-150, 17) with scale (-1, -1) and the anchor (-150, 15).
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22RowSprite, 0, 0, 200, 36, 0);
    nameLabel = MakeLabel(go, "", -75, 8, 150, 30, 22, 2);
    nameLabel->gameObject()->SetName(n::kModule22SlotLabelName);
    auto box = nameLabel->gameObject()->AddComponent<engine::BoxCollider>();
    // The centre is half the size, so the click area runs from the label's origin 150 to the right
    // and 30 down.
    box->SetCenter(Vector3(75, -15, 0));
    box->SetSize(Vector3(150, 30, 0));
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22BracketSlot::OnClick);
    const float x = index < 8 ? 150.0f : -150.0f;
    const bool odd = index % 2 == 1;
    line = Module22AtlasSprite(go, n::kModule22SlotLineSprite, x, odd ? 17.0f : -17.0f, 0, 0, 1);
    line->transform()->SetLocalScale(Vector3(index < 8 ? 1.0f : -1.0f, odd ? -1.0f : 1.0f, 1));
    lineAnchor = Vector3(x, odd ? 15.0f : -15.0f, 0);
    // SetData may have come before the label existed; it then only stored the entry, and this call
    // draws it.
    if (entry) SetData(entry);
}

void Module22BracketSlot::SetData(net::Msg1135* e) {
    // The entry is stored before the check for the label, so that Start can pick it up later. The
    // pointer is not owned; the caller sets owner alongside it.
    entry = e;
    if (!nameLabel || !e) return;
    std::string text = e->prefix.empty() ? e->name : e->prefix + n::kModule22SlotNameSeparator + e->name;
    auto box = nameLabel->gameObject()->GetComponent<engine::BoxCollider>();
    // The comparison uses the bare name, without the prefix. The player's own entry turns green
    // and loses its collider, so it can't be clicked; the other branch has to switch the collider
    // back on, because the same slot is refilled with later records.
    if (Module22Data::Name && e->name == *Module22Data::Name) {
        nameLabel->SetColor(kGreen);
        if (box) box->SetEnabled(false);
    } else {
        text = std::string(n::kModule22NameColorStart) + text + n::kModule22ColorEnd;
        nameLabel->SetColor(kWhite);
        if (box) box->SetEnabled(true);
    }
    nameLabel->SetText(text);
    // The position is worked out from lineAnchor and not from where the line is now, so repeated
    // calls do not make it drift.
    const Module22Bracket::Line l = Module22Bracket::LineFor(e->mark, lineAnchor);
    line->SetSpriteName(Module22AtlasPath(l.sprite));
    line->MakePixelPerfect();
    line->SetDepth(l.depth);
    line->transform()->SetLocalPosition(l.position);
}

void Module22BracketSlot::OnClick(GameObject*) {
    if (!entry) return;
    Module22Open(n::kModule22WindowJName);
    Module22Send(Module22Request::Send0806, engine::Value(entry->entryId));
}

// ---------------------------------------------------------------- tab C

Module22TabPanelC::Module22TabPanelC() {
    // The order of these lists matters. Corners and markers run left top, left bottom, right top,
    // right bottom. In upperPositions the first four places belong to the quarterfinal pairs and
    // the last two to the semifinal pairs, which Show reaches with offset 4.
    cornerPositions = {Vector3(-231, 115, 0), Vector3(-231, -117, 0), Vector3(233, 115, 0), Vector3(233, -117, 0)};
    upperPositions = {Vector3(-205, 115, 0), Vector3(-205, -117, 0), Vector3(205, 115, 0),
                      Vector3(205, -117, 0), Vector3(-141, 0, 0),    Vector3(141, 0, 0)};
    markerPositions = {Vector3(-231, 84, 0), Vector3(-231, -147, 0), Vector3(233, 84, 0), Vector3(233, -148, 0)};
}

// Creates each widget once and appends to the vectors, so it is meant to run a single time.
// Widgets that depend on results start hidden, and Show brings them out.
void Module22TabPanelC::Build() {
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22BracketTitleSprite, 0, 201, 0, 0, 0);
    background = Module22AtlasSprite(go, n::kModule22BracketBackground, 0, 2, 0, 0, 2);
    winnerLine = Module22AtlasSprite(go, n::kModule22BracketWinnerLine, 0, 0, 197, 1, 0);
    winnerLine->SetPivot(0);
    winnerLine->gameObject()->SetActive(false);
    winnerFrame = Module22AtlasSprite(go, n::kModule22BracketWinnerFrame, 2, 0, 0, 0, 2);
    winnerFrame->gameObject()->SetActive(false);
    // Portrait and name are children of the frame, so switching the frame on or off carries both
    // along.
    winnerPortrait = Module22AtlasSprite(winnerFrame->gameObject(), n::kModule22EmptyPortraitSprite, 0, 0, 0, 0, 2);
    winnerName = MakeLabel(winnerFrame->gameObject(), "", 0, -63, 150, 30, 20, 3);
    winnerName->SetPivot(4);
    winnerName->SetColor(kWhite);
    winnerName->SetEffectStyle(0);
    Place(winnerName.get(), 0, -63);
    auto winnerBox = winnerName->gameObject()->AddComponent<engine::BoxCollider>();
    winnerBox->SetSize(Vector3(150, 30, 0));
    winnerName->gameObject()->SetName(n::kModule22WinnerName);
    uikit::UIEventRelay::Get(winnerName->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OnWinnerClick);
    statusLabel = MakeLabel(go, "", 0, -143, 300, 30, 20, 3);
    statusLabel->SetPivot(4);
    Place(statusLabel.get(), 0, -143);
    // Eight buttons are enough for the largest stage, eight pairs out of 16 entries. They have no
    // fixed place or pair: Show hands them out anew for each record.
    for (int i = 0; i < 8; ++i) {
        Sprite b = MakeButton(go, n::kModule22SharedSmallButton, 0, 0, 84, 34,
                              uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OnMatchClick), 3);
        b->gameObject()->SetName(std::string(n::kModule22MatchButtonPrefix) + D(i));
        b->gameObject()->SetActive(false);
        Label caption = MakeLabel(b->gameObject(), T(n::kModule22ConfirmText), 0, -1, 100, 30, 20, 4);
        caption->SetPivot(4);
        Place(caption.get(), 0, -1);
        matchButtons.push_back(b);
    }
    for (int i = 0; i < 16; ++i) {
        // c is the column and r the row within it. Slot 9 has c = 1 and r = 1, which puts it at
        // (412, 144).
        const int c = i / 8, r = i % 8;
        auto slot = UIFactory::AddChildComponent<Module22BracketSlot>(go, float(822 * c - 410), float(202 - 58 * r), 0);
        slot->gameObject()->SetName(std::string(n::kModule22SlotNamePrefix) + D(i));
        slot->index = i;
        slots.push_back(slot);
        // Each even slot opens a pair, and 173 - 58 * r is the height midway between its two
        // slots: for r = 0 the slots lie at 202 and 144, the button at 173.
        if (i % 2 == 0) firstStagePositions.push_back(Vector3(float(522 * c - 260), float(173 - 58 * r), 0));
        if (i % 4 == 0) {
            const Vector3 p = cornerPositions[size_t(i / 4)];
            auto corner =
                Module22AtlasSprite(go, n::kModule22BracketCornerSprite, std::trunc(p.x), std::trunc(p.y), 54, 122, 2);
            // The same corner art serves both halves; the right one is mirrored.
            if (i >= 8) corner->transform()->SetLocalScale(Vector3(-1, 1, 1));
            corners.push_back(corner);
        }
    }
    const struct {
        float x, y;
        int depth;
        Vector3 scale;
    } semi[4] = {
        {-174, 56, 1, {1, -1, 1}}, {-174, -58, 0, {1, 1, 1}}, {174, 56, 1, {-1, -1, 1}}, {174, -58, 0, {-1, 1, 1}}};
    for (const auto& s : semi) {
        auto l = Module22AtlasSprite(go, n::kModule22BracketLine, s.x, s.y, 65, 123, s.depth);
        l->transform()->SetLocalScale(s.scale);
        semiLines.push_back(l);
    }
    // Index 0 is the left line and index 1 the right one. Show uses the winner's index among the
    // finalists to pick between them.
    finalLines.push_back(Module22AtlasSprite(go, n::kModule22BracketLine, -67, 5, 150, 24, 0));
    finalLines.push_back(Module22AtlasSprite(go, n::kModule22BracketLine, 71, 5, 150, 24, 0));
    finalLines[1]->transform()->SetLocalScale(Vector3(-1, 1, 1));
    for (size_t k = 0; k < 4; ++k) {
        const Vector3 p = markerPositions[k];
        auto m = Module22AtlasSprite(go, n::kModule22BracketLineOut, std::trunc(p.x), std::trunc(p.y), 0, 0, 4);
        m->gameObject()->SetActive(false);
        if (k >= 2) m->transform()->SetLocalScale(Vector3(-1, 1, 1));
        markers.push_back(m);
    }
    buttonE = UIFactory::CreateWidget(go, T(n::kModule22CountButtonText), -138, -202, 125, 58, 24);
    buttonE->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OpenWindowE);
    buttonE->gameObject()->SetName(n::kModule22OpenEButton);
    buttonF = UIFactory::CreateWidget(go, T(n::kModule22BracketButtonF), 0, -202, 125, 58, 24);
    buttonF->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OpenWindowF);
    buttonF->gameObject()->SetName(n::kModule22OpenFButton);
    buttonG = UIFactory::CreateWidget(go, T(n::kModule22BracketButtonG), 138, -202, 125, 58, 24);
    buttonG->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OpenWindowG);
    buttonG->gameObject()->SetName(n::kModule22OpenGButton);
    // Has to stay the last step: Show takes a filled slots list as the sign that the widgets are
    // there, and uses the ones made above.
    if (record) Show(record);
}

// Only finds a button and does not reserve it. The caller must activate it before asking again, or
// it gets the same one; null means that all are in use.
uikit::UIAtlasSprite* Module22TabPanelC::GetFreeMatchButton() {
    for (auto& b : matchButtons)
        if (!b->gameObject()->activeSelf()) return b.get();
    return nullptr;
}

namespace {

bool AnyFlagged(const std::vector<const net::Msg1135*>& list) {
    return std::any_of(list.begin(), list.end(), [](const net::Msg1135* e) { return e && e->flagged == 1; });
}
// An index past the end gives null, the same answer as a null entry.
const net::Msg1135* At(const std::vector<const net::Msg1135*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

// Keeps the record first, so one that arrives early is not lost. It then changes that record in
// place, adding empty entries and writing marks, so other holders of the same record see those
// changes.
void Module22TabPanelC::Show(std::shared_ptr<net::Msg0870> r) {
    if (!r) throw std::invalid_argument("Module22: no bracket record");
    record = r;
    // The panel starts when its tab is first shown; the build shows a
    // record that came before.
    if (slots.empty()) return;
    // Places the lists do not fill count as empty ones.
    auto pad = [](net::MessageList<net::Msg1135>& list, size_t size) {
        while (list.size() < size) list.push_back(std::make_unique<net::Msg1135>());
    };
    // With the lists filled up to these sizes, the code below can read places such as semi[1] or
    // finals[0] without a size check. Longer lists are not cut.
    pad(r->firstStage, 16);
    pad(r->quarterFinal, 8);
    pad(r->semiFinal, 4);
    pad(r->finalists, 2);
    if (!r->winner) r->winner = std::make_unique<net::Msg1135>();
    const net::Msg1135& w = *r->winner;
    // Taken after the padding, so that the views include the added places.
    const auto first = View(r->firstStage), quarter = View(r->quarterFinal), semi = View(r->semiFinal),
               finals = View(r->finalists);
    // Portraits count from 0 in the record but from 1 in the sprite names: portrait 0 takes the
    // suffix 1.
    winnerPortrait->SetSpriteName(Module22AtlasPath(std::string(n::kModule22PortraitPrefix) + D(w.portrait + 1)));
    winnerName->SetText(std::string(n::kModule22NameColorStart) + w.name + n::kModule22ColorEnd);
    if (w.entryId != 0) {
        winnerLine->SetHeight(195);
        Place(winnerLine.get(), -96, 73);
        winnerLine->gameObject()->SetActive(true);
        winnerFrame->gameObject()->SetActive(true);
        Place(background.get(), 0, 100);
        // The label is only hidden here; the code below and Tick still write to it.
        statusLabel->gameObject()->SetActive(false);
    }
    if (r->state == 2) statusLabel->SetText(T(n::kModule22StateText2));
    if (r->state == 1) statusLabel->SetText(T(n::kModule22StateText1));
    if (r->state == 3) {
        statusLabel->SetText(T(n::kModule22StateText3));
    } else {
        // The old timer goes first, or a second Show would leave two running and the seconds would
        // drop twice as fast. The state text set above stands for one second, until the first Tick
        // writes the countdown over it.
        CancelInvoke(n::kModule22TickMethod);
        seconds = r->seconds;
        InvokeRepeating(n::kModule22TickMethod, 1, 1);
    }
    // Must run before the slots are filled, since SetData picks the line by mark, and before the
    // match places, since PlaceMatch tests it too.
    Module22Bracket::MarkFirstStage(*r);
    for (size_t i = 0; i < r->firstStage.size() && i < slots.size(); ++i) {
        // The slot shares the record because the entry it gets next is a raw pointer into it.
        slots[i]->owner = r;
        slots[i]->SetData(r->firstStage[i].get());
    }
    // Corners.
    if (IdOf(semi[0]) == 0 && IdOf(quarter[0]) != 0)
        for (auto& c : corners) c->SetSpriteName(Module22AtlasPath(n::kModule22CornerOn));
    // Once one of the first two semifinal places is filled, each corner follows its own place:
    // corner 2 is on only if semi[2] has an entry. This overrides the step above, which lights all
    // corners while the quarterfinalists are known and semi[0] is still empty.
    if (IdOf(semi[0]) != 0 || IdOf(semi[1]) != 0)
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i]->SetSpriteName(
                Module22AtlasPath(IdOf(At(semi, i)) == 0 ? n::kModule22CornerOff : n::kModule22CornerOn));
    // Quarterfinal markers and the semifinal lines.
    for (size_t i = 0; i < semi.size() && i < semiLines.size(); ++i) {
        // k is where this semifinalist stood among the quarterfinalists, so k / 2 is its pair and
        // also its marker. An odd k is the lower of the two, which flips the marker and moves it
        // up by 61; k from 4 on is the right half and mirrors it. For k = 5, marker 2 goes to
        // (233, 145) with scale (-1, -1). An empty place gives -1.
        const int32_t k = Module22Bracket::IndexOfEntry(semi[i], quarter);
        Vector3 s(1, 1, 1);
        if (k != -1 && k % 2 == 1) {
            s = Vector3(1, -1, 1);
            Place(markers[size_t(k / 2)].get(), markerPositions[size_t(k / 2)].x,
                  markerPositions[size_t(k / 2)].y + 61);
        }
        if (k >= 4) s.x = -1;
        if (k == -1) {
            markers[i]->gameObject()->SetActive(false);
        } else {
            auto& m = markers[size_t(k / 2)];
            m->gameObject()->SetActive(true);
            m->transform()->SetLocalScale(s);
            m->SetSize(55, 60);
        }
        const char* lineSprite = n::kModule22BracketLine;
        // Three steps: plain while no semifinalist is known, lit while the final is still open,
        // and after that lit only for those who reached the final.
        if (IdOf(semi[0]) == 0 && IdOf(semi[1]) == 0)
            lineSprite = n::kModule22BracketLine;
        else if (IdOf(finals[0]) == 0)
            lineSprite = n::kModule22BracketLineOn;
        else
            lineSprite = Module22Bracket::IndexOfEntry(semi[i], finals) == -1 ? n::kModule22BracketLineOut
                                                                              : n::kModule22BracketLineOn;
        semiLines[i]->SetSpriteName(Module22AtlasPath(lineSprite));
    }
    // Final lines.
    if (w.entryId != 0) {
        // Both lines are put out first and then the winner's is lit again. A winner not found
        // among the finalists leaves both out.
        for (auto& l : finalLines) l->SetSpriteName(Module22AtlasPath(n::kModule22BracketLineOut));
        const int32_t k = Module22Bracket::IndexOfEntry(&w, finals);
        if (k >= 0 && size_t(k) < finalLines.size())
            finalLines[size_t(k)]->SetSpriteName(Module22AtlasPath(n::kModule22BracketLineOn));
    } else if (IdOf(finals[0]) != 0) {
        // The finalists are known but no winner yet, so both lines are lit.
        for (auto& l : finalLines) l->SetSpriteName(Module22AtlasPath(n::kModule22BracketLineOn));
    }
    // Match places, stage by stage.
    for (auto& b : matchButtons) b->gameObject()->SetActive(false);
    // stageSize is the number of entries in the current stage. Each stage from the first down to
    // the current one is placed, and the tests below stop after it: size 4 places the first stage
    // and the quarterfinals as past ones, then the semifinals as current. Above 16 nothing is
    // placed.
    const int32_t size = r->stageSize;
    auto stage = [&](const std::vector<const net::Msg1135*>& list, int32_t pairs, bool notCurrent,
                     const std::vector<Vector3>& places, size_t offset) {
        for (int32_t p = 0; p < pairs; ++p) {
            uikit::UIAtlasSprite* b = GetFreeMatchButton();
            if (!b) return;
            // Activating claims the button from the pool. PlaceMatch may switch it off again,
            // which frees it for the next pair.
            b->gameObject()->SetActive(true);
            const Vector3 at = places[offset + size_t(p)];
            // The position has to be set before PlaceMatch, which reads it back as the place for a
            // connector.
            Place(b, at.x, at.y);
            PlaceMatch(list, false, p, b, notCurrent, !AnyFlagged(list));
        }
    };
    if (size > 16) return;
    stage(first, 8, size != 16, firstStagePositions, 0);
    if (size > 8) return;
    stage(quarter, 4, size != 8, upperPositions, 0);
    if (size > 4) return;
    stage(semi, 2, size != 4, upperPositions, 4);
    if (size != 2) return;
    if (uikit::UIAtlasSprite* b = GetFreeMatchButton()) {
        b->gameObject()->SetActive(true);
        Place(b, 0, -85);
        // With a winner the button is already hidden, but its position still counts: PlaceMatch
        // takes it as the connector's key.
        if (w.entryId != 0) {
            b->gameObject()->SetActive(false);
            Place(b, 0, -135);
        }
        PlaceMatch(finals, true, 0, b, false, !AnyFlagged(finals));
    }
}

void Module22TabPanelC::PlaceMatch(const std::vector<const net::Msg1135*>& list, bool isFinal, int32_t pair,
                                   uikit::UIAtlasSprite* b, bool notCurrentStage, bool noneFlagged) {
    // Pair p is made of entries 2p and 2p + 1, so pair 3 reads places 6 and 7. If either is
    // missing, the button is left as it is.
    const net::Msg1135* e0 = At(list, size_t(2 * pair));
    const net::Msg1135* e1 = At(list, size_t(2 * pair + 1));
    if (!e0 || !e1) return;
    // The joined ids are how the click handlers learn the pair; SplitIds takes them apart again.
    const std::string name = D(e0->entryId) + n::kModule22IdSeparator + D(e1->entryId);
    const Vector3 at = b->transform()->localPosition();
    GameObject* go = b->gameObject();
    auto box = go->GetComponent<engine::BoxCollider>();
    auto* caption = go->GetComponentInChildren<uikit::UILabel>().get();
    if (e0->flagged == 1 || e1->flagged == 1) {
        // Only the first entry of the pair is asked whether the match is settled. A settled one
        // trades its button for a connector; an open one shows a cyan button that can't be
        // clicked.
        if (e0->decided == 1 || e0->mark >= 1) {
            go->SetActive(false);
            GetOrCreateConnector(name, at);
        } else {
            if (caption) caption->SetText(T(n::kModule22MatchTextWait));
            b->SetColor(kCyan);
            if (box) box->SetEnabled(false);
        }
    } else if (e0->entryId == 0 || e1->entryId == 0 || notCurrentStage) {
        // An empty side or a stage that is not the current one shows no button. A connector for a
        // past match can still come from the mark test further down.
        go->SetActive(false);
    } else if (e0->decided == 1) {
        go->SetActive(false);
        GetOrCreateConnector(name, at);
    } else {
        // A button from the pool may still be cyan and locked from an earlier use, so colour and
        // collider are restored together.
        if (b->GetColor() != kWhite) {
            b->SetColor(kWhite);
            if (box) box->SetEnabled(true);
        }
        // One flagged entry anywhere in this stage hides the open buttons of the other pairs.
        go->SetActive(noneFlagged);
        if (caption) caption->SetText(T(n::kModule22MatchTextOpen));
        go->SetName(name);
    }
    // A list longer than the current stage size belongs to a past stage: with size 8 the first
    // stage's 16 entries pass, the quarterfinal's 8 do not. The max keeps a negative size from
    // turning into a huge unsigned number.
    if (e0->entryId != 0 && e1->entryId != 0 && e0->mark >= 1 && record &&
        size_t(std::max(record->stageSize, 0)) < list.size()) {
        go->SetActive(false);
        GetOrCreateConnector(name, at);
    }
    if (isFinal && record && record->winner && record->winner->entryId != 0) {
        go->SetActive(false);
        // Only the sprite moves to -100; its key stays the position it was asked for. x remains 0,
        // which StageOfConnector needs to read it as the final.
        Place(GetOrCreateConnector(name, at), 0, -100);
    }
}

// One connector per place: the position printed with one decimal is the key, such as (-260.0,
// 173.0, 0.0). The name is used only when the connector is made. A key whose handle has become
// empty gets a new sprite in its old entry.
uikit::UIAtlasSprite* Module22TabPanelC::GetOrCreateConnector(const std::string& name, Vector3 position) {
    char key[96];
    std::snprintf(key, sizeof key, "(%.1f, %.1f, %.1f)", position.x, position.y, position.z);
    auto it = connectors.find(key);
    if (it == connectors.end() || !it->second) {
        auto c = Module22AtlasSprite(gameObject(), n::kModule22ConnectorSprite, position.x, position.y, 40, 40, 2);
        c->gameObject()->SetName(name);
        // The click area is wider than the 40 by 40 sprite, which makes it easier to hit.
        c->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(57, 57, 0));
        uikit::UIEventRelay::Get(c->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OnConnectorClick);
        it = connectors.insert_or_assign(key, c).first;
    }
    return it->second.get();
}

namespace {

std::vector<std::string> SplitIds(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t cut = name.find(n::kModule22IdSeparator, start);
        parts.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        // Steps over one character, so the separator is taken to be one character long.
        start = cut + 1;
    }
    // Callers read parts 0 and 1 without a check, so a name without a separator throws here.
    if (parts.size() < 2) throw std::out_of_range("Module22: '" + name + "' names no pair");
    return parts;
}
}  // namespace

void Module22TabPanelC::OnMatchClick(GameObject* button) {
    if (OwnLevel() <= 1049) {
        Module22Notice(T(n::kModule22LevelNotice));
        return;
    }
    if (!button || !record) return;
    // The name is the pair that PlaceMatch stored on the button. Both entries are then requested
    // in that order, followed by the stage size.
    const std::vector<std::string> ids = SplitIds(button->name());
    Module22Open(n::kModule22DetailWindowName);
    Module22Send(Module22Request::Send0806, engine::Value(ids[0]));
    Module22Send(Module22Request::Send0806, engine::Value(ids[1]));
    Module22Send(Module22Request::Send0883, engine::Value(record->stageSize));
    // SendStageValue runs a second later and reads the record at that time, so a record that
    // arrives in between supplies the value.
    Invoke(n::kModule22SendStageMethod, 1);
}

void Module22TabPanelC::SendStageValue() {
    if (record)
        framework::AppFacade::Instance().SendNotification(Module22Note::SetValue, engine::Value(record->stageSize));
}

void Module22TabPanelC::OnWinnerClick(GameObject*) {
    if (!record || !record->winner) return;
    Module22Open(n::kModule22WindowJName);
    Module22Send(Module22Request::Send0806, engine::Value(record->winner->entryId));
}

void Module22TabPanelC::OnConnectorClick(GameObject* connector) {
    if (!connector) return;
    const std::vector<std::string> ids = SplitIds(connector->name());
    Module22Open(n::kModule22WindowDName);
    // The stage is not stored on the connector but read from its x: a connector at -205 asks for
    // stage 8.
    const int32_t stage = Module22Bracket::StageOfConnector(connector->transform()->localPosition().x);
    Module22Send(Module22Request::Send0873, engine::Value(std::vector<engine::Value>{
                                                engine::Value(stage), engine::Value(ids[0]), engine::Value(ids[1])}));
}

void Module22TabPanelC::OpenWindowE(GameObject*) { Module22Open(n::kModule22WindowEName); }

void Module22TabPanelC::OpenWindowF(GameObject*) { Module22Open(n::kModule22WindowFName); }

void Module22TabPanelC::OpenWindowG(GameObject*) { Module22Open(n::kModule22WindowGName); }

void Module22TabPanelC::Tick() {
    // Shows the value first and lowers it afterwards, so a start of 2 shows 2, 1 and 0 and then
    // stops.
    statusLabel->SetText(
        Fmt(n::kModule22CountdownFormat, {framework::DateTimeText::Instance().FormatHourMinSec(seconds)}));
    if (seconds < 1) CancelInvoke();
    --seconds;
}

}  // namespace features
