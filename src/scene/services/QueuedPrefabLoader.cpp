/*
 * Shows queued prefabs one at a time. The name at the front of the queue is the one in progress;
 * it stays there until Next, run by a timer after its copy appeared, erases it and starts the
 * following one. Each name gets its own loader, which the Live list keeps alive until Finish
 * destroys the copy, releases the bundle and drops the loader. One-shot effects share the loading
 * code but never touch the queue.
 */
#include "scene/services/QueuedPrefabLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/util/GameObjectUtil.h"

namespace scene {

namespace {

std::vector<std::string>& QueueList() {
    static std::vector<std::string> queue;
    return queue;
}

// The loaders whose copies are shown (kept until their finish).
std::vector<std::shared_ptr<QueuedPrefabLoader>>& Live() {
    static std::vector<std::shared_ptr<QueuedPrefabLoader>> live;
    return live;
}

int32_t g_made = 0;

}  // namespace

const std::vector<std::string>& QueuedPrefabLoader::Queue() { return QueueList(); }

int32_t QueuedPrefabLoader::LoadersMade() { return g_made; }

void QueuedPrefabLoader::ResetForTests() {
    QueueList().clear();
    Live().clear();
    g_made = 0;
}

// Only the step from empty to one entry starts a load. With "a" then "b", "a" loads at once and
// "b" waits for Next; the same name queued twice is shown twice.
void QueuedPrefabLoader::Enqueue(const std::string& prefabName) {
    QueueList().push_back(prefabName);
    if (QueueList().size() == 1) LoadFirst();
}

void QueuedPrefabLoader::LoadFirst() {
    if (QueueList().empty()) return;
    auto loader = std::make_shared<QueuedPrefabLoader>();
    ++g_made;
    Live().push_back(loader);
    loader->Load(QueueList().front());
}

void QueuedPrefabLoader::Next() {
    auto& queue = QueueList();
    if (queue.empty()) return;
    queue.erase(queue.begin());
    if (!queue.empty()) LoadFirst();
}

// The loader must already be owned by a shared_ptr, or shared_from_this throws.
void QueuedPrefabLoader::Load(const std::string& prefabName) {
    name = prefabName;
    path_ = framework::AssetPaths::BundlePath(prefabName, kBundleFolder);
    framework::ResourceLoader::Instance().LoadBundle(
        path_, framework::LoadCallback(shared_from_this(), &QueuedPrefabLoader::OnLoaded), {}, {}, {}, 2);
}

// The flag and the Live entry come before Load, because the completion may run inside it: OnLoaded
// reads the flag, and a failed effect removes itself from Live there.
void QueuedPrefabLoader::LoadEffect(const std::string& prefabName) {
    oneShot_ = true;
    ++g_made;
    Live().push_back(shared_from_this());
    Load(prefabName);
}

void QueuedPrefabLoader::OnLoaded(framework::LoadParam& result) {
    engine::Handle<engine::Object> prefab = result.bundle ? result.bundle->LoadAsset(name) : nullptr;
    if (auto* model = dynamic_cast<engine::ModelAsset*>(prefab.get()))
        instance = model->Instantiate();
    else if (auto* go = dynamic_cast<engine::GameObject*>(prefab.get()))
        instance = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    if (!instance) {
        engine::Debug::LogWarning("queued prefab " + name + ": the bundle holds no prefab of that name");
        // A one-shot lets its bundle go; the queue stays on this name: nothing later is shown.
        if (oneShot_) Finish();
        return;
    }
    if (engine::GameObject* parent = ui::GameObjectUtil::FindCached1())
        instance->transform()->SetParent(parent->transform(), false);
    instance->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    instance->transform()->SetLocalPosition(oneShot_ ? engine::Vector3(float(offset), 0, 0)
                                                     : engine::Vector3(0, float(height), 0));
    auto timer = framework::EventChannels::GetTimer(kTimerName);
    if (oneShot_) {
        timer->Add(kEffectSeconds, 1, framework::ChannelListener(shared_from_this(), &QueuedPrefabLoader::Finish));
        return;
    }
    // The two timers are independent: Finish is due after 1 second, the next name after 10. Next
    // uses only the static queue, so it does not need this loader's copy.
    timer->Add(kNextSeconds, 1, framework::ChannelListener(shared_from_this(), &QueuedPrefabLoader::NextFromTimer));
    timer->Add(kFinishSeconds, 1, framework::ChannelListener(shared_from_this(), &QueuedPrefabLoader::Finish));
}

void QueuedPrefabLoader::Finish() {
    if (instance) engine::Object::Destroy(instance.get());
    instance = {};
    framework::ResourceLoader::Instance().Release(path_);
    auto& live = Live();
    // Keeps the loader alive while the erase drops the reference held by Live.
    auto self = shared_from_this();
    live.erase(std::remove(live.begin(), live.end(), self), live.end());
}

}  // namespace scene
