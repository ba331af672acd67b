// The page dots (placing, marking, recounting, reset) and the text entry's
// checks (the characters it takes, the texts it refuses, the text it sends).
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PageDots.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/InputField.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"

using namespace features;
namespace n = features::names;

namespace {

// Runs two widgets on one small fixture: a fresh engine and UI root for each test, with a
// Module21PageDots object parented under the root. The dots test changes the count or the current
// dot and compares one string built from the dots, so order, position and marked sprite are
// checked together. The text entry tests call the static Accepts and Check directly, except the
// last, which builds a real Module22TextEntry and steps the engine until its validator is in
// place.
class PageDotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        root_ = uikit::UITools::CreateUI(false);
        dots_ = engine::GameObject::Create("dots")->AddComponent<Module21PageDots>();
        dots_->transform()->SetParent(root_->transform(), false);
    }
    void TearDown() override { engine::test::Shutdown(); }
    // Writes each dot as its x cut to a whole number, a star if it has the current sprite, and a
    // space. The space also follows the last dot, so the expected strings end with one.
    std::string Layout() {
        std::string out;
        for (const auto& d : dots_->dots)
            out += std::to_string(int(d->transform()->localPosition().x)) +
                   (d->GetSpriteName() == n::kDotSpriteCurrent ? "*" : "") + " ";
        return out;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<Module21PageDots> dots_;
};

}  // namespace

TEST_F(PageDotsTest, DotsArePlacedAroundTheMiddleAndOneIsMarked) {
    // The second argument is a zero-based index. Dots stand 30 apart and centred on zero, so the
    // first of n is at -15 * (n - 1): 0 for one dot, -45 for four.
    dots_->Setup(1, 0);
    EXPECT_EQ(Layout(), "0* ");
    dots_->Setup(2, 1);
    EXPECT_EQ(Layout(), "-15 15* ");
    dots_->Setup(3, 0);
    EXPECT_EQ(Layout(), "-30* 0 30 ");
    dots_->Setup(4, 2);
    EXPECT_EQ(Layout(), "-45 -15 15* 45 ");
    dots_->SetCurrent(9);  // outside the dots: nothing
    dots_->SetCount(4);    // the same count: nothing
    EXPECT_EQ(Layout(), "-45 -15 15* 45 ");
    dots_->SetCount(3);  // rebuilt, none marked
    EXPECT_EQ(Layout(), "-30 0 30 ");
    dots_->SetCurrent(2);
    EXPECT_EQ(Layout(), "-30 0 30* ");
    dots_->Reset();
    EXPECT_EQ(dots_->GetCount(), -1);
    EXPECT_EQ(dots_->GetCurrent(), -1);
    EXPECT_TRUE(dots_->dots.empty());
}

TEST_F(PageDotsTest, TheTextEntryTakesLettersDigitsAndIdeographsOnly) {
    // Both edges of the ideograph range are tried: U'一' (0x4E00) and 0x9FA5 are taken, while
    // 0x4DFF and 0x9FA6, one step outside, are not.
    const std::vector<std::pair<char32_t, bool>> cases = {
        {U'a', true},  {U'Z', true},  {U'7', true},   {U'!', false},   {U'é', false},
        {U' ', false}, {U'一', true}, {0x9FA5, true}, {0x9FA6, false}, {0x4DFF, false}};
    for (const auto& [c, ok] : cases) EXPECT_EQ(Module22TextEntry::Accepts(c), ok) << uint32_t(c);
}

TEST_F(PageDotsTest, TheTextEntrySendsOnlyACheckedText) {
    framework::TextTable::ResetForTests();
    // With the prompt loaded, the same words given as an entry are refused, although each
    // character alone would pass.
    framework::TextTable::Load(std::string(n::kEntryPromptKey) + "=请输入名称\n");
    struct Filter : ITextEntryFilter {
        bool Refuses(const std::string& t) const override { return t.find("坏") != std::string::npos; }
    } filter;
    // Declared after the filter, so the service slot is released before the filter it points to.
    engine::ScopedService<ITextEntryFilter> slot(&filter);
    EXPECT_FALSE(Module22TextEntry::Check(""));
    EXPECT_FALSE(Module22TextEntry::Check("   "));
    EXPECT_FALSE(Module22TextEntry::Check("请输入名称"));
    EXPECT_FALSE(Module22TextEntry::Check("a*b"));
    EXPECT_FALSE(Module22TextEntry::Check("坏人"));
    // A space inside the text is dropped, not refused.
    EXPECT_EQ(Module22TextEntry::Check("云 天行"), "云天行");
    // A refused text shows the built-in refusal, not its key.
    EXPECT_EQ(framework::BuiltinText::Get(n::kNameRefusedText), "名字中含有不允许使用的文字");
    framework::TextTable::ResetForTests();
}

TEST_F(PageDotsTest, TheTextEntryChecksCharactersFromOneSecondAfterItStarts) {
    features::RegisterTypes();
    auto entry = engine::GameObject::Create("entry")->AddComponent<Module22TextEntry>();
    entry->transform()->SetParent(root_->transform(), false);
    engine::test::StepFor(0.9);
    ASSERT_TRUE(entry->input && entry->input->input);
    EXPECT_FALSE(entry->input->input->onValidate);
    // After 1.1 seconds in all the validator is set; at 0.9 it was not. It answers 0 for a refused
    // character and the character itself for one it takes.
    engine::test::StepFor(0.2);
    ASSERT_TRUE(entry->input->input->onValidate);
    EXPECT_EQ(entry->input->input->onValidate(u"", 0, u'!'), 0);
    EXPECT_EQ(entry->input->input->onValidate(u"", 0, u'k'), u'k');
}
