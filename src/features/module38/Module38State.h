// The slot table the slot panels of several modules show (filled by the
// item module's proxy from the slot list of container 5: the listed slots
// below the list's count, a slot without a key is empty as well) and the
// list's count, the counter that numbers their
// page cells, the item text the main screen's item popup keeps and whether
// a scene interaction opened Module38's window. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "ui/globals/GameGlobals.h"

namespace features {

struct Module38State {
    static inline std::map<int32_t, std::shared_ptr<framework::ItemData>> Slots;
    // The slot count of the last slot list (0 for a negative one).
    static inline int32_t SlotCount = 0;
    static inline int32_t PageCounter = 0;
    static inline std::string PendingItemText;
    static inline bool OpenedFromScene = false;
    // A scene interaction's step ends with the window it opened: at stage 0
    // (the own record's field 21) that window leaves the open features.
    static void EndSceneStep(const std::string& windowName) {
        if (!OpenedFromScene) return;
        OpenedFromScene = false;
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (own && own->Field21 == 0) ui::GameGlobals::SetFeatureOpen(windowName, false);
    }
    // The slots the panels show as held: the list's count, and never fewer
    // than one past the highest slot in the table.
    static int32_t PositionCount() {
        int32_t count = SlotCount;
        if (!Slots.empty() && Slots.rbegin()->first >= count)
            count = Slots.rbegin()->first == std::numeric_limits<int32_t>::max() ? Slots.rbegin()->first
                                                                                 : Slots.rbegin()->first + 1;
        return count;
    }
    static void ResetForTests() {
        Slots.clear();
        SlotCount = 0;
        PageCounter = 0;
        PendingItemText.clear();
        OpenedFromScene = false;
    }
};

}  // namespace features
