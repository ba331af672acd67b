/*
 * Plays a timed chain of effects around the local player: an opening one, a series placed from
 * texts, and a closing one, followed by a feature jump. Start changes the guide flag, the entity
 * filter and the mode, and requests three bundles; the arrival of the opening bundle starts
 * SpawnTick, which leads through SpawnFinal to FinishSequence. Every way out of a running sequence
 * goes through End, which puts the shared state back once. The running and finished flags keep
 * late loads and repeated endings from acting.
 */
#include "features/world/PlayerEffectSequence.h"

#include <charconv>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace n = names;
using engine::Vector3;

namespace {

// The scene root the overlay and the effects go under.
constexpr int32_t kSceneRootSlot = 3;

engine::GameObject* SceneRoot() { return ui::GameObjectUtil::FindCached(kSceneRootSlot); }

// The local player's object; none without a local player or its model root.
engine::GameObject* PlayerObject() {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    return player ? player->GetRootObject().get() : nullptr;
}

void SendModeSwitch(int32_t mode) {
    framework::AppFacade::Instance().SendNotification(PlayerEffectSequence::kModeSwitchNote, engine::Value(mode));
}

// Used both to request a bundle and to recognise it in OnAssetLoaded, so the two paths agree.
std::string PathOf(const char* name) { return framework::AssetPaths::BundlePath(name, n::kPlayerEffectFolder); }

}  // namespace

// Each text holds a position and three rotation angles. The first six stand in a ring around
// (2104, 1703), turned 60 degrees further each time; the seventh stands at its centre.
const std::vector<std::string>& PlayerEffectSequence::SpawnTexts() {
    static const std::vector<std::string> texts = {
        "2104,1803,200,0,0,0",   "2191,1753,200,0,0,60",  "2191,1653,200,0,0,120", "2104,1603,200,0,0,180",
        "2017,1653,200,0,0,240", "2017,1753,200,0,0,300", "2104,1703,180,0,0,0",
    };
    return texts;
}

// Moves a text's position by the player's distance from kSpawnOrigin and leaves the angles alone.
// With the player 10 to the right of that origin, "2191,1753,200,0,0,60" gives position (2201,
// 1753, 200) and rotation (0, 0, 60).
std::optional<std::pair<Vector3, Vector3>> PlayerEffectSequence::SpawnPlace(const std::string& text,
                                                                            const Vector3& player) {
    int32_t v[6] = {};
    size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        // The last number runs to the end of the text, so a seventh field leaves a comma unparsed
        // and the text is rejected, as are empty fields and spaces.
        const size_t end = i < 5 ? text.find(',', start) : text.size();
        if (end == std::string::npos) return std::nullopt;
        const char* b = text.data() + start;
        const char* e = text.data() + end;
        auto [p, ec] = std::from_chars(b, e, v[i]);
        if (ec != std::errc() || p != e || b == e) return std::nullopt;
        start = end + 1;
    }
    const Vector3 offset = player - kSpawnOrigin;
    return std::pair{Vector3(float(v[0]), float(v[1]), float(v[2])) + offset,
                     Vector3(float(v[3]), float(v[4]), float(v[5]))};
}

Vector3 PlayerEffectSequence::PlayerPosition() const {
    engine::GameObject* player = PlayerObject();
    return player ? player->transform()->localPosition() : Vector3(0, 0, 0);
}

void PlayerEffectSequence::Start() {
    engine::GameObject* sceneRoot = SceneRoot();
    if (!sceneRoot || !PlayerObject()) {
        engine::Debug::LogWarning("player effect sequence: no scene or no local player; nothing played");
        // Marked finished but never running, so OnDestroy has nothing to restore.
        finished = true;
        return;
    }
    // Set before the loads are requested, because OnAssetLoaded drops whatever arrives while this
    // is false.
    running = true;
    auto& loader = framework::ResourceLoader::Instance();
    const framework::LoadCallback loaded(this, &PlayerEffectSequence::OnAssetLoaded);
    const auto& ownRecord = framework::DataManager::Instance().LocalPlayer;
    // Must be known before the load below, as OnAssetLoaded compares paths with it. Without an own
    // record the variant is 0, which selects the second opening effect.
    prefabCName = OpeningEffectName(ownRecord ? ownRecord->Field6 : 0);
    loader.LoadBundle(PathOf(n::kPlayerEffectClosing), loaded, {}, {}, {}, 2);
    loader.LoadBundle(PathOf(n::kPlayerEffectSpawned), loaded, {}, {}, {}, 2);
    loader.LoadBundle(PathOf(prefabCName.c_str()), loaded, {}, {}, {}, 2);

    auto sprite = ui::UIFactory::CreateButton(sceneRoot, n::kPlayerEffectOverlaySprite, 0, 0);
    overlay = engine::Handle<engine::GameObject>(sprite->gameObject());
    overlay->AddComponent<uikit::UIRenderPanel>();
    overlay->transform()->SetLocalPosition(PlayerPosition());
    sprite->SetDimensions(2000, 2000);
    sprite->SetAlpha(0.5f);
    root = ui::UIFactory::AddChildAt(sceneRoot, 0, 0, 0);

    // The old value has to be read before it is overwritten; Restore writes it back. The entity
    // filter below is handled the same way.
    savedGuideReady_ = GuideFlags::Instance().GuideReady;
    GuideFlags::Instance().GuideReady = false;
    SendModeSwitch(2);
    framework::WindowOpenRequest close;
    close.windowName = n::kModule82NoticeWindowName;
    close.openArgument = -1;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, close);
    savedShowOnly_ = ui::EntityRegistry::updateFilter;
    const framework::EntityData* own = scene::LocalPlayer::Instance()->GetData();
    // The filter now holds a single id, the player's own, or 0 when the player has no data.
    ui::EntityRegistry::updateFilter = std::vector<int64_t>{own ? own->EntityId : 0};
    // Ends the sequence if the opening bundle stays away; its arrival cancels this call.
    Invoke(n::kPlayerEffectTimeoutMethod, kLoadWaitSeconds);
}

void PlayerEffectSequence::OnAssetLoaded(framework::LoadParam& result) {
    if (!running) return;
    const std::string& path = result.path;
    if (path == PathOf(n::kPlayerEffectClosing)) {
        prefabA = result.bundle;
        return;
    }
    if (path == PathOf(n::kPlayerEffectSpawned)) {
        prefabB = result.bundle;
        return;
    }
    // Only the opening bundle moves the sequence on; the other two are just kept for later. The
    // ticks start even if its effect could not be made.
    if (path != PathOf(prefabCName.c_str())) return;
    prefabC = result.bundle;
    current = Spawn(prefabC, prefabCName);
    framework::ResourceLoader::Instance().Release(path);
    if (current) {
        current->transform()->Rotate(0, 0, 180);
        current->transform()->SetLocalPosition(PlayerPosition());
    }
    CancelInvoke(n::kPlayerEffectTimeoutMethod);
    InvokeRepeating(n::kPlayerEffectTickMethod, kFirstTick, kTickInterval);
}

// Returns an empty handle when the bundle, the root or the asset is missing, so callers test the
// result and the timing goes on without that effect.
engine::Handle<engine::GameObject> PlayerEffectSequence::Spawn(const engine::Handle<engine::AssetBundle>& bundle,
                                                               const std::string& name) {
    if (!bundle || !root) return {};
    engine::Handle<engine::GameObject> e = scene::InstantiateAsset(bundle, name);
    if (!e) return {};
    e->transform()->SetParent(root->transform(), false);
    e->transform()->SetLocalScale(Vector3(1, 1, 1));
    scene::GameObjectUtil::RefreshShaders(e->transform(), false);
    return e;
}

void PlayerEffectSequence::SpawnTick() {
    ++tickCount;
    // The first tick also clears the stage: the opening effect goes, and the root moves to depth
    // 500, which shifts everything spawned under it from now on.
    if (tickCount == 1) {
        if (current) engine::Object::Destroy(current.get());
        current = {};
        if (root) root->transform()->SetLocalPosition(Vector3(0, 0, 500));
        SwapWornItem();
    }
    if (tickCount > kSpawnCount) {
        // Cancels every pending call of this object, so it has to come before the closing effect
        // is scheduled.
        CancelInvoke();
        Invoke(n::kPlayerEffectFinalMethod, kFinalDelay);
        return;
    }
    // Tick 1 uses the first text and tick 2 the second, so kSpawnCount must not exceed the number
    // of texts.
    const auto place = SpawnPlace(SpawnTexts()[size_t(tickCount - 1)], PlayerPosition());
    current = Spawn(prefabB, n::kPlayerEffectSpawned);
    if (!current || !place) return;
    current->transform()->SetLocalRotation(engine::Quaternion());
    current->transform()->Rotate(place->second);
    current->transform()->SetLocalPosition(place->first);
    spawned.push_back(current);
}

const char* PlayerEffectSequence::OpeningEffectName(int32_t variant) {
    return variant == 1 ? n::kPlayerEffectOpening1 : n::kPlayerEffectOpening2;
}

// The first call takes the item out of the SwapPart slot and keeps it. A call with swapped already
// set puts it back, or empties the slot if nothing was kept.
void PlayerEffectSequence::SwapWornItem() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    framework::ItemSlotTable& worn = own->ItemsA;
    std::map<int32_t, std::shared_ptr<framework::ItemData>>& slots = worn;
    const int32_t swapPart = ui::ItemUtil::SwapPart;
    if (swapped) {
        if (savedWornItem)
            slots[swapPart] = savedWornItem;
        else
            slots.erase(swapPart);
        return;
    }
    if (jumpEntry) {
        // Looked up before the removal below, since both may concern the same slot.
        const auto it = slots.find(ui::ItemUtil::ItemConfig(jumpEntry->IdText));
        if (it != slots.end() && it->second) GuideSession::ReplacedItemId = it->second->IdText;
    }
    if (const auto it = slots.find(swapPart); it != slots.end()) {
        savedWornItem = it->second;
        slots.erase(it);
        if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->RefreshAppearance();
    }
    // Set even when the slot was empty, so that a later call knows to leave it empty.
    swapped = true;
}

void PlayerEffectSequence::SpawnFinal() {
    current = Spawn(prefabA, n::kPlayerEffectClosing);
    if (current) {
        current->transform()->SetLocalRotation(engine::Quaternion());
        // The closing effect faces the way the player does; without a player object it stays
        // unrotated.
        if (engine::GameObject* player = PlayerObject())
            current->transform()->SetLocalRotation(player->transform()->localRotation());
        current->transform()->SetLocalPosition(PlayerPosition());
    }
    Invoke(n::kPlayerEffectFinishMethod, kFinishDelay);
}

void PlayerEffectSequence::FinishSequence() { End(true); }

void PlayerEffectSequence::LoadTimedOut() {
    // The opening bundle is already here, so the ticks bring the sequence to its end.
    if (prefabC) return;
    engine::Debug::LogWarning("player effect sequence: the opening effect did not load; ended");
    End(false);
}

void PlayerEffectSequence::End(bool jump) {
    if (finished) return;
    // Set before the notification and the clean-up, so that a call coming back into End during
    // them returns at once.
    finished = true;
    running = false;
    CancelInvoke();
    SendModeSwitch(1);
    Restore();
    if (overlay) engine::Object::Destroy(overlay.get());
    // The spawned effects are children of this root and go with it.
    if (root) engine::Object::Destroy(root.get());
    overlay = {};
    root = {};
    // Last, so the jump meets the restored guide flag and entity filter. A timeout or a destroyed
    // object ends without it.
    if (jump) FeatureJumpDispatcher::Instance().Jump(jumpEntry);
}

void PlayerEffectSequence::Restore() {
    // Writes the saved values back only once, so a second call cannot undo changes made since.
    if (restored_) return;
    restored_ = true;
    GuideFlags::Instance().GuideReady = savedGuideReady_;
    ui::EntityRegistry::updateFilter = savedShowOnly_;
}

void PlayerEffectSequence::OnDestroy() {
    // Covers an object destroyed in mid-sequence; without this the guide flag and the filter would
    // keep their temporary values.
    if (running && !finished) End(false);
}

}  // namespace features
