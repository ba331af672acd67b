/*
 * Asks a yes/no question beside the guide window and acts on the answer. Start resets the window
 * manager's state, opens the guide window and schedules Build by name, so the type must be
 * registered before the delayed call can find the method. Build creates the panel and labels and
 * binds both answers to OnAnswer, which tells them apart by object name. OnAnswer sends its window
 * requests through the facade and then destroys the prompt's object.
 */
#include "features/module94/Module94GuidePrompt.h"

#include <string>

#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/module94/Module94Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr int32_t kQuestionText = 110376, kYesText = 110377, kNoText = 110378;
// Offsets from the prompt's own object: the question sits at y 0, both answers 60 units lower.
constexpr int kQuestionX = -175, kYesX = -115, kNoX = 52, kAnswerY = -60;
constexpr int kLabelWidth = 100, kLabelHeight = 30, kFontSize = 20;
constexpr float kAnswerScale = 1.1f;
constexpr int32_t kDepthAfterClose = 15;

void GuidePromptOpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// Gives 0 while there is no local player, so the level test in OnAnswer fails instead of reading a
// null entity.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

}  // namespace

void Module94GuidePrompt::RegisterType() {
    // Invoke in Start looks Build up by this same name constant; the two must stay in step.
    engine::Class<Module94GuidePrompt>(n::kModule94GuidePromptName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule94PromptBuildName, &Module94GuidePrompt::Build);
}

void Module94GuidePrompt::Start() {
    // The close and the two resets come before the guide window is opened, so that it opens
    // against depth 15 and a count of 0.
    ui::WindowManager::Close();
    ui::WindowManager::depth = kDepthAfterClose;
    ui::WindowManager::openCount = 0;
    Instance = this;
    GuideActions::OpenGuideWindow(n::kModule94PromptGuideArgument);
    // A tap on the guide window itself does nothing while the prompt asks.
    if (GuideWindowArgs::Instance) GuideWindowArgs::Instance->OnClose = [](engine::GameObject*) {};
    Invoke(n::kModule94PromptBuildName, kBuildDelay);
}

void Module94GuidePrompt::OnDestroy() {
    // Clears the handle only if it still refers to this prompt; a newer prompt that has replaced
    // it stays registered.
    if (Instance.raw() == this) Instance = nullptr;
}

void Module94GuidePrompt::Build() {
    engine::GameObject* self = gameObject();
    auto panel = self->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = self->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kStartingRenderQueue;
    // Placed against the HUD's height, as the other guide popups are.
    transform()->SetLocalPosition(Vector3(0, (140 - framework::SceneContext::HudHeight) * 0.5f + 35, 0));
    auto question = ui::UIFactory::CreateLabel(self, framework::TextTable::GetTextById(kQuestionText), kQuestionX, 0,
                                               kLabelWidth, kLabelHeight, kFontSize);
    question->SetFontSize(kFontSize);
    auto answer = [&](int32_t text, int x, const char* objectName, float centreX, float width) {
        auto label = ui::UIFactory::CreateLabel(self, framework::TextTable::GetTextById(text), x, kAnswerY, kLabelWidth,
                                                kLabelHeight, kFontSize);
        label->transform()->SetLocalScale(Vector3(kAnswerScale, kAnswerScale, 1));
        // OnAnswer compares this name, so it decides which answer a click counts as.
        label->gameObject()->SetName(objectName);
        auto collider = uikit::UITools::AddBoxCollider(label->gameObject());
        // Centre and width are in the label's unscaled space: yes, with 35 and 85, covers x from
        // -7.5 to 77.5, which the label's scale then enlarges by 1.1.
        collider->SetCenter(Vector3(centreX, 0, 0));
        collider->SetSize(Vector3(width, 50, 0));
        uikit::UIEventRelay::Get(label->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module94GuidePrompt::OnAnswer);
        return label;
    };
    yesLabel = answer(kYesText, kYesX, n::kModule94PromptYesName, 35, 85);
    noLabel = answer(kNoText, kNoX, n::kModule94PromptNoName, 45, 100);
}

void Module94GuidePrompt::OnAnswer(engine::GameObject* clicked) {
    GuidePromptOpenWindow(n::kGuideWindowName, -1, 2);
    // The comparison is strict: level 31 gets no main window, level 32 does. A null clicked object
    // counts as no.
    if (clicked && clicked->name() == n::kModule94PromptYesName && OwnLevel() > kMainWindowLevel)
        GuidePromptOpenWindow(n::kModule94MainWindowName, 0, 0);
    engine::Object::Destroy(gameObject());
}

}  // namespace features
