/*
 * Builds a window with three cards, lets the player switch one on and sends the chosen kind when
 * the confirm button is pressed. A card's toggle calls back into the panel's Select, which
 * rewrites the toggles and remembers the kind; OnConfirm reads both. The window registers its
 * mediator only once the panel stands and then asks for the state, so that a reply finds labels to
 * fill.
 */
#include "features/module66/Module66Window.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module66/Module66.h"
#include "features/module66/Module66Data.h"
#include "features/module66/Module66Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

using ui::UIFactory;

constexpr int32_t kCentre = 4;
// ---- the panel
constexpr float kHeaderX = 5, kHeaderY = 231;
constexpr int32_t kHeaderW = 317, kHeaderH = 33;
constexpr float kTitleX = 5, kTitleY = 229;
constexpr int kConfirmX = 395, kConfirmY = -197, kConfirmW = 125, kConfirmH = 60, kConfirmFont = 24;
constexpr int kDescriptionX = -453, kDescriptionY = -187, kDescriptionW = 500, kDescriptionH = 60;
constexpr int kCountX = 163, kCountY = -206, kCountW = 200, kCountH = 26;
constexpr float kCardStep = 312, kCardY = 25;
// ---- a card
constexpr float kImageX = 2, kImageY = 48;
constexpr float kCardTitleY = -74, kCardTextY = -105;
constexpr int kToggleX = -80, kToggleY = -138, kMiddleToggleX = -105;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Stores the new label in the caller's field and also returns it, so that the caller can go on
// styling it. The pivot is set before the position, so x and y name the label's centre.
uikit::UILabel* CentredLabel(engine::Handle<uikit::UILabel>& field, engine::GameObject* parent, const std::string& text,
                             const char* name, float x, float y) {
    field = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    field->gameObject()->SetName(name);
    field->SetPivot(kCentre);
    field->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    field->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    return field.get();
}

}  // namespace

// ---------------------------------------------------------------- card

void Module66Card::Build() {
    engine::GameObject* go = gameObject();
    Background = UIFactory::CreateButton(go, n::kModule66CardSprite, 0, 0);
    Background->gameObject()->SetName("CardBackground");
    Background->SetDimensions(kWidth, kHeight);
    // Kind 0's picture is only a start value, like the words "title", "text" and "caption" below:
    // Refresh replaces them once the card knows its kind.
    Image = UIFactory::CreateSprite(go, Module66Data::CardImagePath(0), kImageX, kImageY, 0, 1, 1);
    Image->gameObject()->SetName("CardImage");
    Image->SetDepth(uikit::UITools::NextWidgetDepth(go));
    CentredLabel(Title, go, "title", "title", 0, kCardTitleY);
    CentredLabel(Text, go, "text", "text", 0, kCardTextY);
    Toggle = UIFactory::CreateGroupedToggle(go, "caption", kToggleX, kToggleY);
    Toggle->gameObject()->SetName("CardToggle");
    Toggle->stateHandler = engine::Callback<void(bool)>(this, &Module66Card::OnToggle);
}

// Each widget is checked by itself, because Release empties these handles while the card object
// may still exist.
void Module66Card::Refresh() {
    if (Image) Image->SetSpriteName(Module66Data::CardImagePath(Kind));
    if (Title) Title->SetText(Module66Data::CardTitle(Kind));
    if (Text) Text->SetText(Module66Data::CardText(Kind));
    if (!Toggle) return;
    // Only kind 1 moves its toggle, from x -80 to -105; the other kinds leave the position alone.
    if (Kind == 1) Toggle->SetPosition(kMiddleToggleX, kToggleY, 0);
    Toggle->SetText(Module66Data::CardCaption(Kind));
}

void Module66Card::SetKind(int32_t kind) {
    Kind = kind;
    Refresh();
}

// Only switching on is passed on. A toggle going off would otherwise reach Select with the kind of
// the card just left and make that one the selection.
void Module66Card::OnToggle(bool state) {
    if (Callback && state) Callback.Invoke(Kind, true);
}

// Destroys the picture but merely drops the other handles. A second call finds Image empty and has
// nothing left to destroy, which matters because both the window's Close and the panel's OnDestroy
// come here.
void Module66Card::Release() {
    if (Image) {
        Image->DestroySprite();
        Image = {};
    }
    Title = {};
    Text = {};
    Toggle = {};
}

// ---------------------------------------------------------------- panel

void Module66Panel::Build() {
    engine::GameObject* go = gameObject();
    Header = UIFactory::CreateButton(go, n::kModule66HeaderSprite, kHeaderX, kHeaderY);
    Header->SetDimensions(kHeaderW, kHeaderH);
    Header->gameObject()->SetName("Header");
    CentredLabel(Title, go, Text(kTitleText), "Title", kTitleX, kTitleY)->SetFontSize(24);
    ConfirmButton =
        UIFactory::CreateWidget(go, Text(kConfirmText), kConfirmX, kConfirmY, kConfirmW, kConfirmH, kConfirmFont);
    ConfirmButton->gameObject()->SetName("ConfirmButton");
    ConfirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module66Panel::OnConfirm);
    ConfirmButton->SetDepth(2);
    Description = UIFactory::CreateLabelB(
        go, TextTable::Concat({Text(kDescriptionA), std::string(n::kModule66LineBreak), Text(kDescriptionB)}),
        kDescriptionX, kDescriptionY, 100, 30, 20);
    Description->gameObject()->SetName("Description");
    Description->SetDimensions(kDescriptionW, kDescriptionH);
    Description->SetDepth(uikit::UITools::NextWidgetDepth(go));
    CountLabel = UIFactory::CreateLabelB(go, TextFormat(Text(kCountText), {"0"}), kCountX, kCountY, 100, 30, 20);
    CountLabel->gameObject()->SetName("CountLabel");
    CountLabel->SetDimensions(kCountW, kCountH);
    CountLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
    // BuildCards appends to this list and does not empty it, so old handles would otherwise stay
    // in front of the new ones.
    Cards.clear();
    BuildCards();
    // Has to follow BuildCards, since Select works on the toggles in Cards. The window therefore
    // starts with kind 0 switched on.
    Select(0, true);
}

void Module66Panel::BuildCards() {
    ReleaseCards();
    for (int32_t i = 0; i < 3; ++i) {
        // The cards stand evenly around the panel's origin: x is -312, 0 and 312 for i = 0, 1 and
        // 2.
        engine::Handle<Module66Card> card =
            UIFactory::AddChildComponent<Module66Card>(gameObject(), kCardStep * float(i) - kCardStep, kCardY, 0);
        card->Build();
        card->gameObject()->SetName(n::kModule66CardPrefix + std::to_string(i));
        // Kind must be set before Refresh, which chooses the picture and the texts by it.
        card->Kind = i;
        card->Refresh();
        card->Callback = framework::GameCallbackD<int32_t>(this, &Module66Panel::Select);
        Cards.push_back(card);
    }
}

void Module66Panel::ReleaseCards() {
    for (const auto& card : Cards)
        if (card) card->Release();
}

void Module66Panel::SetCount(int32_t count) {
    if (CountLabel) CountLabel->SetText(TextFormat(Text(kCountText), {std::to_string(count)}));
}

// With on true, a toggle is on exactly when its card has this kind: Select(1, true) gives off, on,
// off. With on false the pattern is reversed, to on, off, on. Build and the cards' callback pass
// true, which keeps the choice to one card.
void Module66Panel::Select(int32_t kind, bool on) {
    SelectedKind = kind;
    for (const auto& card : Cards)
        if (card && card->Toggle) card->Toggle->SetState(((card->Kind != kind) != on));
}

// The toggles are asked, and not SelectedKind, because that field keeps its last value when a
// toggle is switched off and so cannot tell that nothing is chosen.
void Module66Panel::OnConfirm(engine::GameObject*) {
    bool chosen = false;
    for (const auto& card : Cards)
        if (card && card->Toggle && card->Toggle->GetState()) chosen = true;
    if (!chosen) {
        ShowNotice(Text(kNoChoiceText));
        return;
    }
    framework::Send(framework::AppFacade::Instance(), Module66Note::ChooseKind, SelectedKind);
}

void Module66Panel::Forget() {
    Title = {};
    ConfirmButton = {};
    Description = {};
    CountLabel = {};
}

// Covers a panel that is destroyed without the window's Close; after a Close the handles are
// already empty and little is left to do.
void Module66Panel::OnDestroy() {
    ReleaseCards();
    Forget();
}

// ---------------------------------------------------------------- window

void Module66Window::OnBuilt() {
    WindowBase::OnBuilt();
    BuildContent();
    mediator = std::make_shared<Module66Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), Module66Note::RequestState);
}

void Module66Window::BuildContent() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule66WindowName);
    Panel = UIFactory::AddChildComponent<Module66Panel>(contentRoot.get(), kPanelX, kPanelY, 0);
    Panel->gameObject()->SetName(n::kModule66PanelName);
    Panel->Build();
}

void Module66Window::Close() {
    if (Panel) {
        Panel->ReleaseCards();
        Panel->Title = {};
        Panel->ConfirmButton = {};
        Panel->Description = {};
        Panel->CountLabel = {};
    }
    // The mediator was built with a raw pointer to this window, so it leaves the facade before the
    // window goes away.
    framework::AppFacade::Instance().RemoveMediator(Module66Mediator::NAME);
    mediator.reset();
    // The bundle is released only after ReleaseCards has destroyed the pictures taken from it.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule66CardBundle, n::kModule66CardFolder));
    WindowBase::Close();
}

}  // namespace features
