// The rules of Module65's form windows: the exchange's rounding of its first
// row, the settings input's digit filter and the post title's checks.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/module65/Module65FormWindows.h"
#include "features/module65/Module65Names.h"
#include "features/text/TextFilter.h"

using namespace features;
namespace n = features::names;

namespace {

// Refuses the listed word (and spaces when asked), masks it with '*'.
struct WordList : ITextFilter {
    bool Refuses(const std::string& text, bool rejectSpaces, int) override {
        return (rejectSpaces && text.find(' ') != std::string::npos) || text.find("坏") != std::string::npos;
    }
    std::string Masked(const std::string& text, int) override {
        std::string out = text;
        // In UTF-8 the listed character takes three bytes, so replacing 3 bytes removes it whole.
        // The search starts again from the front and ends because '*' brings no new match.
        for (size_t at = out.find("禁"); at != std::string::npos; at = out.find("禁")) out.replace(at, 3, "*");
        return out;
    }
};

}  // namespace

TEST(Module65ExchangeRules, TheFirstRowRoundsToAHundredWithinItsBounds) {
    struct Case {
        int32_t typed, shown;
    };
    // Halves round up, so 150 gives 200 and 250 gives 300, and the result stays within 100 to
    // 100000: 0 and -50 are raised to 100. The largest int32 must come out as 100000, which a sum
    // that overflows before the upper bound is applied would miss.
    for (Case c : {Case{149, 100},
                   {150, 200},
                   {99999, 100000},
                   {0, 100},
                   {-50, 100},
                   {250, 300},
                   {100049, 100000},
                   {2147483647, 100000}})
        EXPECT_EQ(Module65ExchangeWindow::RoundFirst(c.typed), c.shown) << c.typed;
}

TEST(Module65SettingsRules, OnlyDigitsStayInTheInput) {
    EXPECT_EQ(Module65SettingsWindow::DigitsOf("12a3"), "123");
    // A minus sign, a space and a dot are dropped like letters, so the digits on either side close
    // up and no sign survives.
    EXPECT_EQ(Module65SettingsWindow::DigitsOf("x-1 0."), "10");
    EXPECT_EQ(Module65SettingsWindow::DigitsOf("一二"), "");
}

TEST(Module65PostRules, TitlesWithSpacesListedWordsOrNothingAreRefused) {
    WordList words;
    // The slot keeps a pointer to the word list, so the list is declared first and outlives it.
    engine::ScopedService<ITextFilter> slot(&words);
    struct Case {
        const char* title;
        const char* refusal;  // null: accepted
    };
    // Three spaces count as forbidden, not as empty; only "" gives the empty text. "禁言" passes
    // Refuses but Masked turns it into "*言", and that case has a refusal text of its own.
    for (Case c : {Case{"好标题", nullptr},
                   {"两 字", n::kModule65TextTitleForbidden},
                   {"   ", n::kModule65TextTitleForbidden},
                   {"坏", n::kModule65TextTitleForbidden},
                   {"禁言", n::kModule65TextWordsForbidden},
                   {"", n::kModule65TextTitleEmpty}}) {
        const char* refusal = Module65PostWindow::TitleRefusal(c.title);
        if (c.refusal)
            EXPECT_STREQ(refusal, c.refusal) << c.title;
        else
            EXPECT_EQ(refusal, nullptr) << c.title;
    }
}
