/*
 * Puts an invitation's question and its two answer texts on the screen and sends the player's
 * choice. Start opens the guide window and builds the labels, and the guide window's OnClose
 * callback runs the same build again; OnClick ends the popup's life. The inviter's name comes from
 * Module96State, which must be filled before the popup starts. The answer leaves as a note that
 * Module96Command passes to the proxy.
 */
#include "features/module96/Module96InvitePopup.h"

#include <string>

#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/module96/Module96Names.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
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
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr int32_t kQuestionText = 110395, kAcceptText = 110396, kRefuseText = 110397;
constexpr int kQuestionX = -175, kAcceptX = -115, kRefuseX = 52, kAnswerY = -45;
constexpr float kAnswerScale = 1.1f;
constexpr int32_t kAnswerDepth = 2;
constexpr int32_t kWindowDepth = 15;

}  // namespace

void Module96InvitePopup::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<Module96InvitePopup>(n::kModule96PopupName).Base<engine::MonoBehaviour>();
}

void Module96InvitePopup::Start() {
    ui::WindowManager::depth = kWindowDepth;
    ui::WindowManager::openCount = 0;
    Instance = this;
    GuideActions::OpenGuideWindow(n::kModule96GuideArgument);
    // The callback may outlive the popup, so it holds a handle and tests it: a destroyed popup is
    // not built again. Without a GuideWindowArgs object no callback is set, and only the direct
    // call below builds.
    engine::Handle<Module96InvitePopup> self(this);
    if (GuideWindowArgs::Instance)
        GuideWindowArgs::Instance->OnClose = [self](engine::GameObject*) {
            if (self) self->Build();
        };
    Build();
}

void Module96InvitePopup::Build() {
    engine::GameObject* self = gameObject();
    auto panel = self->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = self->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(kPanelDepth);
    // The height follows the HUD: at a HudHeight of 640 the y is (140 - 640) * 0.5 + 35 = -215.
    transform()->SetLocalPosition(Vector3(0, (140 - framework::SceneContext::HudHeight) * 0.5f + 35, 0));
    // Built again as the guide window's content, the popup keeps the labels
    // it has: a second set would lie over the first, with a second collider
    // on each answer.
    if (!questionLabel) {
        // The inviter's name comes from another player: no markup of its own.
        const std::string name = uikit::UITextLayout::EscapeSymbols(Module96State::InviterName);
        questionLabel = ui::UIFactory::CreateLabel(
            self, FormatIndexedSafe(framework::TextTable::GetTextById(kQuestionText), {name}), kQuestionX, 0, 100, 30,
            20);
        questionLabel->SetFontSize(20);
    }
    // Makes one answer label, or nothing if it exists. OnClick tells the two apart by the object
    // name, so both places must use the same constant.
    auto answer = [&](engine::Handle<uikit::UILabel>& label, int32_t text, int x, const char* objectName) {
        if (label) return;
        label = ui::UIFactory::CreateLabel(self, framework::TextTable::GetTextById(text), x, kAnswerY, 100, 30, 20);
        label->transform()->SetLocalScale(Vector3(kAnswerScale, kAnswerScale, 1));
        label->gameObject()->SetName(objectName);
        label->SetDepth(kAnswerDepth);
        auto collider = uikit::UITools::AddBoxCollider(label->gameObject());
        collider->SetCenter(Vector3(10, 0, 0));
        collider->SetSize(Vector3(50, 50, 0));
        uikit::UIEventRelay::Get(label->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module96InvitePopup::OnClick);
    };
    answer(acceptLabel, kAcceptText, kAcceptX, n::kModule96AcceptName);
    answer(refuseLabel, kRefuseText, kRefuseX, n::kModule96RefuseName);
}

void Module96InvitePopup::OnClick(engine::GameObject* clicked) {
    // Only a click on the accept label gives 1; anything else, a null object included, counts as a
    // refusal, 0.
    const int32_t answer = clicked && clicked->name() == n::kModule96AcceptName ? 1 : 0;
    framework::Send(framework::AppFacade::Instance(), Module96Note::Answer, answer);
    // Cleared by hand so that an invitation arriving from now on finds no popup and gets a new
    // one.
    Instance = nullptr;
    engine::Object::Destroy(gameObject());
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kGuideWindowName, -1, 2, {}});
}

}  // namespace features
