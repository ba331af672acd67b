// The text table's word-by-word label block: one label per word with a
// fixed advance per space, a container that replaces the previous one, the
// source label hidden.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/Services.h"
#include "ui/UIFactory.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextKit.h"

using engine::Handle;
using engine::Transform;
using engine::Vector3;
using framework::TextTable;
using uikit::UILabel;

namespace {

// Source labels and the blocks built from them share one panel, so Block() has to pick the block
// out by its name. No skin is loaded here: the labels need only the registered types and the
// installed services.
class LabelBlock : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        uikit::RegisterTypes();
        uikit::InstallTextServices();
        ui::InstallServices();
        panel = uikit::UITools::CreateUI(false);
    }
    void TearDown() override { engine::test::Shutdown(); }
    // The position is set on the transform because the factory is given just 0, 0, and a test may
    // need fractions. Depth 7 and the orange colour are distinctive, so that a word label carrying
    // them must have taken them from the source.
    Handle<UILabel> Source(const std::string& text, float x, float y) {
        Handle<UILabel> l = ui::UIFactory::CreateLabel(panel->gameObject(), text, 0, 0, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(7);
        l->SetColor(engine::Color(1, 0.5f, 0, 1));
        return l;
    }
    // Returns the live block under the panel, or null if there is none. More than one live block
    // fails the test, which is how a replacement that left the old block behind would show.
    Transform* Block() {
        Transform* found = nullptr;
        int count = 0;
        Transform* t = panel->transform();
        // A destroyed object can stay among the children until the frame ends, so a block that has
        // just been replaced is skipped and not counted.
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name() == TextTable::BlockName &&
                !t->GetChild(i)->gameObject()->IsDestroyed()) {
                found = t->GetChild(i);
                ++count;
            }
        EXPECT_LE(count, 1);
        return found;
    }
    // The index must be below the block's child count. The pointer is raw and holds only as long
    // as the block does.
    UILabel* Word(Transform* block, int i) { return block->GetChild(i)->gameObject()->GetComponent<UILabel>().get(); }
    Handle<uikit::UIRenderPanel> panel;
};

}  // namespace

TEST_F(LabelBlock, OneWordAtTheSourcePosition) {
    // The fractions are cut toward zero: 10.7 becomes 10 and -20.9 becomes -20, where rounding
    // down would give -21.
    auto src = Source("单词", 10.7f, -20.9f);
    TextTable::BuildLabelBlock(src.get(), panel->gameObject());
    Transform* block = Block();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->childCount(), 1);
    UILabel* w = Word(block, 0);
    // Word labels are named by the prefix and their index, counted from 0.
    EXPECT_EQ(w->gameObject()->name(), std::string(TextTable::WordLabelPrefix) + "0");
    EXPECT_EQ(w->GetText(), "单词");
    EXPECT_EQ(w->transform()->localPosition(), Vector3(10, -20, 0)) << "the source position truncated";
    EXPECT_EQ(w->GetDepth(), 7);
    EXPECT_EQ(w->GetColor(), engine::Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(src->gameObject()->activeSelf()) << "the source is hidden";
}

TEST_F(LabelBlock, SpacesAdvanceSixUnitsEachPlusTheWordsWidth) {
    auto src = Source("  ab  cd e ", 0, 0);
    TextTable::BuildLabelBlock(src.get(), panel->gameObject());
    Transform* block = Block();
    ASSERT_EQ(block->childCount(), 3) << "leading, trailing and repeated spaces make no words";
    UILabel* ab = Word(block, 0);
    UILabel* cd = Word(block, 1);
    UILabel* e = Word(block, 2);
    // Two spaces at 6 units each make the 12. With ab 20 wide and cd 22 wide, cd would stand at 32
    // and e at 12 + 20 + 6 + 22 = 60.
    EXPECT_EQ(cd->transform()->localPosition().x, float(int(12 + ab->GetWidth())));
    EXPECT_EQ(e->transform()->localPosition().x, float(int(12 + ab->GetWidth() + 6 + cd->GetWidth())));
    EXPECT_EQ(e->GetText(), "e");
}

TEST_F(LabelBlock, ASecondCallReplacesTheBlock) {
    auto src = Source("a b", 0, 0);
    TextTable::BuildLabelBlock(src.get(), panel->gameObject());
    // The first call hid the source, so it is shown again before it serves a second time.
    src->gameObject()->SetActive(true);
    src->SetText("x y z");
    TextTable::BuildLabelBlock(src.get(), panel->gameObject());
    engine::test::Step(1);
    Transform* block = Block();
    ASSERT_NE(block, nullptr);
    // Three children mean that only the new words are there: keeping the old block would give 2,
    // and adding to it 5.
    EXPECT_EQ(block->childCount(), 3);
}

TEST_F(LabelBlock, EmptyTextMakesAnEmptyBlockAndMissingArgumentsThrow) {
    // Text made only of spaces still yields a block, just without children, and the source is
    // hidden as usual. A caller can therefore rely on the container being there.
    auto src = Source("   ", 0, 0);
    TextTable::BuildLabelBlock(src.get(), panel->gameObject());
    Transform* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->childCount(), 0);
    EXPECT_FALSE(src->gameObject()->activeSelf());
    // Either argument being null throws, so the source label and the parent are both required.
    EXPECT_THROW(TextTable::BuildLabelBlock(nullptr, panel->gameObject()), engine::MissingReferenceException);
    EXPECT_THROW(TextTable::BuildLabelBlock(src.get(), nullptr), engine::MissingReferenceException);
}
