// The small shared helpers: the sprite-sheet animator's cells, the kind
// listener registry, the overlay colour and the clipboard text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "scene/services/Clipboard.h"
#include "scene/services/KindListenerRegistry.h"
#include "scene/services/OverlayColours.h"
#include "scene/services/SpriteSheetAnimator.h"

namespace {

// Tests four small helpers apart from one another: a sprite-sheet animator, a registry of kind
// listeners, an overlay colour and the clipboard. The fixture serves the animator alone, with
// frames of 1/30 second and a bare material whose texture offset shows the current cell. The
// registry tests broadcast to recorders and compare the values received. The clipboard is written
// both through its text function and through its shared property handle, then read back.
class SpriteSheet : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset(1.0 / 30.0);
        go_ = engine::GameObject::Create("Sheet");
        material_ = engine::Material::Create();
        anim_ = go_->AddComponent<scene::SpriteSheetAnimator>().get();
        anim_->material = material_;
    }
    void TearDown() override { engine::test::Shutdown(); }
    // The offsets of the steps within `frames` frames.
    std::vector<engine::Vector2> Offsets(int frames) {
        std::vector<engine::Vector2> out;
        engine::Vector2 last = material_->mainTextureOffset();
        for (int i = 0; i < frames; ++i) {
            engine::test::Step();
            const engine::Vector2 now = material_->mainTextureOffset();
            // Frames in which the offset stands still add nothing, so the list holds cell changes,
            // not frames; the cell shown at the call is left out.
            if (!(now == last)) out.push_back(now);
            last = now;
        }
        return out;
    }
    engine::Handle<engine::GameObject> go_;
    engine::Handle<engine::Material> material_;
    scene::SpriteSheetAnimator* anim_ = nullptr;
};

TEST_F(SpriteSheet, TheDefaultsRunThroughRowZeroAndRepeat) {
    const auto steps = Offsets(60);
    ASSERT_GE(steps.size(), 5u);
    // Four columns and three rows: a cell is 1/4 wide and 1/3 high, so column 3 starts at 0.75 and
    // the next step wraps to 0.
    EXPECT_EQ(material_->mainTextureScale(), engine::Vector2(0.25f, 1.0f / 3.0f));
    const std::vector<float> xs = {0.25f, 0.5f, 0.75f, 0.0f, 0.25f};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_FLOAT_EQ(steps[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(steps[i].y, 0) << i;
    }
}

TEST_F(SpriteSheet, WithoutLoopItStopsOnTheLastColumnAndAdvanceRowsWraps) {
    anim_->loop = false;
    Offsets(90);
    EXPECT_TRUE(anim_->finished);
    EXPECT_FLOAT_EQ(material_->mainTextureOffset().x, 0.75f);
    anim_->finished = false;
    anim_->loop = true;
    anim_->advanceRows = true;
    // Starts in the last cell of the 4 by 3 sheet, so one step wraps both column and row. The 30
    // frames must end before row 0 is left, or the check below would see a later row.
    anim_->currentColumn = 3;
    anim_->currentRow = 2;
    Offsets(30);
    EXPECT_EQ(anim_->currentRow, 0) << "after the last column of the last row";
}

struct Recorder : scene::KindListener {
    void OnEvent(int32_t value, const std::any&) override { values.push_back(value); }
    std::vector<int32_t> values;
};

TEST(KindListeners, GeneralAndKindListeners) {
    scene::SceneStartupListB registry;
    Recorder a, b;
    registry.Register(&a, 0);
    // A second general registration adds nothing: 7 arrives twice, once for the general entry and
    // once for kind 2.
    registry.Register(&a, 0);
    registry.Register(&a, 2);
    registry.Broadcast(7, {}, 2);
    EXPECT_EQ(a.values, (std::vector<int32_t>{7, 7}));
    registry.Broadcast(8, {}, 3);
    EXPECT_EQ(a.values, (std::vector<int32_t>{7, 7, 8}));
    // A value of -1 reaches neither the general listener nor the one for kind 2.
    registry.Broadcast(-1, {}, 2);
    EXPECT_EQ(a.values.size(), 3u);
    registry.Register(&b, 2);  // replaces a for kind 2
    registry.Register(&b, 5);
    registry.Unregister(&a);  // a leaves the general listeners only
    registry.Unregister(&b);  // b gives up kind 2, keeps kind 5
    // Kind 2 has no listener left and neither recorder is general, so 1 is heard by nobody.
    registry.Broadcast(1, {}, 2);
    registry.Broadcast(2, {}, 5);
    EXPECT_EQ(b.values, (std::vector<int32_t>{2}));
    EXPECT_EQ(a.values.size(), 3u);
}

TEST(KindListeners, UnregisterGivesUpTheKindRegisteredFirst) {
    scene::SceneStartupListB registry;
    Recorder c;
    // The higher kind is registered first to show that order decides, not the smaller number.
    registry.Register(&c, 5);
    registry.Register(&c, 2);
    registry.Unregister(&c);  // kind 5 came first: 2 stays
    registry.Broadcast(5, {}, 5);
    registry.Broadcast(2, {}, 2);
    EXPECT_EQ(c.values, (std::vector<int32_t>{2}));
}

TEST(OverlayColours, TheMaskIsHalfTransparentBlack) {
    EXPECT_EQ(scene::SweepMesh::kSharedMaskColour, engine::Color(0, 0, 0, 0.5f));
}

TEST(ClipboardText, WhatIsSetIsRead) {
    scene::Clipboard::SetText("复制 text");
    EXPECT_EQ(scene::Clipboard::GetText(), "复制 text");
    // The handle is taken once and reads the same buffer.
    EXPECT_EQ(&scene::Clipboard::Property(), &scene::Clipboard::Property());
    scene::Clipboard::Property().Set("邀请码");
    EXPECT_EQ(scene::Clipboard::GetText(), "邀请码");
}

}  // namespace
