/*
 * Plays the intro scene as a chain of callbacks on one shared view. Start hides two objects and
 * polls until the loading overlay is gone; the stage load that follows does the main setup and
 * registers the timed steps. Loaded models are hung on the stage's anchors, and handles to the
 * figures and characters wait in lists until a later step sets them moving. The skip button, the
 * second caption's closing and a failed load all lead to Finish, whose flag tells late load
 * callbacks and the character steps to do nothing.
 */
#include "features/requesthub/AnimatedModelView.h"

#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/settings/GameSettings.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundChannel.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UISpriteAtlas.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::ChannelListener;

std::shared_ptr<AnimatedModelView>& CurrentSlot() {
    static std::shared_ptr<AnimatedModelView> slot;
    return slot;
}

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

IIntroSceneHooks* Hooks() { return engine::Service<IIntroSceneHooks>::Find(); }

// Every model of the scene plays through one integer parameter; a model
// without an animator stays as it is.
void SetState(engine::GameObject* model, int32_t value) {
    if (!model) return;
    auto animator = model->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->SetInteger(n::kIntroStateParameter, value);
}

// A missing stage and a path that matches nothing give the same null, so callers have one case to
// handle.
engine::GameObject* StageChild(engine::GameObject* stage, const std::string& path) {
    if (!stage) return nullptr;
    engine::Transform* t = stage->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The local values are written after the reparenting, so the model's place follows from its parent
// alone. A null parent puts it at the scene root, as for the stage itself. A caller that wants
// another scale must set it afterwards.
void PlaceUnder(engine::GameObject* model, engine::GameObject* parent) {
    model->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    model->transform()->SetLocalPosition(Vector3(0, 0, 0));
    model->transform()->SetLocalRotation(engine::Quaternion(0, 0, 0, 0));
}

void SetChannel1(bool on) {
    GameSettings::Instance().Data().SetChannel1On(on);
    GameSettings::ApplySoundSettings();
}

// The window's close handler holds the view only weakly: it neither keeps the view alive nor calls
// into one that is gone. The view must already be owned by a shared_ptr, as Launch arranges, or
// the weak pointer would be empty and closing would do nothing.
void OpenCaption(const char* key, void (AnimatedModelView::*handler)(engine::GameObject*), AnimatedModelView* view) {
    GuideActions::OpenGuideWindow(key);
    if (!GuideWindowArgs::Instance) return;
    std::weak_ptr<AnimatedModelView> weak = view->weak_from_this();
    GuideWindowArgs::Instance->OnClose = [weak, handler](engine::GameObject* o) {
        if (auto self = weak.lock()) ((*self).*handler)(o);
    };
}

}  // namespace

// Both numbers rise as the pending count falls: 4 pending gives 2 and 1, 3 gives 3 and 2, 2 gives
// 4 and 3, and 1 gives 5 and 4. Figures get separate slots because OnFigureLoaded lowers the count
// after each placement.
std::string AnimatedModelView::FigureSlotPath(int32_t pending) {
    return std::string(n::kIntroFigureSlotPrefix) + std::to_string(6 - pending) + n::kIntroFigureSlotInfix +
           std::to_string(5 - pending);
}

std::string AnimatedModelView::StagePath() {
    return framework::AssetPaths::BundlePath(n::kIntroStageBundle, n::kIntroStageFolder);
}
std::string AnimatedModelView::ActorPath(bool first) {
    return first ? framework::AssetPaths::BundlePath(n::kIntroActorA, n::kIntroActorFolderA)
                 : framework::AssetPaths::BundlePath(n::kIntroActorB, n::kIntroActorFolderB);
}
std::string AnimatedModelView::FigurePath() {
    return framework::AssetPaths::BundlePath(n::kIntroFigure, n::kIntroFigureFolder);
}

// The slot is filled before Start, so the view has a lasting owner by the time callbacks are
// registered on it. A second launch gives up the slot's hold on the earlier view.
std::shared_ptr<AnimatedModelView> AnimatedModelView::Launch() {
    auto view = std::make_shared<AnimatedModelView>();
    CurrentSlot() = view;
    view->Start();
    return view;
}

std::shared_ptr<AnimatedModelView> AnimatedModelView::Current() { return CurrentSlot(); }

void AnimatedModelView::ResetForTests() { CurrentSlot().reset(); }

// The list works as a counter: it holds four equal names, and OnFigureLoaded uses its size, not
// its content.
AnimatedModelView::AnimatedModelView() : pendingFigures(kFigureCount, n::kIntroFigure) {}

AnimatedModelView::~AnimatedModelView() = default;

// Stage, actor and figure loads all pass through here, so a failure of any one of them ends the
// whole scene through OnLoadFailed.
void AnimatedModelView::Load(const std::string& path, void (AnimatedModelView::*callback)(framework::LoadParam&)) {
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, callback), {},
        framework::LoadStatusCallback(this, &AnimatedModelView::OnLoadFailed), {}, 2);
}

void AnimatedModelView::Start() {
    // The handles are kept so that Finish can show again the same objects that are hidden here.
    hiddenObjectA = engine::Handle<engine::GameObject>(ui::GameObjectUtil::FindCached1());
    if (hiddenObjectA) hiddenObjectA->SetActive(false);
    hiddenObjectB = engine::Handle<engine::GameObject>(ui::GameObjectUtil::FindCached4());
    if (hiddenObjectB) hiddenObjectB->SetActive(false);
    Main()->AddListener(kOverlayPollTicks, 0, ChannelListener(this, &AnimatedModelView::WaitForLoadingOverlay));
    // This poll begins before the track does: OnStageLoaded starts the music later, and until then
    // each poll returns without effect.
    Main()->AddListener(kMusicPollTicks, 0, ChannelListener(this, &AnimatedModelView::WaitForMusic));
}

void AnimatedModelView::WaitForLoadingOverlay() {
    if (ui::LoadingOverlay::showing) return;
    // The listener goes before the load is requested, so a later poll cannot request the stage a
    // second time.
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::WaitForLoadingOverlay));
    Load(StagePath(), &AnimatedModelView::OnStageLoaded);
}

// The volume belongs to the channel that plays the track, so it can be set only once playback has
// begun. It is set once, and the poll then ends.
void AnimatedModelView::WaitForMusic() {
    if (!framework::SoundFacade::IsPlaying(n::kIntroMusic)) return;
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::WaitForMusic));
    if (framework::SoundChannel* channel = framework::SoundFacade::GetChannel(n::kIntroMusic))
        channel->SetVolume(kMusicVolume);
}

// The timed steps are registered here and not in Start, so a slow stage load delays them too
// instead of letting them run without a stage. The first actor is also requested only now, since
// OnActorLoaded drops its model when no stage stands.
void AnimatedModelView::OnStageLoaded(framework::LoadParam& loaded) {
    // A stage that arrives after the scene was skipped is not placed.
    if (finished) return;
    stage = scene::InstantiateAsset(loaded.bundle, n::kIntroStageBundle);
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!stage) {
        // Without a stage there is nothing to play; finishing at once brings back the objects that
        // Start hid.
        Finish();
        return;
    }
    stage->SetName(n::kIntroStageObjectName);
    PlaceUnder(stage.get(), nullptr);
    if (engine::GameObject* ground = StageChild(stage.get(), n::kIntroStageColliderChild))
        if (auto collider = ground->GetComponent<engine::BoxCollider>()) engine::Object::Destroy(collider.get());

    // The skip button, beside the main screen's second anchor.
    engine::GameObject* cached = ui::GameObjectUtil::FindCached7();
    engine::Transform* placer = cached ? cached->transform()->Find(n::kIntroSkipPlacer) : nullptr;
    // The button becomes a sibling of the placer. Without a placer it goes under the cached object
    // itself, and without that object no button is made.
    engine::GameObject* parent = placer && placer->parent() ? placer->parent()->gameObject() : cached;
    if (parent) {
        IIntroSkipAnchor* skip = engine::Service<IIntroSkipAnchor>::Find();
        // The button sits 100 left of and 100 below the anchor: an anchor at (300, 200) gives
        // (200, 100). The casts cut off fractions.
        const engine::Vector2 anchor = skip ? skip->SkipAnchorPosition() : engine::Vector2(0, 0);
        skipButton =
            ui::UIFactory::CreateWidget(parent, "", int32_t(anchor.x) - 100, int32_t(anchor.y) - 100, 125, 60, 24);
        skipButton->gameObject()->SetName(n::kIntroSkipButtonName);
        skipButton->SetDepth(5);
        skipButton->onClick = uikit::UIObjectEventHandler::Callback(this, &AnimatedModelView::Finish);
        skipButton->atlas = engine::Handle<uikit::UISpriteAtlas>(ui::UIAssets::GetAtlasB());
        skipButton->spriteName = n::kIntroSkipStyle;
        skipButton->SetSize(72, 72);
        skipButton->gameObject()->SetActive(false);
    }

    // OnActorLoaded tells the two actors apart by this name, so it must be set before the request.
    actorName = n::kIntroActorA;
    Load(ActorPath(true), &AnimatedModelView::OnActorLoaded);

    // Each step is registered to run once. The ticks set the order: figures are requested from 105
    // and animated at 201, characters are built at 288 and 300 and animated at 360.
    Main()->AddListener(kFigureTick, 1, ChannelListener(this, &AnimatedModelView::StartFigureLoads));
    Main()->AddListener(kAnimateFiguresTick, 1, ChannelListener(this, &AnimatedModelView::AnimateFigures));
    Main()->AddListener(kFirstCharacterTick, 1, ChannelListener(this, &AnimatedModelView::ShowFirstCharacter));
    Main()->AddListener(kSecondCharacterTick, 1, ChannelListener(this, &AnimatedModelView::ShowSecondCharacter));
    Main()->AddListener(kAnimateCharactersTick, 1, ChannelListener(this, &AnimatedModelView::AnimateCharacters));

    // The setting must be read before the muting, or Finish would restore the muted value.
    savedChannel1On = GameSettings::Instance().Data().IsChannel1On();
    SetChannel1(false);
    framework::SoundFacade::PlayClip(n::kIntroMusic, framework::SoundSettings::Kind2);

    // Closing this first caption does nothing; only the second one ends the scene.
    OpenCaption(n::kIntroCaptionA, &AnimatedModelView::IgnoreCaption, this);
    Main()->AddListener(kSkipTick, 1, ChannelListener(this, &AnimatedModelView::ShowSkipButton));
}

// One callback serves both actors in turn. The second is requested only after the first is placed,
// so a single name field is enough; if the first cannot be cloned, the second is never requested.
void AnimatedModelView::OnActorLoaded(framework::LoadParam& loaded) {
    // Taken before actorName is switched to the second actor below.
    const bool first = actorName == n::kIntroActorA;
    if (finished || !stage) {
        framework::ResourceLoader::Instance().Release(loaded.path);
        return;
    }
    // The clone first: the bundle's last reference going unloads it.
    auto model = scene::InstantiateAsset(loaded.bundle, actorName);
    framework::ResourceLoader::Instance().Release(loaded.path);
    if (!model) return;
    PlaceUnder(model.get(), StageChild(stage.get(), n::kIntroActorAnchor));
    if (first) {
        SetState(model.get(), 0);
        actorName = n::kIntroActorB;
        Load(ActorPath(false), &AnimatedModelView::OnActorLoaded);
    } else {
        // This has to follow PlaceUnder, which sets the scale to 1.
        model->transform()->SetLocalScale(Vector3(kSecondActorScale, kSecondActorScale, kSecondActorScale));
    }
}

void AnimatedModelView::StartFigureLoads() {
    // Four requests, 12 ticks apart: even if the first waits a full spacing, the last goes out at
    // 105 + 4 * 12 = 153, ahead of the animation step at 201.
    Main()->AddListener(kFigureSpacing, kFigureCount, ChannelListener(this, &AnimatedModelView::LoadFigure));
}

void AnimatedModelView::LoadFigure() { Load(FigurePath(), &AnimatedModelView::OnFigureLoaded); }

void AnimatedModelView::OnFigureLoaded(framework::LoadParam& loaded) {
    // Loads still under way when the scene was skipped place nothing.
    if (finished || !stage) return;
    auto figure = scene::InstantiateAsset(loaded.bundle, n::kIntroFigure);
    if (!figure) return;
    // The count is read before the erase below, because it picks this figure's slot.
    const int32_t pending = int32_t(pendingFigures.size());
    PlaceUnder(figure.get(), StageChild(stage.get(), FigureSlotPath(pending)));
    SetState(figure.get(), 0);
    // The last name stays in the list, so four figures see the counts 4, 3, 2 and 1, and the count
    // never reaches 0.
    if (pending >= 2) pendingFigures.erase(pendingFigures.begin());
    figures.push_back(figure);
}

// Clearing drops only the handles; the models stay on the stage in state 1.
void AnimatedModelView::AnimateFigures() {
    for (const auto& figure : figures) SetState(figure.get(), 1);
    figures.clear();
}

// Kind 1 goes to anchor A and any other kind to anchor B. The guide flag is raised here for each
// character and lowered once, in Finish.
void AnimatedModelView::ShowCharacter(int32_t kind, const char* modelName) {
    auto data = std::make_shared<framework::PlayerData>();
    data->Field6 = kind;
    scene::LookOf(*data).bodyClass = kind;
    data->ModelName = modelName;
    data->KindText = n::kIntroCharacterKindText;
    if (IIntroSceneHooks* hooks = Hooks()) hooks->SetGuideSceneFlag(true);
    preview = std::make_shared<scene::PlayerModelPreview>();
    // The second character replaces preview, so this list is what still holds the first one while
    // its build is under way.
    previews_.push_back(preview);
    engine::GameObject* anchor =
        StageChild(stage.get(), kind == 1 ? n::kIntroCharacterAnchorA : n::kIntroCharacterAnchorB);
    if (!anchor) return;
    preview->Build(anchor, data, scene::PreviewSlot(this, &AnimatedModelView::OnCharacterBuilt), 0, 0, 0, 0, 0, 0,
                   kCharacterScale);
}

void AnimatedModelView::ShowFirstCharacter() {
    if (finished) return;
    ShowCharacter(1, n::kIntroCharacterModelA);
    // Closing this caption ends the scene, even before the second character's step at tick 300.
    OpenCaption(n::kIntroCaptionB, &AnimatedModelView::Finish, this);
}

void AnimatedModelView::ShowSecondCharacter() {
    if (finished) return;
    ShowCharacter(3, n::kIntroCharacterModelB);
}

void AnimatedModelView::OnCharacterBuilt() {
    // Either build's completion works on the latest preview. The own
    // character's data is left as it is.
    if (!preview) return;
    preview->SetAnimState(0);
    engine::Handle<engine::GameObject> model = preview->GetModelData();
    if (!model) return;
    model->transform()->SetLocalRotation(engine::Quaternion(0, 0, 0, 0));
    characters.push_back(model);
}

// The state goes to the animator found under the model's first child, so a model that is gone or
// has no child is passed over. At most two characters are animated.
void AnimatedModelView::AnimateCharacters() {
    for (size_t i = 0; i < characters.size() && i < 2; ++i) {
        engine::GameObject* model = characters[i].get();
        if (!model || model->transform()->childCount() == 0) continue;
        SetState(model->transform()->GetChild(0)->gameObject(), 1);
    }
}

// Finish empties the handle, so nothing happens here if the scene ended before tick 100.
void AnimatedModelView::ShowSkipButton() {
    if (skipButton) skipButton->gameObject()->SetActive(true);
}

// The unused parameter lets the same method serve as click handler, caption handler and plain
// call. Several of these can come for one scene, so only the first has an effect.
void AnimatedModelView::Finish(engine::GameObject*) {
    if (finished) return;
    // Set before anything else, so a call that comes back here during the teardown returns at
    // once.
    finished = true;
    if (skipButton) engine::Object::Destroy(skipButton->gameObject());
    skipButton = {};
    if (stage) engine::Object::Destroy(stage.get());
    stage = {};
    framework::SoundFacade::Stop(n::kIntroMusic);
    if (hiddenObjectA) hiddenObjectA->SetActive(true);
    if (hiddenObjectB) hiddenObjectB->SetActive(true);
    // Null when no hooks are installed; both uses below test it.
    IIntroSceneHooks* hooks = Hooks();
    if (hooks) hooks->SetGuideSceneFlag(false);
    scene::SceneState::PendingViewName.clear();
    GuideFlags::Instance().GuideReady = true;
    SetChannel1(savedChannel1On);
    if (hooks) hooks->RefreshGuideHost();
    // Sent after the flags and sound are restored, so whoever handles the note finds the scene
    // already over.
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10400915);
    // Steps whose tick has not come yet are cancelled, as after an early skip.
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::StartFigureLoads));
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::AnimateFigures));
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::ShowFirstCharacter));
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::ShowSecondCharacter));
    Main()->RemoveListener(ChannelListener(this, &AnimatedModelView::AnimateCharacters));
}

}  // namespace features
