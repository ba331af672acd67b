/*
 * Runs one feature introduction from creation to its own destruction. Instance makes the overlay,
 * Show raises it and takes its depth, and Start builds the widgets; ApplyFeature fills them from
 * the running guide whichever of the last two comes first. A tap starts a tween, whose end calls
 * OnFlyComplete by its registered name to undo the input block and hand over to the guide. The
 * static shown flag and instance handle tie these steps together, and the effect's load callback
 * checks shown too.
 */
#include "features/guidance/FeatureIntroOverlay.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/guidance/GuideSession.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/SceneEntity.h"
#include "tween/TweenEngine.h"
#include "ui/GameServices.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::GameGlobals;
using ui::UIFactory;

constexpr float kOverlayY = 60;
constexpr int32_t kPictureX = 3, kPictureY = -13, kPictureW = 417, kPictureH = 241;
constexpr int32_t kIconSize = 78;
constexpr float kNameY = -30;
constexpr int32_t kNameFont = 30;
constexpr float kEffectScale = 333;
constexpr float kEffectY = -67, kEffectZ = -200;
// Added to the window manager's next depth: if that is 40, the overlay's panel gets 50.
constexpr int32_t kDepthAbove = 10;

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

const engine::Color FeatureIntroOverlay::kTint{2 / 255.0f, 2 / 255.0f, 2 / 255.0f, 0.3f};

// The flags are read by position after the separator, and a missing or different character counts
// as false. With '#' as separator, "mount#101" has it at 5, so positions 6, 7 and 8 give
// inModule82 true, endGuide false, noName true and the key "mount"; "mount#1" sets the first flag
// alone. Text with no separator, or with one at position 0, stays whole as the key with no flags.
FeatureIntroKey FeatureIntroKey::Parse(const std::string& text) {
    FeatureIntroKey parsed;
    parsed.key = text;
    const std::size_t p = text.find(n::kFeatureIntroSeparator);
    if (p == std::string::npos || p < 1) return parsed;
    auto flag = [&](std::size_t at) { return at < text.size() && text[at] == '1'; };
    parsed.inModule82 = flag(p + 1);
    parsed.endGuide = flag(p + 2);
    parsed.noName = flag(p + 3);
    parsed.key = text.substr(0, p);
    return parsed;
}

// Creates the overlay on first use and again after OnFlyComplete has cleared the handle, so
// callers should ask here each time and not keep the pointer past a flight.
FeatureIntroOverlay* FeatureIntroOverlay::Instance() {
    if (instance) return instance.get();
    // The UI's layer parent, else (the main scene has none) the UI root.
    engine::GameObject* root = ui::GameObjectUtil::FindCached6();
    if (!root) root = ui::UIRoots::UIRoot();
    instance = UIFactory::AddChildComponent<FeatureIntroOverlay>(root, 0, kOverlayY, 0);
    instance->gameObject()->SetName(n::kFeatureIntroOverlayName);
    return instance.get();
}

// Show may already have run, so the panel takes the depth stored there, and the feature is applied
// at the end, once the widgets exist.
void FeatureIntroOverlay::Start() {
    engine::GameObject* go = gameObject();
    panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(depth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kRenderQueue;

    const float screenW = GameGlobals::CoverWidth, screenH = GameGlobals::CoverHeight;
    background = UIFactory::CreateButton(go, n::kFeatureIntroBackgroundSprite, 480, -320);
    if (background) {
        background->gameObject()->SetName(n::kFeatureIntroBackgroundName);
        background->SetAtlas(ui::UIAssets::GetAtlasA());
        background->SetSpriteType(1);
        background->SetSpriteName(n::kFeatureIntroBackgroundSprite);
        background->SetPivot(0);
        background->SetColor(kTint);
        background->SetDepth(0);
        background->SetDimensions(int32_t(screenW), int32_t(screenH));
        // Pivot 0 places the sprite by its top left corner, so half a screen left and up centres
        // it on the overlay: a 960 x 640 cover gives (-480, 320).
        background->transform()->SetLocalPosition(Vector3(-0.5f * screenW, 0.5f * screenH, 0));
        background->gameObject()->SetActive(true);
    }
    relay = uikit::UIEventRelay::Get(go);
    relay->onClick += uikit::UIObjectEventHandler::Callback(this, &FeatureIntroOverlay::OnBackgroundClick);
    // The collider is on the same object as the relay and spans the whole cover size, so a tap
    // need not hit one of the pictures to reach OnBackgroundClick.
    collider = uikit::UITools::AddBoxCollider(go);
    if (collider) {
        collider->SetCenter(Vector3(0, 0, 0));
        collider->SetSize(Vector3(screenW, screenH, 0));
        collider->SetEnabled(true);
    }

    picture = UIFactory::AddChildAt(go, kPictureX, kPictureY, 0)->AddComponent<ui::TextureView>();
    picture->SetSize(kPictureW, kPictureH);
    picture->SetDepth(1);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kFeatureIntroPicture));

    auto iconObject = UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(n::kFeatureIntroIconName);
    icon = iconObject->AddComponent<ui::TextureView>();
    icon->SetSize(kIconSize, kIconSize);
    icon->SetDepth(2);

    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->gameObject()->SetName(n::kFeatureIntroNameLabel);
    nameLabel->SetGradient(true);
    nameLabel->SetGradientTop(engine::Color(1, 0.9f, 0.7f, 1));
    nameLabel->SetGradientBottom(engine::Color(1, 0.7f, 0, 1));
    nameLabel->SetEffectStyle(2);
    nameLabel->SetEffectDistance(engine::Vector2(1, 1));
    nameLabel->SetPivot(4);
    nameLabel->SetAlignment(2);
    nameLabel->SetFontSize(kNameFont);
    nameLabel->SetDepth(3);
    nameLabel->transform()->SetLocalPosition(Vector3(0, kNameY, 0));

    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kFeatureIntroEffectBundle, n::kFeatureIntroEffectFolder),
        framework::LoadCallback(this, &FeatureIntroOverlay::OnEffectLoaded), {}, {}, {}, 2);
    // Set only after the widgets are made: from here on Show applies the feature itself instead of
    // leaving it to Start.
    built = true;
    ApplyFeature();
}

// The load can end after the tap's flight has finished, so the copy is kept only while the overlay
// is shown and active. The bundle is released on every path, also when the asset could not be
// instantiated.
void FeatureIntroOverlay::OnEffectLoaded(framework::LoadParam& asset) {
    const std::string path = asset.path;
    effect = scene::InstantiateAsset(asset.bundle, n::kFeatureIntroEffectAsset);
    if (effect) {
        if (!shown || !gameObject()->activeInHierarchy()) {
            // The overlay went away while the effect loaded.
            engine::Object::Destroy(effect.get());
            effect = {};
        } else {
            effect->transform()->SetParent(transform(), false);
            effect->SetName(n::kFeatureIntroEffectName);
            effect->transform()->SetLocalScale(Vector3(kEffectScale, kEffectScale, kEffectScale));
            effect->transform()->SetLocalPosition(Vector3(0, kEffectY, kEffectZ));
        }
    }
    framework::ResourceLoader::Instance().Release(path);
}

// Works before and after Start: without a panel the depth waits in the field, and without built
// widgets ApplyFeature is left to Start. The UI camera is looked up here because the tap later
// switches it off; if none is found, the handle keeps what it had.
void FeatureIntroOverlay::Show() {
    if (engine::GameObject* cameraObject = ui::GameObjectUtil::FindCached7())
        uiCamera = cameraObject->GetComponent<uikit::UICamera>();
    if (ui::GameGlobals::SceneOverlayHostOpen())
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kSceneOverlayHostName, -1, 2, {}});
    framework::AppFacade::Instance().SendNotification(n::kEntryBarStateNotification, engine::Value(false));
    gameObject()->SetActive(true);
    shown = true;
    depth = ui::WindowManager::NextDepth() + kDepthAbove;
    if (panel) panel->SetDepth(depth);
    if (built) ApplyFeature();
    if (FeaturePromptPopup::shown) FeaturePromptPopup::Instance()->Close();
}

// Without a guide name or a picture for it, the key and flags keep their earlier values, which on
// a new overlay are an empty key and three false flags. For "mount#001" the icon's texture name is
// built around "mount" and the name label is hidden.
void FeatureIntroOverlay::ApplyFeature() {
    const std::optional<std::string> key =
        GuideSession::guideName ? GuideSession::GetGuidePicture(*GuideSession::guideName) : std::nullopt;
    if (key) {
        const FeatureIntroKey parsed = FeatureIntroKey::Parse(*key);
        featureKey = parsed.key;
        inModule82 = parsed.inModule82;
        endGuide = parsed.endGuide;
        noName = parsed.noName;
    }
    if (icon)
        icon->SetTextureName(framework::AssetPaths::SimplePath(std::string(n::kFeatureIntroIconPrefix) + featureKey +
                                                               n::kFeatureIntroIconSuffix));
    SetActive(background.get(), true);
    SetActive(picture.get(), true);
    SetActive(icon.get(), true);
    if (!noName && nameLabel) {
        nameLabel->gameObject()->SetActive(true);
        nameLabel->SetText(GuideSession::GetCurrentTip());
    } else if (nameLabel) {
        nameLabel->gameObject()->SetActive(false);
    }
}

// The icon and the effect stay visible, as they are what is seen flying. UI input stays off from
// here until OnFlyComplete, so the tween has to be started on every path, also when no target is
// found.
void FeatureIntroOverlay::OnBackgroundClick(engine::GameObject*) {
    SetActive(background.get(), false);
    SetActive(picture.get(), false);
    SetActive(nameLabel.get(), false);
    GameGlobals::SlideInTime = kFlyingSlideTime;
    if (uiCamera) uiCamera->SetEnabled(false);
    engine::GameObject* target = nullptr;
    if (inModule82) {
        if (auto* targets = engine::Service<IFeatureIntroTargets>::Find()) target = targets->LocateButton(featureKey);
    } else {
        if (auto* host = engine::Service<IGuideHost>::Find()) target = host->FindEntry(featureKey);
        framework::AppFacade::Instance().SendNotification(ui::globals_names::kShowEntryBar, engine::Value(int32_t(10)));
        framework::AppFacade::Instance().SendNotification(ui::globals_names::kSceneFocus, engine::Value(false));
    }
    flightTarget = engine::Handle<engine::GameObject>(target);
    // Keeping the world position avoids a jump on reparenting; the local move to (0, 0, 0) then
    // ends on the target. Without a target the parent stays, and the overlay moves from its offset
    // of 60 to that parent's origin.
    if (target) transform()->SetParent(target->transform(), true);
    tween::TweenEngine::StartMove(
        gameObject(), tween::TweenEngine::BuildArgs({"position", Vector3(0, 0, 0), "duration", flyTime, "local", true,
                                                     "onend", n::kFeatureIntroFlyDoneMethod}));
}

// Undoes what the tap changed, then removes the overlay. The camera and the slide time come first,
// and shown is cleared so that an effect still loading is discarded when it arrives.
void FeatureIntroOverlay::OnFlyComplete() {
    if (uiCamera) uiCamera->SetEnabled(true);
    GameGlobals::SlideInTime = kRestingSlideTime;
    shown = false;
    if (icon) {
        tween::TweenEngine::StopAll(icon->gameObject());
        icon->Clear();
        engine::Object::Destroy(icon->gameObject());
        icon = {};
    }
    if (picture) {
        picture->Clear();
        engine::Object::Destroy(picture->gameObject());
        picture = {};
    }
    gameObject()->SetActive(false);
    // Cleared before the guide goes on below, so that an introduction it leads to gets a new
    // overlay and not this one. The code below still reads this object's flags and flightTarget
    // after the Destroy call.
    if (instance.get() == this) instance = {};
    engine::Object::Destroy(gameObject());
    // The guide ends here or points at the entry the icon flew into; the
    // entry bar's entry through the bar, which may hide again once it ends.
    IFeatureIntroTargets* targets = inModule82 ? nullptr : engine::Service<IFeatureIntroTargets>::Find();
    // A function panel entry never goes through the targets service here: endGuide alone decides
    // between ending the guide and marking flightTarget. An entry bar entry takes the same two
    // branches when no service is installed.
    if (targets)
        targets->GuideToBarEntry(endGuide);
    else if (endGuide)
        GuideSession::End();
    else
        GuideSession::Start(flightTarget.get(), nullptr, 0, 0.01f);
}

// The tween gets its end method as text, so this must register the same name that
// OnBackgroundClick passes. If the call were missed, UI input would stay off and the overlay would
// remain.
void FeatureIntroOverlay::RegisterType() {
    engine::Class<FeatureIntroOverlay>(n::kFeatureIntroOverlayName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kFeatureIntroFlyDoneMethod, &FeatureIntroOverlay::OnFlyComplete);
}

// Drops the static state only; an overlay object still in the scene is not destroyed here.
void FeatureIntroOverlay::ResetForTests() {
    instance = {};
    shown = false;
}

}  // namespace features
