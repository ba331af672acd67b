/*
 * Samples the real time since startup once per Update and keeps the difference as delta; the
 * static readers go through Instance, which makes the clock on demand.
 */
#include "uikit/UIRealClock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace uikit {
namespace {

engine::Handle<UIRealClock>& Current() {
    static engine::Handle<UIRealClock> clock;
    return clock;
}

}  // namespace

UIRealClock& UIRealClock::Instance() {
    engine::Handle<UIRealClock>& c = Current();
    if (!c) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
        engine::Object::DontDestroyOnLoad(go);
        c = go->AddComponent<UIRealClock>();
        // Without this the first Update would measure from 0 and report a delta of up to 1 s.
        c->time = engine::Time::realtimeSinceStartup();
    }
    return *c;
}

float UIRealClock::GetTime() { return Instance().time; }
float UIRealClock::GetDelta() { return Instance().delta; }

void UIRealClock::Update() {
    float rt = engine::Time::realtimeSinceStartup();
    delta = engine::Mathf::Clamp01(rt - time);
    time = rt;
}

}  // namespace uikit
