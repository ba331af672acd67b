// The own character preview stage: the copy of the own character it puts
// on its stage, the stage shown once loaded (main camera off, close
// listener), the close (context, camera, bundle), and the completions that
// must not build a stage.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "scene/SceneNames.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/OwnCharacterPreview.h"

using scene::OwnCharacterPreview;
using scene::PreviewContext;

namespace {

// Drives the preview of the own character from construction through load to close. Constructing
// one makes a holder object and a copy of the own player's data; OnLoaded then takes the loaded
// bundle, builds the stage under that holder, turns the main camera off and registers Close on the
// preview channel; Close undoes this and empties PreviewContext. The context, the main camera and
// the local player are static state shared with the preview, so the fixture clears them after a
// test. OnLoaded is also called after a close and without a bundle, where no stage may appear.
class OwnCharacterPreviewTest : public ::testing::Test {
protected:
    // A stage path whose file name names an object of a development bundle.
    const std::string path = std::string(DEVDATA_DIR) + "/res/" + scene::names::kEffectFolder + "/" +
                             scene::names::kStatusStackKey + ".iphone.assetbundle";

    void SetUp() override {
        engine::test::Reset();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->Field6 = 3;
        own_->ModelName = "body3";
        own_->KindText = "player";
        own_->SetModelFolder("hero_models");
        own_->ExtraText = "Hero";
        own_->Field12 = 4;
        own_->LinkedEntry = std::make_shared<framework::PlayerEntryData>();
        own_->ItemsA[2] = std::make_shared<framework::GeneralItemData>();
        scene::PlayerLook& look = scene::LookOf(*own_);
        look.bodyClass = 3;
        look.attachmentLevel = 12;
        look.attachmentValue = 1;
        framework::DataManager::Instance().LocalPlayer = own_;
        camera_ = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        scene::MainScene::mainCamera = camera_;
    }
    void TearDown() override {
        PreviewContext::preview.reset();
        PreviewContext::previewOpen = false;
        scene::MainScene::mainCamera = nullptr;
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    // Loads the real bundle from disk to feed OnLoaded. A failed load is recorded as a test
    // failure with its error text, and the result still comes back, without a bundle.
    framework::LoadParam Loaded() {
        framework::LoadParam result;
        result.path = path;
        std::string error;
        result.bundle = engine::AssetBundle::LoadFromFile(path, &error);
        EXPECT_TRUE(result.bundle) << error;
        return result;
    }
    // Builds a fresh listener from the object and Close and asks the channel for it, so a match
    // goes by target and method, not by the listener instance.
    static bool Listening(scene::PreviewStage& s) {
        return framework::EventChannels::Get(scene::names::kPreviewStageChannel)
            ->HasListener(framework::ChannelListener(&s, &scene::PreviewStage::Close));
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<engine::Camera> camera_;
};

}  // namespace

TEST_F(OwnCharacterPreviewTest, ShowsACopyOfTheOwnCharacterOnItsStageUntilClosed) {
    auto made = std::make_shared<OwnCharacterPreview>(path, 140, 9);
    PreviewContext::preview = made;
    // A copy of the handle, because made is reset before the holder's destruction is checked.
    auto holder = made->holder;
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->GetComponent<scene::PreviewStageRoot>());
    EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(0, 0, 8000));
    EXPECT_NEAR(holder->transform()->localEulerAngles().y, 180, 1e-3);

    // References into the preview's own data; they must not be used once made and the context have
    // let go of it.
    const framework::PlayerData& d = *made->preview->data;
    const scene::PlayerLook& look = *scene::FindLook(d);
    EXPECT_EQ(d.Field6, 3);
    EXPECT_EQ(d.KindText, "hero_models") << "the kind text is the own model folder, not the own kind text";
    EXPECT_EQ(look.bodyClass, 3);
    EXPECT_EQ(look.attachmentLevel, 12);
    EXPECT_EQ(look.attachmentValue, 9) << "the given value replaces the own one";
    EXPECT_TRUE(look.variant);
    EXPECT_EQ(d.ExtraText, std::string());
    EXPECT_EQ(d.Kind, OwnCharacterPreview::kPlayerKind);
    EXPECT_EQ(d.Field12, 0);
    EXPECT_EQ(d.LinkedEntry, own_->LinkedEntry) << "the same object";
    // The preview shares the own character's item records: a change shows.
    static_cast<framework::GeneralItemData&>(*own_->ItemsA.at(2)).text = "new_outfit";
    EXPECT_EQ(static_cast<framework::GeneralItemData&>(*d.ItemsA.at(2)).text, "new_outfit");
    // It holds the own character's tables themselves: an outfit put on in
    // slot 2, a held item in slot 11 of the second table, both show.
    auto outfit = std::make_shared<framework::GeneralItemData>();
    own_->ItemsA[2] = outfit;
    own_->ItemsB[11] = std::make_shared<framework::GeneralItemData>();
    // The slot was given a new record, so finding it here proves one shared table: a copied table
    // would still hold the record from SetUp.
    EXPECT_EQ(d.ItemsA.at(2), outfit);
    EXPECT_EQ(d.ItemsB.count(11), 1u);
    own_->ItemsA.erase(2);
    EXPECT_FALSE(d.ItemsA.contains(2));
    // Unlike the item tables, the look is a separate copy: 9 went into the preview's while the own
    // one keeps 1.
    EXPECT_EQ(scene::FindLook(*own_)->attachmentValue, 1) << "the own record is not touched";
    EXPECT_EQ(own_->ExtraText, "Hero");

    framework::LoadParam result = Loaded();
    made->OnLoaded(result);
    ASSERT_TRUE(made->stage);
    EXPECT_EQ(made->stage->transform()->parent(), holder->transform());
    EXPECT_FALSE(camera_->enabled());
    EXPECT_TRUE(PreviewContext::previewOpen);
    EXPECT_TRUE(Listening(*made));

    scene::PreviewStage* raw = made.get();
    // Leaves the context as the sole owner, so Close drops the last reference to the object it
    // runs on and has to survive that. raw is not used afterwards.
    made.reset();
    raw->Close();  // through the context, its last owner
    EXPECT_FALSE(PreviewContext::preview);
    EXPECT_FALSE(PreviewContext::previewOpen);
    EXPECT_TRUE(camera_->enabled());
    engine::test::Step();
    EXPECT_FALSE(holder);
}

TEST_F(OwnCharacterPreviewTest, TheCloseListenerClosesTheStageAndACloseOnlyRunsOnce) {
    auto made = std::make_shared<OwnCharacterPreview>(path, 2, 9);
    PreviewContext::preview = made;
    framework::LoadParam result = Loaded();
    made->OnLoaded(result);
    auto channel = framework::EventChannels::Get(scene::names::kPreviewStageChannel);
    // The listener may need more than one tick to fire, so up to three are given; the loop ends as
    // soon as Close has emptied the context. made keeps the object alive for the checks that
    // follow.
    for (int i = 0; i < 3 && PreviewContext::preview; ++i) channel->Tick();
    EXPECT_FALSE(PreviewContext::preview);
    EXPECT_FALSE(made->holder);
    EXPECT_FALSE(Listening(*made));
    EXPECT_TRUE(camera_->enabled());
    // Switched off by hand, since a second Close that ran its steps again would turn the camera
    // back on.
    camera_->SetEnabled(false);
    made->Close();
    EXPECT_FALSE(camera_->enabled()) << "a second close changes nothing";
}

TEST_F(OwnCharacterPreviewTest, ACompletionAfterTheCloseOrWithoutTheObjectBuildsNoStage) {
    auto late = std::make_shared<OwnCharacterPreview>(path, 140, 9);
    late->Close();
    // The bundle here is real, so the earlier Close alone is what keeps the stage from being
    // built.
    framework::LoadParam result = Loaded();
    late->OnLoaded(result);
    EXPECT_FALSE(late->stage);
    EXPECT_TRUE(camera_->enabled());
    EXPECT_FALSE(Listening(*late));

    auto empty = std::make_shared<OwnCharacterPreview>("stage/missing.iphone.assetbundle", 140, 9);
    framework::LoadParam none;
    empty->OnLoaded(none);
    EXPECT_FALSE(empty->stage);
    EXPECT_TRUE(empty->holder) << "the holder waits for the close";
    EXPECT_FALSE(PreviewContext::previewOpen);
    // The context never held this preview, so the test closes it itself.
    empty->Close();
}
