/*
 * Runs a short character scene on timers and polls that call methods by name, through the names
 * RegisterType binds. Start arms Cleanup, then takes one of two ways by Mode. In one, BuildModel
 * makes a preview while AttachModel polls until it can hang the model on its target. In the other,
 * LoadParts polls for the stage, makes a holder there and requests three bundles, which
 * OnPartLoaded hangs on that holder as they arrive. Cleanup, reached from the timer or the skip
 * button, undoes either way, and a null parts tells late loads to drop their result.
 */
#include "features/models/CharacterShowcase.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// AttachModel polls from 0.2 s but BuildModel runs at 1.0 s, so the polls before that find no
// preview and simply return.
constexpr float kPollSeconds = 0.2f, kPartsFirstSeconds = 0.5f, kBuildSeconds = 1.0f;
// The interface is hidden by shrinking it, not by switching it off; Cleanup sets the scale back to
// 1.
constexpr float kHidden = 0.001f;
constexpr int32_t kSkipOffset = 100, kSkipW = 125, kSkipH = 60, kSkipFont = 24, kSkipDepth = 5, kSkipSize = 72;
constexpr float kModelScale = 100, kModelY = -12;
constexpr float kPartScale = 0.01f;

// The installed scene service if there is one, otherwise a single shared default that makes an
// empty holder.
IShowcaseScene& Scene() {
    if (auto* s = engine::Service<IShowcaseScene>::Find()) return *s;
    static IShowcaseScene fallback;
    return fallback;
}

engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name).get(); }

}  // namespace

// A null parent is allowed: the object is still made and returned, just not attached to anything.
engine::Handle<engine::GameObject> IShowcaseScene::BuildModelUnder(const std::string& name,
                                                                   engine::GameObject* parent) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Binds the strings used by Invoke and InvokeRepeating to their methods. The static flag makes a
// repeated call do nothing, so the class is registered once.
void CharacterShowcase::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<CharacterShowcase>(kClassName)
        .Base<engine::MonoBehaviour>()
        .Method(kBuildModel, &CharacterShowcase::BuildModel)
        .Method(kAttachModel, &CharacterShowcase::AttachModel)
        .Method(kLoadParts, &CharacterShowcase::LoadParts)
        .Method(kCleanup, &CharacterShowcase::Cleanup)
        .Method(kTickLoader, &CharacterShowcase::TickLoader);
}

// Gives 0 while there is no own character; PartNames then takes the second set and LoadParts finds
// no object to light up.
int32_t CharacterShowcase::Kind() {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    return player ? player->Field5 : 0;
}

void CharacterShowcase::SetScale(engine::GameObject* go, float s) {
    if (go) go->transform()->SetLocalScale(Vector3(s, s, s));
}

std::vector<std::string> CharacterShowcase::PartNames(int32_t kind) {
    if (kind == 1) return {n::kShowcasePartA1, n::kShowcasePartA2, n::kShowcasePartA3};
    return {n::kShowcasePartB1, n::kShowcasePartB2, n::kShowcasePartB3};
}

// Turns a bundle path back into the part name that OnPartLoaded looks up inside the bundle. If the
// extension were ".a.b", "dir/part.a.b" would give "part", where a cut at the last dot would leave
// "part.a".
std::string CharacterShowcase::NameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    // The platform's bundle extension has a dot of its own: it goes whole.
    const std::string extension = framework::AssetPaths::PlatformBundleExtension();
    // The length test keeps the extension within the file name, so the unsigned subtraction below
    // cannot wrap around.
    if (path.size() >= from + extension.size() && path.ends_with(extension))
        return path.substr(from, path.size() - extension.size() - from);
    // A dot before the file name belongs to a folder and is ignored: in "a.b/part" the dot is at 1
    // and the name starts at 4, so the result is "part".
    const size_t dot = path.find_last_of('.');
    const size_t to = dot == std::string::npos || dot < from ? path.size() : dot;
    return path.substr(from, to - from);
}

void CharacterShowcase::Start() {
    // Cancelling first leaves one pending Cleanup, not two, if Start is run again.
    CancelInvoke(kCleanup);
    Invoke(kCleanup, Timeout);
    if (Mode == n::kCharacterShowcaseModeText) {
        InvokeRepeating(kAttachModel, kPollSeconds, kPollSeconds);
        Invoke(kBuildModel, kBuildSeconds);
        engine::GameObject* switched = Named(n::kShowcaseSwitchedObjectName);
        // The preview branch needs the object; a scene without it is built wrong.
        if (!switched) throw std::runtime_error(std::string("showcase: no object ") + n::kShowcaseSwitchedObjectName);
        // The handle is kept for Cleanup, which reads it both to switch the camera back on and to
        // tell which of the two ways was taken.
        switchedComponent = switched->GetComponent<engine::Camera>();
        if (switchedComponent) switchedComponent->SetEnabled(false);
        return;
    }
    CancelInvoke(kLoadParts);
    InvokeRepeating(kLoadParts, kPartsFirstSeconds, kPollSeconds);
    engine::GameObject* anchors = ui::GameObjectUtil::FindCached7();
    engine::Transform* anchor = anchors ? anchors->transform()->Find(n::kModelShowAnchorName) : nullptr;
    // The corner's position is cut toward zero to whole units: 512.7 becomes 512, and the button
    // then sits at 412. Without the corner anchor both values stay 0.
    int32_t x = 0, y = 0;
    if (const auto& corner = ui::HudScreenAnchors::TopRightAnchor) {
        const Vector3 p = corner->transform()->localPosition();
        x = int32_t(std::trunc(p.x));
        y = int32_t(std::trunc(p.y));
    }
    // The button becomes a sibling of the show anchor when that is found; otherwise it hangs on
    // this object.
    engine::GameObject* parent = anchor && anchor->parent() ? anchor->parent()->gameObject() : gameObject();
    skipButton = ui::UIFactory::CreateWidget(parent, "", x - kSkipOffset, y - kSkipOffset, kSkipW, kSkipH, kSkipFont);
    skipButton->gameObject()->SetName(n::kModelShowSkipName);
    skipButton->SetDepth(kSkipDepth);
    skipButton->onClick = uikit::UIObjectEventHandler::Callback(this, &CharacterShowcase::OnSkipClick);
    skipButton->atlas = ui::UIAssets::GetAtlasB();
    skipButton->spriteName = n::kModelShowSkipSprite;
    skipButton->SetText("");
    // Replaces the 125 by 60 size given at creation, now that the sprite is chosen.
    skipButton->SetSize(kSkipSize, kSkipSize);
    SetScale(Named(n::kShowcaseHiddenObjectName), kHidden);
    SetScale(ui::GameObjectUtil::FindCached5(), kHidden);
}

void CharacterShowcase::BuildModel() {
    GuideSession::ShowcaseFlag = true;
    // Assigned before Build is called, so that OnModelReady finds it even if the slot is called
    // from inside Build.
    preview = std::make_shared<scene::PlayerModelPreview>();
    auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) return;
    player->MapX = kPreviewValue;
    preview->Build(gameObject(), player, scene::PreviewSlot(this, &CharacterShowcase::OnModelReady), 0, 0, -50, 0, -180,
                   0, 1.5f);
}

// Poses the model once it is built and keeps it invisible; AttachModel later gives it its final
// parent and facing.
void CharacterShowcase::OnModelReady() {
    if (!preview) return;
    preview->SetVisible(false);
    if (auto model = preview->GetModelData()) {
        engine::Transform* t = model->transform();
        t->SetLocalScale(Vector3(kModelScale, kModelScale, kModelScale));
        t->SetLocalPosition(Vector3(0, kModelY, 0));
        t->SetLocalEulerAngles(Vector3(0, 180, 0));
    }
    preview->SetAnimState(0);
}

void CharacterShowcase::AttachModel() {
    engine::GameObject* target = Named(n::kShowcaseTargetName);
    // The cover is switched off on each poll, even while the target or the model is still missing.
    if (engine::GameObject* cover = Named(n::kShowcaseSecondObjectName)) cover->SetActive(false);
    if (!target) return;
    auto model = preview ? preview->GetModelData() : engine::Handle<engine::GameObject>();
    // The model may still be loading: the poll goes on until it is there.
    if (!model) return;
    // The poll ends here, once both the target and the model exist; stopping it earlier would
    // leave the model unattached.
    CancelInvoke(kAttachModel);
    model->SetLayer(target->layer());
    engine::Transform* t = model->transform();
    t->SetParent(target->transform(), false);
    t->SetLocalPosition(Vector3(0, kModelY, 0));
    // Facing 0 under the target, in place of the 180 set by OnModelReady.
    t->SetLocalEulerAngles(Vector3(0, 0, 0));
    t->SetLocalScale(Vector3(kModelScale, kModelScale, kModelScale));
    model->SetActive(true);
}

void CharacterShowcase::LoadParts() {
    const int32_t kind = Kind();
    // The kind 2 object is hidden as soon as it is found and its handle kept, so it stays dark
    // while the stage is awaited and can be switched on below without another search.
    if (kind == 2 && !rememberedObject) {
        rememberedObject = engine::GameObject::Find(n::kShowcaseKind2ObjectName);
        if (rememberedObject) rememberedObject->SetActive(false);
    }
    engine::GameObject* stage = Named(n::kShowcaseStageName);
    if (!stage) return;
    CancelInvoke(kLoadParts);
    engine::GameObject* lit = kind == 1 ? Named(n::kShowcaseKind1ObjectName) : rememberedObject.get();
    if (lit) {
        // Off and then on, so that an object which is already active also goes through a change to
        // active.
        lit->SetActive(false);
        lit->SetActive(true);
    }
    // Must exist before the requests go out: OnPartLoaded takes a null list to mean that the
    // showcase has been cleaned up.
    parts = std::make_unique<std::vector<engine::Handle<engine::GameObject>>>();
    holder = Scene().BuildModelUnder(n::kShowcaseHolderName, stage);
    auto& loader = framework::ResourceLoader::Instance();
    // The holder travels with each request as user data, so the callback hangs the part where this
    // request wanted it.
    for (const std::string& part : PartNames(kind))
        loader.LoadBundle(framework::AssetPaths::BundlePath(part, n::kShowcasePartFolder),
                          framework::LoadCallback(this, &CharacterShowcase::OnPartLoaded), engine::Value(holder), {},
                          {}, 2);
}

void CharacterShowcase::OnPartLoaded(framework::LoadParam& asset) {
    const std::string name = NameOfPath(asset.path);
    auto& loader = framework::ResourceLoader::Instance();
    const auto* owner = asset.userData.TryAs<engine::Handle<engine::GameObject>>();
    // A load that ends after Cleanup, or whose holder is gone, makes nothing but still gives its
    // bundle back.
    if (!owner || !*owner || !parts) {
        loader.Release(asset.path);
        return;
    }
    engine::Handle<engine::GameObject> part = scene::InstantiateAsset(asset.bundle, name);
    // Released only after the part has been made, since the instance comes out of this bundle; a
    // failed instance has its bundle released too.
    loader.Release(asset.path);
    if (!part) return;
    part->SetName(name);
    engine::Transform* t = part->transform();
    t->SetParent((*owner)->transform(), false);
    t->SetLocalScale(Vector3(kPartScale, kPartScale, kPartScale));
    t->SetLocalPosition(Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::identity);
    scene::GameObjectUtil::RefreshShaders(t, false);
    parts->push_back(part);
}

void CharacterShowcase::OnSkipClick(engine::GameObject*) { Cleanup(); }

// May run twice, as a click on skip does not cancel the timed call. The list, holder and button
// are emptied after use, so a second run destroys nothing again and only repeats the restoring
// steps.
void CharacterShowcase::Cleanup() {
    if (parts) {
        for (auto& part : *parts)
            if (part) engine::Object::Destroy(part.get());
        parts.reset();
    }
    if (holder) engine::Object::Destroy(holder.get());
    holder = {};
    if (skipButton) engine::Object::Destroy(skipButton->gameObject());
    skipButton = {};
    // This handle is set in the preview way, where the camera was switched off; otherwise it was
    // the two interface objects that were shrunk.
    if (switchedComponent) {
        switchedComponent->SetEnabled(true);
    } else {
        SetScale(ui::GameObjectUtil::FindCached5(), 1);
        SetScale(Named(n::kShowcaseHiddenObjectName), 1);
    }
    GuideSession::ShowcaseFlag = false;
}

void CharacterShowcase::TickLoader() { framework::ResourceLoader::Instance().Tick(); }

}  // namespace features
