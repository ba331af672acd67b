/*
 * Builds and runs three single-instance prompt popups. Instance creates the root object on first
 * use, Show stores what to display and refreshes, and Start builds the widgets from the stored
 * fields, so the data may arrive before the widgets exist. Clicks become window requests or a
 * travel notification sent through the application facade, and the popup closes itself. The travel
 * popup also runs a repeating timer that sends the walk when time runs out;
 * RegisterGuidePromptPopups binds the timer's method name, so it belongs before the first
 * countdown.
 */
#include "features/guidance/GuidePromptPopups.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerEntry.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Widget sizes of the two notes.
constexpr int32_t kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr int32_t kButtonW = 125, kButtonH = 60, kButtonFont = 24;
// Same size as WindowHintPopup::kWidth and kHeight; the background is drawn with these and the
// view is sized with those, so change both together.
constexpr int32_t kNoteW = 150, kNoteH = 192;
constexpr float kNoteTextX = 25, kNoteTextY = 33;
constexpr int32_t kCloseSize = 48;
// The window hint.
constexpr int32_t kHintOpenX = 24, kHintOpenY = -110;
constexpr float kHintCloseX = 95, kHintCloseY = 40;
constexpr int32_t kGuidePromptPopupsPictureX = 24, kGuidePromptPopupsPictureY = -35, kGuidePromptPopupsPictureW = 64,
                  kGuidePromptPopupsPictureH = 70;
constexpr float kHintX = 230, kHintY = -50, kHintZ = -200;
// The feature prompt.
constexpr int32_t kPromptOpenX = 24, kPromptOpenY = -104;
constexpr float kPromptCloseX = 95, kPromptCloseY = 42;
constexpr float kPromptX = 212, kPromptY = -86;
// The travel prompt.
constexpr float kFrameX = 175, kFrameY = -145;
constexpr float kHeaderX = 173, kHeaderY = -44;
constexpr int32_t kHeaderW = 333, kHeaderH = 35;
constexpr float kBodyX = 174, kBodyY = -116;
constexpr int32_t kBodyW = 320, kBodyH = 192;
constexpr float kStripX = 175, kStripY = -140;
constexpr int32_t kStripW = 225, kStripH = 62;
constexpr float kTitleX = 172, kTitleY = -45;
constexpr float kHintLabelX = 165, kHintLabelY = -87;
constexpr int32_t kHintLabelW = 200;
constexpr float kDestinationX = 172, kDestinationY = -142;
constexpr int32_t kGoX = 173, kGoY = -247;

// A new root object with the popup, named, scale 1, at the position.
template <class T>
engine::Handle<T> MakeRootPopup(const char* name, float z) {
    auto object = engine::GameObject::Create(name);
    object->transform()->SetLocalScale(Vector3(1, 1, 1));
    object->transform()->SetLocalPosition(Vector3(0, 0, z));
    return object->AddComponent<T>();
}

// Gives back the empty handle when the sprite could not be made. Depth 0 keeps the background
// under the note's text and buttons, which use 1 and 2.
engine::Handle<uikit::UIAtlasSprite> NoteBackground(engine::GameObject* parent) {
    auto sprite = UIFactory::CreateButton(parent, n::kGuidePromptNoteSprite, 0, 0);
    if (!sprite) return sprite;
    sprite->SetPivot(0);
    sprite->SetDimensions(kNoteW, kNoteH);
    sprite->SetDepth(0);
    sprite->transform()->SetLocalPosition(Vector3(0, 0, 0));
    return sprite;
}

// The position is set again after the pivot, so the label ends at (25, 33) even if changing the
// pivot moves its transform. The travel prompt's title and destination labels follow the same
// order.
engine::Handle<uikit::UILabel> NoteText(engine::GameObject* parent, const std::string& text) {
    auto label = UIFactory::CreateLabel(parent, "", 25, 33, kLabelW, kLabelH, kLabelFont);
    label->transform()->SetLocalPosition(Vector3(kNoteTextX, kNoteTextY, 0));
    label->SetDepth(1);
    label->SetText(text);
    label->SetPivot(4);
    label->transform()->SetLocalPosition(Vector3(kNoteTextX, kNoteTextY, 0));
    return label;
}

engine::Handle<ui::SpriteButton> ActionButton(engine::GameObject* parent, const std::string& caption, int32_t x,
                                              int32_t y, int32_t depth) {
    auto button = UIFactory::CreateWidget(parent, n::kEntryDetailPlaceholder, 0, 0, kButtonW, kButtonH, kButtonFont);
    button->SetText(caption);
    button->SetPosition(x, y, -10);
    button->SetSize(kButtonW, kButtonH);
    button->clickSound = false;
    button->SetDepth(depth);
    return button;
}

// Comes without a click handler: callers add theirs with += on the object's event relay, not
// through onClick as for the action button.
engine::Handle<ui::SpriteButton> NoteClose(engine::GameObject* parent, float x, float y, int32_t depth) {
    auto button = UIFactory::CreateWidget(parent, "", 0, 0, kButtonW, kButtonH, kButtonFont);
    button->gameObject()->SetName(n::kGuidePromptCloseName);
    button->spriteName = ui::LiteralTable::kCloseSkin;
    button->SetSize(kCloseSize, kCloseSize);
    button->clickSound = false;
    button->SetDepth(depth);
    button->transform()->SetLocalPosition(Vector3(x, y, 0));
    return button;
}

engine::Handle<uikit::UIAtlasSprite> FrameSprite(engine::GameObject* parent, const char* sprite, float x, float y,
                                                 int32_t w, int32_t h) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (s) s->SetDimensions(w, h);
    return s;
}

// Changes the depth of the panel on the parent object, not of the popup itself; without a parent
// or a panel on it nothing happens.
void SetParentPanelDepth(ui::RegisteredView& view, int32_t depth) {
    engine::Transform* holder = view.GetParentTransform();
    if (!holder) return;
    if (auto panel = holder->gameObject()->GetComponent<uikit::UIRenderPanel>()) panel->SetDepth(depth);
}

void OpenWindow(const char* name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

}  // namespace

void GuidePromptView::Close() {
    if (!isOpen) {
        gameObject()->SetActive(false);
        return;
    }
    ui::RegisteredView::Close();
}

// ---------------------------------------------------------------- window hint

WindowHintPopup* WindowHintPopup::Instance() {
    if (!instance) instance = MakeRootPopup<WindowHintPopup>(n::kWindowHintPopupName, -200);
    return instance.get();
}

// On the first Show, Start may not have run yet: the label handle is still empty and UpdateText
// does nothing, but Start later reads the text and highlight stored here.
void WindowHintPopup::Show(const std::string& shownText, bool highlightOpen) {
    ui::RegisteredView::Show();
    text = shownText;
    highlight = highlightOpen;
    UpdateText();
}

void WindowHintPopup::Start() {
    SetWidth(kWidth);
    SetHeight(kHeight);
    engine::GameObject* go = gameObject();
    go->SetName(n::kWindowHintPopupName);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    background = NoteBackground(go);
    textLabel = NoteText(go, text);
    openButton = ActionButton(go, TextTable::GetTextById(kOpenTextId), kHintOpenX, kHintOpenY, 1);
    openButton->onClick = uikit::UIObjectEventHandler::Callback(this, &WindowHintPopup::OnOpenClick);
    closeButton = NoteClose(go, kHintCloseX, kHintCloseY, 1);
    uikit::UIEventRelay::Get(closeButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &WindowHintPopup::OnCloseClick);
    auto pictureObject = UIFactory::AddChildAt(go, kGuidePromptPopupsPictureX, kGuidePromptPopupsPictureY, 0);
    picture = pictureObject->AddComponent<ui::TextureView>();
    picture->SetSize(kGuidePromptPopupsPictureW, kGuidePromptPopupsPictureH);
    picture->SetDepth(1);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kWindowHintPicture));
    UpdateText();
    // Must follow the creation of openButton, which is the object the guide marks.
    ApplyHighlight();
    started = true;
    Layout();
}

void WindowHintPopup::Layout() {
    ui::RegisteredView::Layout();
    transform()->SetLocalPosition(Vector3(kHintX, kHintY, kHintZ));
}

void WindowHintPopup::UpdateText() {
    if (textLabel) textLabel->SetText(text);
}

// With the highlight, the guide marker goes on the open button with no callback and a delay of
// 0.01, and the parent panel keeps its depth. Otherwise that panel is set to depth 2.
void WindowHintPopup::ApplyHighlight() {
    if (highlight) {
        if (openButton) GuideSession::Start(openButton->gameObject(), nullptr, 1, 0.01f);
        return;
    }
    SetParentPanelDepth(*this, 2);
}

void WindowHintPopup::OnOpenClick(engine::GameObject*) {
    OpenWindow(n::kWindowHintOpenedWindow, 0);
    Close();
}

void WindowHintPopup::OnCloseClick(engine::GameObject*) { Close(); }

// ---------------------------------------------------------------- feature prompt

FeaturePromptPopup* FeaturePromptPopup::Instance() {
    if (!instance) instance = MakeRootPopup<FeaturePromptPopup>(n::kFeaturePromptPopupName, 0);
    return instance.get();
}

// The static shown flag goes up here and comes down in Close, so other code can ask whether the
// prompt is up without creating it through Instance.
void FeaturePromptPopup::Show(const std::string& shownText, const std::string& number, bool withClose) {
    ui::RegisteredView::Show();
    shown = true;
    text = shownText;
    numberText = number;
    showClose = withClose;
    Refresh();
}

void FeaturePromptPopup::Start() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kFeaturePromptPopupName);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    background = NoteBackground(go);
    textLabel = NoteText(go, text);
    auto open = ActionButton(go, TextTable::GetTextById(kOpenTextId), kPromptOpenX, kPromptOpenY, 1);
    open->onClick = uikit::UIObjectEventHandler::Callback(this, &FeaturePromptPopup::OnOpenClick);
    closeButton = NoteClose(go, kPromptCloseX, kPromptCloseY, 2);
    uikit::UIEventRelay::Get(closeButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &FeaturePromptPopup::OnCloseClick);
    // The close button is built in every case; this call hides it when showClose is false and puts
    // in the text of an earlier Show.
    Refresh();
    started = true;
    Layout();
}

void FeaturePromptPopup::Layout() {
    ui::RegisteredView::Layout();
    transform()->SetLocalPosition(Vector3(kPromptX, kPromptY, 0));
    // A panel depth of 0 or 1 is raised to 5, while one of 2 or more is left as it is.
    if (GetPanelDepth() <= 1) SetParentPanelDepth(*this, 5);
}

void FeaturePromptPopup::Close() {
    shown = false;
    GuidePromptView::Close();
}

void FeaturePromptPopup::Refresh() {
    if (textLabel) textLabel->SetText(text);
    if (closeButton) closeButton->gameObject()->SetActive(showClose);
}

// The order matters: BeforeOpen closes windows, so it has to finish before the request for the new
// window goes out, or that window could be closed again at once.
void FeaturePromptPopup::OnOpenClick(engine::GameObject*) {
    Close();
    GuideSession::BeforeOpen();
    OpenWindow(n::kFeaturePromptOpenedWindow, 1);
}

void FeaturePromptPopup::OnCloseClick(engine::GameObject*) { Close(); }

// ---------------------------------------------------------------- travel prompt

TravelPromptPopup* TravelPromptPopup::Instance() {
    if (!instance) instance = MakeRootPopup<TravelPromptPopup>(n::kTravelPromptPopupName, 0);
    return instance.get();
}

void TravelPromptPopup::Show(const TravelDestination& where) {
    ui::RegisteredView::Show();
    titleText = TextTable::GetText(n::kTravelPromptTitleKey);
    destination = where;
    Refresh();
}

void TravelPromptPopup::Start() {
    SetWidth(kWidth);
    SetHeight(kHeight);
    engine::GameObject* go = gameObject();
    go->SetName(n::kTravelPromptPopupName);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (auto frame = FrameSprite(go, n::kGuidePromptNoteSprite, kFrameX, kFrameY, kWidth, kHeight)) frame->SetDepth(-1);
    if (auto header = FrameSprite(go, n::kTravelPromptHeaderSprite, kHeaderX, kHeaderY, kHeaderW, kHeaderH))
        header->SetDepth(1);
    FrameSprite(go, n::kTravelPromptBodySprite, kBodyX, kBodyY, kBodyW, kBodyH);
    FrameSprite(go, n::kTravelPromptStripSprite, kStripX, kStripY, kStripW, kStripH);

    titleLabel = UIFactory::CreateLabel(go, "", 0, 0, kLabelW, kLabelH, kLabelFont);
    titleLabel->gameObject()->SetName(n::kTravelPromptTitleName);
    titleLabel->transform()->SetLocalPosition(Vector3(kTitleX, kTitleY, 0));
    titleLabel->SetDepth(2);
    titleLabel->SetText(titleText);
    titleLabel->SetPivot(4);
    titleLabel->transform()->SetLocalPosition(Vector3(kTitleX, kTitleY, 0));

    hintLabel = UIFactory::CreateLabelB(go, "", 25, 33, kHintLabelW, kLabelH, kLabelFont);
    hintLabel->transform()->SetLocalPosition(Vector3(kHintLabelX, kHintLabelY, 0));
    hintLabel->SetDepth(1);
    // Colour channels run from 0 to 1: 27 / 255 is about 0.106 and 36 / 255 about 0.141. The float
    // divisor matters, since integer division would give 0.
    hintLabel->SetColor(27 / 255.0f, 36 / 255.0f, 27 / 255.0f, 1);
    hintLabel->SetText(TextTable::GetText(n::kTravelPromptHintKey));
    hintLabel->SetRawPivot(4);

    destinationLabel = UIFactory::CreateLabel(go, "", 0, 0, kLabelW, kLabelH, kLabelFont);
    destinationLabel->transform()->SetLocalPosition(Vector3(kDestinationX, kDestinationY, 0));
    destinationLabel->SetDepth(2);
    destinationLabel->SetText("");
    destinationLabel->SetPivot(4);
    destinationLabel->transform()->SetLocalPosition(Vector3(kDestinationX, kDestinationY, 0));

    goButton = ActionButton(go, TextTable::GetText(n::kTravelPromptTitleKey), kGoX, kGoY, 1);
    goButton->onClick = uikit::UIObjectEventHandler::Callback(this, &TravelPromptPopup::Travel);
    // Fills the destination label, left empty above, and restarts the countdown, so the full time
    // is counted from when the button exists.
    Refresh();
    started = true;
    Layout();
}

void TravelPromptPopup::Layout() {
    ui::RegisteredView::Layout();
    // Centres the popup: a size of 350 by 290 gives (-175, 145), which cancels the frame's own
    // offset of (175, -145). Changing the size therefore means changing kFrameX and kFrameY too.
    transform()->SetLocalPosition(Vector3(float(-(width / 2)), float(height / 2), 0));
}

// Reads secondsLeft, so callers set it first; with 5 left the caption is the title, the opening
// mark, 5 and the closing mark.
std::string TravelPromptPopup::CountdownCaption() const {
    return TextTable::GetText(n::kTravelPromptTitleKey) + n::kGuideCountdownOpen + std::to_string(secondsLeft) +
           n::kGuideCountdownClose;
}

void TravelPromptPopup::Refresh() {
    if (titleLabel) titleLabel->SetText(titleText);
    if (destinationLabel) destinationLabel->SetText(destination ? destination->mapName : std::string());
    secondsLeft = countdownSeconds;
    if (goButton) goButton->SetText(CountdownCaption());
    // Cancelled before it is scheduled, because both Show and Start come through here; two timers
    // at once would take off two seconds per second.
    CancelInvoke(n::kTravelPromptCountdownMethod);
    InvokeRepeating(n::kTravelPromptCountdownMethod, 1.0f, 1.0f);
}

// Starting from 5, the ticks leave 4, 3, 2, 1 and then 0, so the walk starts on the fifth tick,
// five seconds after Refresh. The caption is updated before the test, so 0 is written too.
void TravelPromptPopup::CountdownTick() {
    secondsLeft -= 1;
    if (goButton) goButton->SetText(CountdownCaption());
    if (secondsLeft > 0) return;
    secondsLeft = 0;
    CancelInvoke(n::kTravelPromptCountdownMethod);
    Travel();
}

// Stopping comes first so that it ends the old walk and not the one requested here. Without a
// stored destination the player still stops and the popup closes, but no notification goes out.
// The destination stays stored until the next Show.
void TravelPromptPopup::Travel(engine::GameObject*) {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->StopMoving();
    if (destination)
        framework::Send(framework::AppFacade::Instance(), Module83Shared::TravelNotification,
                        scene::TravelTarget{destination->x, destination->y, destination->mapId, {}});
    Close();
}

void TravelPromptPopup::Close() {
    // The object is kept after a close, so a timer left running could still send the walk later.
    // This also ends the countdown when the go button is clicked early.
    CancelInvoke(n::kTravelPromptCountdownMethod);
    GuidePromptView::Close();
}

// ---------------------------------------------------------------- registration

void RegisterGuidePromptPopups() {
    engine::Class<WindowHintPopup>(n::kWindowHintPopupName).Base<ui::RegisteredView>();
    engine::Class<FeaturePromptPopup>(n::kFeaturePromptPopupName).Base<ui::RegisteredView>();
    // Refresh schedules and cancels the tick by this name, so the registration and those calls
    // must use the same constant. The other two popups have no timer and register no method.
    engine::Class<TravelPromptPopup>(n::kTravelPromptPopupName)
        .Base<ui::RegisteredView>()
        .Method(n::kTravelPromptCountdownMethod, &TravelPromptPopup::CountdownTick);
}

void ResetGuidePromptPopupsForTests() {
    // Only the handles are dropped and no object is destroyed here; the next Instance call builds
    // a new popup. The shown flag is static as well, so it is cleared separately.
    WindowHintPopup::instance = {};
    FeaturePromptPopup::instance = {};
    TravelPromptPopup::instance = {};
    FeaturePromptPopup::shown = false;
}

}  // namespace features
