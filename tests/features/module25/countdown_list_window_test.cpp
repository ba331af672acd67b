// Module25's countdown list without a server: its pages and their turn.
#include <optional>

#include <gtest/gtest.h>

#include "features/module25/CountdownListWindow.h"

using namespace features;

// Checks the two pure calculations behind the window's paging: rows round up to whole pages, so 4
// rows need 2, and a drag turns one page at most, stopping at the first and last.
TEST(Module25CountdownListWindow, RowsGoThreeAPageAndADragOf25TurnsIt) {
    struct Pages {
        int32_t rows, pages;
    };
    for (const Pages& c : {Pages{0, 0}, Pages{1, 1}, Pages{3, 1}, Pages{4, 2}, Pages{6, 2}, Pages{7, 3}})
        EXPECT_EQ(CountdownListWindow::PageCount(c.rows), c.pages) << c.rows << " rows";
    struct Drag {
        int32_t page;
        float distance;
        int32_t count;
        std::optional<int32_t> expected;  // none: the drag turns nothing
    };
    // The last case is the odd one: a swipe on an empty list gives count minus one, -1, not
    // nothing.
    for (const Drag& c : {Drag{1, 24, 3, {}}, Drag{1, -24, 3, {}}, Drag{0, 0, 0, {}}, Drag{1, 25, 3, 0},
                          Drag{1, -25, 3, 2}, Drag{0, 40, 3, 0}, Drag{2, -40, 3, 2}, Drag{0, -30, 0, -1}})
        EXPECT_EQ(CountdownListWindow::PageAfterDrag(c.page, c.distance, c.count), c.expected)
            << "page " << c.page << " drag " << c.distance;
}
