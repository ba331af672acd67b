// Shared parts of the tween tests: a fresh engine on the deterministic
// driver for every test, a behaviour that records the callback messages it
// receives, and small helpers.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "tween/RegisterTypes.h"
#include "tween/TweenEngine.h"

namespace tween::test {

using engine::Value;
using engine::Vector3;
using tween::ArgTablePtr;
using tween::TweenEngine;

// One received callback: the message, the frame it came in, the parameter
// and where the receiver's object stood.
struct Heard {
    std::string message;
    int frame;
    Value param;
    Vector3 position;
};

inline std::vector<Heard>& Log() {
    static std::vector<Heard> log;
    return log;
}

// Receives the callback messages "Began", "Stepped" and "Ended".
class Receiver : public engine::MonoBehaviour {
public:
    void Began(const Value& v) { Record("Began", v); }
    void Stepped(const Value& v) { Record("Stepped", v); }
    void Ended(const Value& v) { Record("Ended", v); }

private:
    void Record(const char* what, const Value& v) {
        Log().push_back({what, engine::Time::frameCount(), v, transform()->position()});
    }
};

inline const engine::ClassRegistrar kReceiver = engine::Class<Receiver>("TweenTestReceiver")
                                                    .Base<engine::MonoBehaviour>()
                                                    .Method("Began", &Receiver::Began)
                                                    .Method("Stepped", &Receiver::Stepped)
                                                    .Method("Ended", &Receiver::Ended);

inline std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const Heard& h : Log()) out.push_back(h.message);
    return out;
}

inline int CountOf(const std::string& message) {
    int n = 0;
    for (const Heard& h : Log()) n += h.message == message;
    return n;
}

// Every test starts from an empty engine (frames of 1/30 s, Random seeded
// with 1) and an empty tween registry.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        tween::RegisterTypes();
        engine::test::Reset(1.0 / 30.0, 1);
        TweenEngine::Registry.clear();
        Log().clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        TweenEngine::Registry.clear();
    }

    static engine::Handle<engine::GameObject> Make(const std::string& name, const Vector3& position = Vector3()) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go;
    }

    static void Step(int frames = 1) { engine::test::Step(frames); }

    // The tween components on an object.
    static std::vector<engine::Handle<TweenEngine>> Tweens(const engine::Handle<engine::GameObject>& go) {
        return go->GetComponents<TweenEngine>();
    }
};

// Exact float comparison that tells the values in full.
#define EXPECT_FLOAT_BITS(expected, actual) EXPECT_EQ(float(expected), float(actual)) << "exact float expected"

inline void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

inline void ExpectExact(const Vector3& expected, const Vector3& actual) {
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
    EXPECT_EQ(expected.z, actual.z);
}

}  // namespace tween::test
