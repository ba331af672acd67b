// The scrolling notice: runs per entry, entries one after another, hiding
// when done, and where the strip stands.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "scene/services/ScrollingNotice.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/HudScreenAnchors.h"
#include "uikit/text/UILabel.h"

using scene::ScrollingNotice;

namespace {

struct Layout : scene::IMainScreenLayout {
    bool LayoutFlag() const override { return flag; }
    bool flag = false;
};

class ScrollingNotices : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("1=x");
        ScrollingNotice::instance = {};
        anchor = engine::GameObject::Create("TopLeft");
        anchor->transform()->SetLocalPosition(engine::Vector3(-480, 320, 0));
        ui::HudScreenAnchors::TopLeftAnchor = anchor;
        engine::Service<scene::IMainScreenLayout>::Install(&layout);
        notice = ScrollingNotice::Instance();
        notice->speed = 300;   // a run in a few frames (no UI root scales it)
        engine::test::Step();  // its start
    }
    void TearDown() override {
        engine::Service<scene::IMainScreenLayout>::Uninstall(&layout);
        ui::HudScreenAnchors::Reset();
        ScrollingNotice::instance = {};
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Frames until the strip hides (at most the limit); counts each run's
    // start (the label placed at the start position) per text shown.
    std::vector<std::string> RunsUntilHidden(int limit = 2000) {
        std::vector<std::string> runs;
        float lastX = -1e9f;
        for (int i = 0; i < limit && notice->gameObject()->activeSelf(); ++i) {
            engine::test::Step();
            if (!notice->gameObject()->activeSelf()) break;
            const float x = notice->label->transform()->localPosition().x;
            if (x > lastX + 1 && !notice->label->GetText().empty()) runs.push_back(notice->label->GetText());
            lastX = x;
        }
        return runs;
    }
    engine::Handle<engine::GameObject> anchor;
    Layout layout;
    ScrollingNotice* notice = nullptr;
};

TEST_F(ScrollingNotices, EachEntryRunsItsRepeatsThenTheStripHides) {
    notice->Enqueue("甲", 3, {});
    notice->Enqueue("乙", 0, {});
    notice->Enqueue("丙", 1, {});
    const std::string a = ScrollingNotice::kPrefix + std::string("甲"),
                      b = ScrollingNotice::kPrefix + std::string("乙"),
                      c = ScrollingNotice::kPrefix + std::string("丙");
    EXPECT_EQ(RunsUntilHidden(), (std::vector<std::string>{a, a, a, b, c}));
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    EXPECT_TRUE(notice->queue.empty());
}

TEST_F(ScrollingNotices, EachRunStartsInsideTheStripWhereverTheStripStands) {
    notice->Enqueue("甲", 1, {});
    ASSERT_EQ(notice->transform()->localPosition().y, 320 - 30);
    engine::test::Step();
    // In the strip's own space: on its clipped line (y 0), entering from the
    // clip's right end, whatever the strip's own position.
    const engine::Vector3 at = notice->label->transform()->localPosition();
    EXPECT_EQ(at.y, 0);
    EXPECT_LE(at.x, 615);
    EXPECT_GT(at.x, notice->leftEdge.x);
    EXPECT_EQ(notice->startPosition, engine::Vector3(615, 0, 0));
}

TEST_F(ScrollingNotices, TheStripMovesDownUnlessTheLayoutFlagIsSet) {
    EXPECT_EQ(notice->transform()->localPosition().y, 320 - 85);
    layout.flag = true;
    notice->Enqueue("甲", 1, {});
    EXPECT_EQ(notice->transform()->localPosition().y, 320 - 85) << "left where it is";
    layout.flag = false;
    notice->Enqueue("乙", 1, {});
    EXPECT_EQ(notice->transform()->localPosition().y, 320 - 30);
    ScrollingNotice::Reposition(true);
    EXPECT_EQ(notice->transform()->localPosition().y, 320 - 85);
    notice->Clear();
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    ScrollingNotice::Reposition(false);
    EXPECT_EQ(notice->transform()->localPosition().y, 320 - 85) << "a hidden strip is not moved";
}

}  // namespace
