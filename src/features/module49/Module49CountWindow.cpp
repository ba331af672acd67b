/*
 * Shows a small window in which the player sets a count and confirms it, which sends the count to
 * the chat as a notification. The number field is the only store of the count: a click reads it,
 * lets Step work out the next value and writes that back. The buttons share one click handler and
 * are told apart by object name, so the names given in OnBuilt must agree with those tested in
 * Step and OnButtonClick.
 */
#include "features/module49/Module49CountWindow.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module49/Module49Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

constexpr int32_t kPromptText = 110238, kPlusTenText = 100929;

engine::Handle<engine::Object>& Slot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}

// Compares before adding, since signed overflow is undefined. With step 10 the limit is
// 2147483637, so 2147483640 gives 2147483647 instead of wrapping. The step must not be negative,
// or the subtraction itself would overflow.
int32_t Add(int32_t count, int32_t step) {
    return count > std::numeric_limits<int32_t>::max() - step ? std::numeric_limits<int32_t>::max() : count + step;
}

}  // namespace

Module49CountWindow* Module49CountWindow::Instance() {
    // The cast of a null pointer is null too, so the first call and an emptied handle both go on
    // to create a window.
    if (auto* w = dynamic_cast<Module49CountWindow*>(Slot().get())) return w;
    auto go = engine::GameObject::Create(n::kModule49CountWindowName);
    auto window = go->AddComponent<Module49CountWindow>();
    Slot() = engine::Handle<engine::Object>(window.get());
    return window.get();
}

int32_t Module49CountWindow::Step(const std::string& name, int32_t count) {
    if (name == n::kModule49CountPlusName) return Add(count, 1);
    // Stops at 1: 2 becomes 1, while 1 and anything lower stay as they are.
    if (name == n::kModule49CountMinusName) return count >= 2 ? count - 1 : count;
    if (name == n::kModule49CountPlusTenName) return Add(count, 10);
    return count;
}

void Module49CountWindow::Start() {
    ui::WindowBase::Start();
    SetBackgroundSprite(n::kModule49CountBackgroundSprite);
    zOffset = -700;
    ApplyPanelDepth(3420);
}

void Module49CountWindow::OnBuilt() {
    Init(345, 191);
    engine::GameObject* root = contentRoot.get();
    root->transform()->SetLocalPosition(Vector3(0, 107, 0));
    promptLabel = UIFactory::CreateLabel(root, framework::TextTable::GetTextById(kPromptText), 33, -151, 100, 30, 20);
    promptLabel->gameObject()->SetName("Prompt");
    promptLabel->SetFontSize(24);
    promptLabel->SetColor(0, 0, 0, 1);
    promptLabel->SetDepth(1);
    promptLabel->SetEffectStyle(0);
    auto click = uikit::UIObjectEventHandler::Callback(this, &Module49CountWindow::OnButtonClick);
    auto button = [&](const char* name, int x, bool pressEffect) {
        return UIFactory::CreateIconCell(root, name, name, name, "", x, -200, click, n::kModule49CountButtonStyle,
                                         pressEffect);
    };
    plusButton = button(n::kModule49CountPlusName, 195, true);
    plusButton->SetSize(35, 35);
    plusButton->SetDepth(2);
    countField = ui::UIFactory::CreateNumberLabelView(
        root, ui::NumberLabelView::kObjectName, 95, 25, 77, -200,
        ui::NumberLabelView::GameDelegate(this, &Module49CountWindow::OnValueChanged));
    countField->gameObject()->SetName("CountField");
    // Starts at 1, the lowest count the minus button can reach.
    countField->SetValue(1);
    countField->SetInt(999);
    minusButton = button(n::kModule49CountMinusName, 55, true);
    minusButton->SetSize(35, 35);
    minusButton->SetDepth(2);
    plusTenButton = button(n::kModule49CountPlusTenName, 265, false);
    plusTenButton->SetText(framework::TextTable::GetTextById(kPlusTenText), true);
    plusTenButton->SetSize(90, 35);
    plusTenButton->SetPartPosition(0, 0, 0);
    plusTenButton->SetPartColor(1, 1, 1, 1);
    plusTenButton->SetDepth(2);
    // Not renamed, unlike the label and the field above: OnButtonClick recognises confirm by the
    // factory's default widget name, so setting another name would stop it from working.
    auto confirm = UIFactory::CreateWidget(root, n::kModule49CountConfirmSpriteText, 0, 0, 125, 60, 24);
    confirm->SetText(framework::TextTable::GetText(n::kModule49CountConfirmKey));
    confirm->SetPosition(170, -258, -10);
    confirm->onClick = click;
}

// Gives 0 while the field does not exist, a value the minus button cannot produce from a positive
// count.
int32_t Module49CountWindow::Count() const { return countField ? countField->GetValue() : 0; }

void Module49CountWindow::OnButtonClick(engine::GameObject* clicked) {
    if (!clicked || !countField) return;
    const std::string& name = clicked->name();
    if (name == UIFactory::kWidgetName) {
        // The count is read and sent before Close, so it does not depend on the field outliving
        // the window.
        framework::AppFacade::Instance().SendNotification(n::kModule49ChatSubmitCountNote, engine::Value(Count()));
        Close();
        return;
    }
    const int32_t count = Count();
    const int32_t next = Step(name, count);
    // Skipped when nothing changed, as with minus at 1, so the field is not set again to the same
    // value.
    if (next != count) countField->SetValue(next);
}

}  // namespace features
