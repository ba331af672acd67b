/*
 * Passes events to listeners held in two lists, one with a single entry per non-zero kind and one
 * for general listeners. The pointers are not owned, so a listener has to unregister before it is
 * destroyed.
 */
#include "scene/services/KindListenerRegistry.h"

#include <algorithm>

namespace scene {

void SceneStartupListB::Register(KindListener* listener, int32_t kind) {
    if (!listener) return;
    if (kind != 0) {
        auto it = std::find_if(byKind_.begin(), byKind_.end(), [&](const auto& e) { return e.first == kind; });
        if (it != byKind_.end())
            it->second = listener;
        else
            byKind_.emplace_back(kind, listener);
        return;
    }
    if (std::find(general_.begin(), general_.end(), listener) == general_.end()) general_.push_back(listener);
}

// One call removes at most one registration: a listener that is both general and bound to kind 2
// needs two calls.
void SceneStartupListB::Unregister(KindListener* listener) {
    auto g = std::find(general_.begin(), general_.end(), listener);
    if (g != general_.end()) {
        general_.erase(g);
        return;
    }
    for (auto it = byKind_.begin(); it != byKind_.end(); ++it) {
        if (it->second != listener) continue;
        if (it->first >= 0) byKind_.erase(it);
        return;
    }
}

void SceneStartupListB::Broadcast(int32_t value, const std::any& argument, int32_t kind) {
    if (value < 0) return;
    // Register() files kind 0 as general, so an event of kind 0 matches no entry here and reaches
    // the general listeners alone.
    auto it = std::find_if(byKind_.begin(), byKind_.end(), [&](const auto& e) { return e.first == kind; });
    if (it != byKind_.end() && it->second) it->second->OnEvent(value, argument);
    // A listener may unregister itself while it is called.
    const std::vector<KindListener*> listeners = general_;
    for (KindListener* l : listeners) l->OnEvent(value, argument);
}

}  // namespace scene
