// The item record base, its copy and text form, the object slot, and the
// registry that refreshes the views of changed items.
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "framework/data/EntityData.h"
#include "scene/services/ItemRecord.h"

using namespace scene;

namespace {

// Writes through the record's setters and reads the item's plain fields, then goes the other way
// by setting a field and reading it from a copy. Both views must share one set of values, or the
// item and its record would drift apart.
TEST(ItemRecords, ItemDataIsARecordOfItsOwnFieldsAndCopiesToABaseRecord) {
    framework::ItemData item;
    EXPECT_EQ(item.GetNumberB(), -1);
    EXPECT_FALSE(item.GetKey().has_value());
    EXPECT_FALSE(item.GetIconPath());
    item.SetNumberA(3);
    item.SetAmount(7);
    item.SetNumberC(2);
    item.SetKey(std::string("22001"));
    item.SetIconPath("icon/22001");
    // The record's values are the item's own fields.
    EXPECT_EQ(item.Container, 3);
    EXPECT_EQ(item.count, 7);
    EXPECT_EQ(item.State, 2);
    EXPECT_EQ(item.IdText, "22001");
    EXPECT_EQ(item.iconPath, "icon/22001");
    // Set as a field, it comes back as number B of the copy. Before this, number B was -1.
    item.Index = 4;
    auto copy = item.Copy();
    // The copy is a plain base record: it keeps the values and the text form but can't be cast
    // back to ItemData.
    EXPECT_EQ(dynamic_cast<framework::ItemData*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetNumberA(), 3);
    EXPECT_EQ(copy->GetNumberB(), 4);
    EXPECT_EQ(copy->GetAmount(), 7);
    EXPECT_EQ(copy->GetNumberC(), 2);
    EXPECT_EQ(copy->ToText(), item.ToText());
    EXPECT_NE(item.ToText().find("22001"), std::string::npos);
    // An item record held as an extra object is written by its own text form.
    ItemRecord holder;
    holder.SetExtraB(std::shared_ptr<ItemRecord>(item.Copy()));
    EXPECT_NE(holder.ToText().find(item.ToText()), std::string::npos);
}

TEST(ItemRecords, AnObjectSlotKeepsItsValueForNull) {
    ObjectSlot slot;
    auto value = std::make_shared<int>(5);
    slot.Set(value);
    slot.Set(nullptr);
    // The null passed last is ignored, so a slot can't be emptied through Set.
    EXPECT_EQ(slot.Get(), value);
}

// Counts its refreshes and can act as a view without a record, for which GetRecord returns null.
struct View : ItemView {
    framework::ItemData record;
    bool hasRecord = true;
    int refreshed = 0;
    ItemRecord* GetRecord() override { return hasRecord ? &record : nullptr; }
    void SetRecord(const std::shared_ptr<ItemRecord>&) override {}
    void Refresh() override { ++refreshed; }
};

// An id without a row gives an empty optional, which the registry must take as nothing to change.
struct Rows : IItemRowSource {
    std::map<int64_t, std::array<int32_t, 4>> rows;
    std::optional<std::array<int32_t, 4>> GetRow(int64_t id) const override {
        auto it = rows.find(id);
        return it == rows.end() ? std::nullopt : std::optional<std::array<int32_t, 4>>(it->second);
    }
};

TEST(ItemViews, PendingIdsRefreshTheirViewsWithTheConfiguredCounts) {
    ItemViewRegistry& registry = ItemViewRegistry::Instance();
    registry.Reset();
    Rows rows;
    rows.rows[1] = {5, 6, 7, 8};
    // Declared after rows, so the service is released before the rows it points to.
    engine::ScopedService<IItemRowSource> slot(&rows);
    View a, b, noRecord;
    noRecord.hasRecord = false;
    registry.Add(1, &a);
    registry.Add(1, &a);
    registry.Add(1, &noRecord);
    registry.Add(2, &b);
    // Three adds under id 1 leave two views.
    EXPECT_EQ(registry.ViewsOf(1)->size(), 2u);
    registry.AddPending(1);
    registry.AddPending(1);
    registry.AddPending(2);  // no row: untouched
    registry.ApplyPending();
    // Id 1 was queued twice and the view was refreshed twice.
    EXPECT_EQ(a.refreshed, 2);
    // The row {5, 6, 7, 8} fills the amount, number B and number A in that order. The fourth value
    // is not copied to number C, which reads 0.
    EXPECT_EQ(a.record.GetAmount(), 5);
    EXPECT_EQ(a.record.GetNumberB(), 6);
    EXPECT_EQ(a.record.GetNumberA(), 7);
    EXPECT_EQ(a.record.GetNumberC(), 0);
    EXPECT_EQ(a.record.count, 5) << "an item data view's own amount, position and list";
    EXPECT_EQ(a.record.Index, 6);
    EXPECT_EQ(a.record.Container, 7);
    EXPECT_EQ(noRecord.refreshed, 0);
    EXPECT_EQ(b.refreshed, 0);
    registry.ApplyPending();
    EXPECT_EQ(a.refreshed, 2) << "the pending ids were dropped";
    registry.Remove(1, &a);
    registry.Remove(1, &noRecord);
    registry.Add(1, &b);
    EXPECT_EQ(registry.ViewsOf(1)->size(), 1u);
    // The registry is a singleton holding plain pointers to the local views, so it must let go of
    // them before they leave scope.
    registry.Reset();
}

TEST(ItemViews, ATaggedListKeepsItsEntries) {
    LabelItemView list(ItemListTags::kFirst);
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.GetView().size(), 2u);
    // SetEntries replaces the whole list and does not append, so an empty argument clears it.
    list.SetEntries({});
    EXPECT_TRUE(list.GetView().empty());
    EXPECT_EQ(list.tag, ItemListTags::kFirst);
}

}  // namespace
