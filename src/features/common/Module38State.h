// The slot table the slot panels of several modules show (filled by the
// shared feature data's start-up proxy), the counter that numbers their
// page cells, the item text the main screen's item popup keeps and whether
// a scene interaction opened Module38's window. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "ui/globals/GameGlobals.h"

namespace features {

struct Module38State {
    static inline std::map<int32_t, std::shared_ptr<framework::ItemData>> Slots;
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
    static void ResetForTests() {
        Slots.clear();
        PageCounter = 0;
        PendingItemText.clear();
        OpenedFromScene = false;
    }
};

}  // namespace features
