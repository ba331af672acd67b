// The shared text helpers: the fixed sentence with its two values swapped
// into place, composite formatting and the style values.
#include <string>

#include <gtest/gtest.h>

#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/state/TextHelpers.h"

using scene::TextHelpers;

namespace {

TEST(TextHelpers, FixedTextPutsTheSecondValueFirst) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(std::string(scene::names::kFixedTextKey) + "={0}-{1}");
    EXPECT_EQ(TextHelpers::FormatFixedText("a", "b"), "b-a");
    framework::TextTable::ResetForTests();
    // Before the table: the empty text; never the values alone.
    EXPECT_EQ(TextHelpers::FormatFixedText("a", "b"), "");
}

TEST(TextHelpers, CompositeFormatOfTwoValues) {
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{0}/{1}", "x/y"},   {"{1}{1}{0}", "yyx"},       {"{{0}} {0}", "{0} x"}, {"{2} stays", "{2} stays"},
        {"open {", "open {"}, {"no values", "no values"}, {"}}{0}", "}x"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextHelpers::FormatTwo(c.format, "x", "y"), c.expected) << c.format;
}

TEST(TextHelpers, StyleValuesAndNullGuards) {
    EXPECT_EQ(TextHelpers::LabelScale, engine::Vector3(20, 20, 1));
    EXPECT_EQ(TextHelpers::DarkColor.g, 50);
    EXPECT_FLOAT_EQ(TextHelpers::LargeScale.x, 2.5f);
    int owner = 0;
    TextHelpers::FitLabelCollider(&owner, nullptr);  // nothing to fit, nothing fails
    TextHelpers::FitLabelCollider(nullptr, nullptr);
}

}  // namespace
