// Module53's choice window: nine level pips, the ticket counts, the ten and
// single draws (Msg0846) with their ticket checks, and one or ten choice
// cells of which the player picks one (Msg0848).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0846.h"
#include "net/messages/Msg0847.h"
#include "net/messages/Msg0848.h"
#include "net/messages/Msg0851.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// Shorthand for looking up a text of this window by its key.
std::string ChoiceText(const char* key) { return framework::TextTable::GetText(key); }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y) {
    return UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
}

// Two overloads, because the window holds some parts as components and others, such as the
// currency root, as bare objects. Both ignore null, so they can be called before the part exists.
void ChoiceSetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void ChoiceSetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void ShowDialog(const std::string& message, framework::DialogCallback confirm, bool flag) {
    ShowModule53Confirm(message, std::move(confirm), {}, flag);
}

// A captioned button of the module's frame sprites; a held press repeats
// its click.
engine::Handle<ui::IconCell> CaptionButton(engine::GameObject* parent, const char* name, const std::string& caption,
                                           int x, int y, uikit::UIObjectEventHandler::Callback onClick) {
    auto button = UIFactory::CreateIconCell(parent, name, n::kModule53ButtonSprite, n::kModule53StartPressedSprite, "",
                                            x, y, std::move(onClick), ui::widgets::kSharedAtlasKey, true);
    button->SetText(caption, true);
    button->SetSize(90, 35);
    button->SetPartPosition(0, 0, 0);
    button->SetPartColor(1, 1, 1, 1);
    button->SetDepth(3);
    // The repeat means one long press can run the click handler many times. The draw handlers
    // therefore have to call StopHoldRepeat themselves whenever a click ends in a question or in
    // nothing.
    button->holdRepeat = true;
    uikit::UIEventRelay::Get(button->gameObject())
        ->onPress.Add(uikit::UIBoolEventHandler::Callback(button.get(), &ui::IconCell::OnHoldPress));
    return button;
}

// The first value of the ticket's bag row (its amount there).
int32_t TicketRowValue(int32_t ticketId) {
    const auto row = ItemCatalog::Instance().GetRow(std::to_string(ticketId));
    // A ticket that has no row in the bag counts as 0, which sends the draw checks below down the
    // path for missing tickets.
    return row ? row->amount : 0;
}
}  // namespace

// ================================================================ cell

void Module53ChoiceCell::Build() {
    cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    cell->SetSize(70, 70);
    cell->ShowStateMark(true);
    cell->ShowCountLabel(true);
    cell->SetContextKind(12);
    cell->SetShowMode(5);
    button = UIFactory::CreateIconCell(gameObject(), n::kModule53ChoiceButtonName, n::kModule53ButtonSprite,
                                       n::kModule53StartPressedSprite, "", 0, -78,
                                       uikit::UIObjectEventHandler::Callback(this, &Module53ChoiceCell::OnClick),
                                       ui::widgets::kSharedAtlasKey, true);
    button->SetText(ChoiceText(n::kModule53TextChoose), true);
    button->SetSize(75, 35);
    button->SetPartPosition(0, 0, 0);
    button->SetPartColor(1, 1, 1, 1);
    button->SetHitSize(75, 35);
    button->SetDepth(5);
    nameLabel = Label(gameObject(), "", 0, -51);
    nameLabel->SetPivot(Pivot::Center);
    // The position is set once more after the pivot has changed, so that it is the label's centre
    // that ends up at (0, -51).
    nameLabel->transform()->SetLocalPosition(Vector3(0, -51, 0));
    nameLabel->SetEffectStyle(0);
    nameLabel->SetDepth(5);
}

// A null record is stored and makes the cell ignore clicks, but what the cell already shows stays
// as it is.
void Module53ChoiceCell::SetRecord(const std::shared_ptr<Module53ChoiceRecord>& r) {
    record = r;
    if (!record) return;
    if (record->showEffect) {
        ++effectLoads;
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule53ChoiceEffect, n::kModule53EffectFolder),
            framework::LoadCallback(this, &Module53ChoiceCell::OnEffectLoaded), {}, {}, {}, 2);
    }
    // The item is kept in the cell and not just displayed, since HasUnchosenRare later reads its
    // quality. An id that yields no item gives an empty name.
    item = ui::ItemUtil::GetItemData(record->itemId);
    if (cell) cell->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(item ? item->itemName : "");
}

void Module53ChoiceCell::OnEffectLoaded(framework::LoadParam& loaded) {
    // OnOffer destroys the old cells when a new offer comes in, so a cell can be gone by the time
    // its effect arrives.
    if (IsDestroyed()) return;
    if (effect) engine::Object::Destroy(effect.get());
    effect = scene::InstantiateAsset(loaded.bundle, n::kModule53ChoiceEffect);
    if (effect) {
        effect->transform()->SetParent(transform(), false);
        effect->transform()->SetLocalScale(Vector3(1, 1, 1));
        effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
        effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    // Gives back the bundle that SetRecord asked for, once the instance has been made. The path is
    // built from the same two constants as in the load, and the two must stay equal.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule53ChoiceEffect, n::kModule53EffectFolder));
}

void Module53ChoiceCell::OnClick(engine::GameObject*) {
    if (!record) return;
    // The cell holds no pointer to its window and goes through the shared instance, so a click
    // after the window has gone is dropped.
    if (auto* w = Module53ChoiceWindow::instance.get()) w->OnChoiceClicked(record->choiceIndex, record->itemId);
}

void Module53ChoiceCell::MarkNormal() {
    chosen = false;
    if (button) button->SetSelected(false);
}

// The caption changes along with the state, so the picked cell can be told from the others.
void Module53ChoiceCell::MarkChosen() {
    chosen = true;
    if (!button) return;
    // The chosen cell's button takes no more taps.
    button->SetHitSize(0, 0);
    button->SetText(ChoiceText(n::kModule53TextChosen), false);
}

void Module53ChoiceCell::StepGuide() {
    // No callback is passed because a tap on this button already reaches the window's
    // OnChoiceClicked, which moves the guide on. A callback here would advance it twice.
    if (button) GuideSession::Start(button->gameObject(), nullptr, 1, 0.01f);
}

// ================================================================ window

Module53ChoiceWindow::Module53ChoiceWindow() {
    // Indexed by item quality, 0 to 6. OnChoiceClicked clamps to that range, so a change in the
    // number of entries has to be matched there.
    qualityColours = {"[ffffff]", "[5cff5c]", "[3fa9ff]", "[c45cff]", "[ff9c2a]", "[ff4040]", "[ffe27a]"};
    instance = engine::Handle<Module53ChoiceWindow>(this);
}

// The level is the position of the first threshold above v, which relies on the list rising. With
// thresholds that begin 10, 20, 30, a value of 9 gives level 0 and a value of 20 gives level 2, as
// 20 is not above itself. A value at or beyond the last threshold gives 9, and so does a missing
// list.
int32_t Module53ChoiceWindow::LevelOf(int32_t v) {
    const auto table = framework::ConfigTables::Instance().Get(n::kModule53PanelTable);
    const framework::JsonValue* list = ConfigPath::GetNode(table.get(), n::kModule53ChoiceThresholdsPath);
    if (!list || !list->IsArray()) return 9;
    const auto& items = list->AsArray();
    for (size_t i = 0; i < items.size(); ++i) {
        int64_t threshold = 0;
        try {
            threshold = ConfigPath::ParseInteger(ConfigPath::TextOf(items[i]), INT32_MIN, INT32_MAX);
        } catch (const std::exception&) {
            // An entry that is not a number is passed over but still takes up its position, so the
            // levels of the entries after it do not shift.
            continue;
        }
        if (threshold > v) return int32_t(i);
    }
    return 9;
}

void Module53ChoiceWindow::OnBuilt() {
    instance = engine::Handle<Module53ChoiceWindow>(this);
    Init(552, 514);
    SetBackgroundSprite(n::kModule53BackgroundSprite);
    content = UIFactory::AddChildAt(gameObject(), 276, -242, 0);
    content->SetName(n::kModule53ChoiceWindow);
    cells.clear();
    // The equip page's models are hidden for as long as this window is open; Close shows them
    // again.
    if (auto* page = Module53EquipPage::instance.get()) page->SetModelsVisible(false);
    // Offers that arrive before the player's first draw in this window are shown without the
    // effect. SendDraw turns it on.
    effectPending = false;
    engine::GameObject* c = content.get();
    modeLabel = Label(c, ChoiceText(n::kModule53TextChoiceMode), 50, -245);
    autoToggle = UIFactory::CreateGroupedToggle(c, ChoiceText(n::kModule53TextAuto), -239, -246);
    autoToggle->stateHandler = engine::Callback<void(bool)>(this, &Module53ChoiceWindow::SetMode);
    autoToggle->gameObject()->SetName(n::kModule53ChoiceAutoName);
    autoToggle->SetOption(0);
    // The letters do not pair up by place: label A stands beside icon B on the right, and label B
    // beside icon A on the left. Both icons show the same ticket picture.
    ticketLabelA = Label(c, "", 96, -217);
    ticketLabelA->gameObject()->SetName(n::kModule53TicketLabelAName);
    ticketLabelB = Label(c, "", -103, -217);
    ticketLabelB->gameObject()->SetName(n::kModule53TicketLabelBName);
    for (auto* l : {&ticketLabelA, &ticketLabelB}) {
        (*l)->SetEffectStyle(0);
        (*l)->SetColor(0, 0, 0, 1);
    }
    const std::string ticket = framework::AssetPaths::BundlePathMapped(
        n::kModule53PictureFolder, n::kModule53TicketPicture, n::kModule53PictureMapping);
    ticketIconA = UIFactory::CreateSprite(c, ticket, -129, -217, 0, 34, 30);
    ticketIconA->gameObject()->SetName(n::kModule53TicketIconAName);
    ticketIconB = UIFactory::CreateSprite(c, ticket, 71, -217, 0, 34, 30);
    ticketIconB->gameObject()->SetName(n::kModule53TicketIconBName);
    hintLabel = Label(c, ChoiceText(n::kModule53TextChoiceHint), 0, 0);
    hintLabel->SetPivot(Pivot::Center);
    hintLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    hintLabel->SetDepth(5);
    pipRoot = UIFactory::AddChildAt(c, 13, -129, 0);
    pips.clear();
    for (int i = 0; i < 9; ++i) {
        // Pips run from left to right at steps of 50, from -225 for pip 0 to 175 for pip 8. The
        // position is repeated below because the pivot changes in between.
        auto pip = SizedSprite(pipRoot.get(), n::kModule53PipUnlit, float(-225 + 50 * i), 0, 28, 28, 1);
        pip->SetPivot(Pivot::TopLeft);
        pip->transform()->SetLocalPosition(Vector3(float(-225 + 50 * i), 0, -0.01f));
        pip->gameObject()->SetName(n::kModule53PanelPipPrefix + std::to_string(i));
        pips.push_back(pip);
    }
    tenButton = CaptionButton(c, n::kModule53TenButtonName, ChoiceText(n::kModule53TextTen), -100, -180,
                              uikit::UIObjectEventHandler::Callback(this, &Module53ChoiceWindow::OnTenClicked));
    oneButton = CaptionButton(c, n::kModule53OneButtonName, ChoiceText(n::kModule53TextOne), 100, -180,
                              uikit::UIObjectEventHandler::Callback(this, &Module53ChoiceWindow::OnOneClicked));
    SizedSprite(c, n::kModule53PanelSprite, 0, 30, 500, 294, 2);
    SizedSprite(c, n::kModule53InnerSprite, 0, 50, 522, 354, 1);
    SizedSprite(c, n::kModule53TitleBarSprite, 0, 200, 285, 38, 3)
        ->gameObject()
        ->SetName(n::kModule53ChoiceTitleBarName);
    title = Label(c, ChoiceText(n::kModule53TextChoiceTitle), 0, 198);
    title->SetPivot(Pivot::Center);
    title->transform()->SetLocalPosition(Vector3(0, 198, 0));
    title->SetDepth(4);
    title->SetEffectStyle(0);
    currencyRoot = UIFactory::AddChildAt(gameObject(), 435, -489, 0);
    SizedSprite(currencyRoot.get(), n::kModule53PanelCurrencySprite, -48, 0, 30, 30, 3);
    currencyLabel = Label(currencyRoot.get(), "", -24, -2);
    currencyLabel->gameObject()->SetName(n::kModule53ChoiceCurrencyName);
    currencyLabel->SetPivot(Pivot::Left);
    currencyLabel->SetEffectStyle(0);
    currencyLabel->SetColor(0, 0, 0, 1);
    RefreshCurrency();
    // Starts hidden to match the toggle's first state; SetMode later swaps it with the mode label.
    // The balance is filled in beforehand, so it is ready when the root is shown.
    ChoiceSetShown(currencyRoot.get(), false);
    RefreshTickets();
    // Sent after all the parts exist, so that a reply handled inside Send already finds the pips,
    // the hint and the labels it has to change.
    framework::Send(framework::AppFacade::Instance(), Module53PanelNotes::ChoiceOpen);
    if (GuideSession::IsCurrent(std::string(n::kModule53ChoiceGuide))) {
        // The guide starts here and just for its own session. OnChoiceClicked also calls StepGuide
        // on each pick, so what guideStep holds decides whether those calls do anything.
        guideStep = 0;
        StepGuide();
    }
}

int32_t Module53ChoiceWindow::Owned() const {
    auto item = ItemCatalog::Instance().CreateItem(n::kModule53TicketId);
    return item ? item->count : 0;
}

// Both labels show the same count, A inside a sentence and B as the bare number. It runs when the
// window is built and again with each offer that has content, because a draw may have used
// tickets.
void Module53ChoiceWindow::RefreshTickets() {
    const std::string owned = std::to_string(Owned());
    if (ticketLabelA) ticketLabelA->SetText(framework::FormatIndexedSafe(ChoiceText(n::kModule53TextTickets), {owned}));
    if (ticketLabelB) ticketLabelB->SetText(owned);
}

void Module53ChoiceWindow::RefreshCurrency() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the balance reads 0.
    if (currencyLabel) currencyLabel->SetText(std::to_string(own ? own->OwnBalances.value1 : 0));
}

// Lights the first pips up to the level: level 3 lights pips 0, 1 and 2, level 0 none and level 9
// the whole row. Each pip is set either way, so a lower level also puts out pips lit earlier.
void Module53ChoiceWindow::ShowPips(int32_t level) {
    for (int32_t i = 0; i < int32_t(pips.size()); ++i)
        if (pips[size_t(i)]) pips[size_t(i)]->SetSpriteName(i < level ? n::kModule53PipLit : n::kModule53PipUnlit);
}

void Module53ChoiceWindow::OnValue(const net::Msg0851& m) { ShowPips(LevelOf(m.value1)); }

void Module53ChoiceWindow::OnOffer(const net::Msg0847& m) {
    // An empty list keeps the previous offer and its cells on screen.
    if (m.listA.empty()) return;
    ChoiceSetShown(hintLabel.get(), false);
    // Destroying the root takes the old cells with it, and the list of handles is emptied right
    // after so that nothing below works on a destroyed cell.
    if (cellRoot) engine::Object::Destroy(cellRoot.get());
    cells.clear();
    const bool one = m.listA.size() == 1;
    cellRoot = UIFactory::AddChildAt(content.get(), 0, one ? 54.0f : 130.0f, 0);
    // One id gets a single centred cell; any other number gets the full ten, so an offer of 4
    // leaves six cells without a record. In the ten layout cell 7 lies at column 2 of the second
    // row, x 0 and y -144.
    const int count = one ? 1 : 10;
    for (int i = 0; i < count; ++i) {
        const float x = one ? 0.0f : float(-200 + 100 * (i % 5));
        const float y = one ? 0.0f : float(-144 * (i / 5));
        auto cell = UIFactory::AddChildComponent<Module53ChoiceCell>(cellRoot.get(), x, y, 0);
        cell->Build();
        cell->gameObject()->SetName(n::kModule53ChoiceCellPrefix + std::to_string(i));
        cells.push_back(cell);
    }
    RefreshTickets();
    // Ten cells at most; further ids have no cell to show them.
    for (size_t i = 0; i < m.listA.size() && i < cells.size(); ++i) {
        auto r = std::make_shared<Module53ChoiceRecord>();
        r->showEffect = effectPending;
        r->itemId = std::to_string(m.listA[i]);
        // The place in the message's list is what goes back to the server as the choice, so the
        // cells must keep the order of that list.
        r->choiceIndex = int32_t(i);
        cells[i]->SetRecord(r);
    }
    ShowPips(LevelOf(m.value1));
}

void Module53ChoiceWindow::OnChoiceClicked(int32_t index, const std::string& id) {
    // Runs ahead of everything else, so the guide moves on even when the pick first leads to a
    // question.
    StepGuide();
    auto item = ui::ItemUtil::GetItemDataFor(id);
    const int32_t quality = item ? item->quality : 0;
    // Asks before taking a low item at a high level: at level 6 a quality 2 item raises the
    // question, while a quality 4 item is taken straight away. An id with no item counts as
    // quality 0 and is asked about as well.
    if (LevelOf(value) >= 5 && quality <= 3) {
        // The dialog's callback carries no argument, so the index waits in this member until the
        // answer comes. A question that is turned down leaves it set, and the next question
        // overwrites it.
        pendingChoice = index;
        const std::string& colour = qualityColours[size_t(std::clamp(quality, 0, 6))];
        ShowDialog(framework::FormatIndexedSafe(ChoiceText(n::kModule53TextChoiceAsk),
                                                {colour + (item ? item->itemName : "") + n::kModule53ColourEndTag}),
                   framework::DialogCallback(this, &Module53ChoiceWindow::OnChoiceConfirmed), true);
        return;
    }
    Select(index);
    SendChoice(index);
}

void Module53ChoiceWindow::OnChoiceConfirmed() {
    // Below 0 means no pick is waiting. The value returns to -1 at the end, so a second
    // confirmation sends nothing.
    if (pendingChoice < 0) return;
    Select(pendingChoice);
    SendChoice(pendingChoice);
    pendingChoice = -1;
}

// Marks the picked cell and resets the others locally, without waiting for an answer to the
// request. The chosen flag it sets also silences HasUnchosenRare.
void Module53ChoiceWindow::Select(int32_t index) {
    for (int32_t i = 0; i < int32_t(cells.size()); ++i) {
        if (!cells[size_t(i)]) continue;
        if (i == index)
            cells[size_t(i)]->MarkChosen();
        else
            cells[size_t(i)]->MarkNormal();
    }
    chosen = true;
}

void Module53ChoiceWindow::SendChoice(int32_t index) {
    auto m = std::make_shared<net::Msg0848>();
    m->value1 = index;
    framework::Send(framework::AppFacade::Instance(), Module53Notes::RequestMsg0848, m);
}

void Module53ChoiceWindow::SendDraw(int32_t kind) {
    // Cleared before the request goes out, because both draw buttons test it: further clicks,
    // including those of a held press, do nothing until it is set again.
    ready = false;
    auto m = std::make_shared<net::Msg0846>();
    // 1 asks for the ten draw and 0 for the single one.
    m->value1 = kind;
    framework::Send(framework::AppFacade::Instance(), Module53Notes::RequestMsg0846, m);
    effectPending = true;
}

// Tells whether a draw should be preceded by a warning: nothing has been picked and some cell
// holds an item of quality 4 or more. Quality 3 does not count, and cells without an item are
// skipped.
bool Module53ChoiceWindow::HasUnchosenRare() const {
    if (chosen) return false;
    for (const auto& c : cells)
        if (c && c->item && c->item->quality >= 4) return true;
    return false;
}

void Module53ChoiceWindow::OnTenClicked(engine::GameObject*) {
    // Reset on each click and set where a draw is really sent, so the test at the end can tell a
    // sent draw from one that ended in a dialog or was blocked by the ready flag.
    tenSent = false;
    if (ready) {
        if (HasUnchosenRare())
            ShowDialog(ChoiceText(n::kModule53TextRareWarning),
                       framework::DialogCallback(this, &Module53ChoiceWindow::OnTenWarned), false);
        else
            CheckTen(false);
    }
    // A draw that did not go out is not repeated by a held press.
    if (!tenSent && tenButton) tenButton->StopHoldRepeat();
}

void Module53ChoiceWindow::CheckTen(bool afterWarning) {
    const bool autoBuy = autoToggle && autoToggle->GetState();
    // Ten tickets are needed unless the auto toggle is on: with 9 and the toggle off the player is
    // asked about the cost, while with 10, or with the toggle on, the draw goes out at once.
    if (TicketRowValue(ticketItemId) <= 9 && !autoBuy) {
        if (!afterWarning) {
            ConfirmTen();
            return;
        }
        // After a warning its dialog may still be up, so it is dismissed first and the check is
        // taken up again half a second later; the cost question then doesn't collide with it. The
        // string names the method to run and must follow any renaming.
        if (auto* dialog = ui::ConfirmDialog::Instance()) dialog->Dismiss();
        Invoke("RecheckTen", 0.5f);
        return;
    }
    tenSent = true;
    SendDraw(1);
}

void Module53ChoiceWindow::ConfirmTen() {
    // Only the missing tickets are charged for: with 4 owned and a unit price of 50, the question
    // names 6 tickets and a cost of 300.
    const int32_t missing = 10 - Owned();
    ShowDialog(framework::FormatIndexedSafe(ChoiceText(n::kModule53TextCostAsk),
                                            {std::to_string(unitPrice * missing), std::to_string(missing)}),
               framework::DialogCallback(this, &Module53ChoiceWindow::OnTenConfirmed), false);
}

// The player has accepted the cost, so the draw goes out without looking at the tickets again.
void Module53ChoiceWindow::OnTenConfirmed() {
    tenSent = true;
    SendDraw(1);
}

void Module53ChoiceWindow::OnOneClicked(engine::GameObject*) {
    oneSent = false;
    if (ready) {
        if (HasUnchosenRare())
            ShowDialog(ChoiceText(n::kModule53TextRareWarning),
                       framework::DialogCallback(this, &Module53ChoiceWindow::OnOneWarned), false);
        else
            CheckOne(false);
    }
    // As with the ten draw, a click that sent nothing ends the repeat; otherwise holding the
    // button would raise the same question over and over.
    if (!oneSent && oneButton) oneButton->StopHoldRepeat();
}

void Module53ChoiceWindow::CheckOne(bool afterWarning) {
    const bool autoBuy = autoToggle && autoToggle->GetState();
    // The single draw needs just one ticket, so the cost question comes up at 0. From there on it
    // follows the same path as CheckTen.
    if (TicketRowValue(ticketItemId) == 0 && !autoBuy) {
        if (!afterWarning) {
            ConfirmOne();
            return;
        }
        if (auto* dialog = ui::ConfirmDialog::Instance()) dialog->Dismiss();
        Invoke("RecheckOne", 0.5f);
        return;
    }
    oneSent = true;
    SendDraw(0);
}

void Module53ChoiceWindow::ConfirmOne() {
    ShowDialog(framework::FormatIndexedSafe(ChoiceText(n::kModule53TextCostAsk), {std::to_string(unitPrice), "1"}),
               framework::DialogCallback(this, &Module53ChoiceWindow::OnOneConfirmed), false);
}

void Module53ChoiceWindow::OnOneConfirmed() {
    oneSent = true;
    SendDraw(0);
}

// With the toggle on, the balance takes the place of the mode label, as draws then skip the
// question about cost.
void Module53ChoiceWindow::SetMode(bool on) {
    ChoiceSetShown(currencyRoot.get(), on);
    ChoiceSetShown(modeLabel.get(), !on);
}

void Module53ChoiceWindow::StepGuide() {
    // The callback holds a handle to the window and tests it, so a guide tap that comes after the
    // window is gone has no effect. The step counter moves on even when the target is missing,
    // which keeps the guide from sticking on it.
    auto start = [&](engine::GameObject* target) {
        if (target)
            GuideSession::Start(
                target,
                [h = engine::Handle<Module53ChoiceWindow>(this)] {
                    if (h) h->StepGuide();
                },
                1, 0.01f);
        ++guideStep;
    };
    switch (guideStep) {
        case 0:
            start(oneButton ? oneButton->gameObject() : nullptr);
            break;
        case 1:
            // The cells come with an offer, which may not have arrived yet. The step stays at 1
            // and is tried again every 0.3 seconds until there is a cell to point at.
            if (cells.empty()) {
                Invoke("StepGuide", 0.3f);
                return;
            }
            if (cells[0]) cells[0]->StepGuide();
            ++guideStep;
            break;
        case 2:
            start(closeButton ? closeButton->gameObject() : nullptr);
            break;
        case 3:
            // The last step hands the guide over to the equip page. The counter then stands at 4,
            // which matches no case, so later calls do nothing.
            if (auto* page = Module53EquipPage::instance.get()) page->StepGuide();
            ++guideStep;
            break;
        default:
            break;
    }
}

void Module53ChoiceWindow::Close() {
    // Clears the shared handle only if it still points at this window, so closing an old window
    // does not cut off a newer one.
    if (instance.get() == this) instance = {};
    if (auto* page = Module53EquipPage::instance.get()) page->Refresh();
    WindowBase::Close();
    // The page is fetched anew and no member of this window is used, since the base Close has
    // already run. The models return after the window has closed, undoing the hiding done in
    // OnBuilt.
    if (auto* page = Module53EquipPage::instance.get()) page->SetModelsVisible(true);
}

}  // namespace features
