/*
 * Shows the record of a match between two groups as a list with a status row on top and the single
 * results below, latest first. OnBuilt builds the window and then registers a mediator that is
 * given Show as its handler for the record message. Show sets the names and marks of both sides
 * and passes the record to Items, which turns it into dictionaries, one for each row. The cell
 * tells the two kinds of row apart by their keys, so Items and SetData must agree on them.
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

// ---------------------------------------------------------------- side windows

using Dict = std::map<std::string, engine::Value>;

// Throws on a missing key instead of falling back to a default, so a mismatch with Items shows at
// once. The reference points into the dictionary and is valid only as long as the entry is.
const engine::Value& KeyOf(const Dict& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end()) throw std::invalid_argument(std::string("Module22: a list entry without ") + key);
    return it->second;
}
// A real bool is taken as it is; any other value is read as a number, where nonzero means true.
bool AsBool(const engine::Value& v) {
    if (const bool* b = v.TryAs<bool>()) return *b;
    return Module22Body::N64(v) != 0;
}
}  // namespace

void Module22WindowDCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 615);
    label1 = MakeLabel(go, "", -284, 8, 100, 30, 20, 2);
    label2 = MakeLabel(go, "", -167, 8, 100, 30, 20, 2);
    statusLabel = MakeLabel(go, T(n::kModule22DCellStatus), -36, 8, 100, 30, 20, 2);
    // Hidden at first, since the status only appears on the top row and on results without an id.
    // SetData switches it for each entry.
    statusLabel->gameObject()->SetActive(false);
    label3 = MakeLabel(go, "", 185, 8, 100, 30, 20, 2);
}

// Handles both row kinds that Items produces. A value that is no dictionary throws, while a call
// before Build returns without painting.
void Module22WindowDCell::SetData(const engine::Value& item) {
    const auto* d = item.TryAs<Dict>();
    if (!d) throw std::invalid_argument("Module22: a match row that is no entry");
    if (!label1) return;
    // This key exists only in the top row's dictionary, so its presence selects the layout.
    if (d->count(n::kModule22KeyField1)) {
        // A reused cell may come from a result row that had hidden some of these labels, so all
        // are switched on and the two side labels are emptied.
        SetActive(statusLabel.get(), true);
        SetActive(label2.get(), true);
        SetActive(label3.get(), true);
        label2->SetText("");
        label3->SetText("");
        const int32_t v = Module22Body::N32(KeyOf(*d, n::kModule22KeyField1));
        // Round value 2 has a text of its own; others go through the format, so 1 is shown as a
        // formatted 1.
        label1->SetText(v == 2 ? T(n::kModule22RecordText2) : Fmt(n::kModule22DCellRoundFormat, {D(v)}));
        // The number picks one of four fixed status texts, for 0 to 3.
        switch (Module22Body::N32(KeyOf(*d, n::kModule22KeyField6))) {
            case 0:
                statusLabel->SetText(T(n::kModule22DCellStatus0));
                break;
            case 1:
                statusLabel->SetText(T(n::kModule22DCellStatus1));
                break;
            case 2:
                statusLabel->SetText(T(n::kModule22DCellStatus2));
                break;
            case 3:
                statusLabel->SetText(T(n::kModule22StateText3));
                break;
            default:
                break;
        }
        return;
    }
    label1->SetText(Fmt(n::kModule22DCellNumberFormat, {D(Module22Body::N32(KeyOf(*d, n::kModule22KeyNumber)))}));
    // One flag drives both sides, which therefore always show opposite results: true gives the
    // first side the win text in green and the second the other text in red, and false swaps them.
    const bool first = AsBool(KeyOf(*d, n::kModule22KeyFirstSide));
    const std::string win = T(n::kModule22RecordResult1), other = T(n::kModule22RecordResultOther);
    label2->SetText(first ? win : other);
    label3->SetText(first ? other : win);
    label2->SetColor(first ? kGreen : kRed);
    label3->SetColor(first ? kRed : kGreen);
    // A reused row shows the state of this entry only.
    const bool noId = Module22Body::N64(KeyOf(*d, n::kModule22KeyId)) == 0;
    // An id of 0 means there is no result to show: both side labels are hidden and the status text
    // takes their place. With another id, such as 7, the labels show and the status is hidden.
    SetActive(label2.get(), !noId);
    SetActive(label3.get(), !noId);
    SetActive(statusLabel.get(), noId);
    if (noId) statusLabel->SetText(T(n::kModule22DCellStatus1));
}

Module22WindowD::~Module22WindowD() = default;

void Module22WindowD::OnBuilt() {
    // Build comes first because Show throws while there is no grid, and a record could be
    // delivered once the mediator is registered.
    Build();
    // The cast spells out the exact signature, so the compiler binds the Show that takes the
    // shared record.
    mediator = std::make_shared<Module22WindowMediator<Module22WindowD, net::Msg0874>>(
        n::kModule22WindowDMediatorName, this, Module22Note::Got0874,
        static_cast<void (Module22WindowD::*)(std::shared_ptr<net::Msg0874>)>(&Module22WindowD::Show));
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22WindowD::Build() {
    Init(682, 370);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 341, -163, 652, 286);
    MakeSprite(content, n::kModule22InnerPanelSprite, 341, -180, 635, 233);
    MakeSprite(content, n::kModule22HeaderBarSprite, 341, -41, 650, 33);
    Module22AtlasSprite(content, n::kModule22WindowDHeader, 341, -41, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 341, 14, 0, 0, 0);
    Module22AtlasSprite(content, n::kModule22WindowDTitle, 357, 16, 0, 0, 2);
    firstMark = Module22AtlasSprite(content, n::kModule22SideMark, 84, -38, 0, 0, 2);
    secondMark = Module22AtlasSprite(content, n::kModule22SideMark, 600, -38, 0, 0, 2);
    // Both marks stay hidden until Show has a record to compare them with.
    SetActive(firstMark.get(), false);
    SetActive(secondMark.get(), false);
    // The position is set again after the pivot change, from the float x that MakeLabel only
    // received as a whole number.
    auto name = [&](float x) {
        Label l = MakeLabel(content, "", int(x), -42, 150, 30, 20, 3);
        l->SetPivot(4);
        Place(l.get(), x, -42);
        return l;
    };
    firstName = name(188);
    secondName = name(540);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -100, 635,
                                            223);
    grid->SetupCells<Module22WindowDCell>(45, 635, 1, 1, 0, 0);
    grid->SetLayout(341, -140, 0);
    grid->SetDepth(ui::WindowManager::depth + 1);
}

// Builds the rows in display order: first the one with round and status, then the results from the
// last id back to the first. For ids 5 and 9, first group 5 and a nonzero status, the rows after
// the top one are number 2 with false and number 1 with true.
std::vector<engine::Value> Module22WindowD::Items(const net::Msg0874& r) {
    std::vector<engine::Value> items;
    items.emplace_back(
        Dict{{n::kModule22KeyField1, engine::Value(r.round)}, {n::kModule22KeyField6, engine::Value(r.shown)}});
    // Without a first group this is 0, so an id of 0 would count as a first side win, but the cell
    // hides the results for that id.
    const int64_t firstId = r.firstGroup ? r.firstGroup->groupId : 0;
    // A status of 0 yields the top row alone. Here k is the number shown, counted from 1, with the
    // id at k - 1; the test k >= 1 ends the loop before the unsigned index could wrap.
    for (size_t k = r.ids.size(); k >= 1 && r.shown != 0; --k) {
        const int64_t id = r.ids[k - 1];
        items.emplace_back(Dict{{n::kModule22KeyNumber, engine::Value(int32_t(k))},
                                {n::kModule22KeyFirstSide, engine::Value(id == firstId)},
                                {n::kModule22KeyId, engine::Value(id)}});
    }
    return items;
}

// Needs a built window and a record, and throws otherwise. Each call replaces the former record
// completely, names, marks and rows alike.
void Module22WindowD::Show(std::shared_ptr<net::Msg0874> r) {
    if (!r || !grid) throw std::invalid_argument("Module22: a match record before the build or without a body");
    firstName->SetText(r->firstGroup ? r->firstGroup->name : "");
    secondName->SetText(r->secondGroup ? r->secondGroup->name : "");
    // A mark shows when markedId is the id of that side's group. A missing group hides its mark,
    // and an id that fits neither side hides both.
    SetActive(firstMark.get(), r->firstGroup && r->markedId == r->firstGroup->groupId);
    SetActive(secondMark.get(), r->secondGroup && r->markedId == r->secondGroup->groupId);
    grid->Reload(Items(*r));
}

void Module22WindowD::Close() {
    WindowBase::Close();
    // The mediator exists only after OnBuilt, so a window closed earlier has nothing to remove.
    // Asking it for its name keeps the removal in step with the registration.
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

}  // namespace features
