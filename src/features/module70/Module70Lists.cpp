/*
 * Builds Module70's row cells, its list windows and a window with three name plates. A list window
 * lays out its frame and scroll grid and registers a mediator for one message type, and most of
 * them then send a request. The record that comes back goes to the window's Fill, which copies its
 * rows into the grid for the cells to draw. Cells are reused, so a label may still carry an
 * earlier row's text or colour when a cell is filled. Closing a window removes its mediator again.
 */
#include "features/module70/Module70Lists.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MessageCopy.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70Widgets.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0931.h"
#include "net/messages/Msg0940.h"
#include "net/messages/Msg0941.h"
#include "net/messages/Msg0944.h"
#include "net/messages/Msg0952.h"
#include "net/messages/Msg1039.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1144.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using namespace module70;
using ui::UIFactory;

// The divider picture is stretched to the given width and a height of 2, so one picture serves
// rows of different widths.
void Divider(engine::GameObject* go, float x, float y, int32_t width) {
    auto d = Image(go, n::kModule70DividerImage, x, y);
    d->SetAlpha(0.5f);
    d->SetDimensions(width, 2);
}

// Fixes the height at 30 and the font size at 20, so cells that use it differ only in text, place
// and width.
engine::Handle<uikit::UILabel> Label(engine::GameObject* go, const std::string& text, float x, float y, int32_t w) {
    return CentredLabel(go, text, x, y, w, 30, 20);
}

// Copies the messages into values for the grid, so the rows do not depend on the record's own
// list. Null entries are left out: three entries with a null among them give two rows. A caller
// that needs the row count has to take it from the result.
template <class M, class List>
std::vector<engine::Value> RowsOf(const List& list) {
    std::vector<engine::Value> rows;
    for (size_t i = 0; i < list.size(); ++i)
        if (const M* m = list[i].get()) rows.emplace_back(CopyMessage(*m));
    return rows;
}

// Reads back what RowsOf stored. The result is null when the value holds another type or a null
// pointer. Otherwise it is a plain pointer to a message owned elsewhere, valid only while the
// value or another owner keeps that message.
template <class M>
const M* RowOf(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<M>>();
    return p ? p->get() : nullptr;
}

// Read when a layout is built, so a grid's depth follows the window manager's depth at that
// moment.
int32_t DepthAbove() { return ui::WindowManager::depth + 1; }

}  // namespace

// ---------------------------------------------------------------- cells

void Module70EntrantRowCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    Divider(go, 0, -23, 540);
    rankLabel = Label(go, Text(n::kModule70TextRankInitial), -204, -8, 150);
    nameLabel = Label(go, "", -68, -8, 425);
    secondLabel = Label(go, "", 74, -8, 425);
    valueLabel = Label(go, "", 209, -8, 425);
}

void Module70EntrantRowCell::Fill(const engine::Value& data) {
    const net::Msg1144* e = RowOf<net::Msg1144>(data);
    // Testing one label is enough, because Build makes them together. The other cells guard their
    // Fill in the same way, against a row of the wrong type and against being filled before Build.
    if (!e || !rankLabel) return;
    rankLabel->SetText(std::to_string(e->rank));
    nameLabel->SetText(e->serverName + e->name);
    secondLabel->SetText(std::to_string(e->valueB));
    valueLabel->SetText(std::to_string(e->valueA));
    const engine::Color c = e->id == Module70State::ownEntrantId ? kGreen : kWhite;
    // The colour is written for both cases, since a reused cell may still be green from the own
    // entrant's row.
    for (auto* l : {rankLabel.get(), nameLabel.get(), secondLabel.get(), valueLabel.get()}) l->SetColor(c);
}

void Module70RosterRowCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    Divider(go, 29, -23, 615);
    placeLabel = Label(go, "", -205, 12, 150);
    firstNameLabel = Label(go, "", -65, 29, 150);
    secondNameLabel = Label(go, "", -65, -3, 150);
    resultLabel = UIFactory::CreateLabelB(go, "", 193, 20, 100, 30, 20);
}

void Module70RosterRowCell::Fill(const engine::Value& data) {
    const net::Msg1144* e = RowOf<net::Msg1144>(data);
    if (!e || !placeLabel) return;
    static const char* const kPlaces[] = {n::kModule70TextPlace1, n::kModule70TextPlace2, n::kModule70TextPlace3};
    // Places count from 1 and the table from 0, so place 2 reads kPlaces[1]. The test keeps other
    // values from reading outside the table.
    if (e->place >= 1 && e->place <= 3) placeLabel->SetText(Text(kPlaces[e->place - 1]));
    // A reused cell starts from the two-name layout.
    firstNameLabel->transform()->SetLocalPosition(Vector3(-65, 29, 0));
    firstNameLabel->SetText("");
    secondNameLabel->SetText("");
    if (!e->names.empty()) firstNameLabel->SetText(e->names[0]);
    // A single name moves from 29 down to 12, the height of the place label, so that it stands
    // level with it. Names after the second are not shown.
    if (e->names.size() == 1) firstNameLabel->transform()->SetLocalPosition(Vector3(-65, 12, 0));
    if (e->names.size() >= 2) secondNameLabel->SetText(e->names[1]);
    switch (e->result) {
        case 0:
            resultLabel->SetText(Text(n::kModule70TextStatus0));
            break;
        case 1:
            resultLabel->SetText(Text(n::kModule70TextLossShort));
            resultLabel->SetColor(kRed);
            break;
        case 2:
            resultLabel->SetText(Text(n::kModule70TextWinShort));
            resultLabel->SetColor(kGreen);
            break;
        case 3:
            resultLabel->SetText(Text(n::kModule70TextResult3));
            break;
        default:
            break;
    }
}

void Module70TableRowCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    Divider(go, 0, -23, 615);
    firstLabel = UIFactory::CreateLabelB(go, "", -284, 8, 100, 30, 20);
    secondLabel = UIFactory::CreateLabelB(go, "", -167, 8, 100, 30, 20);
    thirdLabel = UIFactory::CreateLabelB(go, "", 185, 8, 100, 30, 20);
    statusLabel = UIFactory::CreateLabelB(go, Text(n::kModule70TextStatus0), -36, 8, 100, 30, 20);
    statusLabel->gameObject()->SetActive(false);
}

// Draws one of two kinds of row from a map of keys to values. A row with the phase key shows a
// heading and a status; one without it shows a value and two opposite results, or a status when
// its number is 0. The lambdas let the values come as strings, integers or booleans and let keys
// be missing.
void Module70TableRowCell::Fill(const engine::Value& data) {
    const Module70TableRow* row = data.TryAs<Module70TableRow>();
    if (!row || !firstLabel) return;
    // Turns a value of one of the known types into text. Another type, or the empty value of a
    // missing key, gives an empty string.
    auto text = [](const engine::Value& v) {
        if (const auto* s = v.TryAs<std::string>()) return *s;
        if (const auto* i = v.TryAs<int32_t>()) return std::to_string(*i);
        if (const auto* l = v.TryAs<int64_t>()) return std::to_string(*l);
        if (const auto* b = v.TryAs<bool>()) return std::string(*b ? "True" : "False");
        return std::string();
    };
    // Booleans are answered before the text is parsed, since they would arrive there as "True" or
    // "False". So true gives 1, the string "2" gives 2, and a missing key gives 0.
    auto number = [&](const engine::Value& v) -> int64_t {
        if (const auto* b = v.TryAs<bool>()) return *b ? 1 : 0;
        const std::string t = text(v);
        return t.empty() ? 0 : Module70ParseInt(t);
    };
    // Returns a reference, so a missing key needs a value that outlives the call; the static empty
    // one serves for that.
    auto at = [&](const char* key) -> const engine::Value& {
        static const engine::Value none;
        auto it = row->find(key);
        return it == row->end() ? none : it->second;
    };
    // A reused cell starts from the value layout.
    statusLabel->gameObject()->SetActive(false);
    secondLabel->gameObject()->SetActive(true);
    thirdLabel->gameObject()->SetActive(true);
    // The presence of the key decides, not its value, so a phase of 0 also gives a heading row.
    if (row->count(n::kModule70RowPhase)) {
        statusLabel->gameObject()->SetActive(true);
        thirdLabel->SetText("");
        secondLabel->SetText("");
        const engine::Value& phase = at(n::kModule70RowPhase);
        // Phase 2 has a text of its own; another phase is put into the format, so 3 appears as its
        // number.
        firstLabel->SetText(number(phase) == 2 ? Text(n::kModule70TextPhase)
                                               : FormatIndexedSafe(Text(n::kModule70TextPhaseFormat), {text(phase)}));
        static const char* const kStatus[] = {n::kModule70TextStatus0, n::kModule70TextStatus1, n::kModule70TextStatus2,
                                              n::kModule70TextStatus3};
        const int64_t status = number(at(n::kModule70RowStatus));
        // A row without a status key counts as status 0, because number gives 0 for a missing
        // value.
        if (status >= 0 && status <= 3) statusLabel->SetText(Text(kStatus[status]));
        return;
    }
    firstLabel->SetText(FormatIndexedSafe(Text(n::kModule70TextValueFormat), {text(at(n::kModule70RowValue))}));
    // One flag fills both columns with opposite results: won shows win then loss, not won shows
    // loss then win.
    const bool won = number(at(n::kModule70RowWon)) != 0;
    const std::string win = Text(n::kModule70TextWinShort), loss = Text(n::kModule70TextLossShort);
    secondLabel->SetText(won ? win : loss);
    thirdLabel->SetText(won ? loss : win);
    // The colour is taken from the text just written, so both columns follow the same rule: win is
    // green, loss is red.
    secondLabel->SetColor(secondLabel->GetText() == win ? kGreen : kRed);
    thirdLabel->SetColor(thirdLabel->GetText() == win ? kGreen : kRed);
    // Runs after the results are written and overrides them: a number of 0, or none at all, hides
    // both columns and shows the status text in their place.
    if (number(at(n::kModule70RowNumber)) == 0) {
        secondLabel->gameObject()->SetActive(false);
        thirdLabel->gameObject()->SetActive(false);
        statusLabel->gameObject()->SetActive(true);
        statusLabel->SetText(Text(n::kModule70TextStatus1));
    }
}

void Module70HistoryRowCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    Image(go, n::kModule70RowBackImage, 0, 0, 1023, 38);
    nameLabel = CentredLabel(go, "", -423, 0, 200, 30, 20, -1);
    secondTextLabel = CentredLabel(go, "", -238, 0, 200, 30, 20, -1);
    firstValueLabel = CentredLabel(go, "", -46, 0, 150, 30, 20, -1);
    thirdTextLabel = CentredLabel(go, "", 115, 0, 150, 30, 20, -1);
    secondValueLabel = CentredLabel(go, "", 276, 0, 150, 30, 20, -1);
    auto button =
        UIFactory::CreateButton(go, n::kModule70MatchButtonSprite, 440, 0,
                                uikit::UIObjectEventHandler::Callback(this, &Module70HistoryRowCell::OnButton));
    button->SetDepth(1);
    button->SetDimensions(84, 34);
    UIFactory::CreateLabelB(button->gameObject(), Text(n::kModule70TextHistoryButton), -21, 8, 100, 30, 20);
}

void Module70HistoryRowCell::Fill(const engine::Value& data) {
    const net::Msg1129* r = RowOf<net::Msg1129>(data);
    if (!r || !nameLabel) return;
    nameLabel->SetText(r->name);
    secondTextLabel->SetText(r->motto);
    firstValueLabel->SetText(std::to_string(r->valueA));
    thirdTextLabel->SetText(r->lineText);
    secondValueLabel->SetText(std::to_string(r->memberCount));
}

// The row is read from the cell when the button is clicked and not bound in Build, because a
// reused cell shows different rows over time. If the Module22 service is absent, the window still
// opens but no detail is requested.
void Module70HistoryRowCell::OnButton(engine::GameObject*) {
    const net::Msg1129* r = RowOf<net::Msg1129>(GetData());
    if (!r) return;
    Module70OpenWindow(n::kModule22DetailWindowName, 0);
    if (auto* module22 = engine::Service<IModule22Queries>::Get()) module22->RequestEntryDetail(r->groupId);
}

void Module70RecordCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    auto d = UIFactory::CreateSprite(go,
                                     framework::AssetPaths::BundlePathMapped(
                                         n::kModule70Module22Bundle, n::kModule70DividerImage, n::kModule70Folder),
                                     0, -23, 0, 1, 1);
    d->SetAlpha(0.5f);
    d->SetSize(615, 2);
    kindLabel = Label(go, "", -204, -8, 150);
    textLabel = Label(go, "", 72, -8, 425);
}

void Module70RecordCell::Fill(const engine::Value& data) {
    const net::Msg1136* r = RowOf<net::Msg1136>(data);
    if (!r || !kindLabel) return;
    // Rounds 2 and 3 have texts of their own; any other round, 1 included, gets the first text.
    kindLabel->SetText(Text(r->round == 2   ? n::kModule70TextKind2
                            : r->round == 3 ? n::kModule70TextKind3
                                            : n::kModule70TextKind1));
    // Kind 1 uses the format with two arguments. Other kinds use the one with three, where kind 2
    // adds the first suffix and the rest add the second. The argument lists have to match the
    // placeholders of their format texts.
    if (r->kind != 1)
        textLabel->SetText(FormatIndexedSafe(Text(n::kModule70TextRecordFormat1),
                                             {r->text, std::to_string(r->value),
                                              Text(r->kind == 2 ? n::kModule70TextSuffix1 : n::kModule70TextSuffix2)}));
    else
        textLabel->SetText(FormatIndexedSafe(Text(n::kModule70TextRecordFormat2), {r->text, std::to_string(r->value)}));
}

void Module70SummaryCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    Divider(go, -5, -23, 623);
    nameLabel = Label(go, "", -238, -1, 200);
    levelLabel = Label(go, "", -95, -1, 150);
    kindLabel = Label(go, "", 55, -1, 200);
    valueLabel = Label(go, "", 205, -1, 200);
}

void Module70SummaryCell::Fill(const engine::Value& data) {
    const net::Msg1039* r = RowOf<net::Msg1039>(data);
    if (!r || !levelLabel) return;
    levelLabel->SetText(LevelText(r->score));
    nameLabel->SetText(r->name);
    valueLabel->SetText(std::to_string(r->number));
    kindLabel->SetText(KindText(r->stateId));
}

// Splits a packed number into thousands and remainder. 2015 is above the limit and gives 2 and 15
// for the two-part format; 15 gives just 15 with the suffix.
std::string Module70SummaryCell::LevelText(int32_t value) {
    const int32_t high = value / 1000, low = value % 1000;
    if (value >= 1001)
        return FormatIndexedSafe(Text(n::kModule70TextLevelFormat), {std::to_string(high), std::to_string(low)});
    return std::to_string(low) + Text(n::kModule70TextLevelSuffix);
}

// The three texts have consecutive ids, so kind 1 reads 110310 and kind 3 reads 110312. Any other
// kind gives an empty string and looks nothing up.
std::string Module70SummaryCell::KindText(int32_t kind) {
    if (kind >= 1 && kind <= 3) return framework::TextTable::GetTextById(110310 + kind - 1);
    return {};
}

// ---------------------------------------------------------------- list windows

Module70ListWindow::~Module70ListWindow() = default;

// Shared frame of the list windows, except the table window, which places its own parts. The inner
// panel has no x of its own and uses panelX. With lowerFrame the background goes to depth -1,
// behind parts at depth 0 and above.
void Module70ListWindow::BuildFrameParts(int32_t width, int32_t height, bool lowerFrame, float panelX, float panelY,
                                         int32_t panelW, int32_t panelH, float innerY, int32_t innerW, int32_t innerH,
                                         float barX, float barY, int32_t barW, int32_t barH) {
    Init(width, height);
    if (lowerFrame && background) background->SetDepth(-1);
    SetBackgroundSprite(n::kModule70FrameSprite);
    engine::GameObject* content = contentRoot.get();
    Panel(content, n::kModule70PanelSprite, panelX, panelY, panelW, panelH);
    Panel(content, n::kModule70InnerPanelSprite, panelX, innerY, innerW, innerH);
    Panel(content, n::kModule70HeaderBarSprite, barX, barY, barW, barH);
}

// The position is set after the pivot, so x and y name the label's centre. A fontSize of 0 keeps
// the size of 20 given at creation.
void Module70ListWindow::AddHeader(const std::string& text, float x, float y, int32_t fontSize) {
    auto label = UIFactory::CreateLabel(contentRoot.get(), text, 0, 0, 100, 30, 20);
    if (fontSize) label->SetFontSize(fontSize);
    label->SetEffectStyle(0);
    label->SetPivot(kPivotCentre);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
}

// Keeps the name beside the mediator because Close removes it from the facade by name. The facade
// is given the mediator before any answer to the window's request can be wanted.
void Module70ListWindow::Register(std::shared_ptr<framework::Mediator> m) {
    mediatorName_ = m->MediatorName();
    mediator = std::move(m);
    AppFacade::Instance().RegisterMediator(mediator);
}

void Module70ListWindow::Close() {
    WindowBase::Close();
    // The name is empty when the window closes without having registered a mediator, and then
    // there is nothing to remove.
    if (!mediatorName_.empty()) AppFacade::Instance().RemoveMediator(mediatorName_);
    mediator.reset();
}

void Module70RosterWindow::OnBuilt() {
    WindowBase::OnBuilt();
    BuildLayout();
    Register(std::make_shared<Module70ListMediator<Module70RosterWindow, net::Msg0944>>(
        n::kModule70RosterMediatorName, Module70Note::Msg0944Received.Name(), this));
    // Sent last, when the grid exists and the mediator is registered, so even an answer that
    // arrives during this call can be shown.
    framework::Send(AppFacade::Instance(), Module70Note::RequestRoster, Module70State::stageValue);
}

void Module70RosterWindow::BuildLayout() {
    BuildFrameParts(682, 369, true, 341, -161, 656, 290, -168, 635, 202, 342, -43, 650, 33);
    engine::GameObject* content = contentRoot.get();
    Image(content, n::kModule70TitleStripImage, 322, 14, 416, 33);
    Image(content, n::kModule70RosterTitleImage, 321, 16, 1, 1, 2);
    AddHeader(Text(n::kModule70TextRosterHeader1), 102, -45);
    AddHeader(Text(n::kModule70TextRosterHeader2), 242, -45);
    AddHeader(Text(n::kModule70TextRosterHeader3), 530, -45);
    noticeLabel = UIFactory::CreateLabelB(content, Text(n::kModule70TextRosterNotice), 248, -277, 230, 30, 24);
    noticeLabel->SetColor(kRed);
    noticeLabel->gameObject()->SetActive(false);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule70ListName, 15, -60, 638,
                                            198);
    grid->SetupCells<Module70RosterRowCell>(70, 627, 1, 1, 0, 0);
    grid->SetLayout(308, -160, 0);
    grid->SetDepth(DepthAbove());
}

void Module70RosterWindow::Fill(std::shared_ptr<net::Msg0944> record) {
    // A null record, or one that comes before the layout, changes nothing, so rows already shown
    // stay. The other list windows do the same.
    if (!record || !grid) return;
    auto rows = RowsOf<net::Msg1144>(record->entrants);
    // Taken before the rows are moved into the grid, as the vector must not be relied on
    // afterwards.
    const size_t count = rows.size();
    grid->Reload(std::move(rows));
    // Dragging starts with the third row: two rows of 70 take 140 and fit the view's 198, three
    // take 210 and do not.
    grid->EnableDragArea(count > 2);
    // Set for each record, so a later one without the flag hides the notice again.
    if (noticeLabel) noticeLabel->gameObject()->SetActive(record->noticeFlag == 1);
}

void Module70RecordWindow::OnBuilt() {
    WindowBase::OnBuilt();
    BuildLayout();
    Register(std::make_shared<Module70ListMediator<Module70RecordWindow, net::Msg0931>>(
        n::kModule70RecordMediatorName, Module70Note::Msg0931Received.Name(), this));
    // Unlike the roster and entrant requests, this one carries no stage value.
    framework::Send(AppFacade::Instance(), Module70Note::RequestList);
}

void Module70RecordWindow::BuildLayout() {
    BuildFrameParts(615, 298, true, 307, -126, 585, 215, -144, 563, 161, 307, -41, 578, 33);
    engine::GameObject* content = contentRoot.get();
    Image(content, n::kModule70TitleStripImage, 307, 14, 402, 33);
    Image(content, n::kModule70RecordTitleImage, 305, 16, 1, 1, 2);
    UIFactory::CreateLabelB(content, Text(n::kModule70TextRecordHeader1), 85, -33, 100, 30, 20);
    UIFactory::CreateLabelB(content, Text(n::kModule70TextRecordHeader2), 345, -33, 100, 30, 20);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule70ListName, 0, -78, 562,
                                            160);
    grid->SetupCells<Module70RecordCell>(32, 562, 1, 1, 0, 0);
    grid->SetLayout(308, -119, 0);
    grid->SetDepth(DepthAbove());
}

void Module70RecordWindow::Fill(std::shared_ptr<net::Msg0931> record) {
    if (!record || !grid) return;
    grid->Reload(RowsOf<net::Msg1136>(record->records));
}

void Module70EntrantWindow::OnBuilt() {
    WindowBase::OnBuilt();
    BuildLayout();
    Register(std::make_shared<Module70ListMediator<Module70EntrantWindow, net::Msg0941>>(
        n::kModule70EntrantMediatorName, Module70Note::Msg0941Received.Name(), this));
    // The stage is read from the shared Module70 state at this moment; a later change of it does
    // not repeat the request.
    framework::Send(AppFacade::Instance(), Module70Note::RequestEntrants, Module70State::stageValue);
}

void Module70EntrantWindow::BuildLayout() {
    BuildFrameParts(615, 455, true, 307, -206, 581, 373, -224, 563, 322, 307, -41, 578, 33);
    engine::GameObject* content = contentRoot.get();
    Image(content, n::kModule70TitleStripImage, 307, 14, 433, 33);
    Image(content, n::kModule70EntrantTitleImage, 312, 16, 1, 1, 2);
    const char* headers[] = {n::kModule70TextEntrantHeader1, n::kModule70TextEntrantHeader2,
                             n::kModule70TextEntrantHeader3, n::kModule70TextEntrantHeader4};
    const int32_t xs[] = {65, 220, 332, 496};
    for (size_t i = 0; i < 4; ++i) UIFactory::CreateLabelB(content, Text(headers[i]), xs[i], -33, 100, 30, 20);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule70ListName, 0, -141, 565,
                                            321);
    grid->SetupCells<Module70EntrantRowCell>(32, 562, 1, 1, 0, 0);
    grid->SetLayout(308, -134, 0);
    grid->loadNextEnabled = true;
    grid->SetLoadingLabelPosition(211, -421);
    grid->SetDepth(DepthAbove());
}

void Module70EntrantWindow::Fill(std::shared_ptr<net::Msg0941> record) {
    if (!record || !grid) return;
    auto rows = RowsOf<net::Msg1144>(record->entrants);
    const size_t count = rows.size();
    grid->Reload(std::move(rows));
    // Dragging starts with the tenth row, when ten rows of 32 come to 320 and take up practically
    // the whole view of 321.
    grid->EnableDragArea(count > 9);
}

// Here the mediator is registered before the layout is built, because BuildLayout itself sends the
// request as its last step. Moving the registration behind it could lose an answer that comes at
// once.
void Module70TableWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Register(std::make_shared<Module70ListMediator<Module70TableWindow, net::Msg0940>>(
        n::kModule70TableMediatorName, Module70Note::Msg0940Received.Name(), this));
    Init(792, 564);
    SetBackgroundSprite(n::kModule70FrameSprite);
    BuildLayout();
}

void Module70TableWindow::BuildLayout() {
    engine::GameObject* content = contentRoot.get();
    Panel(content, n::kModule70TitleBarSprite, 396, 20, 528, 40);
    UIFactory::CreateLabel(content, Text(n::kModule70TextTableTitle), 287, 17, 200, 50, 30);
    Panel(content, n::kModule70PanelSprite, 396, -240, 758, 474);
    Panel(content, n::kModule70InnerPanelSprite, 396, -260, 738, 422);
    Panel(content, n::kModule70HeaderBarSprite, 396, -27, 755, 35);
    const char* headers[] = {n::kModule70TextTableHeader1, n::kModule70TextTableHeader2, n::kModule70TextTableHeader3,
                             n::kModule70TextTableHeader4, n::kModule70TextTableHeader5, n::kModule70TextTableHeader6};
    const float xs[] = {81, 200, 336, 468, 600, 705};
    for (size_t i = 0; i < 6; ++i) AddHeader(Text(headers[i]), xs[i], -30, 22);
    // The table shares Module32's row cells and their geometry, which is laid out on the content area below
    // the window's header; on the window's own object its first row would sit on the column-header bar.
    grid =
        std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::VERTICAL, n::kModule70ListName, 179, -192, 730, 408);
    // The grid gets its cells from Module32's service and not from a SetupCells call here. Without
    // that service the step is skipped, so the service has to be registered before this window is
    // built.
    if (auto* cells = engine::Service<IModule32TableCells>::Get()) cells->SetupTableCells(*grid);
    grid->SetLayout(215, -70, -1);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(ui::WindowManager::NextDepth());
    // The number is not known until a record arrives, so the footer starts with an empty argument
    // and Fill writes it again from footerNumber.
    footerLabel = UIFactory::CreateLabel(
        content, FormatIndexedSafe(framework::TextTable::GetTextById(n::kModule70FooterTextId), {""}), 30, -493, 100,
        30, 20);
    footerLabel->SetFontSize(22);
    footerLabel->SetEffectStyle(0);
    // Has to stay at the end: Fill needs the grid and writes to the footer, and both exist by now.
    framework::Send(AppFacade::Instance(), Module70Note::RequestTable);
}

void Module70TableWindow::Fill(std::shared_ptr<net::Msg0940> record) {
    if (!record || !grid) return;
    if (footerLabel)
        footerLabel->SetText(FormatIndexedSafe(framework::TextTable::GetTextById(n::kModule70FooterTextId),
                                               {std::to_string(record->footerNumber)}));
    grid->Reload(RowsOf<net::Msg1057>(record->rows));
}

void Module70SummaryWindow::OnBuilt() {
    WindowBase::OnBuilt();
    BuildLayout();
    // This window sends no request of its own; it stays empty until the notification for Msg0952
    // brings a record.
    Register(std::make_shared<Module70ListMediator<Module70SummaryWindow, net::Msg0952>>(
        n::kModule70SummaryMediatorName, Module70Note::Msg0952Received.Name(), this));
}

void Module70SummaryWindow::BuildLayout() {
    BuildFrameParts(682, 406, false, 341, -180, 656, 329, -197, 635, 273, 348, -38, 650, 33);
    const char* headers[] = {n::kModule70TextSummaryHeader1, n::kModule70TextSummaryHeader2,
                             n::kModule70TextSummaryHeader3, n::kModule70TextSummaryHeader4};
    const float xs[] = {111, 250, 400, 552};
    for (size_t i = 0; i < 4; ++i) AddHeader(Text(headers[i]), xs[i], -39);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule70ListName, -12, -110,
                                            635, 265);
    grid->SetupCells<Module70SummaryCell>(48, 635, 1, 1, 0, 0);
    grid->SetLayout(346, -138, 0);
    grid->SetDepth(DepthAbove());
}

void Module70SummaryWindow::Fill(std::shared_ptr<net::Msg0952> record) {
    if (!record || !grid) return;
    engine::GameObject* content = contentRoot.get();
    // Each record makes a new set of labels; the sets of earlier records
    // stay where they are, and the fields name the newest set.
    nameLabel =
        UIFactory::CreateLabelC(content, Text(n::kModule70TextSummaryPrefix1) + record->nameText, 77, 24, 100, 30, 20);
    countLabel = UIFactory::CreateLabelC(content, Text(n::kModule70TextSummaryPrefix2) + std::to_string(record->count),
                                         378, 24, 100, 30, 20);
    thirdLabel =
        UIFactory::CreateLabelC(content, Text(n::kModule70TextSummaryPrefix3) + record->thirdText, 77, -2, 100, 30, 20);
    fourthLabel = UIFactory::CreateLabelC(content, Text(n::kModule70TextSummaryPrefix4) + record->fourthText, 378, -2,
                                          100, 30, 20);
    grid->Reload(RowsOf<net::Msg1039>(record->rows));
}

// ---------------------------------------------------------------- slots window

std::vector<std::string> Module70SlotsMediator::ListNotificationInterests() { return {Module70Note::SlotsUpdate}; }

// One notification name carries two kinds of content, told apart by the type of the body: an
// int32_t is a new state, a message pointer is an entrant for the next plate. A body of another
// type is ignored.
void Module70SlotsMediator::HandleNotification(framework::INotification& notification) {
    if (notification.Name() != Module70Note::SlotsUpdate) return;
    Module70SlotsWindow* window = Window();
    if (!window) return;
    const engine::Value& body = notification.Body();
    if (const auto* v = body.TryAs<int32_t>()) {
        window->SetState(*v);
    } else if (const auto* e = body.TryAs<std::shared_ptr<net::Msg1144>>()) {
        window->AddEntry(*e);
    }
}

void Module70SlotsWindow::OnBuilt() {
    WindowBase::OnBuilt();
    BuildLayout();
    mediator = std::make_shared<Module70SlotsMediator>(this);
    // Registered after the layout, so an update finds its labels. As no request is sent here, the
    // plates fill from SlotsUpdate notifications sent elsewhere.
    AppFacade::Instance().RegisterMediator(mediator);
}

void Module70SlotsWindow::BuildLayout() {
    Init(556, 315);
    SetBackgroundSprite(n::kModule70FrameSprite);
    engine::GameObject* content = contentRoot.get();
    Panel(content, n::kModule70PanelSprite, 278, -134, 532, 237);
    Panel(content, n::kModule70InnerPanelSprite, 278, -134, 510, 217);
    Image(content, n::kModule70PictureImage, 280, -120, 1, 1, 1);
    Image(content, n::kModule70TitleStripImage, 292, 15, 416, 33);
    Image(content, n::kModule70SlotsTitleImage, 290, 16);
    marker = Image(content, n::kModule70MarkerImage, 57, -44, 1, 1, 3);
    marker->gameObject()->SetActive(false);
    // Makes a plate and returns the label on it, which belongs to the plate's object, so its
    // position of 0, 0 is relative to the plate.
    auto plate = [&](float x, float y) {
        auto p = Image(content, n::kModule70PlateImage, x, y, 189, 36, 1);
        auto label = CentredLabel(p->gameObject(), "", 0, 0, 189, 30, 20);
        label->SetDepth(2);
        return label;
    };
    // AddEntry fills slotLabel1 first, so names appear on the left, then on the right, then on the
    // lower plate.
    slotLabel2 = plate(424, -59);
    slotLabel1 = plate(134, -59);
    slotLabel3 = plate(284, -201);
    stateLabel = UIFactory::CreateLabelB(content, "", 239, -220, 189, 30, 20);
}

// The state is kept even before the labels exist, because AddEntry reads it for the marker. States
// 1 and 2 have a text; another value leaves the label untouched.
void Module70SlotsWindow::SetState(int32_t value) {
    state = value;
    if (!stateLabel) return;
    if (value == 1) stateLabel->SetText(Text(n::kModule70TextSlotsState1));
    if (value == 2) stateLabel->SetText(Text(n::kModule70TextSlotsState2));
}

// The server's name is put in front only when the entrant's server differs from the shared
// stateValue; otherwise the name stands alone.
void Module70SlotsWindow::NameText(uikit::UILabel& label, const net::Msg1144& entry) {
    label.SetText(entry.serverId != Module70State::stateValue
                      ? entry.serverName + n::kModule70ServerSeparator + entry.name
                      : entry.name);
}

// Puts an entrant on the first free plate. The label texts themselves record which plates are
// taken, so there is no counter to keep in step. Entrants are not compared: the same one sent
// twice takes two plates, and a fourth one changes none of them.
void Module70SlotsWindow::AddEntry(const std::shared_ptr<net::Msg1144>& entry) {
    if (!slotLabel1) return;
    // A null entry is read as a message with default fields, so the steps below need no null test.
    // The second and third plates also refuse an entry with id 0.
    const net::Msg1144 none;
    const net::Msg1144& e = entry ? *entry : none;
    if (slotLabel1->GetText().empty())
        NameText(*slotLabel1, e);
    else if (slotLabel2->GetText().empty() && e.id != 0)
        NameText(*slotLabel2, e);
    else if (slotLabel3->GetText().empty() && e.id != 0)
        NameText(*slotLabel3, e);
    // The marker is decided here, from the state at this moment, so a state meant to affect it has
    // to arrive before the entrant.
    if (marker) marker->gameObject()->SetActive(state == 0);
}

void Module70SlotsWindow::Close() {
    WindowBase::Close();
    // This window does not use the list windows' Register, so it removes its mediator itself, by
    // the mediator's fixed name.
    AppFacade::Instance().RemoveMediator(Module70SlotsMediator::NAME);
    mediator.reset();
    // The next opening starts with empty plates.
    for (auto* l : {slotLabel1.get(), slotLabel2.get(), slotLabel3.get(), stateLabel.get()})
        if (l) l->SetText("");
    // Back to the value with which AddEntry shows the marker, so a state from this opening does
    // not carry over to the next.
    state = 0;
}

}  // namespace features
