// The item cells' detail window for a test: records the context kinds an
// icon's own tap asked it for, outside selection mode.
//
//   support::RecordingItemTaps taps;
//   engine::ScopedService<ui::IItemCellHooks> hooks{&taps};
//   ... tap a cell ...
//   EXPECT_EQ(taps.kinds, (std::vector<int32_t>{12}));
//
// Header only; the test folders include it by its path relative to theirs.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ui/widgets/ItemIconCell.h"

namespace support {

struct RecordingItemTaps : ui::IItemCellHooks {
    std::vector<int32_t> kinds;
    std::map<int32_t, ui::ItemRef> selection;
    bool SelectionMode() override { return false; }
    std::map<int32_t, ui::ItemRef>& Selection() override { return selection; }
    void PutItem(const ui::ItemRef&) override {}
    void OpenForItem(int32_t kind, const ui::ItemRef&) override { kinds.push_back(kind); }
};

}  // namespace support
