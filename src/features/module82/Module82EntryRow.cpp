// The main screen's entry row: its entries, their places as the row slides, and
// what a tap on an entry does: the travel offer asks to
// travel to its meeting point, the party-request entry shows the newest
// queued request, the information entry its notice, and the exchange entry
// its invitation dialog.
#include "features/module82/Module82EntryRow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module100/Module100Data.h"
#include "features/module16/Module16.h"
#include "features/module18/Module18.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27Names.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module43/Module43.h"
#include "features/module53/Module53Names.h"
#include "features/module65/Module65Data.h"
#include "features/module68/Module68.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82HudKit.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/module94/Module94Data.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/requesthub/HubSignal.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/windows/EntryBar.h"
#include "features/windows/TextPopup.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0373.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg1118.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SessionGlobals.h"
#include "scene/services/ValueChangePopup.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PlayerRef.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/popup/RequestReplyPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/WalkGrid.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

// ---- the entry row
constexpr float kRowUpY = -219, kRowDownY = -410;
// The cells share this one height within the row. Slide moves the row object itself between the
// two heights above, so the cells keep their local places while it runs.
constexpr int32_t kRowCellY = 50;
}  // namespace

// ---------------------------------------------------------------- entry row

int32_t Module82EntryRow::CellX(int32_t index, int32_t count) {
    // The row is centred on its own origin, and half the total is cut to an integer. Three cells
    // give 55 * 3 + 10 * 2 = 185, half of it 92, so they stand at x -92, -27 and 38.
    const int32_t total = kCellWidth * count + kGap * (count - 1);
    return (kCellWidth + kGap) * index - total / 2;
}

float Module82EntryRow::Reach() {
    // The screen's pixels are divided by the UI scale to reach the row's local units. A width of
    // 1280 at scale 2 gives 320, and the extra 65 for a cell and its gap makes the reach 385.
    const float scale = framework::CurrentUiScale();
    return float(engine::Screen::width()) / (2.0f * scale) + float(kCellWidth + kGap);
}

bool Module82EntryRow::InView(int32_t index, int32_t count) const {
    // CellX is relative to the row, so the row's own x is added before the comparison with the
    // screen's reach. Both limits are inclusive: with a reach of 385 a cell at exactly 385 still
    // counts as in view.
    const float x = transform()->localPosition().x + float(CellX(index, count));
    const float reach = Reach();
    return x >= -reach && x <= reach;
}

int32_t Module82EntryRow::Built() const {
    int32_t built = 0;
    // Counts the handles that are set, not the entries. The result falls below the size of the
    // list as soon as part of the row lies out of view.
    for (const Cell& c : cells) built += c.cell ? 1 : 0;
    return built;
}

void Module82EntryRow::AddEntry(const Module82Entry& entry) {
    // A known name gets its entry data replaced in place. The button stays and no layout is asked
    // for, because neither the look nor the slot depends on the payload. Entries named
    // kRepeatedEntry skip the search, so that several travel offers can stand side by side.
    if (entry.name != kRepeatedEntry) {
        for (Cell& c : cells)
            if (c.entry.name == entry.name) {
                c.entry = entry;
                return;
            }
    }
    // The button is made at the frame's layout, once the cell is in view.
    cells.push_back({{}, entry});
    // A new entry changes the count and so the x of the cells already there: the first one moves
    // from -27 in a row of one to -60 in a row of two. The whole row has to be placed again.
    layoutDue = true;
}

void Module82EntryRow::RemoveEntry(const std::string& name) {
    // Takes out the first entry of this name and stops, so further offers with the same name stay.
    // The return after the erase also keeps the loop from stepping on with an invalid iterator.
    // The name must not refer into the erased element; OnCellTap passes the one from its copy.
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it->entry.name == name) {
            if (it->cell) engine::Object::Destroy(it->cell->gameObject());
            cells.erase(it);
            layoutDue = true;
            return;
        }
}

void Module82EntryRow::LateUpdate() {
    if (layoutDue) Layout();
}

void Module82EntryRow::Layout() {
    // Cleared before the work starts, so a change made while the row is being laid out stays noted
    // for the next frame.
    layoutDue = false;
    ++layouts;
    const int32_t count = int32_t(cells.size());
    for (int32_t i = 0; i < count; ++i) {
        Cell& c = cells[size_t(i)];
        // The index and count are those of the full list, not of the built buttons, so an entry
        // has the same slot whether or not its button exists.
        if (!InView(i, count)) {
            if (c.cell) engine::Object::Destroy(c.cell->gameObject());
            // The empty handle marks the entry as not built. Built counts by it, and the test
            // below makes a new button when the entry comes into view again.
            c.cell = {};
            continue;
        }
        if (!c.cell) {
            // The entry's name is its cell's object and icon.
            c.cell = GameGlobals::CreateScaledButton(gameObject(), c.entry.name, c.entry.name, "", "", kCellWidth,
                                                     kCellHeight, 10, 20, true);
            // Without a button the entry stays in the list with its empty handle, and a later
            // layout tries again.
            if (!c.cell) continue;
            c.cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82EntryRow::OnCellTap);
            // The party-request and exchange cells glow.
            if (c.entry.name == n::kModule82EntryA || c.entry.name == n::kModule82EntryD)
                UIFactory::CreateScaledChild(
                    c.cell->gameObject(),
                    framework::AssetPaths::BundlePath(n::kModule82EntryEffect, n::kModule82EffectFolder), 0, 0, 0);
        }
        // Kept buttons are placed again as well, since adding or removing an entry shifts the
        // slots of the others.
        c.cell->SetPosition(float(CellX(i, count)), float(kRowCellY), 0);
    }
}

void Module82EntryRow::SetPosition(int32_t px, int32_t py, int32_t pz) {
    transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
    layoutDue = true;  // other cells may come into view
}

void Module82EntryRow::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void Module82EntryRow::Slide(bool up) {
    // The target is absolute: the row ends at x 0 and z 0, whatever SetPosition gave before, and
    // the direction picks the height and the duration together.
    SlideTo(gameObject(), Vector3(0, up ? kRowUpY : kRowDownY, 0),
            up ? GameGlobals::SlideInTime : GameGlobals::SlideOutTime);
}

namespace n = names;

namespace {

using framework::TextTable;

// Binds a member without arguments to the row. The dialog answers after the tap has been handled,
// so what the answer needs is kept in tappedCell and invitation.
ui::DialogCallback Call(Module82EntryRow* row, void (Module82EntryRow::*method)()) {
    ui::DialogCallback callback;
    callback += engine::Callback<void()>(row, method);
    return callback;
}

// The kind may come as an int32 or as text. Text is read by its leading number, so "2" gives 2,
// and the exception std::stoi throws for text without a number or out of range ends as -1. A
// missing key or another type gives -1 too, which TakeQueuedRequest hands to the general reply
// popup.
int32_t KindOf(const Module97Request& request) {
    auto it = request.find(n::kModule97RequestKindKey);
    if (it == request.end()) return -1;
    if (const int32_t* kind = it->second.TryAs<int32_t>()) return *kind;
    if (const std::string* text = it->second.TryAs<std::string>()) {
        try {
            return std::stoi(*text);
        } catch (const std::exception&) {
            return -1;
        }
    }
    return -1;
}

}  // namespace

void Module82EntryRow::OnCellTap(engine::GameObject* clicked) {
    // The tapped cell is found by its object, not by its name, because repeated travel offers
    // share one name. A tap on an object that no cell holds is dropped.
    const Cell* tapped = nullptr;
    for (const Cell& c : cells)
        if (c.cell && c.cell->gameObject() == clicked) tapped = &c;
    if (!tapped) return;
    // Remembered for OnTravelAccepted, which has to remove exactly this offer later on.
    tappedCell = tapped->cell;
    // This has to be a copy: RemoveEntry erases the element that tapped points to, while the name
    // and the payload are still read below.
    const Module82Entry entry = tapped->entry;
    if (entry.removeOnTap) RemoveEntry(entry.name);
    if (entry.name == n::kModule82EntryB) {
        // Where this map check fails, a notice takes the place of the dialog and no travel is
        // offered.
        if (!ui::MapKind::IsSmallId(0)) {
            ui::NoticeManager::Instance().Show(TextTable::GetTextById(n::kModule82TravelElsewhereTextId));
            return;
        }
        // The payload has to hold a shared pointer to a Msg1118. With another type or a null
        // pointer the dialog still opens, with empty text for both names.
        const auto* offer = entry.payload.TryAs<std::shared_ptr<net::Msg1118>>();
        const net::Msg1118* pair = offer ? offer->get() : nullptr;
        // The dialog takes its message layout from static fields, so they are written before Show
        // is called.
        ui::ConfirmDialog::messageSpacingY = 15;
        ui::ConfirmDialog::messageHeight = 150;
        ui::ConfirmDialog::messageOffsetY = 25;
        ui::ConfirmDialog::messageAlignment = 1;
        ui::ConfirmDialog::showSecondButton = true;
        const std::string text =
            framework::FormatIndexedSafe(TextTable::GetTextById(n::kModule82TravelOfferTextId),
                                         {pair ? pair->firstName : "", pair ? pair->secondName : ""});
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
            dialog->Show(text, Call(this, &Module82EntryRow::OnTravelAccepted), "", {}, 0, true, 24, 600, 250);
    } else if (entry.name == n::kModule82EntryA) {
        TakeQueuedRequest();
    } else if (entry.name == n::kModule82EntryC) {
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
            dialog->Show(TextTable::GetTextById(n::kModule82InfoTextId), Call(this, &Module82EntryRow::OnInfoClosed),
                         TextTable::GetTextById(n::kModule82InfoSecondTextId), {}, 0, true, 24, 400, 250);
    } else if (entry.name == n::kModule82EntryD) {
        // The dialog belongs to a registered service. Without one the tap has no further effect.
        if (auto* invitations = engine::Service<IEntryBarInvitations>::Find()) invitations->OpenInvitation(entry);
    }
}

void Module82EntryRow::OnTravelAccepted() {
    framework::IndexPair request;
    request.First = n::kModule82TravelMapId;
    request.X = float(n::kModule82TravelX);
    request.Y = float(n::kModule82TravelY);
    request.Last = ui::AutoTravel::kTravelMoveKind;
    // Stored before GoTo runs, so the pending request is in place when the travel starts.
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
    // Handles are compared, so with three offers in the row the tapped one goes and the other two
    // stay. The test of tappedCell itself is needed because entries out of view have empty
    // handles, which an empty tappedCell would match.
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (tappedCell && it->cell == tappedCell) {
            engine::Object::Destroy(it->cell->gameObject());
            cells.erase(it);
            layoutDue = true;
            break;
        }
    tappedCell = {};
}

void Module82EntryRow::TakeQueuedRequest() {
    // The newest request is at the back of the shared queue. It is moved out and popped before its
    // popup opens, so with three queued requests successive calls show the third, the second and
    // the first. The entry is removed once the queue is empty.
    auto& queue = Module97Helper::PendingRequests;
    if (queue.empty()) return;
    Module97Request request = std::move(queue.back());
    queue.pop_back();
    if (queue.empty()) RemoveEntry(n::kModule82EntryA);
    // Kind 2 carries a Msg0828 record and gets the accept or refuse dialog. Other kinds, -1
    // included, go to the reply popup. A request of kind 2 without a usable record is used up with
    // no dialog.
    if (KindOf(request) == 2) {
        auto it = request.find(n::kModule97RequestRecordKey);
        const auto* record = it == request.end() ? nullptr : it->second.TryAs<std::shared_ptr<net::Msg0828>>();
        if (record && *record) ShowInvitation(*record);
        return;
    }
    if (ui::RequestReplyPopup* popup = ui::RequestReplyPopup::Instance()) popup->Show(request);
}

void Module82EntryRow::ShowInvitation(std::shared_ptr<net::Msg0828> request) {
    // Kept as a member because the two answer callbacks have no arguments and read the request id
    // from here. A later invitation replaces it. The pointer must not be null, as the text below
    // reads through it.
    invitation = std::move(request);
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::firstCaption = TextTable::GetText(n::kModule82AcceptLabel);
    ui::ConfirmDialog::secondCaption = TextTable::GetText(n::kModule82RefuseLabel);
    ui::ConfirmDialog::messageOffsetY = 25;
    const std::string text = framework::FormatIndexedSafe(TextTable::GetText(n::kModule82InvitationFormat),
                                                          {invitation->requestText, invitation->requesterName});
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
        dialog->Show(text, Call(this, &Module82EntryRow::OnInvitationAccepted), "",
                     Call(this, &Module82EntryRow::OnInvitationRefused), 0, true, 24, 400, 250);
}

void Module82EntryRow::OnInvitationAccepted() { AnswerInvitation(n::kModule82AnswerYes); }
void Module82EntryRow::OnInvitationRefused() { AnswerInvitation(n::kModule82AnswerNo); }

void Module82EntryRow::AnswerInvitation(const char* answer) {
    // Nothing is sent without an invitation. The record stays held after the answer, until
    // ShowInvitation replaces it.
    if (!invitation) return;
    framework::Send(framework::AppFacade::Instance(), Module82Note::InvitationAnswer,
                    std::vector<std::string>{std::to_string(invitation->requestId), answer});
}

}  // namespace features
