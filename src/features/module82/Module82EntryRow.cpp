// What a tap on an entry of the entry row does: the travel offer asks to
// travel to its meeting point, the party-request entry shows the newest
// queued request, the information entry its notice, and the exchange entry
// its invitation dialog.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Service.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/windows/EntryBar.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg1118.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/RequestReplyPopup.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/WalkGrid.h"
#include "ui/widgets/IconCell.h"

namespace features {

namespace n = names;

namespace {

using framework::TextTable;

ui::DialogCallback Call(Module82EntryRow* row, void (Module82EntryRow::*method)()) {
    ui::DialogCallback callback;
    callback += engine::Callback<void()>(row, method);
    return callback;
}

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
    const Cell* tapped = nullptr;
    for (const Cell& c : cells)
        if (c.cell && c.cell->gameObject() == clicked) tapped = &c;
    if (!tapped) return;
    tappedCell = tapped->cell;
    const Module82Entry entry = tapped->entry;
    if (entry.removeOnTap) RemoveEntry(entry.name);
    if (entry.name == n::kModule82EntryB) {
        if (!ui::MapKind::IsSmallId(0)) {
            ui::NoticeManager::Instance().Show(TextTable::GetTextById(n::kModule82TravelElsewhereTextId));
            return;
        }
        const auto* offer = entry.payload.TryAs<std::shared_ptr<net::Msg1118>>();
        const net::Msg1118* pair = offer ? offer->get() : nullptr;
        ui::ConfirmDialog::messageSpacingY = 15;
        ui::ConfirmDialog::messageHeight = 150;
        ui::ConfirmDialog::messageOffsetY = 25;
        ui::ConfirmDialog::messageAlignment = 1;
        ui::ConfirmDialog::showSecondButton = true;
        const std::string text = TextTable::Format({TextTable::GetTextById(n::kModule82TravelOfferTextId),
                                                    pair ? pair->firstName : "", pair ? pair->secondName : ""});
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
            dialog->Show(text, Call(this, &Module82EntryRow::OnTravelAccepted), "", {}, 0, true, 24, 600, 250);
    } else if (entry.name == n::kModule82EntryA) {
        TakeQueuedRequest();
    } else if (entry.name == n::kModule82EntryC) {
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
            dialog->Show(TextTable::GetTextById(n::kModule82InfoTextId), Call(this, &Module82EntryRow::OnInfoClosed),
                         TextTable::GetTextById(n::kModule82InfoSecondTextId), {}, 0, true, 24, 400, 250);
    } else if (entry.name == n::kModule82EntryD) {
        if (auto* invitations = engine::Service<IEntryBarInvitations>::Find()) invitations->OpenInvitation(entry);
    }
}

void Module82EntryRow::OnTravelAccepted() {
    framework::IndexPair request;
    request.First = n::kModule82TravelMapId;
    request.X = float(n::kModule82TravelX);
    request.Y = float(n::kModule82TravelY);
    request.Last = ui::AutoTravel::kTravelMoveKind;
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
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
    auto& queue = Module97Helper::PendingRequests;
    if (queue.empty()) return;
    Module97Request request = std::move(queue.back());
    queue.pop_back();
    if (queue.empty()) RemoveEntry(n::kModule82EntryA);
    if (KindOf(request) == 2) {
        auto it = request.find(n::kModule97RequestRecordKey);
        const auto* record = it == request.end() ? nullptr : it->second.TryAs<std::shared_ptr<net::Msg0828>>();
        if (record && *record) ShowInvitation(*record);
        return;
    }
    if (ui::RequestReplyPopup* popup = ui::RequestReplyPopup::Instance()) popup->Show(request);
}

void Module82EntryRow::ShowInvitation(std::shared_ptr<net::Msg0828> request) {
    invitation = std::move(request);
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::firstCaption = TextTable::GetText(n::kModule82AcceptLabel);
    ui::ConfirmDialog::secondCaption = TextTable::GetText(n::kModule82RefuseLabel);
    ui::ConfirmDialog::messageOffsetY = 25;
    const std::string text = TextTable::Format(
        {TextTable::GetText(n::kModule82InvitationFormat), invitation->requestText, invitation->requesterName});
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
        dialog->Show(text, Call(this, &Module82EntryRow::OnInvitationAccepted), "",
                     Call(this, &Module82EntryRow::OnInvitationRefused), 0, true, 24, 400, 250);
}

void Module82EntryRow::OnInvitationAccepted() { AnswerInvitation(n::kModule82AnswerYes); }
void Module82EntryRow::OnInvitationRefused() { AnswerInvitation(n::kModule82AnswerNo); }

void Module82EntryRow::AnswerInvitation(const char* answer) {
    if (!invitation) return;
    framework::Send(framework::AppFacade::Instance(), Module82Note::InvitationAnswer,
                    std::vector<std::string>{std::to_string(invitation->requestId), answer});
}

}  // namespace features
