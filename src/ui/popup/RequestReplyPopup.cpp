/*
 * Turns a key/value request into a two-button dialog and its answer into a notification. Show
 * checks the entries, keeps mode and id for the answer and composes the texts; OnBuilt creates the
 * labels from those texts and wires both buttons to OnAnswer, which sends the reply table and
 * closes. The mode steers two choices: the message text and the notification name. Dismiss empties
 * the shared instance handle, so the next Instance call makes a new object.
 */
#include "ui/popup/RequestReplyPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/PopupNames.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;
using framework::TextTable;

namespace {

// The pointer aims into the table, so it holds just as long as the table and that entry do; a
// missing key gives null.
const engine::Value* Entry(const KeyValueTable& t, const char* key) {
    auto it = t.find(key);
    return it == t.end() ? nullptr : &it->second;
}

// The text form of a boxed value.
std::string TextOf(const engine::Value* v) {
    // A missing entry and a type not listed here both become empty text, so the title and the
    // argument are optional in a request.
    if (v == nullptr) return "";
    if (v->Is<std::string>()) return v->As<std::string>();
    if (v->Is<int32_t>()) return std::to_string(v->As<int32_t>());
    if (v->Is<int64_t>()) return std::to_string(v->As<int64_t>());
    if (v->Is<bool>()) return v->As<bool>() ? "True" : "False";
    // std::to_string writes six decimals: 1.5 becomes 1.500000.
    if (v->Is<float>()) return std::to_string(v->As<float>());
    if (v->Is<double>()) return std::to_string(v->As<double>());
    return "";
}

}  // namespace

RequestReplyPopup* RequestReplyPopup::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kDialogObjectName);
        instance = go->AddComponent<RequestReplyPopup>();
    }
    return instance.get();
}

void RequestReplyPopup::Awake() {
    width = 400;
    height = 300;
}

std::string RequestReplyPopup::FormatAmount(int32_t n) {
    // 12345 fills the two-part text with 12 and 345, 1000 with 1 and 0; 999 takes the one-part
    // text below.
    if (n >= 1000)
        return framework::FormatIndexedSafe(TextTable::GetTextById(110215),
                                            {std::to_string(n / 1000), std::to_string(n % 1000)});
    return framework::FormatIndexedSafe(TextTable::GetTextById(110216), {std::to_string(n % 1000)});
}

bool RequestReplyPopup::Show(const KeyValueTable& request) {
    // Checked before anything is shown: a bad request shows nothing.
    const engine::Value* modeEntry = Entry(request, popup::kRequestModeKey);
    const engine::Value* idEntry = Entry(request, popup::kRequestIdKey);
    const engine::Value* amountEntry = Entry(request, popup::kRequestAmountKey);
    if (modeEntry == nullptr || !modeEntry->Is<int32_t>() || idEntry == nullptr || !idEntry->Is<int64_t>() ||
        amountEntry == nullptr || !amountEntry->Is<int32_t>()) {
        engine::Debug::LogError("request reply popup: the request needs an int32 mode and amount and an int64 id");
        return false;
    }
    WindowBase::Show();
    mode = modeEntry->As<int32_t>();
    requestId = idEntry->As<int64_t>();
    title = TextOf(Entry(request, popup::kRequestTitleKey));
    // Mode 1 reads text 106131. The formatted amount is passed first and the free argument second,
    // an order the texts depend on.
    message = framework::FormatIndexedSafe(
        TextTable::GetTextById(kMessageTextId + mode),
        {FormatAmount(amountEntry->As<int32_t>()), TextOf(Entry(request, popup::kRequestArgumentKey))});
    // The labels exist here if the window was built before; otherwise OnBuilt picks up title and
    // message from the members.
    if (titleLabel) titleLabel->SetText(title);
    if (messageLabel) messageLabel->SetText(message);
    return true;
}

void RequestReplyPopup::OnBuilt() {
    Init(400, 300);
    SetBackgroundSprite(popup::kDialogFrameSprite);
    const int32_t w = width;
    engine::GameObject* content = contentRoot.get();
    auto strip = UIFactory::CreateButton(content, popup::kHeaderStripSprite, 200, 5);
    strip->SetDepth(3);
    strip->SetDimensions(254, 40);
    titleLabel = UIFactory::CreateLabel(strip->gameObject(), title, 0, 0, 100, 30, 20);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    titleLabel->SetDepth(4);
    auto panel = UIFactory::CreateButton(content, popup::kPanelSprite, 200, -54);
    panel->SetDimensions(361, 178);
    panel->SetDepth(2);
    panel->SetSpriteType(uikit::UISpriteType::Sliced);
    messageLabel = UIFactory::CreateLabelC(content, message, 0, 0, 100, 30, 20);
    messageLabel->SetPivot(uikit::UIElementPivot::Center);
    messageLabel->SetDepth(3);
    messageLabel->SetFontSize(25);
    messageLabel->SetSpacingY(25);
    messageLabel->transform()->SetLocalPosition(Vector3(200, -100, 0));
    auto hint = UIFactory::CreateLabelC(content, TextTable::GetText(popup::kReplyHintTextKey), 30, -225, 100, 30, 20);
    hint->SetDepth(1);
    for (int i = 0; i < 2; ++i) {
        // The left button gets text 106134 and the right one 106133. At width 400 they are placed
        // at x 100 and 300.
        engine::Handle<SpriteButton> b =
            UIFactory::CreateWidget(content, TextTable::GetTextById(106134 - i), 0, 0, 96, 53, 24);
        // OnAnswer sends this name as the answer, so renaming a button changes the reply.
        b->gameObject()->SetName(std::to_string(i));
        b->SetPosition(i == 0 ? w / 2 - 100 : w / 2 + 100, -175, -10);
        b->clickSound = true;
        b->onPress = uikit::UIObjectEventHandler::Callback(this, &RequestReplyPopup::OnAnswer);
        b->SetDepth(1);
    }
}

void RequestReplyPopup::Layout() {
    WindowBase::Build();
    SetRenderQueue(3420);
    SetParentPosition(0, 0, -150);
    // Shifts the window by half its size: 400 by 300 gives (-200, 150), which centres content that
    // runs right and down from its origin.
    SetPosition(float(-(width / 2)), float(height / 2), -400);
}

void RequestReplyPopup::OnAnswer(engine::GameObject* pressed) {
    // The key that held the int32 mode in the request carries the pressed button's name as a
    // string here; a null sender gives an empty string.
    KeyValueTable reply{{popup::kRequestModeKey, engine::Value(pressed != nullptr ? pressed->name() : std::string())},
                        {popup::kRequestIdKey, engine::Value(requestId)}};
    framework::Facade::InstanceBase().SendNotification(
        mode == 0 ? popup::kReplyNotificationA : popup::kReplyNotificationB, engine::Value(std::move(reply)));
    Close();
}

void RequestReplyPopup::Dismiss() {
    if (instance.get() == this) instance = {};
    if (isOpen) WindowBase::Close();
}

}  // namespace ui
