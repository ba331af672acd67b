// The kit's list: storage growth and trimming, stale slots, insertion,
// removal, stable exchange sort and the enumerator.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "uikit/UIFastList.h"

using uikit::UIFastList;

namespace {

// Every value goes through Add, so even a short list owns 32 slots; the trimming and stale slot
// checks below rely on that spare room.
UIFastList<int> Of(std::initializer_list<int> values) {
    UIFastList<int> l;
    for (int v : values) l.Add(v);
    return l;
}

// Copies only begin() to end(), so stale slots left in the buffer past the size never take part in
// a comparison.
std::vector<int> Live(const UIFastList<int>& l) { return std::vector<int>(l.begin(), l.end()); }

}  // namespace

TEST(FastList, StorageGrowsFrom32ByDoublingAndKeepsOrder) {
    UIFastList<int> l;
    EXPECT_TRUE(l.buffer.empty());
    l.Add(0);
    EXPECT_EQ(l.capacity(), 32);
    // The 33rd Add finds all 32 slots taken and doubles them to 64. Reading the buffer afterwards
    // shows that the growth carried the items over.
    for (int i = 1; i < 33; ++i) l.Add(i);
    EXPECT_EQ(l.capacity(), 64);
    for (int i = 0; i < 33; ++i) EXPECT_EQ(l.buffer[size_t(i)], i);
}

// A range appended at once leaves the list as the same Adds one by one
// would: the same items and the same storage, across one or several growths.
TEST(FastList, AddRangeMatchesAddsOneByOne) {
    std::vector<int> items(150);
    // Starting at 1000 keeps these apart from the 0, 1, 2... already in the list, so an
    // overwritten or misplaced item shows up.
    for (int i = 0; i < 150; ++i) items[size_t(i)] = 1000 + i;
    struct Case {
        int before, count;
    };
    // The cases sit on both sides of a growth: 31 + 1 just fills 32 slots, 31 + 2 needs 33 and so
    // 64, and 5 + 150 needs 155, which takes 32 through 64 and 128 to 256. With 0 + 0 neither list
    // gets any storage.
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{0, 32}, Case{31, 1}, Case{31, 2}, Case{5, 150}, Case{64, 4}}) {
        UIFastList<int> one, range;
        for (int i = 0; i < c.before; ++i) {
            one.Add(i);
            range.Add(i);
        }
        for (int i = 0; i < c.count; ++i) one.Add(items[size_t(i)]);
        range.AddRange(items.data(), c.count);
        EXPECT_EQ(Live(range), Live(one)) << c.before << " + " << c.count;
        EXPECT_EQ(range.capacity(), one.capacity()) << c.before << " + " << c.count;
    }
}

TEST(FastList, ClearKeepsStorageAndStaleSlotsReadable) {
    UIFastList<int> l = Of({7, 8, 9});
    const int* storage = l.buffer.data();
    l.Clear();
    EXPECT_EQ(l.size, 0);
    EXPECT_EQ(l.GetItem(1), 8);  // past the live range, within the capacity
    l.Add(5);
    EXPECT_EQ(l.buffer.data(), storage);
    EXPECT_EQ(l.GetItem(0), 5);
    // GetItem is bounded by the capacity, not the size: three Adds made 32 slots, so 32 is the
    // first index refused. A list without storage refuses even 0.
    EXPECT_THROW(l.GetItem(32), std::out_of_range);
    EXPECT_THROW(l.GetItem(-1), std::out_of_range);
    UIFastList<int> none;
    EXPECT_THROW(none.GetItem(0), std::out_of_range);
}

TEST(FastList, ToArrayTrimsTheStorageItselfAndEmptyGivesNone) {
    UIFastList<int> l = Of({1, 2, 3});
    // The span is a view of the list's own buffer, not a copy, so it must not be read after an Add
    // that grows the list, like the one below.
    std::span<int> a = l.ToArray();
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(a.data(), l.buffer.data());
    EXPECT_EQ(l.capacity(), 3);
    l.Add(4);  // grows to the larger of 6 and 32
    EXPECT_EQ(l.capacity(), 32);

    UIFastList<int> full;
    for (int i = 0; i < 32; ++i) full.Add(i);
    // With 32 items in 32 slots there is nothing to trim, so the same memory must come back.
    const int* storage = full.buffer.data();
    EXPECT_EQ(full.ToArray().data(), storage);

    UIFastList<int> empty = Of({1});
    empty.Clear();
    EXPECT_TRUE(empty.ToArray().empty());
    EXPECT_TRUE(empty.buffer.empty());
}

TEST(FastList, InsertRemovePop) {
    struct Case {
        const char* what;
        std::function<void(UIFastList<int>&)> op;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {"insert at size appends", [](auto& l) { l.Insert(3, 9); }, {1, 2, 3, 9}},
        {"insert past size appends at size", [](auto& l) { l.Insert(10, 9); }, {1, 2, 3, 9}},
        {"insert at 0 shifts", [](auto& l) { l.Insert(0, 9); }, {9, 1, 2, 3}},
        {"insert in the middle", [](auto& l) { l.Insert(1, 9); }, {1, 9, 2, 3}},
        {"remove first occurrence only",
         [](auto& l) {
             // The list is now 1, 2, 3, 2. Removing the first 2 leaves 1, 3, 2, while removing the
             // last would leave 1, 2, 3, so the result tells which one went.
             l.Add(2);
             EXPECT_TRUE(l.Remove(2));
         },
         {1, 3, 2}},
        {"remove missing", [](auto& l) { EXPECT_FALSE(l.Remove(7)); }, {1, 2, 3}},
        {"remove at size does nothing", [](auto& l) { l.RemoveAt(3); }, {1, 2, 3}},
        {"remove at 0", [](auto& l) { l.RemoveAt(0); }, {2, 3}},
        {"pop", [](auto& l) { EXPECT_EQ(l.Pop(), 3); }, {1, 2}},
    };
    for (const Case& c : cases) {
        UIFastList<int> l = Of({1, 2, 3});
        c.op(l);
        EXPECT_EQ(Live(l), c.expect) << c.what;
    }
    UIFastList<int> l = Of({1, 2, 3});
    // The 2 and 3 move down to slots 0 and 1. Slot 2 would still hold the old 3 if Remove did not
    // reset it.
    l.Remove(1);
    EXPECT_EQ(l.buffer[2], 0) << "the slot past the new size is cleared";
    UIFastList<std::string> names;
    // Popping an empty list gives a default value and must not take the size below 0.
    EXPECT_EQ(names.Pop(), "");
    EXPECT_EQ(names.size, 0);
    // Only an index past the end is brought back to the size; a negative one throws.
    EXPECT_THROW(l.Insert(-1, 5), std::out_of_range);
}

TEST(FastList, InsertIntoFullListGrowsFirst) {
    UIFastList<int> l;
    for (int i = 0; i < 32; ++i) l.Add(i);
    // All 32 items move up by one, so the 31 lands in slot 32, which exists only once the storage
    // has grown.
    l.Insert(0, -1);
    EXPECT_EQ(l.capacity(), 64);
    EXPECT_EQ(l.size, 33);
    EXPECT_EQ(l.buffer[0], -1);
    EXPECT_EQ(l.buffer[32], 31);
}

TEST(FastList, ContainsComparesVectorsExactlyWithNaN) {
    UIFastList<engine::Vector3> v;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    v.Add(engine::Vector3(1, 2, 3));
    v.Add(engine::Vector3(nan, 0, 0));
    EXPECT_TRUE(v.Contains(engine::Vector3(1, 2, 3)));
    // The engine's approximate vector equality would call these equal.
    EXPECT_FALSE(v.Contains(engine::Vector3(1, 2, 3.000001f)));
    // A NaN is not equal to itself under ==, so this passes only if the list's comparison treats
    // two NaNs as equal. The float list below needs the same.
    EXPECT_TRUE(v.Contains(engine::Vector3(nan, 0, 0)));
    UIFastList<float> f;
    f.Add(nan);
    EXPECT_TRUE(f.Remove(nan));
}

TEST(FastList, SortIsStableAndTouchesNothingWhenEqual) {
    UIFastList<int> l = Of({3, 1, 2});
    l.Sort([](int a, int b) { return a - b; });
    EXPECT_EQ(Live(l), (std::vector<int>{1, 2, 3}));

    // Pairs (key, id) sorted by key keep the ids of equal keys in order.
    UIFastList<std::pair<int, int>> p;
    for (auto e : {std::pair{2, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}, {2, 5}}) p.Add(e);
    // By key the ids group as 4 for key 0, then 1, 3 for key 1, then 0, 2, 5 for key 2, each group
    // in the order added.
    p.Sort([](const auto& a, const auto& b) { return a.first - b.first; });
    std::vector<int> ids;
    for (const auto& e : p) ids.push_back(e.second);
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 3, 0, 2, 5}));

    UIFastList<int> same = Of({5, 4, 3});
    int calls = 0;
    // Three elements have two neighbouring pairs. A result of 0 must not swap, and a pass without
    // a swap must end the sort.
    same.Sort([&](int, int) {
        ++calls;
        return 0;
    });
    EXPECT_EQ(Live(same), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(calls, 2) << "a sorted list costs one pass";
    UIFastList<int> one = Of({1});
    one.Sort([&](int, int) -> int {
        ADD_FAILURE() << "no comparison for one element";
        return 0;
    });
}

TEST(FastList, EnumeratorWalksLiveRangeAndStaysDone) {
    UIFastList<int> none;
    auto e0 = none.GetEnumerator();
    EXPECT_FALSE(e0.MoveNext());
    EXPECT_FALSE(e0.MoveNext());

    UIFastList<int> l = Of({4, 5});
    auto e = l.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 4);
    // MoveNext has to look at the list's present size, not one noted when the enumerator was made,
    // or the 6 would be missed.
    l.Add(6);  // added during the walk: visited
    std::vector<int> rest;
    while (e.MoveNext()) rest.push_back(e.Current());
    EXPECT_EQ(rest, (std::vector<int>{5, 6}));
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Reset(), std::logic_error);
}
