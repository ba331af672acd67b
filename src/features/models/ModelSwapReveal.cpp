/*
 * Plays a reveal in which one model drops in, gives way to a second and flies off. Start requests
 * the bundles, OnLoaded makes the models and starts the drop, and the end of the drop starts a
 * poll that waits for the aura. From there a fixed pair is swapped after a delay, while a pair
 * from the character bundle is faded out and in by FadeStep, with alpha and fadeDirection carrying
 * the state between ticks. FlyAway then ends in DestroySelf. The steps are chained by timers and
 * tween ends that give their method by name, and an open model viewer leaves out the flight after
 * a fade.
 */
#include "features/models/ModelSwapReveal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace n = names;
using engine::Vector3;

namespace {

// A scene without the host service counts as having no viewer open.
bool ModelViewerOpen() {
    IModelSwapRevealHost* host = engine::Service<IModelSwapRevealHost>::Get();
    return host && host->ModelViewerOpen();
}

// The own character's model name (its bundle holds the item models).
std::string OwnModelName() {
    // An empty string stands for both a missing record and a record without a model name.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->ModelName ? *own->ModelName : std::string();
}

// Used for the requests and again in OnLoaded to recognise their results, so both sides must build
// the path through here.
std::string AssetPath(const char* name) { return framework::AssetPaths::BundlePath(name, n::kRevealAssetFolder); }

void PlayShow(engine::GameObject* model) {
    if (!model) return;
    if (auto animation = model->GetComponent<engine::Animation>()) animation->Play(n::kRevealShowClip);
}

// The model must not be null; callers test it first. The scale is the same on all three axes.
void Shape(engine::GameObject* model, float scale, const Vector3& euler) {
    model->transform()->SetLocalScale(Vector3(scale, scale, scale));
    model->transform()->SetLocalEulerAngles(euler);
}

}  // namespace

// Set the pair before the bundles arrive: whether first_ has a value picks the pose, the landing
// height and, with two auras, which of them is shown.
void ModelSwapReveal::SetFirstPair(std::optional<std::string> first, std::optional<std::string> second) {
    first_ = std::move(first);
    second_ = std::move(second);
}

void ModelSwapReveal::SetFallbackPair(std::optional<std::string> first, std::optional<std::string> second) {
    fallbackFirst_ = std::move(first);
    fallbackSecond_ = std::move(second);
}

// Direction 1 fades out and -1 fades in: with a fadeStep of 0.1, 0.5 goes to 0.4 or to 0.6. The
// swap is reported only on the way out, at or below swapAt, so the way back in does not ask for it
// again.
std::pair<float, bool> ModelSwapReveal::NextAlpha(float a, int32_t direction, const Twin& twin) {
    const float value = a + float(direction) * -twin.fadeStep;
    return {value, direction > 0 && value <= twin.swapAt};
}

void ModelSwapReveal::Start() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kRevealObjectName);
    transform()->SetLocalPosition(Vector3(0, 90, -200));
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(100);
    // Inside an open model viewer no full-screen catcher is laid over the window.
    if (!ModelViewerOpen()) {
        auto catcher =
            ui::UIFactory::CreateButton(go, n::kRevealCatcherSprite, 0, 0,
                                        uikit::UIObjectEventHandler::Callback(this, &ModelSwapReveal::OnCatcherClick));
        catcher->SetAlpha(0.5f);
        const engine::Vector2 screen = framework::CurrentScreenInUiUnits();
        // The extra 200 gives 100 on each side when centred, more than the 90 by which this object
        // is raised, so the lower screen edge stays covered: a screen of 1280 by 720 gets 1480 by
        // 920.
        catcher->SetSize(screen.x + 200, screen.y + 200);
    }
    auto& loader = framework::ResourceLoader::Instance();
    const framework::LoadCallback loaded(this, &ModelSwapReveal::OnLoaded);
    // With two auras no status callback is given; the timed CheckLoaded ends the view instead if
    // one of them does not come.
    const framework::LoadStatusCallback status =
        twin_.b ? framework::LoadStatusCallback() : framework::LoadStatusCallback(this, &ModelSwapReveal::OnLoadStatus);
    const std::string character = framework::AssetPaths::BundlePath(OwnModelName(), n::kRevealCharacterFolder);
    if (twin_.b) {
        loader.LoadBundle(AssetPath(n::kRevealAuraA), loaded, {}, status, {}, 2);
        loader.LoadBundle(AssetPath(n::kRevealAuraB), loaded, {}, status, {}, 2);
        loader.LoadBundle(character, loaded, {}, status, {}, 2);
        return;
    }
    loader.LoadBundle(AssetPath(n::kRevealAura), loaded, {}, status, {}, 2);
    // With an item path both models come out of the character's bundle; otherwise two fixed models
    // are loaded, each from its own bundle.
    if (ItemPath()) {
        loader.LoadBundle(character, loaded, {}, status, {}, 2);
    } else {
        go->SetName(n::kRevealFixedObjectName);
        loader.LoadBundle(AssetPath(n::kRevealFirstModel), loaded, {}, status, {}, 2);
        loader.LoadBundle(AssetPath(n::kRevealSecondModel), loaded, {}, status, {}, 2);
    }
}

// Moves the model to the given place, and the end of that tween is what sets off the wait for the
// aura.
void ModelSwapReveal::Drop(engine::GameObject* model, float seconds, float x, float y, float z) {
    if (!model) return;
    uikit::UIPositionTween* tween = uikit::UIPositionTween::Begin(model, seconds, Vector3(x, y, z));
    if (!tween) return;
    tween->method = uikit::UITweenEasing::EaseInOut;
    tween->SetOnFinished(uikit::EventCallback(this, n::kRevealDroppedMethod));
}

// Results are told apart by path and may come in any order; a path that matches none of the known
// assets is taken as the character's bundle.
void ModelSwapReveal::OnLoaded(framework::LoadParam& result) {
    // A load can finish after the view has been destroyed, and then there is nothing left to
    // attach to.
    if (IsDestroyed()) return;
    auto& loader = framework::ResourceLoader::Instance();
    const std::string& path = result.path;
    // Makes a fixed model at the given height in the tilted pose; the handle is empty if the
    // bundle yields no such asset.
    auto placed = [&](const char* name, float y) {
        engine::Handle<engine::GameObject> m = scene::InstantiateAsset(result.bundle, name);
        if (!m) return m;
        m->transform()->SetParent(transform(), false);
        m->transform()->SetLocalPosition(Vector3(0, y, 0));
        Shape(m.get(), 120, Vector3(-31, 23, -10));
        return m;
    };
    if (!twin_.b && path == AssetPath(n::kRevealAura)) {
        // Kept after the release below as the sign, read by WaitForEffect, that the aura has
        // arrived.
        auraBundle = result.bundle;
        // The aura is made before its bundle is given back (a freed bundle
        // makes nothing); it waits hidden until the drop has landed.
        aura = scene::InstantiateAsset(result.bundle, n::kRevealAura);
        if (aura) {
            aura->transform()->SetParent(transform(), false);
            aura->SetActive(false);
        }
        loader.Release(path);
    } else if (twin_.b && path == AssetPath(n::kRevealAuraA)) {
        // Not released here, as it is in the single case: WaitForEffect makes its aura from one of
        // these two bundles after the drop.
        auraBundle = result.bundle;
    } else if (twin_.b && path == AssetPath(n::kRevealAuraB)) {
        auraBundleB = result.bundle;
    } else if (!twin_.b && path == AssetPath(n::kRevealFirstModel)) {
        // Starts at 400 and drops to -135, the height at which the second model already waits
        // hidden, so the later swap happens in place.
        firstFixed = placed(n::kRevealFirstModel, 400);
        PlayShow(firstFixed.get());
        loader.Release(path);
        Drop(firstFixed.get(), twin_.dropSeconds, 0, -135, 0);
    } else if (!twin_.b && path == AssetPath(n::kRevealSecondModel)) {
        secondFixed = placed(n::kRevealSecondModel, -135);
        if (secondFixed) secondFixed->SetActive(false);
        loader.Release(path);
    } else {
        characterBundle = result.bundle;
        const auto secondName = GetSecondName();
        // Both models are made now from the same bundle; the second waits switched off until the
        // fade reaches the swap.
        if (secondName) next = scene::InstantiateAsset(result.bundle, *secondName);
        const auto firstName = GetFirstName();
        if (firstName) shown = scene::InstantiateAsset(result.bundle, *firstName);
        if (next) {
            next->transform()->SetParent(transform(), false);
            next->SetActive(false);
        }
        if (!shown) {
            // No model to show: the view and its full-screen catcher go.
            DestroySelf();
            return;
        }
        shown->transform()->SetParent(transform(), false);
        shown->transform()->SetLocalRotation(engine::Quaternion());
        // With first_ set the model is turned by 90 about z, plays no clip and lands at height 0;
        // otherwise it faces 180, plays its show clip and lands at -160.
        if (first_) {
            Shape(shown.get(), 100, Vector3(0, 0, 90));
        } else {
            Shape(shown.get(), 120, Vector3(0, 180, 0));
            PlayShow(shown.get());
        }
        shown->transform()->SetLocalPosition(Vector3(0, 400, 0));
        Drop(shown.get(), twin_.dropSeconds, 0, first_ ? 0.0f : -160.0f, -50);
    }
}

void ModelSwapReveal::OnLoadStatus(framework::LoadRequest&) { DestroySelf(); }

void ModelSwapReveal::OnDropped() {
    // The aura may still be loading when the model lands, so it is polled for every 0.01 s.
    InvokeRepeating(n::kRevealWaitMethod, 0.01f, 0.01f);
    if (twin_.b) Invoke(n::kRevealCheckMethod, 1.0f);
}

// Runs one second after the landing; if either aura bundle is still absent by then, the view ends
// rather than waiting on.
void ModelSwapReveal::CheckLoaded() {
    if (!auraBundle || !auraBundleB) DestroySelf();
}

void ModelSwapReveal::WaitForEffect() {
    if (!auraBundle || (twin_.b && !auraBundleB)) return;
    // Without a name this stops every timer of the object: the poll itself and also the pending
    // CheckLoaded.
    CancelInvoke();
    // With two auras nothing has been made yet, so the fitting one is made here; the single aura
    // was made in OnLoaded and only needs showing.
    if (twin_.b)
        aura = scene::InstantiateAsset(first_ ? auraBundleB : auraBundle, first_ ? n::kRevealAuraB : n::kRevealAuraA);
    if (aura) {
        aura->SetActive(true);
        aura->transform()->SetParent(transform(), false);
        aura->transform()->SetLocalScale(Vector3(1, 1, 1));
        aura->transform()->SetLocalPosition(twin_.b ? Vector3(0, 0, 0) : Vector3(0, -90, 0));
        scene::GameObjectUtil::RefreshShaders(aura->transform(), false);
    }
    // The fixed pair does not fade: its aura moves to -200 in depth and the models change places
    // after 4.4 s. With 1.5 s more before the flight and 0.4 s of flight, this part lasts 6.3 s.
    if (!twin_.b && firstFixed) {
        if (aura) aura->transform()->SetLocalPosition(Vector3(0, -90, -200));
        Invoke(n::kRevealSwapMethod, 4.4f);
        return;
    }
    InvokeRepeating(n::kRevealFadeMethod, twin_.fadeFirst, twin_.fadeEvery);
}

void ModelSwapReveal::SwapModels() {
    if (firstFixed) firstFixed->SetActive(false);
    if (secondFixed) {
        secondFixed->SetActive(true);
        PlayShow(secondFixed.get());
    }
    // FlyAway works on shown, so the second model must be put there; if it is missing, FlyAway
    // ends the view at once.
    shown = secondFixed;
    Invoke(n::kRevealFlyMethod, 1.5f);
}

// One tick of the fade: writes the new alpha to the shown model's material, changes models at the
// low point and stops the timer when the second is fully back.
void ModelSwapReveal::FadeStep() {
    const auto [value, swap] = NextAlpha(alpha, fadeDirection, twin_);
    alpha = value;
    if (shown) {
        engine::GameObject* holder = shown.get();
        // The renderer is looked for on the model itself or, without an own material, on its first
        // child if it has one.
        if (!SecondOwnMaterial() && shown->transform()->childCount() > 0)
            holder = shown->transform()->GetChild(0)->gameObject();
        if (auto renderer = holder->GetComponent<engine::Renderer>()) {
            if (engine::Handle<engine::Material> material = renderer->material()) {
                engine::Color c = material->GetColor(n::kRevealMainColor);
                c.a = alpha;
                material->SetColor(n::kRevealMainColor, c);
            }
        }
    }
    if (swap) {
        // Turned round before the call to FadeStep below, so that call cannot report a swap again
        // and goes just one level deep.
        fadeDirection = -1;
        if (shown) engine::Object::Destroy(shown.get());
        // A pair without its second model keeps nothing to swap to: the
        // reveal ends as the fade would.
        shown = next;
        // The second model now belongs to shown alone; emptying next means there is nothing left
        // to swap to.
        next = {};
        if (!shown) {
            CancelInvoke();
            if (!ModelViewerOpen()) Invoke(n::kRevealFlyMethod, 1.0f);
            return;
        }
        shown->SetActive(true);
        shown->transform()->SetLocalPosition(Vector3(0, -130, -50));
        shown->transform()->SetLocalRotation(engine::Quaternion());
        if (SecondOwnMaterial()) {
            Shape(shown.get(), 100, Vector3(0, 0, 90));
            shown->transform()->SetLocalPosition(Vector3(0, 0, -50));
        } else {
            Shape(shown.get(), 120, Vector3(0, 180, 0));
            PlayShow(shown.get());
        }
        // Gives the new model its low alpha in this same tick; otherwise it would be seen at its
        // own alpha until the next one.
        FadeStep();
        return;
    }
    // Reached on the way back in. Stopping the timers ends the fade, and with a model viewer open
    // the model then stays in view.
    if (alpha >= 1.0f) {
        CancelInvoke();
        if (!ModelViewerOpen()) Invoke(n::kRevealFlyMethod, 1.0f);
    }
}

void ModelSwapReveal::FlyAway() {
    // Nothing to fly, as after a swap without a second model: the view just closes.
    if (!shown) {
        DestroySelf();
        return;
    }
    // The view is destroyed when the 0.4 s flight ends, or immediately if no tween could be
    // started, so it does not stay behind.
    if (uikit::UIPositionTween* tween = uikit::UIPositionTween::Begin(shown.get(), 0.4f, Vector3(0, 500, 0)))
        tween->AddOnFinished(uikit::EventCallback(this, n::kRevealDestroyMethod));
    else
        DestroySelf();
}

// Several routes lead here, so a view that is already destroyed is left alone. Destroying the
// object takes the models and the aura hung under it along.
void ModelSwapReveal::DestroySelf() {
    if (!IsDestroyed()) engine::Object::Destroy(gameObject());
}

}  // namespace features
