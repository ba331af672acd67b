/*
 * Builds a modal message box in code and runs it from Show to the button press. Show closes the
 * open box, adds the component under the UI root and fills its fields; Start then reads those
 * fields to create the background, the text and the buttons. A press comes back through
 * OnButtonClick, which picks the callback by the button's object name and then closes the box.
 * CheckFonts repeats by name until the first button has its label. `open` is a static of a class
 * template, so the three traits classes have separate boxes.
 */
#include "StartupMessageBox.h"

#include "boot/start/ScreenBlocker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace boot {

using engine::Vector3;

namespace {

// A label without a font gets the first UI font loaded, whichever it is
// (the shared font may not be there yet during the start-up).
void FixFont(uikit::UILabel* label) {
    // A label that already has a font is left alone, so calling this again on the same label
    // changes nothing.
    if (!label || label->bitmapFont) return;
    // The order is shared font, first loaded font, fallback font. With none of the three the label
    // stays as it was.
    uikit::UIFont* font = ui::UIAssets::GetFont();
    if (!font) {
        auto all = engine::FindObjectsOfType<uikit::UIFont>(true);
        if (!all.empty()) font = all.front().get();
    }
    if (!font) font = ui::UIAssets::GetFallbackFont();
    if (font) label->SetBitmapFont(font);
}

}  // namespace

template <class T>
void StartupMessageBoxOf<T>::Show(const std::string& message, Delegate onOk, Delegate onCancel,
                                  const std::string& okText, const std::string& cancelText, int32_t buttons,
                                  int32_t layout) {
    ScreenBlocker::Hide();
    // `open` holds a single handle, so the old box has to go before the new one takes its place;
    // otherwise nothing here could close the old one.
    Close();
    engine::Handle<engine::GameObject> root = engine::GameObject::Find(startupbox::kUIRootName);
    engine::Handle<StartupMessageBoxOf> box =
        ui::UIFactory::AddChildComponent<StartupMessageBoxOf>(root.get(), 0, 0, 0);
    box->transform()->SetLocalPosition(Vector3(0, 0, -320));
    open = box;
    layoutArgument = layout;
    box->message = message;
    box->okText = okText;
    box->cancelText = cancelText;
    box->onOk = std::move(onOk);
    box->onCancel = std::move(onCancel);
    // The test reads box->onCancel because the parameter has just been moved from. A Cancel
    // callback with `buttons` 1 gives mode 2; no callback with `buttons` 2 gives mode 2 as well;
    // neither gives mode 0 and a single button.
    box->mode = (box->onCancel || buttons == 2) ? 2 : 0;
}

template <class T>
void StartupMessageBoxOf<T>::Close() {
    // Closing with no box open does nothing. Clearing the handle below makes IsOpen false at once,
    // whenever the object itself is taken down.
    if (!open) return;
    engine::Object::Destroy(open->gameObject());
    open = {};
}

template <class T>
void StartupMessageBoxOf<T>::Start() {
    engine::GameObject* go = gameObject();
    go->SetName(T::kObjectName);
    engine::Handle<uikit::UIRenderPanel> panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(1500);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3510;
    engine::Handle<engine::BoxCollider> blocker = go->AddComponent<engine::BoxCollider>();
    blocker->SetSize(Vector3(float(engine::Screen::width()), float(engine::Screen::height()), 1));

    background =
        ui::UIFactory::CreateButton(go, startupbox::kBackgroundSprite, 0, 0, nullptr, ui::UIAssets::GetSlot7());
    background->SetDimensions(400, 250);
    // The depths rise from the background (0) over the text (1) to the buttons (2), which keeps
    // the buttons in front.
    background->SetDepth(0);

    textLabel = ui::UIFactory::CreateLabelC(go, message, 0, 0, 100, 30, 20);
    textLabel->SetPivot(1);
    // The text is 20 units narrower than the 400 wide background. Its height follows the message
    // through ResizeHeight.
    textLabel->SetDimensions(380, 250);
    textLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    textLabel->SetFontSize(30);
    textLabel->SetSpacingY(5);
    textLabel->transform()->SetLocalPosition(Vector3(0, T::kMessageY, 0));
    textLabel->SetDepth(1);
    FixFont(textLabel.get());

    // Two buttons sit at x -70 and 70, a single one at 0.
    const float x = mode == 2 ? -70.0f : 0.0f;
    firstButton = MakeButton(okText, startupbox::kFirstButtonName, x);
    if (mode == 2) secondButton = MakeButton(cancelText, startupbox::kSecondButtonName, -x);
    // The panel added above is the box's one panel: it ends with the
    // render queue of its class.
    panel->startingRenderQueue = T::kRenderQueue;
    // The call goes by name, so it depends on the method registered in RegisterStartupBoxTypes
    // under the same constant.
    InvokeRepeating(startupbox::kCheckFontsMethod, 0.1f, 0.1f);
}

template <class T>
engine::Handle<ui::SpriteButton> StartupMessageBoxOf<T>::MakeButton(const std::string& text, const char* name,
                                                                    float x) {
    engine::Handle<ui::SpriteButton> b = ui::UIFactory::CreateWidget(gameObject(), text, 0, 0, 104, 52, 24);
    // OnButtonClick tells the buttons apart by this name alone, so it has to be one of the two
    // button name constants.
    b->gameObject()->SetName(name);
    b->transform()->SetLocalPosition(Vector3(x, -70, 0));
    b->SetDepth(2);
    // The box plays the click sound itself.
    b->clickSound = false;
    b->onPress = uikit::UIObjectEventHandler::Callback(this, &StartupMessageBoxOf::OnButtonClick);
    // Without an atlas in the slot the button keeps what the factory gave it.
    if (uikit::UISpriteAtlas* atlas = ui::UIAssets::GetSlot7()) b->atlas = engine::Handle<uikit::UISpriteAtlas>(atlas);
    return b;
}

template <class T>
void StartupMessageBoxOf<T>::CheckFonts() {
    // The repeat ends with the first pass that finds the first button's label. Start makes both
    // buttons before it begins the repeat, so that same pass still goes on to the second one.
    if (firstButton && firstButton->label) {
        FixFont(firstButton->label.get());
        CancelInvoke(startupbox::kCheckFontsMethod);
    }
    if (secondButton && secondButton->label) FixFont(secondButton->label.get());
}

template <class T>
void StartupMessageBoxOf<T>::OnButtonClick(engine::GameObject* clicked) {
    framework::SoundFacade::PlayClick();
    const std::string& name = clicked->name();
    // Held here: a callback that shows a new box destroys this one.
    Delegate callback = name == startupbox::kFirstButtonName    ? onOk
                        : name == startupbox::kSecondButtonName ? onCancel
                                                                : Delegate();
    // An empty callback is skipped and the press only closes the box, as for a second button shown
    // through `buttons` 2 without a Cancel callback.
    if (callback) callback();
    // A box the callback put up in this one's place stays.
    if (open.get() == this) Close();
}

// The member bodies are in this source file, so these lines create the code that other sources
// link to. A further traits struct needs a line here and a registration below.
template class StartupMessageBoxOf<StartupBoxTraits1>;
template class StartupMessageBoxOf<StartupBoxTraits2>;
template class StartupMessageBoxOf<StartupBoxTraits3>;

void RegisterStartupBoxTypes() {
    // The flag makes a repeated call return without registering the classes twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<StartupMessageBox>(StartupBoxTraits1::kObjectName)
        .Base<engine::MonoBehaviour>()
        .Method(startupbox::kCheckFontsMethod, &StartupMessageBox::CheckFonts);
    engine::Class<StartupMessageBox2>(StartupBoxTraits2::kObjectName)
        .Base<engine::MonoBehaviour>()
        .Method(startupbox::kCheckFontsMethod, &StartupMessageBox2::CheckFonts);
    engine::Class<StartupMessageBox3>(StartupBoxTraits3::kObjectName)
        .Base<engine::MonoBehaviour>()
        .Method(startupbox::kCheckFontsMethod, &StartupMessageBox3::CheckFonts);
}

}  // namespace boot
