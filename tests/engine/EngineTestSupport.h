// Shared helpers of the object-model tests: an event recorder, a behaviour
// that records every message it receives, and a fixture that gives each test
// a fresh engine on the deterministic driver.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"

namespace enginetest {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}
inline void Record(std::string e) { Events().push_back(std::move(e)); }

// Records "label:Message" for each message; hooks let a test act inside a
// callback.
class Probe : public engine::MonoBehaviour {
public:
    // The label the next Probe gets (so Awake inside AddComponent has it).
    static std::string& NextLabel() {
        static std::string next;
        return next;
    }
    Probe() : label(NextLabel().empty() ? std::string("p") : std::exchange(NextLabel(), std::string())) {}

    std::string label;
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    int updates = 0;

protected:
    void Awake() override {
        Record(label + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record(label + ":OnEnable"); }
    void Start() override {
        Record(label + ":Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Record(label + ":FixedUpdate"); }
    void Update() override {
        ++updates;
        Record(label + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        Record(label + ":LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override {
        Record(label + ":OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Record(label + ":OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

// Adds a Probe with a label.
inline engine::Handle<Probe> AddProbe(const engine::Handle<engine::GameObject>& go, const std::string& label) {
    Probe::NextLabel() = label;
    auto p = go->AddComponent<Probe>();
    Probe::NextLabel().clear();
    return p;
}

// Only the events that start with `prefix` / contain `part`.
inline std::vector<std::string> EventsWith(const std::string& part) {
    std::vector<std::string> out;
    for (auto& e : Events()) {
        if (e.find(part) != std::string::npos) out.push_back(e);
    }
    return out;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset(Delta());
        Events().clear();
    }
    void TearDown() override {
        engine::test::Shutdown();
        Events().clear();
    }
    virtual double Delta() const { return 1.0 / 30.0; }
};

}  // namespace enginetest
