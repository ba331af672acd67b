/*
 * Builds and fills the status panel, the list window and the row cell they list with. The panel
 * requests its info once its labels exist, and the proxy then calls it directly through Live. The
 * window registers its mediator, asks for the first page and asks for another when the grid wants
 * more rows. Two static values tie the parts together: PageMode, set by the proxy at each page
 * request, tells ShowList to replace or append, and OwnValue, set by ShowList, tells the cells
 * which row to highlight.
 */
#include "features/module32/Module32Views.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/module32/Module32Names.h"
#include "features/module70/Module70Data.h"
#include "features/text/IndexedFormat.h"
#include "features/text/TextFormat.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0625.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1106.h"
#include "scene/services/InfoPopup.h"
#include "scene/services/SharedFloatingWidget.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- texts
constexpr int32_t kTitleText = 107250, kHeaderText = 107251, kPairText = 107252, kStateFiveA = 107264;
constexpr int32_t kStateFiveB = 107253, kSecondPairText = 107254, kValuesText = 107255, kFirstButtonText = 107256;
constexpr int32_t kSecondButtonText = 107257, kNoTimeText = 107261, kTimeText = 101001, kStateText = 107263;
constexpr int32_t kWindowTitleText = 107258, kColumnsText = 107259, kOwnValueText = 107260, kNoMoreText = 7;
// Shown in the own-value line from Build until a page arrives.
constexpr int32_t kDefaultOwnValue = 10;
// How long the state label stays after state 1, as the delay given to Invoke.
constexpr float kHideDelay = 1.0f;
// ---- window
constexpr int32_t kWidth = 792, kHeight = 564;
// ---- row
constexpr float kColumnX[6] = {-115, 25, 178, 325, 465, 465};
// Column centres for Msg1057 rows, which fill six columns. Msg1106 rows keep the positions from
// Build, where the last two columns share x 465 because the sixth label stays empty for them.
constexpr float kRecordColumnX[6] = {-136, -13, 124, 253, 385, 490};
const Color kGreen{0, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }
std::string Format(int32_t id, std::vector<std::string> args) { return TextFormat(Text(id), args); }
// The own-value line's text is a format of the runtime's string formatting
// ({0}), which Module70's table window shares.
std::string OwnValueText(int64_t value) { return FormatIndexedSafe(Text(kOwnValueText), {std::to_string(value)}); }

// Positions are cut to whole numbers here. Callers that centre the label set its pivot and then
// its position again.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth, int32_t fontSize = 20) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, fontSize);
    l->SetDepth(depth);
    return l;
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

}  // namespace

// ================================================================ panel

Module32Panel::Module32Panel() = default;

// Null while no panel is registered, so callers must test the result.
Module32Panel* Module32Panel::Live() { return live_.get(); }

void Module32Panel::Build() {
    engine::GameObject* go = gameObject();
    background = Sprite(go, n::kModule32BackgroundSprite, -40, 25, 275, 350, 0);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    // The position is set again after the pivot, so that (-40, 25) is the top left corner whatever
    // the pivot change did to the transform. The centred labels below do the same.
    background->transform()->SetLocalPosition(Vector3(-40, 25, 0));
    title = Label(go, Text(kTitleText), 110, -24, 2);
    title->SetPivot(uikit::UIElementPivot::Center);
    title->transform()->SetLocalPosition(Vector3(110, -24, 0));
    title->SetColor(Color(20 / 255.0f, 1, 1, 1));
    title->SetEffectStyle(2);
    headerLine = Label(go, "", 15, -85, 2);
    headerLine->SetColor(Color(1, 0.92157f, 0.01569f, 1));
    // The three divider lines are stored in one field in turn, so after Build it refers to the
    // lowest one; the other two live on as children of the panel.
    separator = Sprite(go, n::kModule32SeparatorSprite, 115, -128, 250, 2, 2);
    // Starts from the kept text, which ShowInfo replaces when it knows the state.
    stateLine = Label(go, stateLineText, 10, -165, 2);
    stateLine->SetAlignment(2);
    stateLine->SetSpacingY(3);
    separator = Sprite(go, n::kModule32SeparatorSprite, 115, -200, 250, 2, 2);
    valuesLine = Label(go, "", 10, -225, 2);
    valuesLine->SetAlignment(2);
    separator = Sprite(go, n::kModule32SeparatorSprite, 115, -250, 250, 2, 2);
    timeLabel = Label(go, "", 110, -265, 2);
    timeLabel->SetColor(Color(1, 0, 0, 1));
    timeLabel->SetPivot(uikit::UIElementPivot::Center);
    timeLabel->transform()->SetLocalPosition(Vector3(110, -265, 0));
    // Both buttons share one click handler, which tells them apart by object name; the name set
    // here must therefore match the one OnButton compares.
    auto button = [&](int32_t text, const char* name, int x) {
        auto b = UIFactory::CreateWidget(go, Text(text), x, -300, 80, 40, 20);
        b->transform()->SetLocalPosition(Vector3(float(x), -300, -10));
        b->SetSize(80, 40);
        b->SetDepth(2);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, &Module32Panel::OnButton);
        return b;
    };
    firstButton = button(kFirstButtonText, n::kModule32FirstButtonName, 55);
    secondButton = button(kSecondButtonText, n::kModule32SecondButtonName, 175);
    // The state label floats over the scene, outside the panel's object.
    engine::GameObject* shared = ui::GameObjectUtil::FindCached2();
    // Its parent is the shared object, so destroying the panel's own object doesn't remove it;
    // Teardown has to.
    stateLabel = UIFactory::CreateLabel(shared, Format(kStateText, {Dec(currentState)}), 0, 150, 100, 30, 30);
    stateLabel->SetPivot(uikit::UIElementPivot::Center);
    stateLabel->transform()->SetLocalPosition(Vector3(0, 150, -250));
    stateLabel->SetEffectStyle(2);
    stateLabel->SetDepth(2);
    stateLabel->SetEffectColor(Color(1, 0.5f, 0, 1));
    // A render panel of its own gives the label a depth that doesn't depend on the status panel's.
    stateLabel->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(200);
    // Hidden until ShowState brings a first state.
    stateLabel->gameObject()->SetActive(false);
    // Sent last, so that the labels exist by the time the reply is shown.
    framework::Send(framework::AppFacade::Instance(), Module32Note::RequestInfo);
}

// Fills the panel from one info reply. Each label is tested first, so a call before Build still
// stores the state text and the seconds, and Build then picks up the text.
void Module32Panel::ShowInfo(const net::Msg0625& r) {
    if (headerLine)
        headerLine->SetText(Format(kHeaderText, {Dec(r.headerA), Dec(r.headerB), Dec(r.headerC), Dec(r.headerD)}));
    // Joins two numbers with a slash: 3 and 10 give "3/10".
    auto pair = [](int32_t a, int32_t b) { return Dec(a) + n::kModule32PairSeparator + Dec(b); };
    // The first header value chooses the state line's form: 1 shows the first pair behind a dot, 2
    // to 4 show both pairs, and 5 puts fixed texts in place of the first pair and keeps the
    // second.
    switch (r.headerA) {
        case 1:
            stateLineText = n::kModule32StatePrefix + Format(kPairText, {pair(r.stateA, r.stateB)});
            break;
        case 2:
        case 3:
        case 4:
            stateLineText =
                Format(kPairText, {pair(r.stateA, r.stateB)}) + Format(kSecondPairText, {pair(r.stateC, r.stateD)});
            break;
        case 5:
            stateLineText = Text(kStateFiveA) + Text(kStateFiveB) + Format(kSecondPairText, {pair(r.stateC, r.stateD)});
            break;
        default:
            break;  // the state line stays as it was
    }
    if (stateLine) stateLine->SetText(stateLineText);
    if (valuesLine) valuesLine->SetText(Format(kValuesText, {Dec(r.valueA), Dec(r.valueB)}));
    remainingSeconds = r.secondsLeft;
    // Zero and negative seconds show the no-time text; from 1 second on the time is formatted as
    // minutes and seconds.
    if (timeLabel)
        timeLabel->SetText(r.secondsLeft < 1
                               ? Text(kNoTimeText)
                               : Format(kTimeText, {framework::DateTimeText::Instance().FormatMinSec(r.secondsLeft)}));
}

// Shows the state in the floating label. State 1 also starts the delayed hide, while other states
// start none. A further state 1 during the delay leaves the pending hide as it is, so the delay
// isn't restarted.
void Module32Panel::ShowState(int32_t state) {
    currentState = state;
    if (stateLabel) {
        stateLabel->gameObject()->SetActive(true);
        stateLabel->SetText(Format(kStateText, {Dec(state)}));
    }
    // Invoke finds the method by its name, so this needs the method entry made in
    // RegisterModule32Views.
    if (!IsInvoking(n::kModule32HideMethod) && state == 1) Invoke(n::kModule32HideMethod, kHideDelay);
}

void Module32Panel::HideStateLabel() {
    if (stateLabel) stateLabel->gameObject()->SetActive(false);
}

void Module32Panel::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == n::kModule32FirstButtonName) {
        scene::InfoPopup::Open(n::kModule32InfoEntry);
    } else if (clicked->name() == n::kModule32SecondButtonName) {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule32WindowName, 0, 0, {}});
    }
}

// Undoes what reaches beyond the panel's own object: the pending hide, the floating label, the
// shared widget and the live pointer.
void Module32Panel::Teardown() {
    // Cancelled before the label goes, so that no delayed call comes for a panel that has been
    // torn down.
    CancelInvoke(n::kModule32HideMethod);
    if (stateLabel) engine::Object::Destroy(stateLabel->gameObject());
    stateLabel = {};
    scene::SharedFloatingWidget::Instance()->Hide();
    // Cleared only if it still points here; if a newer panel has taken the place, that one stays
    // reachable.
    if (live_.get() == this) live_ = {};
}

// ================================================================ row

void Module32Cell::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    ListCell::Build();
    separator = UIFactory::CreateButton(gameObject(), n::kModule32SeparatorSprite, 175, -15);
    separator->SetDimensions(715, 4);
    // Emptied first, so that building the cell again doesn't put new labels behind old ones and
    // shift the column indexes.
    columns.clear();
    // Six labels are made although a Msg1106 row fills five, because the same cell also shows
    // Msg1057 records with six columns.
    for (int32_t i = 0; i < 6; ++i) {
        auto l = UIFactory::CreateLabel(gameObject(), i == 3 ? n::kModule32ColumnFourText : "", int(kColumnX[i]), 0,
                                        100, 30, 20);
        l->SetPivot(uikit::UIElementPivot::Center);
        l->SetDepth(2);
        l->transform()->SetLocalPosition(Vector3(kColumnX[i], 0, 0));
        columns.push_back(l);
    }
}

// The type held in the value decides the layout: a Msg1106 is an entry of this module's list, a
// Msg1057 a record of Module70's table. A null pointer or another type leaves the row as it was.
void Module32Cell::SetData(const engine::Value& data) {
    if (const auto* e = data.TryAs<std::shared_ptr<net::Msg1106>>(); e && *e) {
        ShowEntry(**e);
    } else if (const auto* r = data.TryAs<std::shared_ptr<net::Msg1057>>(); r && *r) {
        ShowRecord(**r);
    }
}

void Module32Cell::ShowEntry(const net::Msg1106& e) {
    // The colour code goes in front of each text of the own row: with own value 3, the row of
    // value 3 is coloured and the others get no prefix. OwnValue must be current before rows are
    // filled.
    const std::string prefix = e.value == Module32Window::OwnValue ? n::kModule32HighlightPrefix : "";
    const std::string texts[5] = {Dec(e.value), e.name, Dec(e.columnC), Dec(e.columnD), Dec(e.columnE)};
    for (size_t i = 0; i < 5 && i < columns.size(); ++i)
        if (columns[i]) columns[i]->SetText(prefix + texts[i]);
}

void Module32Cell::ShowRecord(const net::Msg1057& r) {
    const std::string texts[6] = {Dec(r.columnA), r.columnB, r.columnC, Dec(r.columnD), Dec(r.columnE), Dec(r.columnF)};
    // Here the owner id is compared with Module70's state value, widened to 64 bits to match it;
    // the list window's OwnValue plays no part.
    const bool own = r.ownerId == int64_t(Module70State::stateValue);
    for (size_t i = 0; i < 6 && i < columns.size(); ++i) {
        if (!columns[i]) continue;
        columns[i]->SetText(texts[i]);
        // Set for both cases, so a label that was green for an own record turns white again for
        // another's.
        columns[i]->SetColor(own ? kGreen : kWhite);
        // Moves the labels from the entry layout of Build to the record layout.
        columns[i]->transform()->SetLocalPosition(Vector3(kRecordColumnX[i], 0, 0));
    }
}

// Drops the cell's handles after blanking the texts. With columns empty, a later SetData changes
// nothing until Build has run again.
void Module32Cell::Clear() {
    separator = {};
    for (size_t i = 0; i < 5 && i < columns.size(); ++i)
        if (columns[i]) columns[i]->SetText("");
    columns.clear();
    ListCell::HookC();
}

// ================================================================ window

Module32Window::Module32Window() = default;
Module32Window::~Module32Window() = default;

void Module32Window::Start() {
    WindowBase::Start();
    mediator = std::make_shared<Module32Mediator>(this);
    // The mediator must be registered before the request goes out, since it is what brings the
    // page to this window.
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Asks for the first page, which also sets PageMode to 0 on the way through the proxy.
    framework::Send(framework::AppFacade::Instance(), Module32Note::RequestList, 1);
}

void Module32Window::OnBuilt() {
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kModule32WindowBackSprite);
    Build();
}

void Module32Window::Build() {
    // Without a content root the widgets hang on the window's own object.
    engine::GameObject* c = contentRoot ? contentRoot.get() : gameObject();
    bar = Sprite(c, n::kModule32TitleBarSprite, 396, 20, 528, 40, 0);
    title = Label(c, Text(kWindowTitleText), 287, 17, 2, 30);
    backgroundSprite = Sprite(c, n::kModule32BackgroundSprite, 396, -240, 758, 474, 0);
    bar = Sprite(c, n::kModule32HeaderBarSprite, 396, -27, 755, 35, 1);
    header = Label(c, Text(kColumnsText), 75, -29, 2, 22);
    TextTable::BuildLabelBlock(header.get(), c);
    listBackground = Sprite(c, n::kModule32ListFrameSprite, 396, -260, 738, 422, 1);
    list = std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::VERTICAL, n::kModule32ListName, 179, -192, 730, 408);
    // The same cell class and measures as in the service that sets up Module70's table, so a
    // change to the row's size concerns both.
    list->SetupCells<Module32Cell>(40, 725, 1, 1, 0, 170);
    list->SetLayout(215, -70, -1);
    list->SetScrollBarVisible(false);
    list->SetDepth(ui::WindowManager::NextDepth());
    list->loadNextEnabled = true;
    // When the grid wants more rows it calls RequestNextPage, and the page that answers is
    // appended below the present rows.
    list->onLoadNext = framework::GameDelegate(this, &Module32Window::RequestNextPage);
    ownValueLabel = Label(c, OwnValueText(kDefaultOwnValue), 30, -493, 2, 22);
}

// Takes one page from the mediator. The own value is stored before the rows are handed over,
// because the cells compare against it as they are filled. A missing or wrongly typed own value
// keeps the previous one, and without an entry list the rows stay untouched while the own-value
// line is still refreshed.
void Module32Window::ShowList(const Module32KeyTable& table) {
    auto own = table.find(n::kModule32OwnValueKey);
    if (own != table.end())
        if (const int32_t* v = own->second.TryAs<int32_t>()) OwnValue = *v;
    if (ownValueLabel) ownValueLabel->SetText(OwnValueText(OwnValue));
    auto it = table.find(n::kModule32EntriesKey);
    const Module32Entries* entries = it == table.end() ? nullptr : it->second.TryAs<Module32Entries>();
    if (!entries) return;
    // Mode 0 replaces the rows, even by an empty page, which leaves an empty list. In mode 1 an
    // empty page means there is nothing further and shows a notice; a page of four entries adds
    // four rows.
    if (PageMode == 0) {
        std::vector<engine::Value> rows(entries->begin(), entries->end());
        if (list) list->Reload(std::move(rows));
    } else if (entries->empty()) {
        ui::NoticeManager::Instance().Show(Text(kNoMoreText));
    } else {
        AppendPage(*entries);
    }
}

void Module32Window::AppendPage(const Module32Entries& entries) {
    // The caller has already ruled out an empty page, but not a missing list.
    if (entries.empty() || !list) return;
    std::vector<engine::Value> rows(entries.begin(), entries.end());
    list->AppendPage(rows);
}

void Module32Window::RequestNextPage() {
    // The 0 asks for the next page and turns PageMode to 1, so the answer is appended.
    framework::Send(framework::AppFacade::Instance(), Module32Note::RequestList, 0);
}

void Module32Window::OnClose() {
    WindowBase::Close();
    // PageMode and OwnValue are static and outlive the window, so both are reset here; otherwise
    // the next window would start with this one's values.
    PageMode = 0;
    if (list) {
        // The grid is told to destroy its contents before the object that manages them is
        // released.
        list->Destroy();
        list.reset();
    }
    OwnValue = 0;
    // The mediator was given a pointer to this window, so it is taken out of the facade when the
    // window closes.
    framework::AppFacade::Instance().RemoveMediator(Module32Mediator::NAME);
}

// ================================================================ registration

void RegisterModule32Views() {
    // Registered under the same name that the open request carries.
    engine::Class<Module32Window>(n::kModule32WindowName).Base<ui::WindowBase>();
    engine::Class<Module32Panel>("Module32Panel")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule32HideMethod, &Module32Panel::HideStateLabel);
    engine::Class<Module32Cell>("Module32Cell").Base<ui::ListCell>();
}

}  // namespace features
