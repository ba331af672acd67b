// Per-frame steps: the frame calls FixedUpdate, Update and LateUpdate only on
// behaviours whose class (or a base below MonoBehaviour) declares them, and
// in creation order; what a class inherits from an intermediate base still
// runs, copies keep the steps of their original. An instance can leave steps
// of its class for good (LeaveSteps); its copies have them again.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/CloneContext.h"

using namespace engine;
using engine::test::Events;
using engine::test::Record;
using Strings = std::vector<std::string>;

namespace {

// Each class records "label:Step" for the steps it has.
class Named : public MonoBehaviour {
public:
    std::string label = "?";
    std::shared_ptr<Component> Clone(CloneContext&) const override { return nullptr; }
};

class Plain : public Named {
public:
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }
};

class Fixed : public Named {
public:
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }

protected:
    void FixedUpdate() override { Record(label + ":FixedUpdate"); }
};

// Two levels down: inherits FixedUpdate, declares LateUpdate (privately).
class FixedAndLate : public Fixed {
public:
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }

private:
    void LateUpdate() override { Record(label + ":LateUpdate"); }
};

// Three levels down, declaring nothing itself.
class Deep final : public FixedAndLate {
public:
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }
};

// Its FixedUpdate calls the intermediate's, then adds its own.
class Extends : public Fixed {
public:
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }

protected:
    void FixedUpdate() override {
        Fixed::FixedUpdate();
        Record(label + ":more");
    }
};

class Updates : public Named {
public:
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override { return ctx.Copy(*this); }

protected:
    void Update() override { Record(label + ":Update"); }
};

// Every step; leaves the steps in `leave` in its next Update.
class Leaver : public Named {
public:
    uint8_t leave = 0;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override {
        auto copy = ctx.Copy(*this);
        static_cast<Leaver&>(*copy).leave = 0;
        return copy;
    }

protected:
    void FixedUpdate() override { Record(label + ":FixedUpdate"); }
    void Update() override {
        Record(label + ":Update");
        if (leave) LeaveSteps(std::exchange(leave, uint8_t(0)));
    }
    void LateUpdate() override { Record(label + ":LateUpdate"); }
};

class FrameSteps : public engine::test::EngineTest {
protected:
    double Delta() const override { return 0.02; }  // one fixed step a frame
};

TEST_F(FrameSteps, EachClassDeclaresTheStepsOfItsChain) {
    using detail::DeclaredSteps;
    struct Case {
        uint8_t got, want;
        const char* what;
    };
    const Case cases[] = {
        {DeclaredSteps<Plain>(), 0, "Plain"},
        {DeclaredSteps<Fixed>(), detail::kFixedStep, "Fixed"},
        {DeclaredSteps<FixedAndLate>(), detail::kFixedStep | detail::kLateStep, "FixedAndLate"},
        {DeclaredSteps<Deep>(), detail::kFixedStep | detail::kLateStep, "Deep"},
        {DeclaredSteps<Extends>(), detail::kFixedStep, "Extends"},
        {DeclaredSteps<Updates>(), detail::kUpdateStep, "Updates"},
    };
    for (const Case& c : cases) EXPECT_EQ(int(c.got), int(c.want)) << c.what;
}

// One object with a behaviour of every class, labelled by class; returns it.
Handle<GameObject> MakeMixed() {
    auto go = GameObject::Create("mixed");
    go->AddComponent<Fixed>()->label = "fixed";
    go->AddComponent<Plain>()->label = "plain";
    go->AddComponent<Deep>()->label = "deep";
    go->AddComponent<Updates>()->label = "updates";
    go->AddComponent<Extends>()->label = "extends";
    go->AddComponent<FixedAndLate>()->label = "late";
    return go;
}

const Strings kOneFrame = {
    "fixed:FixedUpdate", "deep:FixedUpdate", "extends:FixedUpdate", "extends:more",
    "late:FixedUpdate",  "updates:Update",   "deep:LateUpdate",     "late:LateUpdate",
};

TEST_F(FrameSteps, InheritedStepsRunInCreationOrderAndCopiesRunTheSame) {
    auto go = MakeMixed();
    test::Step();  // Start comes after the fixed step
    Events().clear();
    test::Step();
    EXPECT_EQ(Events(), kOneFrame);

    auto copy = Object::Instantiate(go);
    ASSERT_TRUE(copy);
    go->SetActive(false);
    test::Step();  // the copies start after this frame's fixed step
    Events().clear();
    test::Step();
    EXPECT_EQ(Events(), kOneFrame) << "the copy";
}

TEST_F(FrameSteps, ChangesInsideAPhaseReachOnlyTheBehavioursTheyTouch) {
    auto go = MakeMixed();
    auto other = GameObject::Create("other");
    auto killer = other->AddComponent<Updates>();
    killer->label = "killer";
    test::Step();
    Events().clear();
    // Inside Update: "deep" is disabled, "late" destroyed at once, a new one
    // added (it starts after the next frame's fixed step).
    auto deep = go->GetComponent<Deep>();
    auto late = go->GetComponents<FixedAndLate>().back();
    ASSERT_EQ(late->label, "late");
    struct Acts : Updates {
        Handle<Deep> deep;
        Handle<FixedAndLate> late;
        Handle<GameObject> where;

    protected:
        void Update() override {
            if (deep) deep->SetEnabled(false);
            if (late) Object::DestroyImmediate(late.get());
            if (where) where->AddComponent<Fixed>()->label = "new";
            deep = Handle<Deep>();
            late = Handle<FixedAndLate>();
            where = Handle<GameObject>();
        }
    };
    auto acts = other->AddComponent<Acts>();
    acts->deep = deep;
    acts->late = late;
    acts->where = go;
    test::Step();  // Start of "acts", then its Update
    EXPECT_EQ(Events(), (Strings{"fixed:FixedUpdate", "deep:FixedUpdate", "extends:FixedUpdate", "extends:more",
                                 "late:FixedUpdate", "updates:Update", "killer:Update"}));
    Events().clear();
    test::Step(2);
    EXPECT_EQ(Events(), (Strings{"fixed:FixedUpdate", "extends:FixedUpdate", "extends:more", "updates:Update",
                                 "killer:Update", "fixed:FixedUpdate", "extends:FixedUpdate", "extends:more",
                                 "new:FixedUpdate", "updates:Update", "killer:Update"}));
}

TEST_F(FrameSteps, ABehaviourThatLeavesStepsIsCalledOnlyForTheRestFromTheNextFrameOn) {
    auto go = GameObject::Create("leavers");
    Handle<Leaver> a = go->AddComponent<Leaver>(), b = go->AddComponent<Leaver>(), c = go->AddComponent<Leaver>(),
                   d = go->AddComponent<Leaver>();
    a->label = "a";
    b->label = "b";
    c->label = "c";
    d->label = "d";
    test::Step();
    b->leave = detail::kFixedStep | detail::kLateStep;
    c->leave = detail::kUpdateStep;
    d->leave = detail::kAllSteps;
    Object::Destroy(d.get());  // at the end of the frame in which it leaves
    test::Step();              // they leave in their Update: gone from the next frame
    EXPECT_FALSE(d);
    Events().clear();
    test::Step();
    EXPECT_EQ(Events(),
              (Strings{"a:FixedUpdate", "c:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate", "c:LateUpdate"}));

    // A copy of b has every step again, and b keeps to what it left.
    auto copy = Object::Instantiate(go);
    ASSERT_TRUE(copy);
    for (const auto& l : copy->GetComponents<Leaver>()) l->label = "copy-" + l->label;
    test::Step();  // the copies start after this frame's fixed step
    Events().clear();
    test::Step();
    EXPECT_EQ(Events(),
              (Strings{"a:FixedUpdate", "c:FixedUpdate", "copy-a:FixedUpdate", "copy-b:FixedUpdate",
                       "copy-c:FixedUpdate", "a:Update", "b:Update", "copy-a:Update", "copy-b:Update", "copy-c:Update",
                       "a:LateUpdate", "c:LateUpdate", "copy-a:LateUpdate", "copy-b:LateUpdate", "copy-c:LateUpdate"}));
}

}  // namespace
