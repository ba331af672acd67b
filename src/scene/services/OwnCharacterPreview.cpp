/*
 * Puts a character on a stage away from the map: the constructor places a holder object, the stage
 * prefab is loaded from its bundle, and OnLoaded hangs a copy under the holder and calls Show,
 * which turns the main camera off. Close undoes this, destroys the holder and releases the bundle;
 * closed_ makes it run once and turns later load results away. OwnCharacterPreview adds a model
 * under the same holder, built from a separate record filled with the own character's values.
 */
#include "scene/services/OwnCharacterPreview.h"

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "scene/SceneNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerLook.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UITools.h"

namespace scene {

namespace {

std::shared_ptr<framework::EventChannel> SharedChannel() {
    return framework::EventChannels::Get(names::kPreviewStageChannel);
}

// The prefab's name: the path's file name without its extension.
std::string PrefabName(const std::string& path) {
    // The folder part goes first, so a dot in a folder name does no harm, and the rest is cut at
    // its first dot: "maps/v1.2/stage.ab.bytes" gives "stage".
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

void SetMainCamera(bool enabled) {
    if (MainScene::mainCamera) MainScene::mainCamera->SetEnabled(enabled);
}

// Show passes 5000 and Close passes 0; y and z become 0 both times, so the object must belong at
// its parent's origin.
void MoveHiddenObject(float x) {
    if (engine::GameObject* go = ui::GameObjectUtil::FindCached6())
        go->transform()->SetLocalPosition(engine::Vector3(x, 0, 0));
}

}  // namespace

PreviewStage::PreviewStage(std::string path, int32_t eventId, bool requestNow)
    : stagePath(std::move(path)), closeEventId(eventId) {
    holder = uikit::UITools::AddChildComponent<PreviewStageRoot>(nullptr)->gameObject();
    holder->transform()->SetLocalPosition(engine::Vector3(0, 0, kStageZ));
    holder->transform()->SetLocalEulerAngles(engine::Vector3(0, 180, 0));
    if (requestNow) RequestStage();
}

void PreviewStage::RequestStage() {
    framework::ResourceLoader::Instance().Load(framework::LoadKind::Bundle, stagePath,
                                               framework::LoadCallback(this, &PreviewStage::OnLoaded), {}, true, {}, {},
                                               2);
}

PreviewStage::~PreviewStage() {
    // A load still pending must not reach a stage that is gone.
    if (!closed_)
        framework::ResourceLoader::Instance().ReleasePath(stagePath,
                                                          framework::LoadCallback(this, &PreviewStage::OnLoaded));
    SharedChannel()->RemoveListener(framework::ChannelListener(this, &PreviewStage::Close));
}

void PreviewStage::OnLoaded(framework::LoadParam& result) {
    if (closed_ || !holder) return;
    engine::Handle<engine::Object> prefab = result.bundle ? result.bundle->LoadAsset(PrefabName(stagePath)) : nullptr;
    engine::Handle<engine::GameObject> copy;
    if (auto* model = dynamic_cast<engine::ModelAsset*>(prefab.get()))
        copy = model->Instantiate();
    else if (auto* go = dynamic_cast<engine::GameObject*>(prefab.get()))
        copy = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    // Also reached when the bundle or the asset is missing, since casting null gives null. Show is
    // not called then, so the main camera stays on.
    if (!copy) {
        engine::Debug::LogError("preview stage " + stagePath + ": the bundle holds no stage object of that name");
        return;
    }
    stage = copy;
    engine::Transform* t = stage->transform();
    t->SetParent(holder->transform(), false);
    // With a neutral local pose the holder alone places the stage: z 8000, turned 180 degrees
    // about y.
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    Show();
}

void PreviewStage::Show() {
    SetMainCamera(false);
    MoveHiddenObject(kHiddenObjectX);
    // The pointer names a virtual method, so a subclass's Close override runs when the listener
    // fires. Removal must name the same object and method.
    SharedChannel()->AddListener(closeEventId, 0, framework::ChannelListener(this, &PreviewStage::Close), nullptr, -1);
}

void PreviewStage::Close() {
    if (closed_) return;
    closed_ = true;
    // The context's field may be the last owner: keep this alive to the end.
    std::shared_ptr<PreviewStage> keep = std::move(PreviewContext::preview);
    if (holder) engine::Object::Destroy(holder.get());
    holder = nullptr;
    stage = nullptr;
    SetMainCamera(true);
    MoveHiddenObject(0);
    // Gives back the kept bundle, or cancels the load while it is pending.
    framework::ResourceLoader::Instance().ReleasePath(stagePath,
                                                      framework::LoadCallback(this, &PreviewStage::OnLoaded));
    SharedChannel()->RemoveListener(framework::ChannelListener(this, &PreviewStage::Close));
}

OwnCharacterPreview::OwnCharacterPreview(std::string path, int32_t eventId, int32_t attachmentValue)
    : PreviewStage(std::move(path), eventId, false) {
    const std::shared_ptr<framework::LocalPlayerData>& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::logic_error("own character preview: the own character's data is not there yet");
    // A fresh record keeps attachmentValue and the variant flag out of the player's own data.
    // Without an own look, bodyClass and attachmentLevel keep their defaults.
    auto data = std::make_shared<framework::PlayerData>();
    PlayerLook& look = LookOf(*data);
    const PlayerLook* ownLook = FindLook(*own);
    data->Field6 = own->Field6;
    if (ownLook) look.bodyClass = ownLook->bodyClass;
    data->LinkedEntry = own->LinkedEntry;
    data->SetModelName(own->GetModelName());
    data->KindText = own->GetModelFolder();
    data->ItemsA.ShareWith(own->ItemsA);
    data->ItemsB.ShareWith(own->ItemsB);
    if (ownLook) look.attachmentLevel = ownLook->attachmentLevel;
    data->ExtraText = std::string();
    data->Kind = kPlayerKind;
    look.attachmentValue = attachmentValue;
    look.variant = true;
    data->Field12 = 0;
    preview = std::make_unique<PlayerModelPreview>();
    preview->Build(holder.get(), data, nullptr, 0, 0, 0, 0, 0, 0, kModelScale);
    // Must stay last: the load may complete inside this call, and the model has to exist by then.
    // In this constructor body the virtual Show already resolves to this class, which it would not
    // do in the base constructor.
    RequestStage();
}

void OwnCharacterPreview::Show() {
    PreviewContext::previewOpen = true;
    if (LocalPlayer* player = LocalPlayer::Instance()) player->Stop();
    PreviewStage::Show();
}

void OwnCharacterPreview::Close() {
    // Holds a second reference, because the base Close empties the context field and drops its own
    // reference on return, while this method still has a step to run.
    std::shared_ptr<PreviewStage> keep = PreviewContext::preview;
    PreviewStage::Close();
    PreviewContext::previewOpen = false;
}

}  // namespace scene
