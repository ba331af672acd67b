// A player's model assembled from the development sample's bundles: body,
// outfit part, held item and its effect, table attachment, mount seating and
// head labels; every bundle reference the player takes given back once;
// the attachment fallback bounded; the loader's count of shared requests.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Text.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg1022.h"
#include "net/messages/Msg1029.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"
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
        features_ = &scene::test::InstallPlayerTables();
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
    scene::test::PlayerFeaturesFake* features_ = nullptr;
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

// Another player's record with 256 KiB texts (its name, its group's name and
// its guild's) makes head labels no larger than a name of the bound's
// length does: each text is cut to its first characters, whole UTF-8
// characters, before a label lays it out.
TEST_F(PlayerModel, AnotherPlayersHugeTextsMakeHeadLabelsOfABoundedSize) {
    auto huge = [](const std::string& piece) {
        std::string out;
        while (out.size() + piece.size() <= 256 * 1024) out += piece;
        return out;
    };
    const std::size_t most = scene::SceneEntity::kMostLabelCharacters;
    auto record = scene::test::MakePlayerRecord();
    record->ExtraText = huge("名");
    record->GuildName = huge("[ff0000]");
    scene::LookOf(*record).groupName = huge("盟");
    auto p = std::make_shared<scene::PlayerEntity>();
    p->SetEntityData(record);
    p->Load();
    players.push_back(p);
    Settle();
    ASSERT_TRUE(p->nameLabel && p->headLabelE);
    auto name = p->nameLabel->GetComponent<uikit::UILabel>();
    ASSERT_TRUE(name);
    // (Compared as a whole, so that a failure does not print 256 KiB.)
    EXPECT_TRUE(name->GetText() == huge("名").substr(0, 3 * most)) << name->GetText().size() << " bytes";
    EXPECT_TRUE(p->headLabelE->GetText() ==
                std::string(pn::kGroupPrefix) + huge("盟").substr(0, 3 * most) + pn::kGroupSuffix)
        << p->headLabelE->GetText().size() << " bytes";

    // What the labels lay out and fill: the vertices of the bound's
    // characters, the same as for texts of exactly the bound's length, not
    // of the 87 381 characters sent.
    auto fill = [&] {
        uikit::UIFastList<engine::Vector3> verts;
        uikit::UIFastList<engine::Vector2> uvs;
        uikit::UIFastList<engine::Color32> cols;
        std::size_t filled = 0;
        for (uikit::UILabel* label : {name.get(), p->headLabelE.get()}) {
            label->SetTrueTypeFont(engine::Font::GetDefault().get());
            verts.Clear();
            uvs.Clear();
            cols.Clear();
            label->OnFill(verts, uvs, cols);
            filled += std::size_t(verts.size);
        }
        return filled;
    };
    const std::size_t hugeFill = fill();
    EXPECT_GT(hugeFill, 0u);
    record->ExtraText = huge("名").substr(0, 3 * most);
    scene::LookOf(*record).groupName = huge("盟").substr(0, 3 * most);
    p->SetNameText(*record->ExtraText);
    EXPECT_EQ(hugeFill, fill());
    record->ExtraText = huge("名");
    scene::LookOf(*record).groupName = huge("盟");

    // A guild's line (a tag that shows it) is cut the same way.
    record->KindText = std::string(scene::entity_names::kGuildOwnColourTags[0]);
    p->SetNameText(*record->ExtraText);
    EXPECT_LE(engine::DecodeUtf8(name->GetText()).size(), 2 * most + 16);
}

// The ring's face (its local Z) along the body's up axis: the marker lies
// flat on the ground under the feet instead of standing on edge. Measured
// in the body's own frame (the map's tilt above it is no unit rotation).
static float MarkerFlatness(const scene::PlayerEntity& p) {
    engine::Quaternion turn = engine::Quaternion::identity;
    for (const engine::Transform* t = p.footMarker->transform(); t && t != p.modelObject->transform(); t = t->parent())
        turn = t->localRotation() * turn;
    return engine::Vector3::Dot(turn * engine::Vector3(0, 0, 1), engine::Vector3(0, 1, 0));
}

TEST_F(PlayerModel, TheFootMarkerLiesFlatUnderTheFeet) {
    scene::test::PlayerRecordOptions onFoot;
    onFoot.mounted = false;
    auto walker = Spawn(onFoot);
    Settle();
    ASSERT_TRUE(walker->modelObject);
    ASSERT_TRUE(walker->footMarker);
    EXPECT_NEAR(MarkerFlatness(*walker), 1, 1e-4);
    // Under the body's soles, not at its middle.
    EXPECT_NEAR(walker->modelObject->transform()->InverseTransformPoint(walker->footMarker->transform()->position()).y,
                0, 2);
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
    features_->attachments = std::make_shared<const framework::JsonValue>(
        framework::Json::Deserialize(R"({"7_model": "wing_missing", "1_model": "wing_gone"})"));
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
    scene::FirstTable(*p->GetPlayerData())[scene::PlayerLook::kOutfitSlot] = outfit;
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
    auto* held = dynamic_cast<framework::GeneralItemData*>(scene::FirstTable(*p->GetPlayerData())[11].get());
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

std::shared_ptr<framework::GeneralItemData> Item(const std::string& text) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->SetText(text);
    return item;
}

// The first appearance table (the player record's fields 20 and 19) comes
// first for the outfit and the held item; the second only without it.
TEST_F(PlayerModel, TheFirstAppearanceTableComesFirst) {
    struct Case {
        const char* first;
        const char* second;
        const char* body;
    } cases[] = {{"cloth_body", "cloth_red", "role1_body"},
                 {nullptr, "cloth_red", "role1_red"},
                 {nullptr, nullptr, "role1_body"}};
    for (const Case& c : cases) {
        auto p = std::make_shared<scene::PlayerEntity>();
        auto record = scene::test::MakePlayerRecord({.mounted = false});
        scene::FirstTable(*record).clear();
        if (c.first) scene::FirstTable(*record)[scene::PlayerLook::kOutfitSlot] = Item(c.first);
        if (c.second) scene::SecondTable(*record)[scene::PlayerLook::kOutfitSlot] = Item(c.second);
        scene::SecondTable(*record)[scene::PlayerLook::kHeldSlot] = Item("weapon_sword");
        p->SetEntityData(record);
        p->Load();
        players.push_back(p);
        Settle();
        EXPECT_EQ(*p->data->ModelName, c.body);
        ASSERT_TRUE(p->heldItem) << "the second table's held item without a first one";
        EXPECT_EQ(p->heldItem->name(), "weapon_sword");
    }
}

// The story's card character (the guide's outfit texts "card_weapon_<type>"
// and "card_armour_<type>") finds its body, with the part the guide holds
// and a legacy animation, and its held item in the one bundle its outfit's
// name part picks.
TEST_F(PlayerModel, TheStoryCardsOutfitFindsItsBodyAndHeldItemInOneBundle) {
    for (const std::string type : {"1", "2"}) {
        auto p = std::make_shared<scene::PlayerEntity>();
        auto record = scene::test::MakePlayerRecord({.mounted = false, .id = 7200 + std::stoi(type)});
        scene::FirstTable(*record).clear();
        scene::SecondTable(*record).clear();
        scene::FirstTable(*record)[scene::PlayerLook::kOutfitSlot] = Item("card_weapon_" + type);
        scene::FirstTable(*record)[scene::PlayerLook::kHeldSlot] = Item("card_armour_" + type);
        p->SetEntityData(record);
        p->Load();
        players.push_back(p);
        Settle();
        EXPECT_EQ(*p->data->ModelName, "role1_" + type);
        ASSERT_TRUE(p->modelObject) << type;
        EXPECT_TRUE(p->modelObject->transform()->Find("card_part")) << type;
        EXPECT_TRUE(p->modelObject->GetComponent<engine::Animation>()) << type;
        ASSERT_TRUE(p->heldItem) << type;
        EXPECT_EQ(p->heldItem->name(), "card_armour_" + type);
    }
}

// The attachment's stages: value 1001 is placed and stays as it is (no
// stages, its reference kept with the recorded paths); a level at the
// second threshold asks for the sub-parts of the value.
TEST_F(PlayerModel, TheAttachmentStagesAndTheValueWithout) {
    features_->attachments = std::make_shared<const framework::JsonValue>(framework::Json::Deserialize(
        R"({"1001_model": "wing_a", "1001_stage": [0, 5, 9], "1001_parts": [["wing_gem", "tip"]],
            "5_model": "wing_a", "5_stage": [0, 5, 9], "5_parts": [["wing_gem", "tip"]]})"));
    const std::string wing = AssetPaths::BundlePath("wing_a", pn::kPartFolder);
    const std::string gem = AssetPaths::BundlePath("wing_gem", pn::kPartFolder);
    auto plain = Spawn({.mounted = false, .attachment = 1001, .id = 7101});
    Settle();
    ASSERT_TRUE(plain->tableAttachment);
    EXPECT_EQ(plain->tableAttachment->transform()->Find("wing_gem"), nullptr) << "no stages";
    EXPECT_EQ(std::count(plain->loadedPartPaths.begin(), plain->loadedPartPaths.end(), wing), 1)
        << "its reference goes with the teardown";

    auto staged = std::make_shared<scene::PlayerEntity>();
    auto record = scene::test::MakePlayerRecord({.mounted = false, .attachment = 5, .id = 7102});
    scene::LookOf(*record).attachmentLevel = 9;
    staged->SetEntityData(record);
    staged->Load();
    players.push_back(staged);
    Settle();
    ASSERT_TRUE(staged->tableAttachment);
    EXPECT_NE(staged->tableAttachment->transform()->Find("tip/wing_gem"), nullptr);
    EXPECT_EQ(std::count(staged->loadedPartPaths.begin(), staged->loadedPartPaths.end(), gem), 0)
        << "the placed sub-part gave its reference back";
}

// The piece object sits at the offset of the body class, another one under
// the shifted outfits; its model on its slot.
TEST_F(PlayerModel, ThePieceSitsAtTheOffsetOfItsClass) {
    features_->pieces =
        std::make_shared<const framework::JsonValue>(framework::Json::Deserialize(R"({"3_piece": "piece_frame"})"));
    features_->offsets[{false, 2}] = engine::Vector3(0, 60, -2);
    features_->offsets[{true, 2}] = engine::Vector3(0, 40, -9);
    struct Case {
        const char* outfit;
        engine::Vector3 at;
    } cases[] = {{"cloth_red", {0, 60, -2}}, {pn::kShiftedOutfit3, {0, 40, -9}}};
    int64_t id = 7200;
    for (const Case& c : cases) {
        auto p = std::make_shared<scene::PlayerEntity>();
        auto record = scene::test::MakePlayerRecord({.bodyClass = 2, .mounted = false, .id = ++id});
        scene::FirstTable(*record)[scene::PlayerLook::kOutfitSlot] = Item(c.outfit);
        scene::LookOf(*record).piece = 3;
        p->SetEntityData(record);
        p->Load();
        players.push_back(p);
        Settle();
        ASSERT_TRUE(p->pieceObject) << c.outfit;
        EXPECT_EQ(p->pieceObject->transform()->localPosition(), c.at) << c.outfit;
        ASSERT_TRUE(p->pieceModel) << c.outfit;
        EXPECT_EQ(ParentName(p->pieceModel), "slot3");
    }
}

// Back on foot, the held item takes the pose of its item's text; a slot
// listed without its item leaves it as it was put back in the hand.
TEST_F(PlayerModel, DismountPosesTheHeldItemByItsText) {
    struct Case {
        const char* text;
        engine::Vector3 euler, position;
        bool active;
    } cases[] = {{pn::kPoseTextA, {90, 0, 0}, {0, 0, 0}, true},
                 {pn::kPoseTextB, {51, -59, -34}, {-13, 4, 4}, true},
                 {pn::kTwoFormText, {0, 0, 0}, {0, 0, 0}, false},
                 {"weapon_sword", {0, 0, 0}, {0, 0, 0}, true},
                 {nullptr, {0, 0, 0}, {0, 0, 0}, true}};
    int64_t id = 7300;
    for (const Case& c : cases) {
        auto p = Spawn({.id = ++id});
        Settle();
        ASSERT_TRUE(p->IsRiding());
        ASSERT_TRUE(p->heldItem);
        scene::FirstTable(*p->GetPlayerData())[scene::PlayerLook::kHeldSlot] =
            c.text ? Item(c.text) : std::shared_ptr<framework::GeneralItemData>();
        p->Dismount();
        engine::Transform* held = p->heldItem->transform();
        EXPECT_EQ(ParentName(p->heldItem), pn::kHandPoint1);
        const engine::Quaternion want = engine::Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z);
        const engine::Quaternion got = held->localRotation();
        EXPECT_NEAR(std::abs(want.x * got.x + want.y * got.y + want.z * got.z + want.w * got.w), 1.0f, 1e-4f)
            << (c.text ? c.text : "no item");
        EXPECT_LT(engine::Vector3::Distance(held->localPosition(), c.position), 0.01f) << (c.text ? c.text : "no item");
        EXPECT_EQ(p->heldItem->activeSelf(), c.active) << (c.text ? c.text : "no item");
    }
}

// While riding, the seventh animation event plays the animated weapon's
// riding state, and the speed factor of the record's mount multiplies the
// walk.
TEST_F(PlayerModel, RidingWeaponEventAndMountSpeed) {
    auto p = Spawn();
    Settle();
    ASSERT_TRUE(p->IsRiding());
    p->heldItem->SetName(pn::kPoseTextB);
    auto animator = p->heldItem->AddComponent<engine::Animator>();
    std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::FromJson(
        R"({"parameters": [{"name": "State", "type": "int"}], "states": [{"name": "Idle"}]})", "held");
    animator->SetRuntimeAnimatorController(engine::Handle<engine::AnimatorController>(controller.get()));
    // The model's seventh animation event, as the clip calls it by name.
    ASSERT_TRUE(p->eventReceiver);
    p->eventReceiver->OnEvent7();
    EXPECT_EQ(animator->GetInteger(pn::kHeldStateParameter), 2000);

    p->Look()->mount->speedFactor = 2.0f;
    p->mover.SetSegment(0, 0, 100, 0);
    const double riding = p->mover.velocityX;
    // The record's ride sets the pace before its model is on (the riding
    // flag cleared, as between a rebuild and the mount's next load).
    p->SetRiding(false);
    p->mover.SetSegment(0, 0, 100, 0);
    EXPECT_NEAR(p->mover.velocityX, riding, 1e-9);
    p->Dismount();
    p->mover.SetSegment(0, 0, 100, 0);
    EXPECT_NEAR(riding, 2 * p->mover.velocityX, 1e-9);
}

// A rebuilt body gets the animation-event receiver, the body collider, the
// foot marker and the display name with its server prefix.
TEST_F(PlayerModel, ARebuiltBodyIsCompletedLikeALoadedOne) {
    auto p = Spawn({.mounted = false});
    Settle();
    auto* record = p->GetPlayerData();
    record->ServerId = 9;
    record->ServerName = "二区";
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field44 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
    scene::SceneState::SeventyBandFlag = true;
    p->RebuildModel();
    scene::SceneState::SeventyBandFlag = false;
    framework::DataManager::Instance().LocalPlayer.reset();
    ASSERT_TRUE(p->modelObject);
    EXPECT_TRUE(p->modelObject->GetComponent<scene::ActorAnimationEvents>());
    EXPECT_TRUE(p->rootObject->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(p->footMarker);
    EXPECT_EQ(p->nameLabel->GetComponent<uikit::UILabel>()->GetText(),
              std::string("二区") + scene::entity_names::kServerSeparator + "云中客");
}

// What the server's changes and the display filter ask of a player: the
// two-form switch and the keyed value, the actor's display mode first, and
// a name label the actors' rule never hides.
TEST_F(PlayerModel, AttributeChangesDisplayModeAndTheNameLabel) {
    auto p = Spawn({.mounted = false});
    Settle();
    p->heldItem->SetName(pn::kTwoFormText);
    auto second = engine::GameObject::Create("second");
    p->heldSecond = second;
    net::Msg1022 change;
    change.changeKind = 4;
    change.value = 1;
    p->ApplyAttributeChange(change);
    EXPECT_TRUE(p->heldItem->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    change.value = 0;
    p->ApplyAttributeChange(change);
    EXPECT_FALSE(p->heldItem->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    change.changeKind = 5;
    change.skillId = 901;
    change.value = 1;
    p->ApplyAttributeChange(change);
    EXPECT_EQ(framework::DataManager::Instance().Values[901], 1);
    framework::DataManager::Instance().Values.erase(901);

    p->ApplyDisplayMode(scene::IPlayerHost::kHiddenDisplayMode);
    EXPECT_EQ(static_cast<scene::ActorEntity&>(*p).displayMode, scene::IPlayerHost::kHiddenDisplayMode);
    EXPECT_FALSE(p->rootObject->GetComponent<engine::BoxCollider>()->enabled());
    p->ApplyDisplayMode(1);
    EXPECT_TRUE(p->rootObject->GetComponent<engine::BoxCollider>()->enabled());

    p->SetLabelVisible(false);
    EXPECT_TRUE(p->nameLabel->activeSelf());
}

std::shared_ptr<scene::CompanionActorEntity> Companion(int64_t id) {
    auto c = std::make_shared<scene::CompanionActorEntity>();
    auto d = std::make_shared<scene::LinkedActorData>();
    d->EntityId = id;
    c->SetEntityData(d);
    return c;
}

// Linking a companion gives it its owner and lists it as a follower; the
// same one again only re-lists it; another one takes the place of the
// first, which leaves the follower list and the registry; unlinking drops
// the owner.
TEST_F(PlayerModel, CompanionsAreOwnedFollowedAndReplaced) {
    scene::ScenePlayerHost host;
    engine::ScopedService<scene::IPlayerHost> installed(&host);
    auto p = std::make_shared<scene::PlayerEntity>();
    p->SetEntityData(scene::test::MakePlayerRecord({.mounted = false}));
    auto first = Companion(501);
    ui::EntityRegistry::Add(first);
    p->LinkCompanion(first);
    EXPECT_EQ(first->GetOwner(), p);
    EXPECT_TRUE(p->HasFollower(first.get()));
    EXPECT_EQ(p->Look()->companionId, 501);

    p->RemoveFollower(first.get());
    p->LinkCompanion(first);
    EXPECT_TRUE(p->HasFollower(first.get())) << "the same companion is listed again";
    EXPECT_EQ(p->GetAttachedObject(), first);

    auto second = Companion(502);
    p->LinkCompanion(second);
    EXPECT_FALSE(p->HasFollower(first.get()));
    EXPECT_EQ(ui::EntityRegistry::Get(501), nullptr) << "the first left the registry";
    EXPECT_EQ(p->GetAttachedObject(), second);
    EXPECT_EQ(second->GetOwner(), p);

    p->UnlinkCompanion();
    EXPECT_FALSE(p->HasFollower(second.get()));
    EXPECT_EQ(second->GetOwner(), nullptr);
    EXPECT_EQ(p->Look()->companionId, 0);
    EXPECT_EQ(p->GetAttachedObject(), nullptr);
    ui::EntityRegistry::ResetForTests();
}

// The own character's look comes from its own record.
TEST(OwnLook, TheOwnRecordFillsTheLook) {
    net::Msg0005 m;
    m.modelNumber = 3;
    m.badgeA = 250;
    m.lookValue3 = 2;
    m.lookStep = 25;
    m.lookValue4 = 4;
    m.piece = std::make_unique<net::Msg1029>();
    m.piece->second = 6;
    m.linkedEntryModel = 600000001;
    m.linkedEntryValue = 9;
    framework::LocalPlayerData own;
    scene::ReadOwnLook(m, own);
    const scene::PlayerLook& look = scene::LookOf(own);
    EXPECT_EQ(look.bodyClass, 3);
    EXPECT_EQ(look.badgeA, 250);
    EXPECT_EQ(look.ornamentA, 2);
    EXPECT_EQ(look.ornamentB, 3);  // 25 / 10 + 1
    EXPECT_EQ(look.backPartId, 4);
    EXPECT_EQ(look.piece, 6);
    ASSERT_TRUE(look.mount);
    EXPECT_EQ(look.mount->GetModelName(), "600000001");
    EXPECT_EQ(look.mount->level, 9);
    m.piece.reset();
    m.linkedEntryModel = 0;
    scene::ReadOwnLook(m, own);
    EXPECT_FALSE(look.piece);
    EXPECT_FALSE(look.mount);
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
