/*
 * Runs two timed cut-scenes as chains of callbacks, with no blocking wait anywhere. In both,
 * Launch stores the show in a static slot and calls Begin, a repeating poll hands over to the
 * stage load, and the placed stage starts the timers and the model loading. The stage show loads
 * six models one after another and holds their bundles to the end; the model show loads one and
 * switches its animation clips by tick. Timer, skip and failed load all meet in Finish, which runs
 * once per show and undoes what the earlier steps did. Load callbacks check the finished flag,
 * because a load still under way is not cancelled.
 */
#include "features/instance/InstanceShows.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstanceNames.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/HubNotes.h"
#include "features/settings/GameSettings.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UISpriteAtlas.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::ChannelListener;

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

// Changes the channel 1 setting itself and then applies it, so a caller that mutes must read the
// old value first and write it back later.
void SetChannel1(bool on) {
    GameSettings::Instance().Data().SetChannel1On(on);
    GameSettings::ApplySoundSettings();
}

void Hide(const engine::Handle<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

// An empty handle is skipped, which lets Finish pass every hidden object even when the show ended
// before some of them were looked up.
void Show(const engine::Handle<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}

// Gives null for a null root as well as for a path that is not found, so lookups can be chained
// with one check at the end.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// A copy of the bundle's asset at the scene root: named, scale 1, at the origin.
engine::Handle<engine::GameObject> PlaceStage(framework::LoadParam& loaded, const char* asset, const char* name) {
    engine::Handle<engine::GameObject> stage = scene::InstantiateAsset(loaded.bundle, asset);
    if (!stage) return {};
    stage->SetName(name);
    // With no parent, the local scale and position set next are also the world ones.
    stage->transform()->SetParent(nullptr, false);
    stage->transform()->SetLocalScale(Vector3(1, 1, 1));
    stage->transform()->SetLocalPosition(Vector3(0, 0, 0));
    ui::GameObjectUtil::RefreshShaders(stage->transform(), false);
    return stage;
}

// Removes only the listener component; the object that carries it stays in the stage.
void DropListener(engine::GameObject* holder) {
    if (!holder) return;
    if (auto listener = holder->GetComponent<engine::AudioListener>()) engine::Object::Destroy(listener.get());
}

// The skip button beside the main screen's second anchor, hidden until
// its tick.
engine::Handle<ui::SpriteButton> MakeSkipButton(engine::GameObject* parent, const char* name,
                                                uikit::UIObjectEventHandler onSkip) {
    if (!parent) return {};
    IIntroSkipAnchor* anchor = engine::Service<IIntroSkipAnchor>::Find();
    // The position is cut to whole units and moved by -100 on both axes: an anchor at (560.7, 300)
    // puts the button at (460, 200). Without the anchor service it lands at (-100, -100).
    const engine::Vector2 p = anchor ? anchor->SkipAnchorPosition() : engine::Vector2(0, 0);
    engine::Handle<ui::SpriteButton> button =
        ui::UIFactory::CreateWidget(parent, "", int32_t(p.x) - 100, int32_t(p.y) - 100, 125, 60, 24);
    if (!button) return {};
    button->gameObject()->SetName(name);
    button->SetDepth(5);
    button->onClick = std::move(onSkip);
    button->atlas = engine::Handle<uikit::UISpriteAtlas>(ui::UIAssets::GetAtlasB());
    button->spriteName = n::kShowSkipSprite;
    button->SetSize(72, 72);
    // Created inactive; ShowSkipButton of the owning show turns it on when the skip tick comes.
    button->gameObject()->SetActive(false);
    return button;
}

// Destroys the whole game object, not just the widget, and empties the handle so that a late
// ShowSkipButton finds nothing to activate.
void DestroySkip(engine::Handle<ui::SpriteButton>& button) {
    if (button) engine::Object::Destroy(button->gameObject());
    button = {};
}

void Destroy(engine::Handle<engine::GameObject>& object) {
    if (object) engine::Object::Destroy(object.get());
    object = {};
}

// The slot's reference keeps the show alive once the caller drops the pointer Launch returned. It
// is still held after Finish, until the next Launch or a reset replaces it.
std::shared_ptr<StageShowSequence>& StageSlot() {
    static std::shared_ptr<StageShowSequence> slot;
    return slot;
}

std::shared_ptr<ModelShowSequence>& ModelSlot() {
    static std::shared_ptr<ModelShowSequence> slot;
    return slot;
}

}  // namespace

// ---------------------------------------------------------------- the stage show

std::string StageShowSequence::SeatPath(int32_t k) {
    // The number appears twice, once after the prefix and once after the infix, so k = 3 gives
    // prefix, 3, infix, 3.
    return std::string(n::kStageShowSeatPrefix) + std::to_string(k) + n::kStageShowSeatInfix + std::to_string(k);
}

std::string StageShowSequence::StagePath() {
    return framework::AssetPaths::BundlePath(n::kStageShowStageBundle, n::kStageShowStageFolder);
}

std::string StageShowSequence::ModelPath(const std::string& model) {
    // Only the main model has its own folder; any other name is looked up in the secondary one.
    return model == n::kStageShowMainModel ? framework::AssetPaths::BundlePath(model, n::kStageShowMainFolder)
                                           : framework::AssetPaths::BundlePath(model, n::kStageShowSecondaryFolder);
}

std::shared_ptr<StageShowSequence> StageShowSequence::Launch() {
    auto show = std::make_shared<StageShowSequence>();
    StageSlot() = show;
    show->Begin();
    return show;
}

std::shared_ptr<StageShowSequence> StageShowSequence::Current() { return StageSlot(); }

// Only lets go of the show. Finish is not run, so nothing the show hid or muted is put back by
// this call.
void StageShowSequence::ResetForTests() { StageSlot().reset(); }

// The list has six entries, and the emptied first one stands in for the main model, which
// OnStageLoaded requests by name. The five left are the secondary models, and OnModelLoaded works
// out their seat numbers from how many entries remain.
StageShowSequence::StageShowSequence() : pendingModels(kModelCount, n::kStageShowSecondaryModel) {
    pendingModels.front().clear();
}

StageShowSequence::~StageShowSequence() = default;

// Success goes to the given member, while a failure of any load, stage or model, goes to
// OnLoadFailed and ends the show.
void StageShowSequence::Load(const std::string& path, void (StageShowSequence::*callback)(framework::LoadParam&)) {
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, callback), {},
        framework::LoadStatusCallback(this, &StageShowSequence::OnLoadFailed), {}, 2);
}

void StageShowSequence::Begin() {
    // Input stays blocked until Finish clears the flag, so each way out of the show has to pass
    // through Finish.
    scene::SceneState::InputBlocked = true;
    hiddenObject4 = engine::Handle<engine::GameObject>(ui::GameObjectUtil::FindCached4());
    Hide(hiddenObject4);
    // A count of 0 keeps the listener firing every 2 ticks until it is removed, unlike the count
    // of 1 used for the one-time timers.
    Main()->AddListener(kOverlayPollTicks, 0, ChannelListener(this, &StageShowSequence::WaitForOverlay));
}

void StageShowSequence::WaitForOverlay() {
    if (ui::LoadingOverlay::showing) return;
    // The poll is removed before the load starts; otherwise the next tick would request the stage
    // again.
    Main()->RemoveListener(ChannelListener(this, &StageShowSequence::WaitForOverlay));
    if (finished) return;
    Load(StagePath(), &StageShowSequence::OnStageLoaded);
}

void StageShowSequence::OnStageLoaded(framework::LoadParam& loaded) {
    // The show may have ended while the bundle was loading. The bundle still has to be released
    // here, since Finish knows only the paths in loadedPaths.
    if (finished) {
        framework::ResourceLoader::Instance().Release(loaded.path);
        return;
    }
    // These objects are hidden only now that the stage is at hand, so the scene stays visible
    // while the bundle loads.
    hiddenSceneObject = scene::SceneLookups::FindEntityParent();
    Hide(hiddenSceneObject);
    hiddenObject1 = engine::Handle<engine::GameObject>(ui::GameObjectUtil::FindCached1());
    Hide(hiddenObject1);

    stage = PlaceStage(loaded, n::kStageShowStageBundle, n::kStageShowStageObject);
    if (!stage) {
        // A stage that is no game object ends the show.
        framework::ResourceLoader::Instance().Release(loaded.path);
        Finish();
        return;
    }
    DropListener(Child(stage.get(), n::kStageShowListenerChild));

    engine::GameObject* anchors = ui::GameObjectUtil::FindCached7();
    engine::GameObject* placer = Child(anchors, n::kGuideSkipHostPath);
    // The button becomes a sibling of the placer. If the placer or its parent is missing there is
    // no button, and the show simply runs to its length.
    if (placer && placer->transform()->parent())
        skipButton = MakeSkipButton(placer->transform()->parent()->gameObject(), n::kStageShowSkipButton,
                                    uikit::UIObjectEventHandler::Callback(this, &StageShowSequence::SkipClicked));

    // The old value must be read before the mute overwrites it, and the muted flag tells Finish
    // that savedChannel1 holds a real value.
    savedChannel1 = GameSettings::Instance().Data().IsChannel1On();
    muted = true;
    SetChannel1(false);
    framework::SoundFacade::PlayClip(n::kStageShowSound, framework::SoundSettings::Kind2);
    framework::ResourceLoader::Instance().Release(loaded.path);

    // Set before the load, because OnModelLoaded reads currentModel to know which asset to take
    // and where to place it.
    currentModel = n::kStageShowMainModel;
    Load(ModelPath(currentModel), &StageShowSequence::OnModelLoaded);

    // Both timers count from the stage's placement, not from Launch, and do not wait for the
    // models: a model that loads slowly is just seen for a shorter time.
    Main()->AddListener(kLengthTicks, 1, ChannelListener(this, &StageShowSequence::Finish));
    Main()->AddListener(kSkipTick, 1, ChannelListener(this, &StageShowSequence::ShowSkipButton));
}

// Places one model and then requests the next, so only one model load is under way at a time and
// currentModel always matches the bundle that arrives.
void StageShowSequence::OnModelLoaded(framework::LoadParam& loaded) {
    // A model that arrives after the end is not placed.
    if (finished || !stage) {
        framework::ResourceLoader::Instance().Release(loaded.path);
        return;
    }
    engine::Handle<engine::GameObject> instance = scene::InstantiateAsset(loaded.bundle, currentModel);
    if (instance) {
        engine::Transform* t = instance->transform();
        if (currentModel == n::kStageShowMainModel) {
            t->SetParent(nullptr, false);
            t->SetLocalScale(Vector3(1, 1, 1));
            mainModel = instance;
        } else {
            // The first secondary model arrives with five entries left, so k = 6 - 5 = 1; the last
            // arrives with one left, so k = 5.
            const int32_t k = kModelCount - int32_t(pendingModels.size());
            // A stage without the seat keeps the model on itself, so that it goes with the stage.
            engine::GameObject* seat = Child(stage.get(), SeatPath(k));
            if (!seat) seat = stage.get();
            t->SetParent(seat->transform(), false);
            // The seat is switched on along with its model, as an inactive parent would keep the
            // model from showing.
            seat->SetActive(true);
            t->SetLocalScale(Vector3(kSecondaryScale, kSecondaryScale, kSecondaryScale));
        }
        t->SetLocalPosition(Vector3(0, 0, 0));
        t->SetLocalRotation(engine::Quaternion::identity);
        if (auto animator = instance->GetComponentInChildren<engine::Animator>(true))
            animator->SetInteger(n::kStageShowStateParameter, 0);
        // Holds the main and the secondary models alike, for PlayAnimationAll. Finish destroys
        // only the stage and mainModel, because the secondary ones hang under the stage.
        models.push_back(instance);
    }
    // Recorded even if no instance came out of the bundle, since the load itself still needs its
    // release in Finish.
    loadedPaths.push_back(loaded.path);
    // The entry at the front belongs to the model just handled. Sizes 6 down to 2 drop it and load
    // the next one, five loads in all; at size 1 the chain stops.
    if (pendingModels.size() >= 2) {
        pendingModels.erase(pendingModels.begin());
        currentModel = pendingModels.front();
        Load(ModelPath(currentModel), &StageShowSequence::OnModelLoaded);
    }
}

void StageShowSequence::ShowSkipButton() {
    if (skipButton) skipButton->gameObject()->SetActive(true);
}

// Takes the same exit as the timer, so a skipped show leaves the scene in the same state as one
// played to its end.
void StageShowSequence::SkipClicked(engine::GameObject*) {
    Main()->RemoveListener(ChannelListener(this, &StageShowSequence::Finish));
    Finish();
}

void StageShowSequence::Finish() {
    if (finished) return;
    // Set before any teardown, so a second call, such as a load that fails after a skip, returns
    // at once and does not send the command again.
    finished = true;
    Main()->RemoveListener(ChannelListener(this, &StageShowSequence::WaitForOverlay));
    Main()->RemoveListener(ChannelListener(this, &StageShowSequence::ShowSkipButton));
    Main()->RemoveListener(ChannelListener(this, &StageShowSequence::Finish));
    DestroySkip(skipButton);
    Destroy(stage);
    Destroy(mainModel);
    Show(hiddenObject1);
    Show(hiddenSceneObject);
    Show(hiddenObject4);
    framework::SoundFacade::Stop(n::kStageShowSound);
    scene::SceneState::PendingViewName.clear();
    scene::SceneState::InputBlocked = false;
    // A show that ends before its stage was placed never muted channel 1.
    if (muted) SetChannel1(savedChannel1);
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10400915);
    GuideHook();
    // One release for each recorded load, so the secondary model's path, listed up to five times,
    // is released as many times. The instances are already destroyed by then.
    for (const std::string& path : loadedPaths) framework::ResourceLoader::Instance().Release(path);
    loadedPaths.clear();
}

void StageShowSequence::PlayAnimationAll() {
    for (const auto& m : models) {
        if (!m) continue;
        auto animation = m->GetComponent<engine::Animation>();
        // A model already playing the clip is left alone, so calling this again does not restart
        // it.
        if (animation && !animation->IsPlaying(n::kStageShowClip)) animation->Play(n::kStageShowClip);
    }
}

void StageShowSequence::GuideHook() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Map 20001 is the first that passes. A guide state other than 0 also stops here, before
    // BeforeOpen has any effect.
    if (!GuideSession::IsActive() || !own || own->MapId < kGuideFirstMap || GuideSession::sceneGuideState != 0) return;
    GuideSession::BeforeOpen();
    // Checked after BeforeOpen, so that call has already run even when a blocked jump keeps the
    // guide from starting.
    if (scene::SceneState::JumpBlocked) return;
    IShowGuideButton* button = engine::Service<IShowGuideButton>::Find();
    GuideSession::Start(button ? button->GuideButton() : nullptr, GuideSession::Continue, 1, 0.01f);
}

// ---------------------------------------------------------------- the model show

std::string ModelShowSequence::StagePath() {
    return framework::AssetPaths::BundlePath(n::kModelShowStageBundle, n::kModelShowStageFolder);
}

std::string ModelShowSequence::ModelPath() {
    return framework::AssetPaths::BundlePath(n::kModelShowModel, n::kModelShowModelFolder);
}

std::shared_ptr<ModelShowSequence> ModelShowSequence::Launch() {
    auto show = std::make_shared<ModelShowSequence>();
    ModelSlot() = show;
    show->Begin();
    return show;
}

std::shared_ptr<ModelShowSequence> ModelShowSequence::Current() { return ModelSlot(); }

void ModelShowSequence::ResetForTests() { ModelSlot().reset(); }

ModelShowSequence::ModelShowSequence() = default;
ModelShowSequence::~ModelShowSequence() = default;

// Unlike the stage show, this one does not block input, so its Finish has no flag to clear.
void ModelShowSequence::Begin() {
    hiddenObjectA = engine::Handle<engine::GameObject>(engine::GameObject::Find(n::kModelShowHiddenA));
    Hide(hiddenObjectA);
    movedObject = engine::Handle<engine::GameObject>(engine::GameObject::Find(n::kModelShowMoved));
    // Moved aside by 2000 on x instead of deactivated, so the object stays active. It is later put
    // at its local origin, not at a remembered position, so the origin must be its normal place.
    if (movedObject) movedObject->transform()->SetLocalPosition(Vector3(kMovedAsideX, 0, 0));
    hiddenObjectB = engine::Handle<engine::GameObject>(engine::GameObject::Find(n::kModelShowHiddenB));
    Hide(hiddenObjectB);
    Main()->AddListener(kOverlayPollTicks, 0, ChannelListener(this, &ModelShowSequence::WaitForOverlay));
    ui::PeriodicActionService::Instance().Stop();
}

void ModelShowSequence::WaitForOverlay() {
    if (ui::LoadingOverlay::showing) return;
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::WaitForOverlay));
    if (finished) return;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule42WindowName, -1, 2, {}});
    framework::ResourceLoader::Instance().LoadBundle(
        StagePath(), framework::LoadCallback(this, &ModelShowSequence::OnStageLoaded), {},
        framework::LoadStatusCallback(this, &ModelShowSequence::OnLoadFailed), {}, 2);
}

void ModelShowSequence::OnStageLoaded(framework::LoadParam& loaded) {
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    if (finished) {
        loader.Release(loaded.path);
        return;
    }
    stage = PlaceStage(loaded, n::kModelShowStageBundle, n::kModelShowStageObject);
    if (!stage) {
        // A stage that is no game object ends the show.
        loader.Release(loaded.path);
        Finish();
        return;
    }
    if (engine::GameObject* eye = Child(stage.get(), n::kModelShowCameraChild)) {
        if (auto camera = eye->GetComponent<engine::Camera>()) camera->SetDepth(kStageCameraDepth);
        DropListener(eye);
    }

    // The anchor only supplies the parent; the position comes from the anchor service inside
    // MakeSkipButton.
    engine::GameObject* anchor = engine::GameObject::Find(n::kModelShowSkipAnchor).get();
    if (anchor && anchor->transform()->parent())
        skipButton = MakeSkipButton(anchor->transform()->parent()->gameObject(), n::kModelShowSkipButton,
                                    uikit::UIObjectEventHandler::Callback(this, &ModelShowSequence::SkipClicked));

    savedChannel1 = GameSettings::Instance().Data().IsChannel1On();
    muted = true;
    SetChannel1(false);
    framework::SoundFacade::PlayClip(n::kModelShowSound, framework::SoundSettings::Kind2);
    // Back in place as soon as the stage stands; Finish repeats this for a show that ends before
    // reaching here.
    if (movedObject) movedObject->transform()->SetLocalPosition(Vector3(0, 0, 0));
    loader.Release(loaded.path);
    loader.LoadBundle(ModelPath(), framework::LoadCallback(this, &ModelShowSequence::OnModelLoaded), {},
                      framework::LoadStatusCallback(this, &ModelShowSequence::OnLoadFailed), {}, 2);

    Main()->AddListener(kLengthTicks, 1, ChannelListener(this, &ModelShowSequence::Finish));
    Main()->AddListener(kSkipTick, 1, ChannelListener(this, &ModelShowSequence::ShowSkipButton));
}

void ModelShowSequence::OnModelLoaded(framework::LoadParam& loaded) {
    // A model that arrives after the end is not placed: nothing would take
    // it away again.
    if (finished) {
        framework::ResourceLoader::Instance().Release(loaded.path);
        return;
    }
    model = scene::InstantiateAsset(loaded.bundle, n::kModelShowModel);
    if (model) {
        engine::Transform* t = model->transform();
        t->SetParent(nullptr, false);
        t->SetLocalScale(Vector3(1, 1, 1));
        t->SetLocalPosition(Vector3(0, 0, 0));
        t->SetLocalEulerAngles(Vector3(0, 0, 0));
        // Clip B plays at once so that the model moves from its first frame, until clip A takes
        // over.
        PlayClip(n::kModelShowClipB);
    }
    // Released right after the copy is made, whether or not that worked, so this show needs no
    // list of paths for Finish.
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!model) return;
    // These ticks count from the model's arrival, not the stage's: clip A starts 45 ticks later
    // and clip B returns at 75, so A has 30 ticks.
    Main()->AddListener(kClipATick, 1, ChannelListener(this, &ModelShowSequence::PlayClipA));
    Main()->AddListener(kClipBTick, 1, ChannelListener(this, &ModelShowSequence::PlayClipB));
}

void ModelShowSequence::PlayClip(const char* clip) {
    // Clip ticks can come after the end: a model that arrives 300 ticks into the show has them at
    // 345 and 375, past the length of 330. Finish has emptied the handle by then, so they do
    // nothing.
    if (!model) return;
    if (auto animation = model->GetComponent<engine::Animation>()) animation->Play(clip);
}

void ModelShowSequence::PlayClipA() { PlayClip(n::kModelShowClipA); }

void ModelShowSequence::PlayClipB() { PlayClip(n::kModelShowClipB); }

void ModelShowSequence::ShowSkipButton() {
    if (skipButton) skipButton->gameObject()->SetActive(true);
}

void ModelShowSequence::SkipClicked(engine::GameObject*) {
    // Both clip timers may still be waiting when the player skips, so they are taken off here
    // before the model is destroyed.
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::PlayClipA));
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::PlayClipB));
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::Finish));
    Finish();
}

void ModelShowSequence::Finish() {
    if (finished) return;
    finished = true;
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::WaitForOverlay));
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::ShowSkipButton));
    Main()->RemoveListener(ChannelListener(this, &ModelShowSequence::Finish));
    DestroySkip(skipButton);
    // Stage and model both stand at the scene root, so neither goes away with the other and each
    // is destroyed on its own.
    Destroy(stage);
    Destroy(model);
    framework::SoundFacade::Stop(n::kModelShowSound);
    Show(hiddenObjectA);
    if (movedObject) movedObject->transform()->SetLocalPosition(Vector3(0, 0, 0));
    Show(hiddenObjectB);
    scene::SceneState::PendingViewName.clear();
    // A show that ends before its stage was placed never muted channel 1.
    if (muted) SetChannel1(savedChannel1);
    // Sent last, once the scene and the sound are restored, so whatever handles it finds them in
    // their normal state.
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10400915);
}

}  // namespace features
