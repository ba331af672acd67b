// The window model preview: the own character's look it shows without
// data, the model placed once built, the drag turning (touch and mouse,
// both wrap points), what counts as a press on the preview, the look
// swaps, and the teardown.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/models/ModelPreview.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg1029.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"

using features::ModelPreview;

namespace {

// Exercises a preview that shows a player's model inside a window and turns it by drag, with
// input, hits and the model-ready signal all passed in by hand. Ready counts the calls of the
// built callback. The fixture publishes an own-player record, from which a preview without data
// makes a changed copy, while given data is used directly. Calling OnModelReady on the holder
// takes the place of the real load, and the model is turned or swapped after it. Each test ends
// its preview with Destroy, which also removes the preview's listener from its channel.
struct Ready {
    int calls = 0;
    void OnBuilt() { ++calls; }
};

class ModelPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The values differ from what the preview is expected to put in their place, for instance
        // Field13 is 4 here and 1 in the preview, so a field copied by mistake shows up.
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->Field6 = 3;
        own_->Field5 = 2;
        own_->ModelName = "body3";
        own_->KindText = "own";
        own_->ExtraText = "Hero";
        own_->Field12 = 9;
        own_->Field13 = 4;
        own_->Field31 = 5;
        own_->Field42 = 6;
        own_->ItemsA[2] = std::make_shared<framework::GeneralItemData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        window_ = engine::GameObject::Create("Module73Window");
        // A layer other than the default, so that finding 5 on the root and on the model proves it
        // was taken from the window.
        window_->SetLayer(5);
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    // Builds a listener from the same object and method and asks the channel for it, so no handle
    // from the subscription is needed. It stays valid after Destroy, as long as the preview object
    // itself exists.
    static bool Listening(ModelPreview& p) {
        return framework::EventChannels::Get(features::names::kModelPreviewChannel)
            ->HasListener(framework::ChannelListener(&p, &ModelPreview::Update));
    }
    // Needs a model: GetModel() is dereferenced without a test, so it must not be called once the
    // model has been destroyed.
    static float ModelY(ModelPreview& p) { return p.GetModel()->transform()->localEulerAngles().y; }
    static engine::Touch Moved(float dx) {
        engine::Touch t;
        t.phase = engine::TouchPhase::Moved;
        t.deltaPosition = engine::Vector2(dx, 0);
        return t;
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<engine::GameObject> window_;
};

}  // namespace

TEST_F(ModelPreviewTest, WithoutDataItShowsTheOwnCharacterAndPlacesTheModelOnceBuilt) {
    Ready ready;
    // The slot points at ready, which is declared first and therefore outlives the preview.
    ModelPreview preview(window_.get(), "", nullptr, nullptr, scene::PreviewSlot(&ready, &Ready::OnBuilt));
    const framework::PlayerData& d = *preview.data;
    EXPECT_EQ(d.Field6, 3);
    EXPECT_EQ(d.Field5, 2);
    EXPECT_EQ(d.ExtraText, std::string());
    EXPECT_EQ(d.Field13, 1);
    EXPECT_EQ(d.Field12, 0);
    EXPECT_EQ(d.Kind, ModelPreview::kPlayerKind);
    EXPECT_EQ(d.Field31, 5);
    EXPECT_EQ(d.Field42, 6);
    // The pointers are compared, not the contents: the copied record shares its item objects with
    // the own one.
    EXPECT_EQ(d.ItemsA.at(2), own_->ItemsA.at(2));
    EXPECT_TRUE(scene::LookOf(*preview.data).variant);
    EXPECT_EQ(own_->ExtraText, "Hero") << "the own record is not touched";

    EXPECT_EQ(preview.root->name(), features::names::kModelPreviewRootName);
    EXPECT_EQ(preview.root->transform()->parent(), window_->transform());
    EXPECT_EQ(preview.root->layer(), 5);
    EXPECT_TRUE(preview.touchArea->isTrigger());
    EXPECT_EQ(preview.touchArea->center(), engine::Vector3(0, 150, -10));
    EXPECT_EQ(preview.touchArea->size(), engine::Vector3(300, 350, 300));
    EXPECT_TRUE(Listening(preview));
    ASSERT_TRUE(preview.GetModel()) << "the entity's object exists when the constructor returns";

    // The signal is given twice on purpose; the callback must still have been called just once.
    preview.GetHolder().OnModelReady();
    preview.GetHolder().OnModelReady();
    EXPECT_EQ(ready.calls, 1);
    engine::Transform* model = preview.GetModel()->transform();
    EXPECT_EQ(model->parent(), preview.root->transform());
    EXPECT_EQ(preview.GetModel()->layer(), 5);
    EXPECT_EQ(model->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    // 170 is the angle a new preview starts with, and the drag test counts on from it.
    EXPECT_NEAR(ModelY(preview), 170, 1e-3);

    preview.Place(100, -20, -150);
    EXPECT_EQ(preview.root->transform()->localPosition(), engine::Vector3(100, -20, -150));
    // A tilt of -10 degrees reads back as 350, because Euler angles are reported in the range from
    // 0 to 360.
    EXPECT_NEAR(preview.root->transform()->localEulerAngles().x, 350, 1e-3);

    // Both handles are copied before Destroy so the objects can still be queried afterwards; the
    // step in between lets the removal take effect.
    auto root = preview.root;
    auto modelObject = preview.GetModel();
    preview.Destroy();
    EXPECT_FALSE(Listening(preview));
    engine::test::Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(modelObject);
}

TEST_F(ModelPreviewTest, DragEventsTurnByFiveAndWrapAtBothEnds) {
    ModelPreview preview(window_.get(), "", nullptr, nullptr, nullptr);
    preview.GetHolder().OnModelReady();
    preview.OnTouch(Moved(-3));
    EXPECT_EQ(preview.angle, 170) << "not dragging: nothing turns";

    preview.dragging = true;
    // The direction of the move counts, not its length: eleven moves of -40 add 5 each, and 170 +
    // 55 = 225. The unscaled -40 is what lastDeltaX keeps.
    for (int i = 0; i < 11; ++i) preview.OnTouch(Moved(-40));
    EXPECT_EQ(preview.angle, 225);
    EXPECT_NEAR(ModelY(preview), 225, 1e-3);
    EXPECT_EQ(preview.lastDeltaX, -40);

    struct Case {
        int32_t from;
        float delta;
        int32_t to;
    } cases[] = {{360, -1, 0}, {355, -1, 360}, {0, 1, 360}, {5, 1, 0}, {90, 0, 90}};
    // Left moves add 5 and right moves subtract 5, with 0 and 360 as separate stops. From 355 a
    // left move gives 360, and the next one gives 0, not 5; likewise 5 goes to 0 and 0 goes to
    // 360. The step between 0 and 360 therefore leaves the model looking the same. A zero move
    // changes nothing.
    for (const Case& c : cases) {
        preview.angle = c.from;
        preview.OnTouch(Moved(c.delta));
        EXPECT_EQ(preview.angle, c.to) << c.from << " " << c.delta;
        // The start angle is set again because the touch has already moved it; the mouse path must
        // give the same result from the same start.
        preview.angle = c.from;
        preview.OnMouse(false, true, c.delta);
        EXPECT_EQ(preview.angle, c.to) << "mouse: " << c.from << " " << c.delta;
    }

    // A turn button adds to the current rotation; the next drag event sets
    // the rotation from the angle again, even with no movement.
    preview.angle = 90;
    // The cases above left the model at some other rotation; this brings it to 90, so that the 120
    // below is 90 + 30.
    preview.OnTouch(Moved(0));
    preview.RotateBy(30);
    EXPECT_NEAR(ModelY(preview), 120, 1e-3);
    EXPECT_EQ(preview.angle, 90);
    preview.OnTouch(Moved(0));
    EXPECT_NEAR(ModelY(preview), 90, 1e-3);

    // The second argument says whether the button is held: with it false, the move is ignored even
    // though dragging is still on.
    preview.OnMouse(false, false, 1);
    EXPECT_EQ(preview.angle, 90) << "button not held";
    engine::Touch ended;
    ended.phase = engine::TouchPhase::Ended;
    preview.OnTouch(ended);
    EXPECT_FALSE(preview.dragging);
    preview.Destroy();
}

TEST_F(ModelPreviewTest, APressCountsOnThePreviewOrOnAChildOfAnObjectNamedLikeTheParent) {
    ModelPreview preview(window_.get(), "", nullptr, nullptr, nullptr);
    // A separate object that merely shares the window's name. Parents are compared by name, so a
    // hit under it counts although it is not part of the preview's window.
    auto twin = engine::GameObject::Create(window_->name());
    auto child = engine::GameObject::Create("button");
    child->transform()->SetParent(twin->transform());
    auto childBox = child->AddComponent<engine::BoxCollider>();
    auto elsewhere = engine::GameObject::Create("elsewhere")->AddComponent<engine::BoxCollider>();

    engine::RaycastHit hit;
    hit.collider = childBox;
    hit.transform = child->transform();
    preview.OnHit(hit);
    EXPECT_TRUE(preview.dragging) << "same parent name";

    // Dragging is still on from the hit before, so this shows that a miss switches it off rather
    // than leaving it as it was.
    hit.collider = elsewhere;
    hit.transform = elsewhere->transform();
    preview.OnHit(hit);
    EXPECT_FALSE(preview.dragging);

    hit.collider = preview.touchArea;
    hit.transform = preview.root->transform();
    preview.OnHit(hit);
    EXPECT_TRUE(preview.dragging) << "the touch area";

    // The transform still points at the preview's root, so the missing collider alone decides the
    // outcome.
    hit.collider = nullptr;
    preview.OnHit(hit);
    EXPECT_FALSE(preview.dragging) << "no collider";

    preview.HitTest();  // no camera: nothing changes
    EXPECT_FALSE(preview.dragging);
    preview.Destroy();
}

TEST_F(ModelPreviewTest, LookSwapsWriteOnlyTheirFieldsAndReachTheBuiltModel) {
    auto other = std::make_shared<framework::PlayerData>();
    other->Field6 = 1;
    other->ModelName = "body1";
    ModelPreview preview(window_.get(), "", other, nullptr, nullptr);
    // Same pointer, so the swaps below write into the caller's record and other changes with them.
    // The copy made for the own character in the first test is the opposite case.
    EXPECT_EQ(preview.data, other) << "given data is shown as it is";
    preview.GetHolder().OnModelReady();

    framework::PlayerData source;
    source.Field6 = 5;
    source.Field5 = 8;
    source.ModelName = "body5";
    source.ExtraText = "Rival";
    source.Field40 = 11;
    // LookOf gives access to look values that belong to the record, so writing through it changes
    // source itself.
    scene::LookOf(source).attachmentValue = 4;
    scene::LookOf(source).attachmentLevel = 9;
    preview.CopyAppearance(source);
    // Field6 stays 1 although the source has 5, whereas the model name does move to body5.
    EXPECT_EQ(preview.data->Field6, 1) << "the model kind is not copied";
    EXPECT_EQ(preview.data->Field5, 8);
    EXPECT_EQ(preview.data->ModelName, "body5");
    EXPECT_EQ(preview.data->ExtraText, std::string());
    EXPECT_EQ(preview.data->Field40, 11);
    EXPECT_EQ(scene::LookOf(*preview.data).attachmentValue, 4);
    EXPECT_EQ(scene::LookOf(*preview.data).attachmentLevel, 9) << "the stage's level picks its parts";
    // The built entity holds the same record as the preview, not a copy of it.
    EXPECT_EQ(preview.GetHolder().entity->data, preview.data) << "applied to the built model";

    // Both are set to non-zero values so that the reset to 0 can be seen. The own record has 5 in
    // Field31, so the 0 found afterwards is a reset and not a copy.
    preview.data->Level = 30;
    preview.data->Field31 = 2;
    preview.ShowOwnWithExtraLook(12);
    // Unlike CopyAppearance, this call does change the model kind, from 1 to the own character's
    // 3.
    EXPECT_EQ(preview.data->Field6, 3);
    EXPECT_EQ(preview.data->ModelName, "body3");
    EXPECT_EQ(scene::LookOf(*preview.data).attachmentValue, 12);
    EXPECT_EQ(preview.data->Level, 0);
    EXPECT_EQ(preview.data->Field31, 0);
    EXPECT_EQ(preview.data->Field40, 11) << "fields the variant does not name stay";

    // The message carries a pair, and its second value is the one that must end up as the look's
    // piece.
    net::Msg1029 pair;
    pair.second = 6;
    preview.ShowOwnWithPairValue(pair);
    EXPECT_EQ(scene::LookOf(*preview.data).piece, 6);

    // The given map replaces ItemsA as a whole, so the own character's item in slot 2 does not
    // appear, while ItemsB still comes from the own record.
    ModelPreview::Items worn{{11, std::make_shared<framework::GeneralItemData>()}};
    preview.ShowOwnWithItem(worn);
    EXPECT_EQ(preview.data->ItemsA, worn);
    EXPECT_EQ(preview.data->ItemsB, own_->ItemsB);
    preview.Destroy();
}

TEST_F(ModelPreviewTest, DestroyWithTheModelAlreadyGoneStillStopsAndRemovesTheRoot) {
    ModelPreview preview(window_.get(), "", nullptr, nullptr, nullptr);
    // The model is removed behind the preview's back, so its handle is already empty when the next
    // calls arrive. Both must cope with that, and Destroy must still stop the listener and remove
    // the root.
    engine::Object::DestroyImmediate(preview.GetModel().get());
    auto root = preview.root;
    preview.SetModelScale(2, 2, 2);  // skipped
    preview.Destroy();
    EXPECT_FALSE(Listening(preview));
    engine::test::Step();
    EXPECT_FALSE(root);
}
