// What the automatic play asks of the feature modules, answered by what the
// modules install: the skill bar's action book, Module69's marker walk,
// Module44's walk flags and the scene instance's progress view.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceProgressView.h"
#include "features/module44/Module44.h"
#include "features/module44/Module44Data.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module93/Module93.h"
#include "features/module93/Module93Data.h"
#include "ui/autoplay/AutoPlayScene.h"

using namespace features;

namespace {

// The own character's default skill and the resource the skills cost (the
// main screen answers these in the client).
struct OwnSkills : IModule93Hooks {
    // No slot in the tests holds 7, so its place in the action list can come only from this
    // answer.
    int32_t DefaultSkillId() override { return 7; }
    // Lies between the two costs used below: 10 can be paid, 60 can't.
    int32_t OwnResource() override { return 50; }
};

// Runs the real install functions and then asks through the ui interfaces, as the automatic play
// would. The members are built before SetUp, so each Find() sees the slot before the installs
// change it, and they are destroyed after TearDown.
class AutoPlayFeatures : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        Module93Data::ResetForTests();
        InstallModule93ActionBook();
        InstallModule69Walk();
        InstallModule44Flags();
        InstallInstanceProgress();
    }
    void TearDown() override {
        Module93Data::ResetForTests();
        // A static flag that the marker walk test leaves true; without this it would carry over
        // into later tests.
        Module69Data::VariantLoaded = false;
        engine::test::Shutdown();
    }
    // The slots as they were, put back at the end.
    engine::ScopedService<ui::IAutoPlayActionBook> keepBook_{engine::Service<ui::IAutoPlayActionBook>::Find()};
    engine::ScopedService<ui::IModule69Walk> keepWalk_{engine::Service<ui::IModule69Walk>::Find()};
    engine::ScopedService<ui::IModule44Flags> keepFlags_{engine::Service<ui::IModule44Flags>::Find()};
    engine::ScopedService<ui::IInstanceProgress> keepProgress_{engine::Service<ui::IInstanceProgress>::Find()};
    OwnSkills skills_;
    // Declared after skills_ because it points to it: members are destroyed in reverse order, so
    // the slot is released while the object still exists.
    engine::ScopedService<IModule93Hooks> skillsSlot_{&skills_};
};

}  // namespace

TEST_F(AutoPlayFeatures, TheActionBookIsTheSkillBarAndASkillIsReadyWhenItCanBeUsed) {
    auto* book = engine::Service<ui::IAutoPlayActionBook>::Get();
    ASSERT_NE(book, nullptr);
    // The default skill comes first, then the filled slots in order: 0, 201, 0, 202 gives 7, 201,
    // 202.
    Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 201, 0, 202}));
    EXPECT_EQ(book->ConfiguredActionIds(), (std::vector<int32_t>{7, 201, 202})) << "empty slots left out";
    Module93Skill cheap, dear, cooling;
    cheap.Cost = 10;
    dear.Cost = 60;
    cooling.Cost = 10;
    cooling.Ready = false;
    Module93Data::PutSkill(201, cheap);
    Module93Data::PutSkill(202, dear);
    // 203 is in no slot; readiness is asked by skill id, so it can be checked all the same.
    Module93Data::PutSkill(203, cooling);
    struct Case {
        int32_t id;
        bool ready;
    };
    // With a resource of 50, 201 costs 10 and is ready, while 202 costs 60 and is not. 203 could
    // be paid for but its Ready flag is off. 7 is in the action list, yet no skill was stored
    // under that id, so it isn't ready either.
    for (const Case& c : {Case{201, true}, Case{202, false}, Case{203, false}, Case{7, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(book->IsActionReady(c.id), c.ready);
    }
    // 201 was ready a moment ago and nothing else has changed, so the refusal comes from this flag
    // alone.
    Module93Data::Blocked = true;
    EXPECT_FALSE(book->IsActionReady(201)) << "a blocked bar uses nothing";
}

TEST_F(AutoPlayFeatures, TheMarkerWalkAndTheWalkFlagsAreTheModules) {
    auto* walk = engine::Service<ui::IModule69Walk>::Get();
    auto* flags = engine::Service<ui::IModule44Flags>::Get();
    ASSERT_TRUE(walk && flags);
    Module69Data::VariantLoaded = false;
    EXPECT_FALSE(walk->Module69Walking());
    // The same service object must now answer differently, so it has to read the flag on each call
    // and not keep the value from install time.
    Module69Data::VariantLoaded = true;
    EXPECT_TRUE(walk->Module69Walking());
    walk->RunModule69Walk();  // no own character: no walk starts
    EXPECT_FALSE(Module69Data::MarkerWalkStarted);

    // Both are set first, so clearing just one of them would fail the check.
    Module44Data::walking = Module44Data::approaching = true;
    flags->ClearModule44Flags();
    EXPECT_FALSE(Module44Data::walking || Module44Data::approaching);
}

TEST_F(AutoPlayFeatures, TheInstanceIsCompleteOnlyWithBothFlagsOfItsProgressView) {
    auto* progress = engine::Service<ui::IInstanceProgress>::Get();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->InstanceViewExists());
    // With no view to read the flags from, the answer must be a plain false.
    EXPECT_FALSE(progress->InstanceViewComplete());
    auto go = engine::GameObject::Create("Progress");
    // Nothing hands the view to the service; adding the component must be enough for it to be
    // found.
    auto view = go->AddComponent<InstanceProgressView>();
    EXPECT_TRUE(progress->InstanceViewExists());
    struct Case {
        bool countReached, stageDone, complete;
    };
    // All four combinations of the two flags run against one view, so the answer must follow the
    // current flags and not a remembered result.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        view->countReached = c.countReached;
        view->stageDone = c.stageDone;
        EXPECT_EQ(progress->InstanceViewComplete(), c.complete) << c.countReached << c.stageDone;
    }
}
