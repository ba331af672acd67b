// Forwards an event (a value and an argument) to listeners: one listener
// per kind (the last registration wins) and any number of listeners for
// every event. The main scene's start-up keeps the one instance in the
// scene context; a main-screen view registers for kind 2.
#pragma once

#include <any>
#include <cstdint>
#include <map>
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
    // (in kind order) it holds is given up.
    void Unregister(KindListener* listener);
    // Nothing for a negative value; the kind's listener first, then the general ones.
    void Broadcast(int32_t value, const std::any& argument, int32_t kind);

private:
    std::map<int32_t, KindListener*> byKind_;
    std::vector<KindListener*> general_;
};

}  // namespace scene
