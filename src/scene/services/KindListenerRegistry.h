// Forwards an event (a value and an argument) to listeners: one listener
// per kind (the last registration wins) and any number of listeners for
// every event. The main scene's start-up makes the one instance (Current()
// while the scene runs); a main-screen view registers for kind 2.
#pragma once

#include <any>
#include <cstdint>
#include <utility>
#include <vector>

namespace scene {

class KindListener {
public:
    virtual ~KindListener() = default;
    virtual void OnEvent(int32_t value, const std::any& argument) = 0;
};

class SceneStartupListB {
public:
    // Kind 0: a general listener (once); any other kind: that kind's listener.
    void Register(KindListener* listener, int32_t kind);
    // A general listener leaves the general ones; otherwise the first kind
    // it holds, in the order the kinds were first registered, is given up.
    void Unregister(KindListener* listener);
    // Nothing for a negative value; the kind's listener first, then the general ones.
    void Broadcast(int32_t value, const std::any& argument, int32_t kind);

    // The main scene's registry; null while none runs.
    static SceneStartupListB* Current() { return current_; }
    void MakeCurrent() { current_ = this; }
    ~SceneStartupListB() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline SceneStartupListB* current_ = nullptr;
    // By kind, in the order each kind was first registered (a later
    // registration of a kind replaces its listener in place).
    std::vector<std::pair<int32_t, KindListener*>> byKind_;
    std::vector<KindListener*> general_;
};

}  // namespace scene
