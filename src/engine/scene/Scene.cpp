/*
 * Keeps scene loads in a queue and carries them out once their frame has come. LoadScene and
 * LoadSceneAsync both go through Request, which checks the name and stores a due frame;
 * RunSceneLoads later picks what is due and hands it to Load. Load destroys the roots that are not
 * kept, updates the active scene, then runs the builder. All of it works on the shared State().
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"

namespace engine {

using detail::State;

namespace {

detail::SceneEntry* FindScene(std::string_view name) {
    for (auto& e : State().scenes) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool Request(std::string_view name, int framesAhead, std::shared_ptr<AsyncOperation> op) {
    if (FindScene(name) == nullptr) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because no scene of that name is registered.");
        return false;
    }
    auto& s = State();
    // A request made in frame 10 is due in frame 11 from LoadScene and in frame 12 from
    // LoadSceneAsync.
    s.loads.push_back({std::string(name), s.frameCount + framesAhead, std::move(op)});
    return true;
}

void Load(const detail::LoadRequest& req) {
    auto& s = State();
    detail::SceneEntry* entry = FindScene(req.name);
    if (entry == nullptr) {
        Debug::LogError("Scene '" + req.name + "' couldn't be loaded because no scene of that name is registered.");
        // The operation is finished on failure too, or a coroutine waiting for it would wait on.
        if (req.op) EngineAccess::Finish(*req.op);
        return;
    }
    // Everything that does not survive goes first, at once.
    std::vector<Handle<GameObject>> doomed;
    // Only roots are looked at, since SetParent clears the flag on a child. They are gathered
    // first because OnDestroy code may change the object list during the walk.
    for (auto& go : s.objects) {
        if (!go || go->IsDestroyed() || go->transform()->parent() != nullptr) continue;
        if (!EngineAccess::dontDestroyOnLoad(go.get())) doomed.emplace_back(go.get());
    }
    for (auto& h : doomed) detail::DestroyNow(h.get());
#if defined(__GLIBC__)
    // What the old scene held goes back to the system, not only to the
    // allocator's free lists.
    malloc_trim(0);
#endif

    s.active.name = req.name;
    s.active.handle += 1;
    s.active.isLoaded = true;
    s.levelLoadTime = s.time;
    SceneManager::Builder builder = entry->builder;  // the builder may register scenes
    detail::Isolated(nullptr, "LoadScene(" + req.name + ")", [&] {
        if (builder) builder();
    });
    // Finished only after the builder has run, so whoever waits finds the new scene's objects in
    // place.
    if (req.op) EngineAccess::Finish(*req.op);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder, std::string description) {
    if (auto* e = FindScene(name)) {
        e->builder = std::move(builder);
        e->description = std::move(description);
        return;
    }
    State().scenes.push_back({std::move(name), std::move(builder), std::move(description)});
}

bool SceneManager::HasScene(std::string_view name) { return FindScene(name) != nullptr; }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& e : State().scenes) names.push_back(e.name);
    return names;
}

std::string SceneManager::Description(std::string_view name) {
    const detail::SceneEntry* e = FindScene(name);
    return e ? e->description : std::string();
}

void SceneManager::LoadScene(std::string_view name) { Request(name, 1, nullptr); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Request(name, 2, op)) return nullptr;
    return op;
}

Scene SceneManager::GetActiveScene() { return State().active; }

namespace detail {

void RunSceneLoads() {
    auto& s = State();
    if (s.loads.empty()) return;
    std::vector<LoadRequest> due, later;
    for (auto& r : s.loads) (r.frame <= s.frameCount ? due : later).push_back(std::move(r));
    // Replaced before any load runs, so a request made by a builder lands in the new queue and
    // waits for its own frame.
    s.loads = std::move(later);
    for (auto& r : due) Load(r);
}

}  // namespace detail

}  // namespace engine
