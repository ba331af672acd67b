// The row of pending-entry buttons of the main screen: travel offers,
// queued requests, notices and exchange invitations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/windows/EntryBar.h"

namespace net {
class Msg0828;
}  // namespace net
namespace ui {
class IconCell;
}  // namespace ui

namespace features {

class Module82EntryRow : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCellWidth = 55, kCellHeight = 51, kGap = 10;
    // The entry whose repeats each get a cell of their own.
    static constexpr const char* kRepeatedEntry = "Module82EntryB";

    void AddEntry(const Module82Entry& entry);
    void RemoveEntry(const std::string& name);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetVisible(bool visible);
    void Slide(bool up);
    // Every cell at its place in the row; adding and removing entries lay the
    // row out once at the end of the frame (a list of many entries arrives
    // as many adds in one frame). Only the cells within the screen's width
    // (and one cell beyond each edge) have a button: the others keep their
    // entry and get their button when the row closes up and brings them into
    // view, so a list of thousands costs the buttons that show.
    void Layout();
    // A tap acts on its entry: the travel offer, the newest queued request,
    // the information notice or the exchange invitation.
    void OnCellTap(engine::GameObject* clicked);
    // The travel offer accepted: the own character travels to its meeting
    // point and the offer's cell goes.
    void OnTravelAccepted();
    void OnInfoClosed() {}
    // The invitation's answer goes out as Module82InvitationAnswer: its
    // request id as decimal text and the yes or no text.
    void OnInvitationAccepted();
    void OnInvitationRefused();
    // The x of cell i of n: 65 i - (55 n + 10 (n - 1)) / 2.
    static int32_t CellX(int32_t index, int32_t count);
    // How far from the row's centre a cell is in view: half the screen's
    // width in the row's units and one cell more.
    static float Reach();
    bool InView(int32_t index, int32_t count) const;
    // The cells that have their button now.
    int32_t Built() const;

    struct Cell {
        engine::Handle<ui::IconCell> cell;  // none while out of view
        Module82Entry entry;
    };
    std::vector<Cell> cells;
    // The cell of the last tap and the invitation its dialog shows.
    engine::Handle<ui::IconCell> tappedCell;
    std::shared_ptr<net::Msg0828> invitation;
    bool layoutDue = false;
    // The layouts done, for the tests.
    int32_t layouts = 0;

protected:
    void LateUpdate() override;

private:
    void TakeQueuedRequest();
    void ShowInvitation(std::shared_ptr<net::Msg0828> request);
    void AnswerInvitation(const char* answer);
};

}  // namespace features
