// Module90 without a server: its number's digits.
#include <vector>

#include <gtest/gtest.h>

#include "features/module90/Module90Window.h"

using namespace features;

TEST(Module90Window, DigitsStandLeftOfTheAnchorAndALeadingOneCloser) {
    struct Case {
        int32_t n;
        std::vector<int32_t> xs;  // last digit first
    };
    // Digits step 30 left from 855, and a leading 1 sits 2 further right per digit of the number:
    // 825 + 2, 795 + 4, 765 + 6.
    for (const Case& c : {Case{7, {825}}, Case{1, {827}}, Case{25, {825, 795}}, Case{15, {825, 799}}, Case{0, {825}},
                          Case{105, {825, 795, 771}}})
        EXPECT_EQ(Module90Window::DigitXs(c.n, 855), c.xs) << c.n;
}
