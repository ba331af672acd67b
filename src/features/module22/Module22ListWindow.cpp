/*
 * Implements three list windows that share one build path and differ by the value of kind(). That
 * value selects the layout table, the cell type, the mediator and the first request. OnBuilt makes
 * the widgets, registers the mediator and only then asks for data; the reply reaches the window's
 * own show method, which turns the message rows into grid items and passes them to ShowItems. The
 * grid gives each item to a cell, which unwraps it with RowOf and fills its labels. Close takes
 * the mediator out again.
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

// Packs a message list into grid items, in list order, one value for each element; an empty list
// gives an empty vector. RowOf is its counterpart on the cell side, and both must agree on the
// message type M.
template <class M>
std::vector<engine::Value> Rows(net::MessageList<M>& list) {
    std::vector<engine::Value> items;
    for (size_t i = 0; i < list.size(); ++i) items.emplace_back(RowCopy(*list[i]));
    return items;
}
// Unwraps a grid item, throwing if it holds another type or a null pointer. The reference points
// into the object held by the item, so it is good only while the item lives; the cells read it at
// once and keep none.
template <class M>
const M& RowOf(const engine::Value& item) {
    const auto* p = item.TryAs<std::shared_ptr<M>>();
    if (!p || !*p) throw std::invalid_argument(std::string("Module22: a row that is no ") + M::kName);
    return **p;
}

// Sizes and positions that differ between the windows. p1 with d1 place the shared panel, p2 with
// d2 the inner panel, and p3y the header bar; heads pairs each column text with its x. The tables
// below fill this struct by position, so a field added or moved here must be added or moved in all
// three.
struct ListLayout {
    int32_t width, height;
    float p1x, p1y;
    int32_t d1w, d1h;
    float p2x, p2y;
    int32_t d2w, d2h;
    float p3y;
    const char* title;
    float titleX;
    std::vector<std::pair<const char*, int>> heads;
    int headY;
    float clipY, clipW, clipH;
    int32_t rowH;
    int32_t layoutY;
};

// Returns a reference to one of three tables, which are built on the first call and then live as
// long as the program. E is the fall-through case, so a new Kind would get E's layout until it is
// given its own.
const ListLayout& LayoutOf(Module22ListWindow::Kind k) {
    static const ListLayout f{615, 298,
                              307, -126,
                              585, 215,
                              307, -144,
                              563, 161,
                              -41, n::kModule22WindowFTitle,
                              325, {{n::kModule22HeadText1, 85}, {n::kModule22WindowFHead2, 345}},
                              -33, -78,
                              562, 160,
                              32,  -119};
    // The view is 321 high and a row 32, so ten full rows fit (320).
    static const ListLayout g{615,
                              455,
                              307,
                              -206,
                              581,
                              373,
                              307,
                              -224,
                              563,
                              322,
                              -41,
                              n::kModule22WindowGTitle,
                              325,
                              {{n::kModule22WindowGHead1, 65},
                               {n::kModule22WindowGHead2, 220},
                               {n::kModule22WindowGHead3, 332},
                               {n::kModule22WindowGHead4, 496}},
                              -33,
                              -141,
                              565,
                              321,
                              32,
                              -134};
    // The view is 210 high and a row 33, so six full rows fit (198). This agrees with the 6 that
    // Module22WindowE::Show passes as its drag limit.
    static const ListLayout e{615,
                              395,
                              307,
                              -176,
                              581,
                              311,
                              307,
                              -180,
                              563,
                              231,
                              -43,
                              n::kModule22WindowETitle,
                              307,
                              {{n::kModule22HeadText1, 83},
                               {n::kModule22WindowEHead2, 222},
                               {n::kModule22WindowEHead3, 352},
                               {n::kModule22WindowEHead4, 490}},
                              -35,
                              -100,
                              562,
                              210,
                              33,
                              -134};
    return k == Module22ListWindow::Kind::F ? f : k == Module22ListWindow::Kind::G ? g : e;
}

}  // namespace

// Both labels start empty and stay so until SetData fills them.
void Module22LogCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 615);
    firstLabel = CellLabel(go, "", -204, -8, 150, true);
    secondLabel = CellLabel(go, "", 72, -8, 425, true);
}

void Module22LogCell::SetData(const engine::Value& item) {
    // The item is unwrapped before the labels are checked, so a row of the wrong type throws even
    // in a cell that is not built yet.
    const net::Msg1136& d = RowOf<net::Msg1136>(item);
    if (!firstLabel) return;
    firstLabel->SetText(Fmt(n::kModule22LogFormat1, {D(d.round)}));
    // Kind 1 has a format with two values. The others share a format with a third word: kind 2
    // gets its own word, and any other number, such as 3, gets the common one.
    if (d.kind == 1)
        secondLabel->SetText(Fmt(n::kModule22LogFormat2, {d.text, D(d.value)}));
    else
        secondLabel->SetText(
            Fmt(n::kModule22LogFormat3,
                {d.text, D(d.value), T(d.kind == 2 ? n::kModule22LogWord2 : n::kModule22LogWordOther)}));
}

void Module22EntryCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 540);
    // The order here fixes the indexes used by SetData: rank, name, valueA, valueB. Moving a
    // column means changing both places.
    labels = {CellLabel(go, T(n::kModule22EntryColumn1), -204, -8, 150, true),
              CellLabel(go, T(n::kModule22ColumnText1), -68, -8, 425, true),
              CellLabel(go, T(n::kModule22EntryColumn3), 74, -8, 425, true),
              CellLabel(go, T(n::kModule22EntryColumn4), 209, -8, 425, true)};
}

void Module22EntryCell::SetData(const engine::Value& item) {
    const net::Msg1138& d = RowOf<net::Msg1138>(item);
    // The vector is empty until Build assigns it, and from then on it holds four labels, so this
    // one test covers all the indexes below.
    if (labels.empty()) return;
    labels[0]->SetText(D(d.rank));
    labels[1]->SetText(d.name);
    labels[2]->SetText(D(d.valueA));
    labels[3]->SetText(D(d.valueB));
}

void Module22RecordCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 540);
    labels = {CellLabel(go, "", -205, -3, 150, true), CellLabel(go, "", -65, -3, 150, true),
              CellLabel(go, "", 51, 8, 100, false), CellLabel(go, "", 193, 8, 100, false)};
}

void Module22RecordCell::SetData(const engine::Value& item) {
    const net::Msg1137& r = RowOf<net::Msg1137>(item);
    if (labels.empty()) return;
    // Round numbers above 10000 are a second series shown without their offset: 10001 gives 1 and
    // 10003 gives 3 in the high format. Round 2 has a fixed text, and the rest, including 10000
    // itself, go through the ordinary format with their full number.
    if (r.round >= 10001)
        labels[0]->SetText(Fmt(n::kModule22RecordFormatHigh, {D(r.round % 10000)}));
    else if (r.round == 2)
        labels[0]->SetText(T(n::kModule22RecordText2));
    else
        labels[0]->SetText(Fmt(n::kModule22LogFormat1, {D(r.round)}));
    labels[1]->SetText(r.name);
    labels[2]->SetText(D(r.scoreA) + n::kModule22ScoreSeparator + D(r.scoreB));
    labels[3]->SetText(T(r.result == 1   ? n::kModule22RecordResult1
                         : r.result == 0 ? n::kModule22RecordResult0
                                         : n::kModule22RecordResultOther));
    // The text tells three outcomes apart but the colour only two: result 1 is green, while 0 and
    // any other value are red. The colour is set on each call, so a cell that is given another
    // record does not keep the colour of the one before.
    const Color c = r.result == 1 ? kGreen : kRed;
    labels[2]->SetColor(c);
    labels[3]->SetColor(c);
}

Module22ListWindow::~Module22ListWindow() = default;

// The order matters. The grid is made first, because ShowItems throws without it; the mediator is
// registered next; the request goes last, so its reply finds both in place.
void Module22ListWindow::OnBuilt() {
    BuildList();
    switch (kind()) {
        case Kind::F:
            // The mediator template ties together the window class, the message type, the
            // notification and the method that gets the message. The downcast relies on kind()
            // being answered truthfully: a class that returned F without being a Module22WindowF
            // would break it.
            mediator = std::make_shared<Module22WindowMediator<Module22WindowF, net::Msg0872>>(
                n::kModule22WindowFMediatorName, static_cast<Module22WindowF*>(this), Module22Note::Got0872,
                &Module22WindowF::ShowList);
            break;
        case Kind::G:
            mediator = std::make_shared<Module22WindowMediator<Module22WindowG, net::Msg0878>>(
                n::kModule22WindowGMediatorName, static_cast<Module22WindowG*>(this), Module22Note::Got0878,
                &Module22WindowG::ShowList);
            break;
        case Kind::E:
            // This window also brings in the Show of WindowBase, so the name is overloaded; the
            // cast on the method pointer picks the version that takes the message.
            mediator = std::make_shared<Module22WindowMediator<Module22WindowE, net::Msg0875>>(
                n::kModule22WindowEMediatorName, static_cast<Module22WindowE*>(this), Module22Note::Got0875,
                static_cast<void (Module22WindowE::*)(std::shared_ptr<net::Msg0875>)>(&Module22WindowE::Show));
            break;
    }
    framework::AppFacade::Instance().RegisterMediator(mediator);
    if (kind() == Kind::F) Module22Send(Module22Request::Request1518);
    // Sends 0 for the opening request, where LoadMore sends 1 with the same request.
    if (kind() == Kind::G) Module22Send(Module22Request::Send0877, engine::Value(int32_t(0)));
    if (kind() == Kind::E) Module22Send(Module22Request::Request1520);
}

void Module22ListWindow::BuildList() {
    const ListLayout& l = LayoutOf(kind());
    Init(l.width, l.height);
    CloseFrame(this);
    // Falls back to the window object itself when there is no content root.
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, l.p1x, l.p1y, l.d1w, l.d1h);
    MakeSprite(content, n::kModule22InnerPanelSprite, l.p2x, l.p2y, l.d2w, l.d2h, 1);
    MakeSprite(content, n::kModule22HeaderBarSprite, 307, l.p3y, 578, 33, 1);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 307, 14, 0, 0, 0);
    Module22AtlasSprite(content, l.title, l.titleX, 16, 0, 0, 2);
    for (const auto& [text, x] : l.heads) MakeLabel(content, T(text), x, l.headY, 100, 30, 20, 3);
    // Only window E gets the notice label, which starts hidden; in F and G the handle stays empty.
    if (kind() == Kind::E) {
        noticeLabel = MakeLabel(content, T(n::kModule22CountNotice), 207, -302, 230, 30, 24, 3);
        noticeLabel->SetColor(kRed);
        noticeLabel->gameObject()->SetActive(false);
    }
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, l.clipY,
                                            l.clipW, l.clipH);
    // The cell type must match the message that the window's show method packs: Msg1136 for F,
    // Msg1138 for G and Msg1137 for E. With any other pairing RowOf throws as soon as a row is
    // filled.
    if (kind() == Kind::F) grid->SetupCells<Module22LogCell>(l.rowH, 562, 1, 1, 0, 0);
    if (kind() == Kind::G) grid->SetupCells<Module22EntryCell>(l.rowH, 562, 1, 1, 0, 0);
    if (kind() == Kind::E) grid->SetupCells<Module22RecordCell>(l.rowH, 562, 1, 1, 0, 0);
    grid->SetLayout(308, l.layoutY, 0);
    // Only G loads in pages: the grid calls LoadMore for the next part, and ShowItems then appends
    // the reply.
    if (kind() == Kind::G) {
        grid->loadNextEnabled = true;
        grid->onLoadNext = framework::GameDelegate(this, &Module22ListWindow::LoadMore);
        grid->SetLoadingLabelPosition(211, -421);
    }
    grid->SetDepth(ui::WindowManager::depth + 1);
}

// Only the flag 1 is sent, with no page number or row count.
void Module22ListWindow::LoadMore() { Module22Send(Module22Request::Send0877, engine::Value(int32_t(1))); }

// Puts rows into the grid. With appendPages set they are added behind those already there; if the
// grid is still empty, or appendPages is false, they replace the whole content.
void Module22ListWindow::ShowItems(std::vector<engine::Value> items, bool appendPages, size_t dragFrom) {
    if (!grid) throw std::logic_error("Module22: a list before its build");
    // Counted before the move below, which leaves items in no state to be measured.
    const size_t count = items.size();
    if (appendPages && !grid->GetList()->items.empty())
        grid->AppendPage(items);
    else
        grid->Reload(std::move(items));
    // A limit of 0 leaves the drag setting untouched. Otherwise dragging is on only above the
    // limit: with window E's 6, six records turn it off and seven turn it on.
    if (dragFrom) grid->EnableDragArea(count > dragFrom);
}

void Module22WindowF::ShowList(std::shared_ptr<net::Msg0872> r) { ShowItems(Rows(r->lines), false, 0); }

void Module22WindowG::ShowList(std::shared_ptr<net::Msg0878> r) { ShowItems(Rows(r->entries), true, 9); }

void Module22WindowE::Show(std::shared_ptr<net::Msg0875> r) {
    // Runs first on purpose: it throws if the window is not built, so the label below is touched
    // only once it exists.
    ShowItems(Rows(r->records), false, 6);
    noticeLabel->gameObject()->SetActive(r->noticeFlag == 1);
}

void Module22ListWindow::Close() {
    WindowBase::Close();
    // The mediator is null until OnBuilt has run, so a window closed sooner has nothing to remove.
    // The name is asked of the mediator because it differs with each kind of window.
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

}  // namespace features
