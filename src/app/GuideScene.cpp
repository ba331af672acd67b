#include "GuideScene.h"

#include <memory>
#include <optional>
#include <string>

#include "MainSceneView.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideController.h"
#include "features/guide/GuideDialogueBox.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideWorld.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/SceneNames.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace app {

namespace {

namespace n = features::names;

// The story's first passages, as the guide dialogue table holds them.
constexpr const char* kPassages = R"({
    "story_model_scene": [{"speaker": "elder", "name": "村长", "text": "这片土地曾经被黑雾笼罩……"}],
    "intro01": [{"speaker": "elder", "name": "村长", "text": "醒醒，年轻人。沿着箭头走，去村口找我。"}],
    "intro02": [{"speaker": "elder", "name": "村长", "text": "看到屏幕下方的技能了吗？点一下试试。"}]
})";

// The main UI's anchor of the skip button; the rest of the neighbours as
// a game without them.
class SceneWorld : public features::IGuideWorld {
public:
    std::optional<engine::Vector3> SkipAnchor() override { return engine::Vector3(600, 360, 0); }
};

// The guide window of the scene: the passage's first line in a dialogue
// box; a tap closes it and the story goes on.
class ScenePassageWindow : public ui::RegisteredView {
public:
    void Open(int32_t) override {
        isOpen = true;
        auto args = features::GuideWindowArgs::Instance;
        auto entries = args ? args->BuildEntries() : std::nullopt;
        // Over the story's own panels, as the game's guide window is.
        holder_ = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(ui::GameObjectUtil::FindCached1());
        holder_->SetDepth(kDepth);
        box_ = ui::UIFactory::AddChildComponent<features::GuideDialogueBox>(holder_->gameObject(), 0, 0, 0);
        if (entries && !entries->empty()) box_->SetEntry(entries->front(), false);
        box_->onFinished = uikit::UIObjectEventHandler::Callback([this](engine::GameObject*) { Close(); });
    }
    void Close() override {
        if (!isOpen) return;
        isOpen = false;
        if (holder_) engine::Object::Destroy(holder_->gameObject());
        auto args = features::GuideWindowArgs::Instance;
        features::GuideWindowArgs::Clear();
        features::GuideFlags::Instance().GuideReady = true;
        if (args && args->OnClose) args->OnClose(nullptr);
    }

private:
    static constexpr int32_t kDepth = 200;
    engine::Handle<uikit::UIRenderPanel> holder_;
    engine::Handle<features::GuideDialogueBox> box_;
};

// Tells once that the story runs with its skip button on the screen.
class GuideStoryWatch : public engine::MonoBehaviour {
protected:
    void Update() override {
        if (told_ || !features::GuideController::Instance) return;
        if (!engine::GameObject::Find(n::kGuideSkipButtonName)) return;
        told_ = true;
        engine::Debug::Log("guide story scene: the introductory story runs on map " +
                           std::to_string(features::GuideController::kMapId) + " with its skip button");
    }

private:
    bool told_ = false;
};

}  // namespace

void RegisterGuideStorySceneTypes() {
    engine::Class<ScenePassageWindow>("ScenePassageWindow").Base<ui::RegisteredView>();
}

void BuildGuideStoryScene() {
    // The own character enters the story's map at the story's start point;
    // the map entry starts the introductory story, as in the game.
    BuildMainSceneViewOn(scene::names::kStoryMapId, int32_t(features::GuideController::kStartX),
                         int32_t(features::GuideController::kStartY));
    static SceneWorld world;
    engine::Service<features::IGuideWorld>::Install(&world);
    framework::ConfigTables::Instance().SetTableForTests(n::kGuideDialogTable, framework::Json::Deserialize(kPassages));
    // The scene shows its passages in a framed box of its own, in place of
    // the talk window.
    ui::ComponentRegistry::Instance().ReplaceEntry(n::kGuideWindowName, "ScenePassageWindow");
    engine::GameObject* root = ui::GameObjectUtil::FindCached1();
    if (!root) {
        engine::Handle<uikit::UIRenderPanel> panel = uikit::UITools::CreateUI(false);
        panel->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        panel->GetScreenRoot()->manualHeight = 640;
        ui::UIRoots::SetUIRoot(panel->gameObject());
        root = panel->gameObject();
    }
    auto anchors = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[7]);
    anchors->SetLayer(root->layer());
    anchors->transform()->SetParent(root->transform(), false);
    auto host = engine::GameObject::Create("SkipHost");
    host->SetLayer(root->layer());
    host->transform()->SetParent(anchors->transform(), false);
    engine::GameObject::Create("Anchor")->transform()->SetParent(host->transform(), false);
    engine::GameObject::Create("GuideStoryWatch")->AddComponent<GuideStoryWatch>();
}

}  // namespace app
