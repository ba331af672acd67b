// A player's model assembled from the development sample's bundles: body,
// outfit part, held item and its effect, table attachment, mount seating and
// head labels; every bundle reference the player takes given back once;
// the attachment fallback bounded; the loader's count of shared requests.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "ui/widgets/ModelAnimator.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace {

namespace pn = scene::player_names;
using framework::AssetPaths;
using framework::ResourceLoader;

ResourceLoader& loader() { return ResourceLoader::Instance(); }

class PlayerModel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        framework::ConfigTables::Instance().Reset();
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        scene::test::InstallPlayerTables();
    }
    void TearDown() override {
        for (auto& p : players)
            if (p) p->Destroy();
        players.clear();
        engine::test::Shutdown();
    }
    std::shared_ptr<scene::PlayerEntity> Spawn(const scene::test::PlayerRecordOptions& options = {}) {
        auto p = std::make_shared<scene::PlayerEntity>();
        p->SetEntityData(scene::test::MakePlayerRecord(options));
        p->Load();
        players.push_back(p);
        return p;
    }
    static bool Idle() { return loader().loading().empty() && loader().queued().empty(); }
    static void Settle() {
        ASSERT_TRUE(scene::test::StepSceneUntil([] { return Idle(); }));
    }
    static std::string ParentName(const engine::Handle<engine::GameObject>& o) {
        return o && o->transform()->parent() ? o->transform()->parent()->gameObject()->name() : "";
    }
    std::vector<std::shared_ptr<scene::PlayerEntity>> players;
};

TEST_F(PlayerModel, AssemblesOutfitHeldItemAttachmentMountAndLabels) {
    auto p = Spawn();
    Settle();
    ASSERT_TRUE(p->modelObject);
    EXPECT_EQ(*p->data->ModelName, "role1_red");  // body class 1 in the red outfit

    engine::Transform* cape = p->modelObject->transform()->Find(std::string(pn::kBackPoint) + "/cape");
    EXPECT_NE(cape, nullptr);
    ASSERT_TRUE(p->heldItem);
    EXPECT_EQ(p->heldItem->name(), "weapon_sword");
    EXPECT_NE(p->heldItem->transform()->Find("sword_glow"), nullptr);
    ASSERT_TRUE(p->tableAttachment);
    EXPECT_EQ(ParentName(p->tableAttachment), pn::kTablePoint);

    // Seated: the body on the mount's seat, the sword in the riding hand, the
    // head point moved into the mount at the mount's height.
    ASSERT_TRUE(p->mountModel);
    EXPECT_TRUE(p->IsRiding());
    EXPECT_EQ(ParentName(p->modelObject), pn::kSeatPoint);
    EXPECT_EQ(ParentName(p->heldItem), pn::kRideHandPoint1);
    ASSERT_NE(p->placementPoint, nullptr);
    EXPECT_EQ(p->placementPoint->parent()->gameObject()->name(), pn::kMountHeadChild);
    EXPECT_NEAR(p->placementPoint->position().y, -300, 0.01);

    // Head labels: the name, the group line above it and badge A beside it.
    ASSERT_TRUE(p->nameLabel);
    auto label = p->nameLabel->GetComponent<uikit::UILabel>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), "云中客");
    ASSERT_TRUE(p->headLabelE);
    EXPECT_EQ(p->headLabelE->GetText(), "[青龙]");
    ASSERT_TRUE(p->headBadgeB);
    EXPECT_EQ(p->headBadgeB->GetSpriteName(), "rank_51");  // 250 mod 100 + 1
    EXPECT_FLOAT_EQ(p->headBadgeB->transform()->localPosition().x, float(-18 - label->width / 2));
}

TEST_F(PlayerModel, TheMountsColliderTakesItsConfiguredSize) {
    auto record = scene::test::MakePlayerRecord();
    const std::string mount = scene::LookOf(*record).mount->GetModelName();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::EntityRegistry::kColliderTable,
        framework::Json::Deserialize("{\"" + mount + "\": {\"sx\": 2, \"sy\": 3, \"sz\": 4, \"height\": 5}}"));
    auto p = Spawn();
    Settle();
    ASSERT_TRUE(p->mountCollider);
    EXPECT_EQ(p->mountCollider->size(), engine::Vector3(2, 3, 4)) << "as configured, not scaled";
    EXPECT_EQ(p->mountCollider->center(), engine::Vector3(0, 2.5f, 0));
}

TEST_F(PlayerModel, DismountPutsTheBodyAndHeldItemBackOnFoot) {
    auto p = Spawn();
    Settle();
    ASSERT_TRUE(p->mountModel);
    const std::string mountPath = AssetPaths::BundlePath(pn::kMountName1, pn::kMountFolder);
    ASSERT_NE(loader().Loaded(mountPath), nullptr);
    p->Dismount();
    EXPECT_FALSE(p->IsRiding());
    EXPECT_FALSE(p->mountModel);
    EXPECT_EQ(ParentName(p->modelObject), p->rootObject->name());
    EXPECT_EQ(ParentName(p->heldItem), pn::kHandPoint1);
    EXPECT_EQ(p->placementPoint->parent(), p->modelObject->transform());
    // The mount's bundle went back with it.
    EXPECT_EQ(loader().Loaded(mountPath), nullptr);
}

TEST_F(PlayerModel, EveryPartReferenceIsGivenBackExactlyOnce) {
    // The test holds a reference of its own to each part bundle: a second
    // release by the player would unload them under the test.
    const std::vector<std::string> parts = {
        AssetPaths::BundlePath("cape", pn::kPartFolder), AssetPaths::BundlePath("wing_a", pn::kPartFolder),
        AssetPaths::BundlePath("sword_glow", pn::kEffectFolder), AssetPaths::BundlePath("role1_sword", "model"),
        AssetPaths::BundlePath(pn::kMountName1, pn::kMountFolder)};
    int arrived = 0;
    auto count = [&](framework::LoadParam&) { ++arrived; };
    for (const auto& path : parts) loader().LoadBundle(path, framework::LoadCallback(count));
    Settle();
    ASSERT_EQ(arrived, int(parts.size()));

    auto p = Spawn();
    Settle();
    ASSERT_TRUE(p->mountModel);
    p->LoadOutfitParts();  // the same outfit again: requested, nothing new placed
    Settle();
    EXPECT_EQ(p->modelObject->transform()->Find(pn::kBackPoint)->childCount(), 1);
    p->Destroy();
    players.clear();
    for (const auto& path : parts) {
        auto entry = loader().Loaded(path);
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_EQ(entry->referenceCount, 1) << path;
    }
}

TEST_F(PlayerModel, TheUiCopyGivesItsBodyReferenceBack) {
    auto p = Spawn({.mounted = false});
    Settle();
    const std::string body = AssetPaths::BundlePath("role1_red", "model");
    const int32_t before = loader().Loaded(body)->referenceCount;
    auto parent = engine::GameObject::Create("view");
    engine::Handle<engine::GameObject> holder = p->CreateUiModel("role1_red", parent.get());
    Settle();
    EXPECT_EQ(holder->transform()->localScale(), engine::Vector3(100, 100, 100));
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(loader().Loaded(body)->referenceCount, before);
}

TEST_F(PlayerModel, AFailedAttachmentShowsTheDefaultThenPutsItsValueBack) {
    auto p = Spawn({.mounted = false, .attachment = 7});
    Settle();
    ASSERT_TRUE(p->tableAttachment);
    EXPECT_EQ(p->tableAttachment->name(), "wing_a");
    EXPECT_EQ(p->Look()->attachmentValue, 7);
    EXPECT_EQ(p->attachmentFallback, -1);
}

TEST_F(PlayerModel, RequestingAFailingDefaultAttachmentIsBounded) {
    framework::ConfigTables::Instance().SetTableForTests(
        "playerAttachment", framework::Json::Deserialize(R"({"7_model": "wing_missing", "1_model": "wing_gone"})"));
    auto p = Spawn({.mounted = false, .attachment = 7});
    Settle();
    EXPECT_FALSE(p->tableAttachment);
    EXPECT_EQ(p->attachmentFailures, pn::kAttachFallbackLimit + 1);
    EXPECT_EQ(p->Look()->attachmentValue, 7);  // the record keeps what the server gave
    EXPECT_TRUE(Idle());
}

TEST_F(PlayerModel, ALoadCompletingAfterTeardownPlacesNothing) {
    auto p = Spawn();
    p->Destroy();
    Settle();
    EXPECT_FALSE(p->modelObject);
    EXPECT_FALSE(p->heldItem);
    EXPECT_FALSE(p->mountModel);
}

TEST_F(PlayerModel, ARebuildAfterAnOutfitChangeLoadsTheNewBodyAndDressesIt) {
    auto p = Spawn({.mounted = false});
    Settle();
    auto outfit = std::make_shared<framework::GeneralItemData>();
    outfit->SetText("cloth_body");
    p->GetPlayerData()->ItemsA[scene::PlayerLook::kOutfitSlot] = outfit;
    p->RebuildModel();  // the held bundle is the red outfit's: the plain body is asked for first
    EXPECT_EQ(p->buildModeMarker, pn::kSceneMarker);
    Settle();
    scene::test::StepScene(1);  // the old body goes at the end of the frame
    ASSERT_TRUE(p->modelObject);
    EXPECT_EQ(*p->data->ModelName, "role1_body");
    EXPECT_EQ(p->modelObject->transform()->parent(), p->rootObject->transform());
    ASSERT_TRUE(p->heldItem);
    EXPECT_EQ(ParentName(p->heldItem), pn::kHandPoint1);
    ASSERT_TRUE(p->nameLabel);
    EXPECT_EQ(p->nameLabel->GetComponent<uikit::UILabel>()->GetText(), "云中客");
    const std::string plain = AssetPaths::BundlePath("role1_body", "model");
    ASSERT_NE(loader().Loaded(plain), nullptr);
    p->Destroy();
    players.clear();
    EXPECT_EQ(loader().Loaded(plain), nullptr);  // the change's reference went back with the player
}

TEST_F(PlayerModel, BadgesSitBesideTheNameByItsWidth) {
    auto p = Spawn({.mounted = false});
    Settle();
    scene::PlayerLook* look = p->Look();
    auto label = p->nameLabel->GetComponent<uikit::UILabel>();
    struct Case {
        int32_t a, b;
        const char* spriteA;
        const char* spriteB;
        float xB, xC;  // offsets from the half width
    } cases[] = {{250, 21005, "rank_51", "honor_5", -18, -50},
                 {100, 20999, "rank_1", "honor_20999", -18, -50},
                 {0, 7, nullptr, "honor_7", 0, -18}};
    for (const auto& c : cases) {
        look->badgeA = c.a;
        look->badgeB = c.b;
        p->RefreshBadgeA();
        p->RefreshBadgeB();
        const float half = float(label->width / 2);
        if (c.spriteA) {
            ASSERT_TRUE(p->headBadgeB);
            EXPECT_EQ(p->headBadgeB->GetSpriteName(), c.spriteA);
            EXPECT_FLOAT_EQ(p->headBadgeB->transform()->localPosition().x, c.xB - half);
        } else {
            scene::test::StepScene(1);
            EXPECT_FALSE(p->headBadgeB);
        }
        ASSERT_TRUE(p->headBadgeC) << c.spriteB;
        EXPECT_FLOAT_EQ(p->headBadgeC->transform()->localPosition().x, c.xC - half);
    }
}

TEST_F(PlayerModel, DisplaySwitchesAndDimming) {
    auto p = Spawn({.mounted = false});
    Settle();
    ASSERT_TRUE(p->tableAttachment);
    p->ShowTableAttachment(false);
    EXPECT_FALSE(p->tableAttachment->activeSelf());
    p->Look()->variant = true;  // a variant ignores every switch
    p->ShowTableAttachment(true);
    EXPECT_FALSE(p->tableAttachment->activeSelf());
    p->Look()->variant = false;
    p->ApplyDisplayMode(scene::IPlayerHost::kHiddenDisplayMode);
    EXPECT_FALSE(p->heldItem->activeSelf());
    p->ApplyDisplayMode(0);
    EXPECT_TRUE(p->heldItem->activeSelf());
    EXPECT_TRUE(p->tableAttachment->activeSelf());

    auto colourOfHeld = [&] {
        return p->heldItem->GetComponentInChildren<engine::Renderer>()->material()->GetColor("_Color");
    };
    p->SetDimmed(true);
    EXPECT_EQ(colourOfHeld(), engine::Color(0.3f, 0.3f, 0.3f, 0.3f));
    p->SetDimmed(false);
    EXPECT_EQ(colourOfHeld(), engine::Color(1, 1, 1, 1));
    p->Look()->dimming = false;  // the flag clear: nothing is tinted
    p->SetDimmed(true);
    EXPECT_EQ(colourOfHeld(), engine::Color(1, 1, 1, 1));
}

TEST_F(PlayerModel, RefreshingTheMountOfADeadOrRidingPlayerOnlyMarksIt) {
    auto p = Spawn({.mounted = false});
    Settle();
    p->Look()->mount = std::make_shared<scene::MountData>();
    p->Look()->mount->ModelName = pn::kMountName1;
    p->SetDead(true);
    p->mountRefreshed = false;
    p->RefreshMount();
    EXPECT_TRUE(p->mountRefreshed);
    EXPECT_FALSE(p->IsRiding());
    p->SetDead(false);
    p->RefreshMount();
    Settle();
    EXPECT_TRUE(p->IsRiding());
    EXPECT_TRUE(p->mountModel);
}

// Answers the item flag that picks the flag layout of held-item effects.
struct FlagHost : scene::IPlayerHost {
    bool flag = false;
    bool ItemHasConfigFlag(const std::string&) const override { return flag; }
};

TEST_F(PlayerModel, HeldItemEffectsByLayoutAndLevel) {
    auto p = Spawn({.mounted = false});
    Settle();
    FlagHost host;
    engine::ScopedService<scene::IPlayerHost> installed(&host);
    auto* held = dynamic_cast<framework::GeneralItemData*>(p->GetPlayerData()->ItemsA[11].get());
    auto fx = [](const char* name) { return AssetPaths::BundlePath(name, pn::kEffectFolder); };
    struct Case {
        bool flagLayout;
        int32_t level;
        const char* effects;
        std::vector<std::string> requested;
    } cases[] = {
        {false, 7, R"({"0": [["fx_a", "tip"]], "5": [["fx_b"]]})", {fx("fx_a"), fx("fx_b")}},
        {false, 3, R"({"0": [["fx_a"]], "5": [["fx_b"]]})", {fx("fx_a")}},
        {false, 5, R"({"5": [["fx_b"]], "9": [["fx_c"]]})", {fx("fx_b")}},  // a level equal to a threshold reaches it
        {false, 1, R"({"5": [["fx_b"]]})", {}},
        {true, 7, R"({"0": {"fx_a": "tip"}, "5": {"fx_b": ""}})", {fx("fx_a")}},  // only the first reached key
        {true, 3, R"({"0": "fx_a", "5": "fx_b"})", {fx("fx_a"), fx("fx_b")}},     // plain texts: all of them
    };
    for (const auto& c : cases) {
        host.flag = c.flagLayout;
        held->level = c.level;
        held->generalNode = framework::Json::Deserialize(std::string(R"({"effects": )") + c.effects + "}");
        p->loadedPartPaths.clear();
        p->LoadHeldItemEffects();
        EXPECT_EQ(p->loadedPartPaths, c.requested) << c.effects << " at level " << c.level;
    }
    p->loadedPartPaths.clear();
    Settle();
}

TEST_F(PlayerModel, TheFrozenLookWaitsForTheIdleStateAndRestoresTheShaders) {
    auto p = Spawn({.mounted = false});
    Settle();
    engine::Transform* body = p->modelObject->transform();
    auto shaderOf = [&](int i) {
        auto r = body->GetChild(i)->gameObject()->GetComponent<engine::Renderer>();
        return r ? r->material()->shader()->name() : std::string();
    };
    const std::string before = shaderOf(0);
    p->SetFrozen(true);
    p->GetModelHolder()->requestedState = 3;  // still acting: the timer waits
    p->OnFrozenTick();
    EXPECT_EQ(shaderOf(0), before);
    p->GetModelHolder()->requestedState = 0;
    p->OnFrozenTick();
    EXPECT_EQ(shaderOf(0), pn::kFrozenShader);
    EXPECT_FALSE(p->GetModelHolder()->GetAnimator()->enabled());
    p->SetFrozen(false);
    p->OnFrozenTick();
    EXPECT_EQ(shaderOf(0), before);
    EXPECT_TRUE(p->GetModelHolder()->GetAnimator()->enabled());
}

TEST(PlayerLoaderCount, SharedPendingRequestsCountOncePerRequester) {
    engine::test::Reset();
    scene::test::ResetSceneState();
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    const std::string path = AssetPaths::BundlePath("cape", pn::kPartFolder);
    int calls = 0;
    auto done = [&](framework::LoadParam&) { ++calls; };
    loader().LoadBundle(path, framework::LoadCallback(done));
    loader().LoadBundle(path, framework::LoadCallback(done));  // joins the pending request
    ASSERT_TRUE(scene::test::StepSceneUntil([&] { return calls == 2; }));
    ASSERT_NE(loader().Loaded(path), nullptr);
    EXPECT_EQ(loader().Loaded(path)->referenceCount, 2);
    loader().Release(path);
    EXPECT_NE(loader().Loaded(path), nullptr);
    loader().Release(path);
    EXPECT_EQ(loader().Loaded(path), nullptr);
    engine::test::Shutdown();
}

TEST(PlayerRules, MountThresholdsAndHeadHeights) {
    struct Case {
        const char* mount;
        std::optional<int32_t> threshold;
    } cases[] = {{"600000001", 4},  {"600000002", 13},  {"600000003", 22},
                 {"600000021", 94}, {"600000025", 103}, {"pony", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(scene::PlayerEntity::MountThreshold(c.mount), c.threshold) << c.mount;
    EXPECT_EQ(scene::PlayerEntity::HeadHeight(pn::kMountName7), std::make_pair(-400.0f, true));
    EXPECT_EQ(scene::PlayerEntity::HeadHeight(pn::kMountExtra4), std::make_pair(-400.0f, false));
    EXPECT_EQ(scene::PlayerEntity::HeadHeight("elsewhere"), std::make_pair(-250.0f, false));
    EXPECT_EQ(scene::PlayerEntity::MatchModelName("cloth_red"), "_red");
    EXPECT_EQ(scene::PlayerEntity::MatchModelName("plain"), "");
    scene::PlayerEntity p;
    EXPECT_EQ(p.seatedModelNames, (std::vector<std::string>{pn::kMountName2, pn::kMountName3, pn::kMountName4,
                                                            pn::kMountName8, pn::kMountName9}));
    EXPECT_EQ(p.secondPointNames[1], p.secondPointNames[3]);
}

}  // namespace
