/*
 * Shows one table entry and reports its id when the player confirms. Instance creates a game
 * object with the popup on it; the build makes the labels and the button, then shows an entry
 * given earlier. Show stores the id and grade before anything else, so it works before and after
 * the build. Confirming sends the id, closes the window and empties the shared handle, so the next
 * Instance call makes a new popup.
 */
#include "features/requesthub/HubDetailPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "features/config/LenientConfig.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

// A missing key gives empty text, so its line shows the label alone.
std::string ValueText(const framework::JsonValue& node, const char* key) {
    const framework::JsonValue* v = node.Find(key);
    return v ? v->ToText() : std::string();
}

}  // namespace

HubDetailPopup* HubDetailPopup::Instance() {
    if (!instance_) {
        auto go = engine::GameObject::Create(n::kHubDetailObjectName);
        instance_ = go->AddComponent<HubDetailPopup>();
    }
    return instance_.get();
}

void HubDetailPopup::OnBuilt() {
    WindowBase::OnBuilt();
    Build();
    SetBackgroundSprite(n::kHubDetailBackSprite);
}

void HubDetailPopup::Build() {
    Init(kWidth, kHeight);
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    nameLine = ui::UIFactory::CreateLabel(root, "", 15, 8, 100, 30, 20);
    nameLine->SetColor(engine::Color(0, 1, 0, 1));
    // Three rows, 23 units apart, for the value lines A, B and C from top to bottom.
    const int32_t ys[3] = {-15, -38, -61};
    engine::Handle<uikit::UILabel>* lines[3] = {&valueLineA, &valueLineB, &valueLineC};
    for (int32_t i = 0; i < 3; ++i) {
        *lines[i] = ui::UIFactory::CreateLabel(root, "", 15, ys[i], 100, 30, 20);
        (*lines[i])->SetFontSize(15);
    }
    confirmButton = ui::UIFactory::CreateWidget(root, "", 0, 0, 125, 60, 24);
    confirmButton->spriteName = n::kHubDetailButtonStyle;
    confirmButton->SetText(TextTable::GetText(n::kHubDetailConfirm));
    confirmButton->SetPosition(130, -100, -10);
    confirmButton->SetSize(85, 40);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &HubDetailPopup::OnConfirm);
    // OnConfirm plays the click itself; with the button's own sound on, a press would be heard
    // twice.
    confirmButton->clickSound = false;
    // An id of 0 means that no entry has been given yet.
    if (entryId != 0) Show(entryId, entryGrade);
}

void HubDetailPopup::Show(int32_t id, int32_t grade) {
    entryId = id;
    entryGrade = grade;
    // Before the build there are no labels; Build calls again with the stored id and grade.
    if (!nameLine) return;
    auto table = framework::ConfigTables::Instance().Get(n::kHubDetailTable);
    const framework::JsonValue* node =
        config::NodeAt(table.get(), std::to_string(id) + n::kHubDetailSeparator + std::to_string(grade));
    // An entry the table does not hold leaves the lines as they were.
    if (!node || !node->IsObject()) return;
    nameLine->SetText(ValueText(*node, n::kHubDetailNameKey));
    valueLineA->SetText(TextTable::GetText(n::kHubDetailLabelA) + ValueText(*node, n::kHubDetailValueAKey));
    // The bottom line takes the second label and value and the middle line the third, so the
    // screen order is A, C, B.
    valueLineC->SetText(TextTable::GetText(n::kHubDetailLabelB) + ValueText(*node, n::kHubDetailValueBKey));
    valueLineB->SetText(TextTable::GetText(n::kHubDetailLabelC) + ValueText(*node, n::kHubDetailValueCKey));
}

void HubDetailPopup::OnConfirm(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    framework::Send(framework::AppFacade::Instance(), HubNote::Msg0356, entryId);
    Close();
    if (instance_.get() == this) instance_ = {};
}

}  // namespace features
