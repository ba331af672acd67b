/*
 * Lets the player pick one of three entrants and an amount, and shows in a second window how the
 * match came out. A mediator feeds the entry window: a state record marks a new match, the
 * entrants that follow fill the cards in order of arrival, and an amount record labels the
 * buttons. Cards and buttons carry their value as the object's name, which the click handlers
 * parse back into a number. Confirm checks the balance and opens a dialog whose callback sends the
 * entry. The result window reads Module70State::lastResult, builds its panels from it and closes
 * itself after a countdown.
 */
#include "features/module70/Module70EntryWindow.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/messages/MessageCopy.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70Widgets.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg0926.h"
#include "net/messages/Msg0933.h"
#include "net/messages/Msg1144.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using namespace module70;

constexpr int32_t kWidth = 644, kHeight = 431;
// Two places side by side and the third below, between them. The entry cards, the highlight and
// the result panels share these, so a change moves all of them.
const Vector3 kCardPlaces[] = {{147, -84, 0}, {497, -84, 0}, {324, -215, 0}};
const float kAmountX[] = {212, 323, 432};
constexpr float kAmountY = -300;

void FrameOf(ui::WindowBase& window, bool lowerFrame) {
    if (lowerFrame && window.background) window.background->SetDepth(-1);
    window.SetBackgroundSprite(n::kModule70FrameSprite);
}

}  // namespace

// ---------------------------------------------------------------- card

void Module70EntrantCard::Start() {
    // The collider gives the card an area that takes clicks; the entry window attaches the
    // handler.
    engine::GameObject* go = gameObject();
    go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(220, 78, 1));
    Image(go, n::kModule70CardImage, 0, 0, 221, 76);
    line1Label = ui::UIFactory::CreateLabelB(go, "", -102, 29, 200, 30, 20);
    line2Label = ui::UIFactory::CreateLabelB(go, "", -102, 7, 200, 30, 20);
    line3Label = ui::UIFactory::CreateLabelB(go, "", -102, -15, 200, 30, 20);
    // An entrant may have been set before the labels existed, so its texts are filled in here.
    Show();
}

// A null entrant becomes an empty record, so entrant is non-null from here on. An id of 0 hides
// the card.
void Module70EntrantCard::SetEntrant(std::shared_ptr<net::Msg1144> e) {
    entrant = e ? std::move(e) : std::make_shared<net::Msg1144>();
    gameObject()->SetActive(entrant->id != 0);
    // SelectEntrant parses this name to learn the chosen id, so it must stay a plain decimal
    // number.
    gameObject()->SetName(std::to_string(entrant->id));
    Show();
}

// Runs from both Start and SetEntrant, in either order: whichever comes second finds both labels
// and entrant and writes the texts.
void Module70EntrantCard::Show() {
    if (!line1Label) {
        // Not started: the card stays hidden until an entrant is set.
        if (!entrant) gameObject()->SetActive(false);
        return;
    }
    if (!entrant) {
        gameObject()->SetActive(false);
        return;
    }
    line1Label->SetText(Text(n::kModule70TextCardLine1) + entrant->name);
    line2Label->SetText(Text(n::kModule70TextCardLine2) + std::to_string(entrant->valueB));
    line3Label->SetText(Text(n::kModule70TextCardLine3) + entrant->serverName);
}

// ---------------------------------------------------------------- entry mediator

std::vector<std::string> Module70EntryMediator::ListNotificationInterests() {
    return {Module70Note::MatchEntrant.Name(), Module70Note::MatchInfo, Module70Note::AmountOptions.Name()};
}

// Match information comes in three forms under one name: the state record, an int32 index or the
// index as text. The state record alone starts a new match; an index just replaces matchIndex.
// Text that is not a number makes Module70ParseInt throw.
void Module70EntryMediator::HandleNotification(framework::INotification& notification) {
    Module70EntryWindow* window = Window();
    if (!window) return;
    const std::string& name = notification.Name();
    if (name == Module70Note::AmountOptions.Name()) {
        if (const auto* m = framework::BodyOf(Module70Note::AmountOptions, notification); m && *m)
            window->SetAmounts((*m)->amounts);
    } else if (name == Module70Note::MatchEntrant.Name()) {
        if (const auto* e = framework::BodyOf(Module70Note::MatchEntrant, notification)) window->AddEntrant(*e);
    } else if (name == Module70Note::MatchInfo) {
        const engine::Value& body = notification.Body();
        if (const auto* s = body.TryAs<std::shared_ptr<net::Msg0926>>()) {
            window->state = *s;
            // The old cards stay until the next entrant arrives; AddEntrant does the clearing when
            // it sees this flag.
            window->newMatch = true;
        } else if (const auto* i = body.TryAs<int32_t>()) {
            window->matchIndex = *i;
        } else if (const auto* t = body.TryAs<std::string>()) {
            window->matchIndex = int32_t(Module70ParseInt(*t));
        } else {
            throw std::invalid_argument("Module70: match information of an unknown kind");
        }
    }
}

// ---------------------------------------------------------------- entry window

void Module70EntryWindow::OnBuilt() {
    WindowBase::OnBuilt();
    // The controls are built before the mediator is registered, so a notification finds the cards
    // and buttons in place.
    BuildLayout();
    mediator = std::make_shared<Module70EntryMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
}

void Module70EntryWindow::BuildLayout() {
    Init(kWidth, kHeight);
    FrameOf(*this, true);
    engine::GameObject* content = contentRoot.get();
    Panel(content, n::kModule70PanelSprite, 321, -147, 619, 254);
    Panel(content, n::kModule70InnerPanelSprite, 321, -147, 598, 232);
    Image(content, n::kModule70TitleStripImage, 322, 11, 416, 33);
    Image(content, n::kModule70EntryTitleImage, 321, 13, 1, 1, 2);
    Image(content, n::kModule70DividerImage, 321, -106, 1, 1, 1);
    ui::UIFactory::CreateLabelB(content, Text(n::kModule70TextAmountCaption), 50, -293, 150, 30, 24);
    cardLayer = ui::UIFactory::AddChildAt(content, 0, 0, 0);
    // The cards get a render panel of their own, three depths above the window's, to be drawn over
    // its frame and panels.
    cardLayer->AddComponent<uikit::UIRenderPanel>()->SetDepth(GetPanelDepth() + 3);
    engine::Handle<Module70EntrantCard>* cards[] = {&card1, &card2, &card3};
    // The three cards are made once, hidden, and reused for each match.
    for (size_t i = 0; i < 3; ++i) {
        const Vector3& at = kCardPlaces[i];
        *cards[i] = ui::UIFactory::AddChildComponent<Module70EntrantCard>(cardLayer.get(), at.x, at.y, at.z);
        (*cards[i])->gameObject()->SetActive(false);
        uikit::UIEventRelay::Get((*cards[i])->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module70EntryWindow::SelectEntrant);
    }
    // Starts on the first card's place, matching the preselection of the first entrant in
    // AddEntrant.
    highlight = Image(content, n::kModule70HighlightImage, 147, -84, 232, 88, 1);
    amountMarker = Image(content, n::kModule70HighlightImage, 212, -300, 106, 64, 1);
    // The vertical scale brings the 64 high image down to about 37 (64 * 0.58), just over the 34
    // of the amount buttons it marks.
    amountMarker->SetLocalScale(1, 0.58f, 1);
    engine::Handle<uikit::UIAtlasSprite>* buttons[] = {&amountButton1, &amountButton2, &amountButton3};
    for (size_t i = 0; i < 3; ++i) {
        *buttons[i] = ui::UIFactory::CreateButton(
            content, n::kModule70AmountButtonSprite, kAmountX[i], kAmountY,
            uikit::UIObjectEventHandler::Callback(this, &Module70EntryWindow::SelectAmount));
        (*buttons[i])->SetDimensions(100, 34);
        // Left empty here; SetAmounts finds this label as the button's child and writes the amount
        // into it.
        ui::UIFactory::CreateLabelB((*buttons[i])->gameObject(), "", -31, 9, 100, 30, 21);
    }
    confirmButton = ui::UIFactory::CreateWidget(content, Text(n::kModule70TextConfirm), 323, -348, 100, 48, 24);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module70EntryWindow::Confirm);
}

// Fills the places in order of arrival. With entrants A, B, C the calls set entrant1, entrant2 and
// entrant3; a fourth one without a new state record replaces C. A null entrant still takes its
// place, as an empty record.
void Module70EntryWindow::AddEntrant(std::shared_ptr<net::Msg1144> e) {
    if (!e) e = std::make_shared<net::Msg1144>();
    // The first entrant after a state record drops the previous match's three entrants and the
    // choice, so that old and new ones never mix.
    if (newMatch) {
        newMatch = false;
        entrant1 = entrant2 = entrant3 = nullptr;
        chosenEntrantId = 0;
        for (auto* c : {card1.get(), card2.get(), card3.get()})
            if (c) c->gameObject()->SetActive(false);
    }
    Module70EntrantCard* card;
    if (!entrant1) {
        entrant1 = e;
        // The first entrant is chosen until the player clicks another card, and the highlight
        // moves back to its place with it.
        chosenEntrantId = e->id;
        card = card1.get();
        if (highlight) highlight->transform()->SetLocalPosition(kCardPlaces[0]);
    } else if (entrant2) {
        entrant3 = e;
        card = card3.get();
    } else {
        entrant2 = e;
        card = card2.get();
    }
    if (card) card->SetEntrant(e);
}

// Amounts beyond the third are ignored. With fewer than three, the remaining buttons keep their
// earlier name and text.
void Module70EntryWindow::SetAmounts(const std::vector<int32_t>& amounts) {
    uikit::UIAtlasSprite* buttons[] = {amountButton1.get(), amountButton2.get(), amountButton3.get()};
    for (size_t i = 0; i < 3 && i < amounts.size(); ++i) {
        if (!buttons[i]) continue;
        engine::GameObject* go = buttons[i]->gameObject();
        // The name is what SelectAmount parses, so it has to be set before the first button is
        // selected below.
        go->SetName(std::to_string(amounts[i]));
        if (auto label = go->GetComponentInChildren<uikit::UILabel>(true)) label->SetText(go->name());
    }
    // Selecting the first button replaces an amount chosen from an earlier list and moves the
    // marker with it.
    if (amountButton1 && !amounts.empty()) SelectAmount(amountButton1->gameObject());
}

void Module70EntryWindow::SelectEntrant(engine::GameObject* card) {
    if (highlight) highlight->transform()->SetLocalPosition(card->transform()->localPosition());
    // The id comes from the name SetEntrant gave the card; a name that is not a number throws.
    chosenEntrantId = Module70ParseInt(card->name());
}

void Module70EntryWindow::SelectAmount(engine::GameObject* button) {
    if (amountMarker) amountMarker->transform()->SetLocalPosition(button->transform()->localPosition());
    amount = int32_t(Module70ParseInt(button->name()));
}

void Module70EntryWindow::Confirm(engine::GameObject*) {
    // Without a local player the total stays 0. The balances are widened before adding: two of
    // 2000000000 give 4000000000, which an int32 could not hold.
    int64_t total = 0;
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        const framework::OwnBalances& b = own->OwnBalances;
        total = int64_t(b.value3) + int64_t(b.value4);
    }
    if (total < amount) {
        ShowNotice(Text(n::kModule70TextTooLittle));
        return;
    }
    // A match is backed once its three places are known.
    if (!entrant1 || !entrant2 || !entrant3 || !state) return;
    // The first entrant's name is the default; it is replaced when the chosen id belongs to the
    // third or second entrant.
    std::string name = entrant1->name;
    if (entrant3 && entrant3->id == chosenEntrantId)
        name = entrant3->name;
    else if (entrant2 && entrant2->id == chosenEntrantId)
        name = entrant2->name;
    const std::string message = FormatIndexedSafe(Text(n::kModule70TextConfirmFormat), {name, std::to_string(amount)});
    ui::DialogCallback ok;
    // Nothing is sent yet: SendEntry runs when the dialog calls back.
    ok += engine::Callback<void()>(this, &Module70EntryWindow::SendEntry);
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
        dialog->Show(message, std::move(ok), "", {}, 0, true, 24, 400, 250);
}

// Runs later than the checks in Confirm, so the state record is tested again before it is read.
void Module70EntryWindow::SendEntry() {
    if (!state) return;
    // These are the five keys SendMsg0947 requires; leaving one out makes the proxy throw
    // std::out_of_range. The match index counts from 0 here but is sent counting from 1, so index
    // 0 goes out as 1.
    Module70EntryTable table{{n::kModule70KeyStage, state->stage},
                             {n::kModule70KeyStageValue, state->stageValue},
                             {n::kModule70KeyEntrant, chosenEntrantId},
                             {n::kModule70KeyAmount, amount},
                             {n::kModule70KeyMatch, matchIndex + 1}};
    framework::Send(AppFacade::Instance(), Module70Note::SendMsg0947, table);
}

void Module70EntryWindow::Close() {
    // Makes the first entrant received after this clear the old cards, even if no state record
    // comes before it.
    newMatch = true;
    WindowBase::Close();
    // Undoes the registration in OnBuilt, so the closed window is no longer notified through this
    // mediator.
    AppFacade::Instance().RemoveMediator(Module70EntryMediator::NAME);
    mediator.reset();
}

// ---------------------------------------------------------------- result panel

void Module70ResultEntrantPanel::Start() {
    // Reads chosen and entrant once, while building the image and labels. ShowResult must set both
    // before this runs; later changes to them would not show.
    engine::GameObject* go = gameObject();
    go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(220, 78, 1));
    Image(go, n::kModule70CardImage, 0, 0, 221, 98);
    badge = Image(go, chosen ? n::kModule70ChosenBadgeImage : n::kModule70BadgeImage, 75, -15, 1, 1, 1);
    // A panel without an entrant takes its texts from this default record, so there is no null to
    // guard against below.
    const net::Msg1144 none;
    const net::Msg1144& e = entrant ? *entrant : none;
    nameLabel = ui::UIFactory::CreateLabelB(go, Text(n::kModule70TextPanelName) + e.name, -102, 41, 200, 30, 20);
    valueLabel = ui::UIFactory::CreateLabelB(go, Text(n::kModule70TextPanelValue1) + std::to_string(e.valueB), -102, 17,
                                             200, 30, 20);
    secondValueLabel = ui::UIFactory::CreateLabelB(go, Text(n::kModule70TextPanelValue2) + std::to_string(e.valueA),
                                                   -102, -5, 200, 30, 20);
    thirdValueLabel = ui::UIFactory::CreateLabelB(
        go, Text(n::kModule70TextPanelValue3) + std::to_string(e.valueC) + Text(n::kModule70TextPanelSuffix), -102, -27,
        200, 30, 20);
}

// ---------------------------------------------------------------- result window

void Module70ResultWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    FrameOf(*this, true);
    engine::GameObject* content = contentRoot.get();
    Panel(content, n::kModule70PanelSprite, 321, -160, 619, 292);
    Panel(content, n::kModule70InnerPanelSprite, 321, -147, 598, 249);
    Image(content, n::kModule70TitleStripImage, 322, 14, 416, 33);
    Image(content, n::kModule70ResultTitleImage, 321, 17, 1, 1, 2);
    Image(content, n::kModule70DividerImage, 321, -95, 1, 1, 1);
    panelLayer = ui::UIFactory::AddChildAt(content, 0, 0, 0);
    panelLayer->AddComponent<uikit::UIRenderPanel>()->SetDepth(GetPanelDepth() + 3);
    resultLabel = CentredLabel(content, "", 333, -290, 500, 30, 24);
    resultLabel->SetColor(kGreen);
    closeButtonOfResult = ui::UIFactory::CreateWidget(content, Text(n::kModule70TextClose), 326, -342, 110, 55, 24);
    closeButtonOfResult->SetDepth(1);
    closeButtonOfResult->onClick = uikit::UIObjectEventHandler::Callback(this, &Module70ResultWindow::OnCloseClicked);
    // Shows a result that is already stored when the window is built; without one the window stays
    // empty and no countdown starts.
    ShowResult();
}

// Can be called again for each new result. It first removes the old panels and stops the old
// countdown, then builds everything from the last result record.
void Module70ResultWindow::ShowResult() {
    if (!panelLayer) return;
    // A new result replaces the panels of the last one.
    for (auto& p : panels)
        if (p) engine::Object::Destroy(p->gameObject());
    panels.clear();
    firstPanel = {};
    // Without this, a second result would leave the previous repeating tick running and the count
    // would drop twice as fast.
    CancelInvoke(n::kModule70ResultTickName);
    countdown = kCountdownStart;
    if (closeButtonOfResult) closeButtonOfResult->SetText(Text(n::kModule70TextClose));
    const auto& record = Module70State::lastResult;
    if (!record) return;
    // The first three entrants take the three places (missing ones are
    // empty places); the rest of the list is never shown.
    std::vector<std::shared_ptr<net::Msg1144>> list;
    for (size_t i = 0; i < record->entrants.size() && i < 3; ++i) {
        const net::Msg1144* e = record->entrants[i].get();
        list.push_back(e ? CopyMessage(*e) : std::make_shared<net::Msg1144>());
    }
    // Moves the chosen entrant to the first place. With ids 10, 20, 30 and 30 chosen, the order
    // becomes 30, 20, 10. The result text below relies on this order.
    if (list.size() > 1 && list[1]->id == record->chosenId) SwapEntries(list, 0, 1);
    if (list.size() > 2 && list[2]->id == record->chosenId) SwapEntries(list, 0, 2);
    for (size_t i = 0; i < list.size() && i < 3; ++i) {
        const Vector3& at = kCardPlaces[i];
        auto panel = ui::UIFactory::AddChildComponent<Module70ResultEntrantPanel>(panelLayer.get(), at.x, at.y, at.z);
        // After the swaps the chosen entrant stands first, so index 0 gets the chosen badge.
        panel->chosen = i == 0;
        panel->entrant = list[i];
        panels.push_back(panel);
    }
    if (!panels.empty()) firstPanel = panels[0];
    const int64_t f1 = record->winnerId, f2 = record->chosenId;
    const int32_t f3 = record->resultKind;
    std::string text;
    engine::Color colour = kGreen;
    // The chosen entrant won: kinds 1 and 2 put "9" and "3" into the same format, kinds 3 and 4
    // have texts of their own. Another kind leaves the text empty.
    if (f1 == f2) {
        if (f3 == 1) text = FormatIndexedSafe(Text(n::kModule70TextWinFormat), {"9"});
        if (f3 == 2) text = FormatIndexedSafe(Text(n::kModule70TextWinFormat), {"3"});
        if (f3 == 3) text = Text(n::kModule70TextWin1);
        if (f3 == 4) text = Text(n::kModule70TextWin2);
    } else if (f3 <= 3) {
        // Losing in kinds up to 3 gives one plain text, and red instead of green.
        text = Text(n::kModule70TextLoss);
        colour = kRed;
    } else {
        // Above kind 3 the number follows the winner's place in the reordered list. With 20, 10,
        // 30 received, 10 chosen and 20 the winner, the list is 10, 20, 30 and the text gets "2";
        // if the winner is not second it gets "3".
        const bool second = list.size() > 1 && list[1]->id == f1;
        text = FormatIndexedSafe(Text(n::kModule70TextPlaceFormat), {second ? "2" : "3"});
    }
    if (resultLabel) {
        resultLabel->SetText(text);
        resultLabel->SetColor(colour);
    }
    // The first tick comes after one second, so until then the button shows its plain text without
    // a number.
    InvokeRepeating(n::kModule70ResultTickName, 1, 1);
}

void Module70ResultWindow::Tick() {
    // The count stands still while the loading overlay is up, so the window does not close unseen
    // behind it.
    if (ui::LoadingOverlay::showing) return;
    if (closeButtonOfResult)
        closeButtonOfResult->SetText(
            FormatIndexedSafe(Text(n::kModule70TextCloseCountdown), {std::to_string(countdown)}));
    // Tested after the text is written, so 0 is still shown: from a count of 2 the ticks show 2, 1
    // and 0, and the last one closes the window.
    if (countdown < 1) {
        Close();
        return;
    }
    --countdown;
}

void Module70ResultWindow::Close() {
    // The countdown stops with the window and starts again at the next result.
    CancelInvoke();
    countdown = kCountdownStart;
    ForgetModuleArt(gameObject());
    WindowBase::Close();
}

}  // namespace features
