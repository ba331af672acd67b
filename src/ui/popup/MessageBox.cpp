/*
 * Builds the box in two steps and sends the click back to the caller. Show replaces the box on
 * screen, then stores texts, callbacks and button mode in a new component; Start turns them into a
 * panel, collider, sprites, labels and buttons. Both buttons share one click handler, which picks
 * the callback by the name of the clicked object. The class-wide current handle marks the live
 * box, and a repeating timer gives the button labels a font once those labels exist.
 */
#include "ui/popup/MessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;

namespace {

// A label without a bitmap font gets the shared UI font, else the fallback.
void FixFont(uikit::UILabel* label) {
    if (label->bitmapFont) return;
    if (uikit::UIFont* font = UIAssets::GetFontAlt())
        label->SetBitmapFont(font);
    else if (uikit::UIFont* fallback = UIAssets::GetFallbackFont())
        label->SetBitmapFont(fallback);
}

}  // namespace

void MessageBox::Show(const std::string& message, Delegate onFirst, Delegate onSecond, const std::string& firstText,
                      const std::string& secondText, int32_t kind, int32_t tag) {
    // Only an exact match with the marker is replaced; an empty text stays empty.
    const std::string first = firstText == kFirstMarker ? framework::BuiltinText::Get(kFirstDefaultKey) : firstText;
    const std::string second =
        secondText == kSecondMarker ? framework::BuiltinText::Get(kSecondDefaultKey) : secondText;
    if (auto* blocker = engine::Service<framework::IScreenBlockerHide>::Get()) blocker->HideScreenBlocker();
    // The callbacks of the replaced box are not run.
    Close();
    // Without the scene's dialog root (start-up, the login screen) the box
    // goes under the popup root, so it is drawn wherever it is shown.
    engine::GameObject* parent = GameObjectUtil::FindCached17();
    if (!parent) parent = UIRoots::PopupRoot();
    engine::Handle<MessageBox> box = UIFactory::AddChildComponent<MessageBox>(parent, 0, 0, 0);
    current = box;
    box->transform()->SetLocalPosition(Vector3(0, 0, -500));
    box->message = message;
    box->firstText = first;
    box->secondText = second;
    box->onFirst = std::move(onFirst);
    box->onSecond = std::move(onSecond);
    shownTag = tag;
    shownKind = kind;
    // The parameter has been moved from, so the stored callback is tested. A second callback with
    // kind 0 gives two buttons while shownKind stays 0; kind 2 without a callback gives a second
    // button that just closes the box.
    if (box->onSecond || kind == 2) box->buttonMode = 2;
}

bool MessageBox::IsShowing() { return static_cast<bool>(current); }

// The handle is emptied at once, so IsShowing turns false right away. shownTag and shownKind keep
// their values, so they describe a box on screen only while IsShowing is true.
void MessageBox::Close() {
    if (!current) return;
    engine::Object::Destroy(current->gameObject());
    current = {};
}

void MessageBox::Start() {
    engine::GameObject* go = gameObject();
    go->SetName(kObjectName);
    engine::Handle<uikit::UIRenderPanel> panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(1500);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    // Higher than the 3460 of the tip popup and the 3500 the option menu gives its parent panel,
    // so the box is drawn over both.
    panel->startingRenderQueue = 3510;
    engine::Handle<engine::BoxCollider> blocker = go->AddComponent<engine::BoxCollider>();
    blocker->SetSize(Vector3(float(engine::Screen::width()), float(engine::Screen::height()), 1));

    uikit::UISpriteAtlas* atlas = UIAssets::GetSlot7();
    background = UIFactory::CreateButton(go, kBackgroundSprite, 0, 0, nullptr, atlas);
    background->SetDimensions(420, 250);
    // Depths order the parts inside the panel: frame 0, title bar and message 1, title and buttons
    // 2.
    background->SetDepth(0);
    engine::Handle<uikit::UIAtlasSprite> titleBar = UIFactory::CreateButton(go, kTitleBarSprite, 0, 88, nullptr, atlas);
    titleBar->SetDimensions(335, 33);
    titleBar->SetDepth(1);
    engine::Handle<uikit::UIAtlasSprite> content = UIFactory::CreateButton(go, kContentSprite, 0, 36, nullptr, atlas);
    content->SetDimensions(400, 148);

    engine::Handle<uikit::UILabel> title =
        UIFactory::CreateLabelB(go, framework::BuiltinText::Get(kTitleKey), -45, 96, 100, 30, 20);
    title->SetFontSize(22);
    title->SetDepth(2);
    FixFont(title.get());

    messageLabel = UIFactory::CreateLabelC(go, message, 0, 0, 100, 30, 20);
    messageLabel->SetPivot(1);
    messageLabel->SetDimensions(400, 250);
    messageLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    messageLabel->SetFontSize(28);
    messageLabel->SetSpacingY(5);
    messageLabel->transform()->SetLocalPosition(Vector3(0, 64, 0));
    messageLabel->SetDepth(1);
    messageLabel->SetColor(37 / 255.0f, 41 / 255.0f, 34 / 255.0f, 1);
    FixFont(messageLabel.get());

    // Two buttons sit at -70 and 70, which leaves 140 - 125 = 15 between them; a single one sits
    // at 0.
    const int32_t offset = buttonMode == 2 ? -70 : 0;
    firstButton = MakeButton(firstText, kFirstButtonName, offset);
    if (buttonMode == 2) secondButton = MakeButton(secondText, kSecondButtonName, -offset);
    // The method is called by name, first after 0.1 s and then every 0.1 s, until FixButtonFonts
    // cancels it.
    InvokeRepeating(kFixFontsMethod, 0.1f, 0.1f);
}

engine::Handle<SpriteButton> MessageBox::MakeButton(const std::string& text, const char* name, int32_t x) {
    engine::Handle<SpriteButton> b = UIFactory::CreateWidget(gameObject(), text, 0, 0, 125, 60, 24);
    // OnButtonClick tells the buttons apart by this name, so it must be one of the two name
    // constants.
    b->gameObject()->SetName(name);
    b->transform()->SetLocalPosition(Vector3(float(x), -80, 0));
    b->SetDepth(2);
    // The box plays its own click sound.
    b->clickSound = false;
    b->onPress = uikit::UIObjectEventHandler::Callback(this, &MessageBox::OnButtonClick);
    if (uikit::UISpriteAtlas* atlas = UIAssets::GetSlot7()) b->atlas = engine::Handle<uikit::UISpriteAtlas>(atlas);
    return b;
}

void MessageBox::FixButtonFonts() {
    // Until the first button has its label the timer keeps running; the pass that finds it is the
    // last.
    if (firstButton && firstButton->label) {
        FixFont(firstButton->label.get());
        CancelInvoke(kFixFontsMethod);
    }
    if (secondButton && secondButton->label) FixFont(secondButton->label.get());
}

void MessageBox::OnButtonClick(engine::GameObject* clicked) {
    framework::SoundFacade::PlayClick();
    const std::string& name = clicked->name();
    // Held here: a callback that shows a new box destroys this one.
    Delegate callback = name == kFirstButtonName ? onFirst : name == kSecondButtonName ? onSecond : Delegate();
    // A button without a callback, or an object with another name, only closes the box.
    if (callback) callback();
    // A box the callback put up in this one's place stays on screen.
    if (current.get() == this) Close();
}

}  // namespace ui
