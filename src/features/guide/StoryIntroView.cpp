/*
 * Shows a blocking button over the screen, loads two models and opens a guide window on top of the
 * story. Start sets all of this going at once, and the two load callbacks each place their model
 * whenever its bundle arrives. The window's close handler leads to OnWindowClosed, which removes
 * the view and invokes OnFinished, so the owner has to set OnFinished before the window can close.
 * The flag closed_ links the two sides: once it is set, a late bundle adds no model.
 */
#include "features/guide/StoryIntroView.h"

#include <stdexcept>

#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideNames.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace n = names;

std::string StoryIntroView::PathA() {
    return framework::AssetPaths::BundlePath(n::kGuideStoryIntroModelA, n::kGuidePrefabFolder);
}
std::string StoryIntroView::PathB() {
    return framework::AssetPaths::BundlePath(n::kGuideStoryIntroModelB, n::kGuideStoryIntroFolderB);
}

// kMargin is added once per axis, after the conversion to UI units: a screen of 1280 x 720 units
// gives a blocker of 1480 x 920.
engine::Vector2 StoryIntroView::BlockerSize(int32_t w, int32_t h, float k) {
    const engine::Vector2 screen = framework::ScreenInUiUnits(w, h, k);
    return engine::Vector2(screen.x + kMargin, screen.y + kMargin);
}

void StoryIntroView::Start() {
    transform()->SetLocalPosition(engine::Vector3(0, 0, 100));
    Blocker = ui::UIFactory::CreateButton(gameObject(), n::kGuidePlainSprite, 0, 0);
    const engine::Vector2 size =
        BlockerSize(engine::Screen::width(), engine::Screen::height(), framework::SceneContext::UiScale);
    Blocker->SetSize(size.x, size.y);
    auto& loader = framework::ResourceLoader::Instance();
    loader.LoadBundle(PathA(), framework::LoadCallback(this, &StoryIntroView::OnFirstModelLoaded), {}, {}, {}, 2);
    loader.LoadBundle(PathB(), framework::LoadCallback(this, &StoryIntroView::OnSecondModelLoaded), {}, {}, {}, 2);
    GuideActions::OpenGuideWindow(n::kGuideStoryIntroPassage);
    // Captures a handle instead of a bare this, so a close that comes after the view is gone does
    // nothing.
    GuideWindowArgs::Instance->OnClose = [self = engine::Handle<StoryIntroView>(this)](engine::GameObject* o) {
        if (self) self->OnWindowClosed(o);
    };
}

void StoryIntroView::OnFirstModelLoaded(framework::LoadParam& loaded) {
    // A model that arrives after the window closed has nothing to show in.
    if (closed_) return;
    auto model = scene::InstantiateAsset(loaded.bundle, n::kGuideStoryIntroModelA);
    if (!model) throw std::invalid_argument("story intro: no model " + std::string(n::kGuideStoryIntroModelA));
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    model->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    ui::GameObjectUtil::RefreshShaders(model->transform(), false);
    framework::ResourceLoader::Instance().Release(PathA());
}

void StoryIntroView::OnSecondModelLoaded(framework::LoadParam& loaded) {
    if (closed_) return;
    auto model = scene::InstantiateAsset(loaded.bundle, n::kGuideStoryIntroModelB);
    if (!model) throw std::invalid_argument("story intro: no model " + std::string(n::kGuideStoryIntroModelB));
    model->transform()->SetParent(transform(), false);
    // Starts at a tenth of the size in x and y; the tween below takes it to 1.5 within
    // kGrowSeconds, with z staying at 1.
    model->transform()->SetLocalScale(engine::Vector3(0.1f, 0.1f, 1));
    model->transform()->SetLocalPosition(engine::Vector3(0, 0, -400));
    ui::GameObjectUtil::RefreshShaders(model->transform(), false);
    framework::ResourceLoader::Instance().Release(PathB());
    uikit::UIScaleTween::Begin(model.get(), kGrowSeconds, engine::Vector3(1.5f, 1.5f, 1));
}

void StoryIntroView::OnWindowClosed(engine::GameObject*) {
    // Set first, so that a load callback arriving from here on returns before it touches the view.
    closed_ = true;
    engine::Object::Destroy(gameObject());
    // Cleared before OnFinished runs, because the continuation may go straight to a record that
    // opens another guide window and puts its own handler into these arguments.
    GuideWindowArgs::Clear();
    if (!OnFinished) throw std::invalid_argument("story intro: no continuation");
    OnFinished.Invoke(nullptr);
    framework::ResourceLoader::Instance().Release(PathA());
    framework::ResourceLoader::Instance().Release(PathB());
}

}  // namespace features
