// The splash, the login backdrop's tiles and edge bars, and the camera rig.
#include <filesystem>

#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "boot/start/CameraRig.h"
#include "boot/start/LoginBackdrop.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/SplashScreen.h"
#include "boot/start/StartNames.h"
#include "boot/start/StartServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

using boot::LoginBackdrop;
using namespace boot::test;

namespace {

// Shared ground for the splash, backdrop and rig tests. SetUp resets the engine first and then
// registers the start types, so a component added by a test meets a fresh engine with its types
// known. The SDKInterface is reset on both sides of a test because the splash test leaves an
// instance behind.
struct PartsTest : ::testing::Test {
    void SetUp() override {
        engine::test::Reset();
        boot::RegisterStartTypes();
        boot::SDKInterface::ResetForTests();
    }
    void TearDown() override {
        boot::SDKInterface::ResetForTests();
        engine::test::Shutdown();
    }
    RecordingEffects effects;
    MapSessionValues values;
    // The slot keeps a pointer to `values`, so it has to be declared after it: members are
    // destroyed in reverse order, and the slot must go before the object it points to.
    engine::ScopedService<framework::ISessionValues> valuesSlot{&values};
};

TEST_F(PartsTest, WithoutASplashPictureTheStartSceneLoadsAtOnce) {
    // Resources without the splash picture.
    const std::filesystem::path root = engine::Resources::root();
    // create_directories accepts a folder that already exists, so a second run in the same
    // temporary directory works too. Nothing is ever written into it, which is what makes the
    // picture's lookup fail.
    const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "no_splash_resources";
    std::filesystem::create_directories(empty);
    // The root has to change before the component is added and stepped, or the splash would find
    // the shipped picture and wait.
    engine::Resources::SetRoot(empty);
    engine::GameObject::Create("Splash")->AddComponent<boot::SplashScreen>();
    engine::test::Step();
    // The saved root is put back before the checks, so the tests that run later in the same
    // process load the shipped resources again.
    engine::Resources::SetRoot(root);
    EXPECT_EQ(effects.scenes, std::vector<std::string>{boot::StartNames::kStartScene});
    EXPECT_NE(boot::SDKInterface::Instance(), nullptr);
    struct Case {
        int w, h;
        float fit;
    } cases[] = {{1136, 640, 1.0f}, {1024, 768, 1024.0f / 1136.0f}, {2272, 1280, 2.0f}};
    // The reference screen is 1136 x 640. At 1024 x 768 the width ratio is about 0.90 and the
    // height ratio 1.2, and the result is the width's, so the picture is not scaled beyond the
    // screen's width. At 2272 x 1280 both ratios are 2.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(boot::SplashScreen::FitScale(c.w, c.h), c.fit) << c.w;
}

TEST_F(PartsTest, TheShippedSplashPictureStaysThreeSecondsBeforeTheStartScene) {
    auto splash = engine::GameObject::Create("Splash");
    splash->AddComponent<boot::SplashScreen>();
    engine::test::Step();
    EXPECT_TRUE(effects.scenes.empty());
    engine::test::StepFor(2.9);
    EXPECT_TRUE(effects.scenes.empty());
    // The picture's pixels go with the splash.
    std::weak_ptr<engine::Object> picture =
        engine::Handle<engine::Object>(
            engine::Resources::Load<engine::Texture2D>(boot::StartNames::kSplashPicture).get())
            .weak();
    // The handle made by the load is a temporary and is gone by now, and the weak pointer owns
    // nothing. That the picture is still alive therefore means something other than this test
    // holds it, which gives the later expiry check its meaning.
    ASSERT_FALSE(picture.expired());
    engine::test::StepFor(0.2);
    EXPECT_EQ(effects.scenes, std::vector<std::string>{boot::StartNames::kStartScene});
    // The scene has been asked for already; the object and its picture are checked one step later,
    // when the destruction has taken effect.
    engine::test::Step(1);
    // The handle variable still exists here, but it tests false once the object it refers to is
    // destroyed.
    EXPECT_FALSE(splash);
    EXPECT_TRUE(picture.expired());
}

TEST_F(PartsTest, TilesAreNumberedWithThreeDigitsAndLaidOutWithTheGapAtFour) {
    EXPECT_EQ(LoginBackdrop::TileName("t", 0), "t000");
    EXPECT_EQ(LoginBackdrop::TileName("t", 9), "t009");
    // The number is padded to three digits, not given a fixed "00" in front: 9 becomes 009 and 10
    // becomes 010.
    EXPECT_EQ(LoginBackdrop::TileName("t", 10), "t010");
    const int xs[] = {0, 512, 1024, 1536, 2026, 2516, 3028, 3540, 4052};
    // The tiles stand 512 apart except around index 4, where the two steps are 490: 1536 + 490 =
    // 2026 and 2026 + 490 = 2516. From there the step is 512 again, so a position cannot be had by
    // multiplying the index by 512.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(LoginBackdrop::TileX(i), xs[i]) << i;
    // The bar depends on the shape of the screen: the 4:3 screen gets a bar of 134, the wider one
    // a bar of 72.
    EXPECT_EQ(LoginBackdrop::EdgeBarHeight(1024, 768), 134);
    EXPECT_EQ(LoginBackdrop::EdgeBarHeight(1136, 640), 72);
}

TEST_F(PartsTest, ShowTileWrapsAtNineAndIgnoresTheSameIndexTwice) {
    auto camera = engine::GameObject::Create("Camera");
    auto backdrop = camera->AddComponent<LoginBackdrop>();
    backdrop->ShowTile(0);
    ASSERT_EQ(backdrop->tiles.size(), 1u);
    backdrop->ShowTile(0);
    EXPECT_EQ(backdrop->tiles.size(), 1u);
    backdrop->ShowTile(1);
    EXPECT_EQ(backdrop->currentTile, 1);
    // 4608 is nine times 512, one whole round of the panorama. It is set by hand so that the wrap
    // can be tested without moving the camera through all the tiles.
    backdrop->runningX = 4608;
    backdrop->ShowTile(9);  // as 0: the panorama wrapped, the first tiles move behind
    EXPECT_EQ(backdrop->currentTile, 0);
    // The wrap reuses the two tiles that exist and creates none; they are found under their old
    // names and only their positions change.
    EXPECT_EQ(backdrop->tiles.size(), 2u);
    // A tile's place is the running offset plus its own position in the round: 4608 + 0 for tile
    // 0, and below 4608 + 512 for tile 1.
    EXPECT_EQ(backdrop->tiles[LoginBackdrop::TileName(LoginBackdrop::kTilePrefix, 0)]->transform()->localPosition().x,
              4608.0f);
    EXPECT_EQ(backdrop->tiles[LoginBackdrop::TileName(LoginBackdrop::kTilePrefix, 1)]->transform()->localPosition().x,
              4608.0f + 512.0f);
}

// Stands in for the scene the rig asks about: a map from 0 to 100 on x and from 0 to 50 on z, and
// a path flag the test switches between exact and eased following.
class RigScene final : public framework::ICameraRigScene {
public:
    std::optional<framework::MapRect> MapBounds() const override { return framework::MapRect{0, 0, 100, 50}; }
    bool LocalPlayerHasPath() const override { return path; }
    engine::GameObject* MainSceneObject() override { return controller.get(); }
    bool path = false;
    engine::Handle<engine::GameObject> controller;
};

TEST_F(PartsTest, TheRigFollowsInsideTheMapExactlyOnAPathAndEasedOtherwise) {
    RigScene scene;
    engine::ScopedService<framework::ICameraRigScene> slot{&scene};
    auto rig = engine::GameObject::Create("Rig");
    scene.controller = engine::GameObject::Create("MainScene");
    // The main scene object must hang below the rig before the follower is asked for: the instance
    // turns up on the rig, the parent of that object, and not on the object itself.
    scene.controller->transform()->SetParent(rig->transform(), false);
    boot::CameraFollow* follow = boot::CameraFollow::Instance();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->gameObject(), rig.get());
    EXPECT_FALSE(follow->enabled());

    auto target = engine::GameObject::Create("Player");
    target->transform()->SetPosition(engine::Vector3(10, 2, 10));
    follow->SetTarget(target->transform());
    EXPECT_TRUE(follow->enabled());
    // The first target is taken over at once, without easing, so the rig starts where the player
    // stands.
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(10, 2, 10));

    // Outside the map: held at its edge on x and z, the height follows.
    target->transform()->SetPosition(engine::Vector3(150, 7, -20));
    scene.path = true;
    follow->FollowStep(1.0f / 30);
    // x goes from 150 down to the edge at 100 and z from -20 up to the edge at 0, while the height
    // 7 has no limit and is taken as it is.
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(100, 7, 0));

    // Off the path: eased, not there in one frame.
    scene.path = false;
    target->transform()->SetPosition(engine::Vector3(50, 7, 25));
    follow->FollowStep(1.0f / 30);
    engine::Vector3 p = rig->transform()->position();
    // The rig starts at x 100 and the target is at 50. One eased step has to end strictly between
    // them: it has moved, but has not arrived.
    EXPECT_LT(p.x, 100.0f);
    EXPECT_GT(p.x, 50.0f);

    // Held by the scene context: a new target does not move the rig; the
    // same target only re-enables.
    framework::SceneContext::CameraHold = true;
    auto other = engine::GameObject::Create("Other");
    other->transform()->SetPosition(engine::Vector3(1, 1, 1));
    follow->SetTarget(other->transform());
    follow->FollowStep(1.0f / 30);
    // Compared with the saved position, not a new range: while the hold is on, neither the change
    // of target nor the step may move the rig at all.
    EXPECT_EQ(rig->transform()->position(), p);
    // A null target is a valid call and switches the follower off; setting a target again switches
    // it on.
    follow->SetTarget(nullptr);
    EXPECT_FALSE(follow->enabled());
    follow->SetTarget(other->transform());
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(rig->transform()->position(), p);

    // The hold cleared: following resumes, eased towards the new target.
    framework::SceneContext::CameraHold = false;
    follow->FollowStep(1.0f / 30);
    engine::Vector3 q = rig->transform()->position();
    // The target is now at x 1, so a resumed, eased step lies below the held position and still
    // above 1.
    EXPECT_LT(q.x, p.x);
    EXPECT_GT(q.x, 1.0f);
}

}  // namespace
