/*
 * Covers the screen with a mask whose single hole accepts a tap, either at an anchor object or at
 * fixed coordinates. Show stores the region and ApplyRegion shapes the hole, called by Show once
 * Start has built the parts and by Start otherwise; LateUpdate keeps an anchored hole in place. A
 * tap on the hole is forwarded to the anchor, or to the nearest foreign collider under the mouse,
 * after which the mask hides and the region's callback runs. Hide keeps the object for another
 * Show, while Close destroys it and cancels a delayed show.
 */
#include "features/windows/TouchMask.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr int32_t kDepthAbove = 30;
constexpr int32_t kOverlayMargin = 200;
constexpr float kPointerZ = -100;
constexpr float kForwardRayLength = 500;
const engine::Color kHoleColor{0.1f, 0.1f, 0.1f, 0.03f};

// The service is looked up on each call, so one installed later is picked up. Without one the
// interface's own methods run on a static fallback, and callers need no null check.
ITouchMaskHooks& Hooks() {
    static ITouchMaskHooks fallback;
    ITouchMaskHooks* installed = engine::Service<ITouchMaskHooks>::Find();
    return installed ? *installed : fallback;
}

float UiWidth() { return ui::GameGlobals::CoverWidth; }
float UiHeight() { return ui::GameGlobals::CoverHeight; }

// The object is the mask's or one of its parts.
bool IsPartOf(const engine::GameObject* go, const engine::GameObject* mask) {
    // Walks up from the object itself, so the mask counts as its own part. A null object is part
    // of nothing and gives false.
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == mask) return true;
    return false;
}

}  // namespace

TouchMask* TouchMask::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = CreateAtUIRoot(n::kTouchMaskObjectName);
        instance = go->AddComponent<TouchMask>();
        instance->holder = go;
    }
    return instance.get();
}

void TouchMask::Start() {
    engine::GameObject* self = gameObject();
    panel = self->AddComponent<uikit::UIRenderPanel>();
    // Show may already have chosen the depth before the panel existed.
    panel->SetDepth(depth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kQueue;

    overlay = ui::UIFactory::CreateButton(self, n::kTouchMaskSpriteName, 480, -320, nullptr, ui::UIAssets::GetAtlasA());
    overlay->gameObject()->SetName(n::kTouchMaskBackgroundName);
    overlay->SetSpriteType(1);
    overlay->SetPivot(uikit::UIElementPivot::TopLeft);
    overlay->SetColor(MaskColor);
    overlay->SetDepth(0);
    // The overlay hangs from its top left corner at (-width/2, height/2), so the 200 extra units
    // reach past the right and bottom edges.
    overlay->SetDimensions(int32_t(UiWidth()) + kOverlayMargin, int32_t(UiHeight()) + kOverlayMargin);
    overlay->transform()->SetLocalPosition(Vector3(-UiWidth() * 0.5f, UiHeight() * 0.5f, 0));

    hole = ui::UIFactory::AddChildAt(self, 0, 0, float(HoleZ));
    hole->SetName(n::kTouchMaskHoleName);
    holeSprite =
        ui::UIFactory::CreateButton(hole.get(), n::kTouchMaskSpriteName, 0, 0, nullptr, ui::UIAssets::GetAtlasA());
    holeSprite->gameObject()->SetName(n::kTouchMaskHoleSpriteName);
    holeSprite->SetSpriteType(1);
    holeSprite->SetPivot(uikit::UIElementPivot::TopLeft);
    holeSprite->SetColor(kHoleColor);
    holeSprite->SetDepth(depth + 1);
    uikit::UIEventRelay::Get(hole.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &TouchMask::OnHoleClick);

    maskCollider = uikit::UITools::AddBoxCollider(self);
    maskCollider->SetCenter(Vector3(0, 0, 0));
    maskCollider->SetSize(Vector3(UiWidth(), UiHeight(), 0));
    maskCollider->SetEnabled(true);
    // This collider sits on the hole's own object, where the click relay is, so a tap in the hole
    // is told apart from one on the mask around it.
    holeCollider = hole->AddComponent<engine::BoxCollider>();
    // The pointer may arrive after the region has been applied: PlacePointer does nothing without
    // it, and OnPointerLoaded places it then.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kTouchMaskPointerAsset, n::kTouchMaskPointerFolder),
        framework::LoadCallback(this, &TouchMask::OnPointerLoaded), {}, {}, {}, 2);
    // From here on Show applies regions itself. A region shown before this point is applied by the
    // call below.
    started = true;
    ApplyRegion();
}

// With a delay the region only waits in pendingRegion while the object is off. IsShowing is
// already true during the wait, but `region` and IsClosed keep their former values until the show
// without delay takes over.
void TouchMask::Show(const TouchRegion& r, engine::GameObject* target, float delay) {
    pendingRegion = std::make_shared<TouchRegion>(r);
    IsShowing = true;
    anchor = engine::Handle<engine::GameObject>(target);
    if (delay > 0) {
        gameObject()->SetActive(false);
        Invoke(n::kTouchMaskShowMethod, delay);
        return;
    }
    region = pendingRegion;
    // Emptied so that Close no longer sees a waiting show and a late ShowPending does nothing.
    pendingRegion.reset();
    IsClosed = false;
    framework::AppFacade::Instance().SendNotification(n::kEntryBarStateNotification, engine::Value(false));
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kSceneOverlayHostName, -1, 2, {}});
    gameObject()->SetActive(true);
    depth = ui::WindowManager::NextDepth() + kDepthAbove;
    if (panel) {
        panel->SetDepth(depth);
        if (holeSprite) holeSprite->SetDepth(depth + 1);
    }
    // Before Start there are no hole or colliders to set up, and Start applies the region when it
    // has made them.
    if (started) ApplyRegion();
    Hooks().ClearScreenForGuide();
}

void TouchMask::ShowPending() {
    if (!pendingRegion) return;
    Hooks().CloseTouchBlocker();
    // Copied because Show replaces and then resets pendingRegion, and a reference into it would
    // not outlast that.
    const TouchRegion r = *pendingRegion;
    Show(r, anchor.get(), 0);
}

void TouchMask::ApplyRegion() {
    if (!region) return;
    // The offsets are saved before PlaceHole overwrites the region's X and Y with the placed
    // position. With an offset of 10 and an anchor at 200, X becomes 210; adding that X again in
    // the next frame would give 410, while the saved offset gives 210 each time.
    offsetX_ = region->X;
    offsetY_ = region->Y;
    PlaceHole();
    holeSprite->SetDimensions(region->Width, region->Height);
    // The sprite hangs from its top left corner, so half its size is taken off to centre it: a 100
    // by 60 hole puts it at (-50, 30).
    holeSprite->transform()->SetLocalPosition(Vector3(-region->Width * 0.5f, region->Height * 0.5f, 0));
    // The shape of the hole: an ellipse (kind 0) or a rectangle (kind 1), a
    // unit sphere or cube scaled to the hole's size, drawn with the mask
    // shader that keeps the overlay off it; another kind keeps the shape
    // the hole has.
    if (region->Kind == 0 || region->Kind == 1) {
        if (primitive) engine::Object::Destroy(primitive.get());
        primitive =
            engine::CreatePrimitive(region->Kind == 0 ? engine::PrimitiveType::Sphere : engine::PrimitiveType::Cube);
        primitive->SetName(region->Kind == 0 ? n::kTouchMaskEllipseName : n::kTouchMaskRectangleName);
        primitive->SetLayer(hole->layer());  // drawn by the camera that draws the overlay
        primitive->transform()->SetParent(hole->transform(), false);
        primitive->transform()->SetLocalPosition(Vector3(0, 0, 0));
        auto renderer = primitive->GetComponent<engine::Renderer>();
        if (auto material = engine::Resources::Load<engine::Material>(n::kTouchMaskMaterialName)) {
            renderer->SetMaterial(material);
            material->SetShader(engine::Shader::Find(n::kTouchMaskShaderName));
        } else {
            // Drawn with its default material it would cover the hole.
            engine::Debug::LogError(std::string("TouchMask: no material ") + n::kTouchMaskMaterialName);
            renderer->SetEnabled(false);
        }
    }
    // Outside the branch above, so that a shape kept for another kind also takes the new region's
    // size.
    if (primitive) primitive->transform()->SetLocalScale(Vector3(float(region->Width), float(region->Height), 1));
    holeCollider->SetCenter(Vector3(0, 0, 0));
    holeCollider->SetSize(Vector3(float(region->Width), float(region->Height), 0));
    // Hide switches both colliders off, so each new region has to switch them on again.
    holeCollider->SetEnabled(true);
    maskCollider->SetEnabled(true);
    overlay->SetColor(MaskColor);
    PlacePointer();
}

void TouchMask::LateUpdate() {
    // Only an anchored hole has to be followed; one at fixed coordinates stays where ApplyRegion
    // put it.
    if (!started || !region || !anchor || !IsShowing) return;
    PlaceHole();
    PlacePointer();
}

void TouchMask::PlaceHole() {
    Vector3 pos(float(region->X), float(region->Y), float(HoleZ));
    if (anchor) {
        // The anchor's world position is brought into the mask's local space before the offset is
        // added. Its z is dropped for HoleZ, and the result is written back to the region, cut to
        // whole units, for PlacePointer to use.
        pos = Vector3(float(offsetX_), float(offsetY_), 0) +
              transform()->InverseTransformPoint(anchor->transform()->position());
        pos.z = float(HoleZ);
        region->X = int32_t(pos.x);
        region->Y = int32_t(pos.y);
    }
    hole->transform()->SetLocalPosition(pos);
}

void TouchMask::PlacePointer() {
    if (!pointer || !region) return;
    // Zero stands for "not given", for each axis on its own: PointerX 0 with PointerY 50 puts the
    // pointer at the hole's X and at y 50.
    pointer->transform()->SetLocalPosition(Vector3(float(region->PointerX != 0 ? region->PointerX : region->X),
                                                   float(region->PointerY != 0 ? region->PointerY : region->Y),
                                                   kPointerZ));
}

void TouchMask::OnPointerLoaded(framework::LoadParam& loaded) {
    // The load can end after the mask has been destroyed, when there is no transform left to hang
    // the pointer on.
    if (IsDestroyed()) return;
    if (!pointer && loaded.bundle) pointer = loaded.bundle->InstantiateGameObject(n::kTouchMaskPointerAsset);
    if (pointer) {
        engine::Transform* t = pointer->transform();
        t->SetParent(transform(), false);
        pointer->SetName(n::kTouchMaskPointerName);
        t->SetLocalScale(Vector3(1, 1, 1));
        // Goes one level deep: renderers on the pointer's direct children get the queue, not one
        // on the pointer itself or further down.
        for (int32_t i = 0; i < t->childCount(); ++i)
            if (auto r = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
                if (auto m = r->material()) m->SetRenderQueue(kPointerQueue);
        PlacePointer();
    }
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void TouchMask::OnHoleClick(engine::GameObject*) {
    // A forwarded tap that comes back to the hole is not a second tap.
    if (forwarding_) return;
    forwarding_ = true;
    // Off while the tap is forwarded, so that the mask around the hole can't catch it.
    if (maskCollider) maskCollider->SetEnabled(false);
    ForwardTouch();
    forwarding_ = false;
    // Hide comes before the callback; the other way round it would hide a mask that the callback
    // had just shown. It leaves `region` in place, which the next line reads.
    Hide();
    if (region && region->Callback) region->Callback();
}

void TouchMask::ForwardTouch() {
    Hooks().SetScreenColliderEnabled(false);
    // Registered before the returns below, so the screen collider is restored even when no target
    // is found.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(kRestoreTicks, 1, engine::Callback<void()>(this, &TouchMask::RestoreScreenCollider));
    engine::GameObject* target = anchor.get();
    if (!target) {
        engine::Camera* camera = uikit::UICamera::GetMainCamera();
        if (!camera) return;
        // The nearest collider that is not the mask's own.
        auto hits =
            engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Input::mousePosition()), kForwardRayLength);
        // Sorted so that the first hit outside the mask is the nearest one: with the hole at 12, a
        // button at 30 and a panel at 45, the button is taken.
        std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
        for (const engine::RaycastHit& hit : hits) {
            if (!hit.collider || IsPartOf(hit.collider->gameObject(), gameObject())) continue;
            target = hit.collider->gameObject();
            break;
        }
    }
    // An anchor can itself lie inside the mask, and forwarding to it would bring the tap back
    // here. A null target passes this test and is dropped by ForwardClick.
    if (IsPartOf(target, gameObject())) return;
    ForwardClick(target);
}

// Plays a whole tap on the target, which must have both a collider and a relay. With a press
// handler it gets press, release and then the click; with only a click handler, the click. A relay
// with neither falls back to messages by name, which need no receiver.
void TouchMask::ForwardClick(engine::GameObject* target) {
    if (!target || !target->GetComponent<engine::Collider>()) return;
    uikit::UIEventRelay* relay = target->GetComponent<uikit::UIEventRelay>().get();
    if (!relay) return;
    if (relay->onPress) {
        relay->onPress(target, true);
        relay->onPress(target, false);
        if (relay->onClick) relay->onClick(target);
    } else if (relay->onClick) {
        relay->onClick(target);
    } else {
        target->SendMessage(n::kUiClickMessage, engine::Value(target), engine::SendMessageOptions::DontRequireReceiver);
        target->SendMessage(n::kUiPressMessage, engine::Value(true), engine::SendMessageOptions::DontRequireReceiver);
    }
}

void TouchMask::RestoreScreenCollider() { Hooks().SetScreenColliderEnabled(true); }

// Puts the mask's alpha and the hole's z back to fixed values, so that changes made for one show
// don't carry over to the next. The shape is destroyed here and made again by ApplyRegion.
void TouchMask::Hide() {
    MaskColor.a = 0.2f;
    HoleZ = -1;
    if (maskCollider) maskCollider->SetEnabled(false);
    if (holeCollider) holeCollider->SetEnabled(false);
    gameObject()->SetActive(false);
    IsShowing = false;
    if (primitive) engine::Object::Destroy(primitive.get());
    primitive = {};
}

void TouchMask::Close() {
    // A delayed show still waiting counts as shown: the close cancels it.
    const bool waiting = instance && instance->pendingRegion;
    // A delayed show returns before it clears IsClosed, so the flag alone could still be true
    // while one is waiting.
    if (IsClosed && !waiting) return;
    IsClosed = true;
    IsShowing = false;
    if (instance) {
        instance->CancelInvoke(n::kTouchMaskShowMethod);
        instance->pendingRegion.reset();
        if (instance->holder) engine::Object::Destroy(instance->holder.get());
        // Instance makes the holder and the component's object the same one. The handle is tested
        // again in case the first destruction has already ended it, and this line also covers an
        // instance without a holder.
        if (instance) engine::Object::Destroy(instance->gameObject());
    }
    instance = {};
}

}  // namespace features
