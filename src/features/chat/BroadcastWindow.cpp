/*
 * Builds the broadcast window in code and connects its input field to the rules in BroadcastRoom.
 * ShowFor() opens the window with an item and its count, and OnBuilt() creates the widgets and
 * binds the field's validator after a short delay. From then on a text change recomputes the room,
 * which the validator and the labels read. The send button hands the text and the stored count to
 * BroadcastRoom::Send(), whose result decides whether the window closes, offers the item or stays
 * as it is.
 */
#include "features/chat/BroadcastWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Text.h"
#include "features/chat/Broadcast.h"
#include "features/chat/ChatProxy.h"
#include "features/items/ItemCatalog.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
engine::Handle<BroadcastWindow>& Slot() {
    static engine::Handle<BroadcastWindow> instance;
    return instance;
}
std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }
std::string Formatted(int32_t id, int64_t value) {
    // Falls back to the unfilled template when the formatting gives no result, so the label still
    // shows something.
    return ChatProxy::FormatTemplate(Text(id), {std::to_string(value)}).value_or(Text(id));
}
}  // namespace

BroadcastWindow* BroadcastWindow::Instance() {
    auto& slot = Slot();
    // An empty handle means no window was made or the last one is gone; in both cases a new object
    // is created and kept in the slot.
    if (!slot) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        slot = go->AddComponent<BroadcastWindow>();
    }
    return slot.get();
}

BroadcastWindow* BroadcastWindow::Existing() { return Slot() ? Slot().get() : nullptr; }

void BroadcastWindow::ResetForTests() { Slot() = {}; }

// UpdateLabels() runs after the fields are set, so values that Show() may have drawn from an
// earlier call are replaced. It skips labels that do not exist, which covers a window refused in
// OnBuilt().
void BroadcastWindow::ShowFor(int32_t id, int64_t count) {
    Show();
    itemId = id;
    itemCount = count;
    UpdateLabels();
}

void BroadcastWindow::RefreshItemCount() {
    // Counts afresh from the catalog. OnSend() decides by this stored number, so it must be
    // refreshed after an item was spent.
    itemCount = TheItemCatalogService().CombinedCount(std::to_string(itemId));
    UpdateLabels();
}

void BroadcastWindow::OnBuilt() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    // Level 19 is refused and level 20 passes; a missing local player is refused too. The early
    // return leaves the labels and the input unset, which is why the other methods test those
    // handles before they use them.
    if (!own || own->Level < kLevelNeeded) {
        framework::services::ShowNotice(Text(110241));
        Close();
        return;
    }
    destroyOnClose = false;
    Init(528, 263);
    SetBackgroundSprite(kFrameSprite);
    engine::GameObject* content = contentRoot.get();
    ui::UIFactory::CreateButton(content, kTitleBarSprite, 271, 24)->SetDimensions(200, 33);
    titleLabel = ui::UIFactory::CreateLabelC(content, Text(110242), 225, 22, 100, 30, 20);
    titleLabel->SetFontSize(28);
    titleLabel->SetDepth(2);
    countLabel = ui::UIFactory::CreateLabelC(content, "", 16, -132, 100, 30, 24);
    countLabel->SetColor(engine::Color(0, 0, 0, 1));
    roomLabel = ui::UIFactory::CreateLabelC(content, "", 353, -132, 100, 30, 24);
    roomLabel->SetColor(engine::Color(0, 0, 0, 1));
    sendButton = ui::UIFactory::CreateWidget(content, Text(110243), 270, -173, 125, 60, 24);
    // The click (not the press): a touch that slides off the button sends nothing.
    uikit::UIEventRelay::Get(sendButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &BroadcastWindow::OnSend);
    engine::Handle<engine::GameObject> holder = ui::UIFactory::AddChildAt(content, 26, -13, 0);
    input = ui::UIFactory::CreateInputFieldB(holder.get(), 0, 0, 100, 30);
    input->gameObject()->SetName(kInputName);
    input->SetPosition(20, 2, -1);
    input->SetSize(486, 108);
    input->SetInitialText(Text(BroadcastRoom::kPlaceholderText));
    input->SetOverflow(3);
    input->maxLength = kInputLimit;
    input->maxLines = 10;
    input->fontSize = 24;
    input->SetDepth(4);
    // Handed to the field's input when it builds itself.
    input->changeCallback =
        uikit::EventCallback(engine::Callback<void()>(this, &BroadcastWindow::OnTextChanged), "OnTextChanged");
    // The field builds its input on its start: the validator follows a moment later.
    Invoke(kBindMethod, kBindDelay);
    UpdateLabels();
}

void BroadcastWindow::BindValidator() {
    // Runs once per build and does not try again: if the field has not made its inner input by
    // now, no validator is bound.
    if (input && input->input)
        input->input->onValidate = [this](const std::u16string& t, int p, char16_t c) { return ValidateChar(t, p, c); };
}

void BroadcastWindow::RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Invoke() in OnBuilt() names the method by string, so the class and this method must be
    // registered before a window is built.
    engine::Class<BroadcastWindow>(kObjectName)
        .Base<ui::WindowBase>()
        .Method(kBindMethod, &BroadcastWindow::BindValidator);
}

void BroadcastWindow::Layout() {
    ui::WindowBase::Build();
    zOffset = -500;
    ApplyPanelDepth(3410);
}

char16_t BroadcastWindow::ValidateChar(const std::u16string&, int, char16_t typed) const {
    // The room dates from the last text change, so the typed character itself is not counted yet.
    // With 1 unit left, a double-weight character still passes, and the room then becomes 0.
    return BroadcastRoom::Validate(room, typed);
}

void BroadcastWindow::OnTextChanged() {
    const std::string text = input ? input->GetText() : std::string();
    room = BroadcastRoom::RoomFor(text);
    // A full text is capped at its present length: 30 CJK characters weigh 60, leave room 0 and
    // set the limit to 30. Once a deletion makes room again the limit returns to 0. The length is
    // taken in UTF-16 units, as in Weight().
    if (input && input->input)
        input->input->characterLimit = room == 0 ? static_cast<int>(engine::Utf8ToUtf16(text).size()) : 0;
    UpdateLabels();
}

void BroadcastWindow::UpdateLabels() {
    if (countLabel) countLabel->SetText(Formatted(110246, itemCount));
    if (roomLabel) roomLabel->SetText(Formatted(110247, room));
}

void BroadcastWindow::OnSend(engine::GameObject*) {
    const std::string text = input ? input->GetText() : std::string();
    // Only a sent text closes the window. The other two results leave the typed text in the field,
    // so the player can correct it or get the item and press send again.
    switch (BroadcastRoom::Send(text, itemCount)) {
        case BroadcastRoom::SendResult::Sent:
            Close();
            return;
        case BroadcastRoom::SendResult::NoItem:
            BroadcastRoom::ShowItemPrompt();
            return;
        case BroadcastRoom::SendResult::Empty:
            return;
    }
}

}  // namespace features
