/*
 * Builds the information view once, on Start, from texts looked up by id, and registers the type
 * so that it can be created by name.
 */
#include "features/requesthub/HubInfoView.h"

#include "engine/core/Reflection.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
constexpr int kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr int kButtonSide = 104, kButtonFont = 24;

std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }
}  // namespace

void HubInfoView::Start() { Build(); }

// Does nothing once textLabel exists, so a direct call before or after Start cannot add a second
// set of widgets.
void HubInfoView::Build() {
    if (textLabel) return;
    engine::GameObject* go = gameObject();
    textLabel = ui::UIFactory::CreateLabel(go, Text(kLabelText), 0, 0, kLabelW, kLabelH, kLabelFont);
    firstButton = ui::UIFactory::CreateWidget(go, Text(kFirstButtonText), 0, 0, kButtonSide, kButtonSide, kButtonFont);
    firstButton->onClick = uikit::UIObjectEventHandler::Callback(this, &HubInfoView::OnFirstButton);
    secondButton =
        ui::UIFactory::CreateWidget(go, Text(kSecondButtonText), 0, 0, kButtonSide, kButtonSide, kButtonFont);
    secondButton->onClick = uikit::UIObjectEventHandler::Callback(this, &HubInfoView::OnSecondButton);
    // Layout comes last because the label and both buttons are created at (0, 0) and must exist
    // before they can be arranged.
    Layout();
}

std::string HubInfoView::GetTitle() const { return Text(kTitleText); }

// Has to run before the view is requested by its registry name; the base is given too, so the type
// is known as a RegisteredView.
void RegisterHubInfoView() { engine::Class<HubInfoView>(names::kHubInfoViewName).Base<ui::RegisteredView>(); }

}  // namespace features
