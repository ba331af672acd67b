// The story text view: the crawl's count of frames and moves, the line
// with its emoticon codes, the finish handler and the voice clip.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "scene/services/StoryTextView.h"
#include "ui/RegisterTypes.h"
#include "uikit/text/UILabel.h"

using scene::StoryRecord;
using scene::StoryTextView;

namespace {

// Runs a story text view frame by frame and checks its two ways of showing a record: a crawl that
// moves the label upwards, and a line in which emoticon codes become sprites. The handler added in
// SetUp counts how often the view reports its end. The screen height is a global that sets the
// label's start, so it is saved and put back.
class StoryText : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        savedHeight_ = framework::SceneMath::ScreenHeight;
        framework::SceneMath::ScreenHeight = 720;  // the crawl's label then starts at y 0
        go_ = engine::GameObject::Create("Story");
        view_ = go_->AddComponent<StoryTextView>().get();
        view_->onFinished += uikit::UIObjectEventHandler::Callback([this](engine::GameObject*) { ++finished_; });
    }
    void TearDown() override {
        framework::SceneMath::ScreenHeight = savedHeight_;
        engine::test::Shutdown();
    }
    int32_t savedHeight_ = 0;
    engine::Handle<engine::GameObject> go_;
    StoryTextView* view_ = nullptr;
    int finished_ = 0;
};

TEST_F(StoryText, ACrawlOfTenLinesMoves38TimesAndEndsOnThe116thUpdate) {
    view_->SetText(StoryTextView::kCrawlMarker);
    auto record = std::make_shared<StoryRecord>();
    record->text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    view_->SetRecord(record, false);
    engine::test::Step();  // Start, then the first update
    EXPECT_EQ(view_->StepFrames(), 3);
    int updates = 1;
    // The limit of 200 makes a crawl that never ends fail the count instead of hanging.
    while (!view_->IsFinished() && updates < 200) {
        engine::test::Step();
        ++updates;
    }
    EXPECT_EQ(updates, 116);
    EXPECT_EQ(view_->CrawlCounter(), -3);
    // From y 0, 38 moves of 4 units give 152; at 3 updates a move they take about 114 of the 116.
    EXPECT_FLOAT_EQ(view_->Label()->transform()->localPosition().y, 38 * 4);
    EXPECT_EQ(finished_, 1);
}

TEST_F(StoryText, EmoticonCodesUpTo37BecomeSprites) {
    engine::test::Step();  // builds the label
    auto record = std::make_shared<StoryRecord>();
    view_->SetRecord(record, true);
    view_->SetContent("a/37b/38c/40d/3");
    const std::string& text = view_->Record()->text;
    // /37 is the highest code replaced; /38 and /40 are past it, and /3 has a single digit, so
    // these stay as text and one sprite is made.
    EXPECT_EQ(text, std::string("a") + StoryTextView::kPlaceholder + "b/38c/40d/3");
    ASSERT_TRUE(view_->EmoticonParent());
    EXPECT_EQ(view_->EmoticonParent()->transform()->childCount(), 1);
    EXPECT_FALSE(view_->IsVoicePlaying()) << "no voice clip";
    engine::test::Step();
    EXPECT_TRUE(view_->IsFinished());
    EXPECT_EQ(finished_, 1);
}

}  // namespace
