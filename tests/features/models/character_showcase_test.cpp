// The character showcase: its part sets by kind, the part names it takes
// from the bundle paths, a skip before the stage exists, the stage found by
// the polling and the Cleanup that removes what it built, and a part bundle
// that finishes after Cleanup.
#include <functional>

#include <gtest/gtest.h>

#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/models/CharacterShowcase.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"

using namespace features;
namespace n = features::names;

namespace {

// Checks how a showcase picks, names, loads and removes the model parts it puts on a stage. The
// rule tests call static functions; the others use a fixture whose Begin writes the kind into the
// player record and then adds the component. From there the tests call LoadParts, OnPartLoaded and
// Cleanup by hand instead of waiting for timers and the loader. LoadParts creates a holder once a
// stage object exists, each loaded part carries that holder as its user data, and Cleanup removes
// both.
TEST(CharacterShowcaseRules, TheKindChoosesThePartSet) {
    struct Case {
        int32_t kind;
        std::vector<std::string> parts;
    };
    const std::vector<std::string> first{n::kShowcasePartA1, n::kShowcasePartA2, n::kShowcasePartA3};
    const std::vector<std::string> second{n::kShowcasePartB1, n::kShowcasePartB2, n::kShowcasePartB3};
    // Kind 1 alone gets the first set; 2 gets the second, and so do the values on either side, 0
    // and 3, which makes the second set the fallback.
    for (const Case& c : {Case{1, first}, Case{2, second}, Case{0, second}, Case{3, second}})
        EXPECT_EQ(CharacterShowcase::PartNames(c.kind), c.parts) << c.kind;
}

TEST(CharacterShowcaseRules, APartIsNamedAfterItsFile) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Both slash styles end the folder part, and a dot inside a folder name, as in dir.v2, does
    // not count as an extension. Known endings are cut rather than everything after the first dot:
    // tree.x.bundle keeps its inner dot and gives tree.x, while sword.iphone.assetbundle loses the
    // whole ending and gives sword.
    for (const Case c :
         {Case{"res/model/sword.bundle", "sword"}, Case{"a\\b\\tree.x.bundle", "tree.x"}, Case{"ground", "ground"},
          Case{"dir.v2/mount", "mount"}, Case{"/model/sword.iphone.assetbundle", "sword"}})
        EXPECT_EQ(CharacterShowcase::NameOfPath(c.path), c.name) << c.path;
}

class CharacterShowcaseTest : public features::test::ModuleWindowTest {
protected:
    // The player record and the hidden object must both exist before Begin: the record supplies
    // the kind, and the object is what the showcase scales away when it starts.
    void Register() override {
        CharacterShowcase::RegisterType();
        CharacterShowcase::StaticInit();
        player_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = player_;
        hidden_ = engine::GameObject::Create(n::kShowcaseHiddenObjectName);
    }
    void RegisterProxies() override {}
    void Unregister() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        // The flag is static and would carry over into the next test if one ended before Cleanup
        // cleared it.
        GuideSession::ShowcaseFlag = false;
    }
    // The kind travels through the player record, not through an argument, so it has to be written
    // before the component is added. The pumps let the component start before the test uses it.
    CharacterShowcase* Begin(int32_t kind) {
        player_->Field5 = kind;
        auto go = engine::GameObject::Create("ShowcaseHost");
        showcase_ = go->AddComponent<CharacterShowcase>();
        Pump(2);
        return showcase_.get();
    }
    std::shared_ptr<framework::LocalPlayerData> player_;
    engine::Handle<engine::GameObject> hidden_;
    engine::Handle<CharacterShowcase> showcase_;
};

TEST_P(CharacterShowcaseTest, ASkipBeforeTheStageRestoresAtOnceAndTheLaterCleanupRemovesTheBuild) {
    CharacterShowcase* s = Begin(1);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->skipButton);
    // The interface is hidden by shrinking it to a thousandth, not by deactivating it, so the
    // proof of restoring it is a scale of 1.
    EXPECT_FLOAT_EQ(hidden_->transform()->localScale().x, 0.001f);
    // Two invocations are pending from the start: the polling for the stage and the timed Cleanup.
    EXPECT_TRUE(s->IsInvoking(CharacterShowcase::kLoadParts));
    EXPECT_TRUE(s->IsInvoking(CharacterShowcase::kCleanup));

    s->OnSkipClick(nullptr);
    Pump();
    EXPECT_FALSE(s->skipButton);
    EXPECT_FLOAT_EQ(hidden_->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(s->IsInvoking(CharacterShowcase::kLoadParts)) << "the polling goes on";

    // Called by hand with no stage in the scene: it must leave the holder empty and the polling
    // alive, so that the next call, made after the stage appears, can succeed.
    s->LoadParts();
    EXPECT_FALSE(s->holder) << "no stage yet";
    auto stage = engine::GameObject::Create(n::kShowcaseStageName);
    s->LoadParts();
    ASSERT_TRUE(s->holder);
    EXPECT_EQ(s->holder->transform()->parent(), stage->transform());
    EXPECT_FALSE(s->IsInvoking(CharacterShowcase::kLoadParts)) << "found: the polling stops";
    ASSERT_TRUE(s->parts);

    // Called directly rather than waiting for its timer. The skip has already restored the hidden
    // object, so this also shows that a second restore leaves the scale at 1.
    s->Cleanup();
    Pump();
    EXPECT_FALSE(s->parts);
    EXPECT_FALSE(s->holder);
    EXPECT_FLOAT_EQ(hidden_->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(GuideSession::ShowcaseFlag);
}

TEST_P(CharacterShowcaseTest, APartThatArrivesAfterCleanupIsNotBuilt) {
    CharacterShowcase* s = Begin(2);
    auto stage = engine::GameObject::Create(n::kShowcaseStageName);
    s->LoadParts();
    ASSERT_TRUE(s->holder);
    // The handle is copied while the holder still exists, because a load requested before Cleanup
    // would carry exactly this value when it finishes.
    const engine::Handle<engine::GameObject> holder = s->holder;
    s->Cleanup();
    Pump();
    framework::LoadParam late;
    late.path = "res/model/mount.bundle";
    late.userData = engine::Value(holder);
    s->OnPartLoaded(late);
    EXPECT_FALSE(s->parts);
    // No children on the stage means both that the old holder is gone and that the late part did
    // not bring a new one.
    EXPECT_EQ(stage->transform()->childCount(), 0);
}

// The stage with the own character's holder and its parts, the skip button
// in the corner, the hidden interface scaled away.
TEST_P(CharacterShowcaseTest, TheStageShowsThePartsAndTheSkipButton) {
    // The stage is created before Begin here, so the polling has something to find; it is hung
    // under the UI root and scaled up to be visible in the UI's picture.
    auto stage = engine::GameObject::Create(n::kShowcaseStageName);
    stage->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    stage->transform()->SetLocalPosition(engine::Vector3(0, -120, -200));
    stage->transform()->SetLocalScale(engine::Vector3(12000, 12000, 12000));
    // The atlas has to be set before Begin, because the skip button made there is expected to
    // refer to it.
    ui::UIAssets::SetAtlasB(atlas_.get());  // atlas B holds the development skin too
    CharacterShowcase* s = Begin(1);
    ASSERT_NE(s, nullptr);
    // The skip button wears the shared close skin from atlas B.
    EXPECT_EQ(s->skipButton->atlas.get(), ui::UIAssets::GetAtlasB());
    EXPECT_EQ(s->skipButton->spriteName, n::kModelShowSkipSprite);
    // The button is moved under the UI root before it is positioned, so the coordinates count in
    // the root's space.
    s->skipButton->gameObject()->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    s->skipButton->SetPosition(468, 220, 0);
    s->LoadParts();
    ASSERT_TRUE(s->parts);
    // The part bundles as the loader hands them over, from the development data.
    std::vector<framework::LoadParam> loads(3);
    const auto names = CharacterShowcase::PartNames(1);
    for (size_t i = 0; i < loads.size(); ++i) {
        std::string error;
        // The path is the one the part's name is taken from, while the bundle itself is read
        // straight from the development folder; the name check after the loop ties the two
        // together.
        loads[i].path = framework::AssetPaths::BundlePath(names[i], n::kShowcasePartFolder);
        loads[i].bundle = engine::AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / "model" / (names[i] + ".iphone.assetbundle"), &error);
        ASSERT_TRUE(loads[i].bundle) << error;
        // The user data must be the current holder: with one that has been removed, the part would
        // be dropped as in the test above.
        loads[i].userData = engine::Value(s->holder);
        s->OnPartLoaded(loads[i]);
    }
    ASSERT_EQ(s->parts->size(), 3u);
    EXPECT_EQ((*s->parts)[0]->name(), names[0]);
    // The scene's stage camera is the UI's here: the parts take its layer.
    const int layer = ui::UIRoots::UIRoot()->layer();
    // Walks the whole tree below the stage, so it has to run after the last part has been added. A
    // std::function is used because the lambda calls itself by name.
    std::function<void(engine::Transform*)> onLayer = [&](engine::Transform* t) {
        t->gameObject()->SetLayer(layer);
        for (int i = 0; i < t->childCount(); ++i) onLayer(t->GetChild(i));
    };
    onLayer(stage->transform());
    Pump(4);
    support::CompareWithGolden(GoldenDir(), "character_showcase", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    s->Cleanup();
    // The bundles are unloaded with their assets, so this waits until after the comparison and
    // Cleanup, when the parts made from them are no longer needed.
    for (auto& load : loads) load.bundle->Unload(true);
}

INSTANTIATE_TEST_SUITE_P(Backends, CharacterShowcaseTest, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
