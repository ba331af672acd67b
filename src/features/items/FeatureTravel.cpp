/*
 * Reads a destination from the route table and sends the own character there. ConfirmTravel looks
 * up the current map's setting and either calls Travel directly or asks first, with Travel as the
 * dialog's callback. No state is kept between the steps: each one reads the destination again.
 */
#include "features/items/FeatureTravel.h"

#include <string>

#include "engine/core/Log.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"

namespace features {

std::optional<framework::IndexPair> FeatureTravel::Destination() {
    const auto route = framework::ConfigTables::Instance().Get(names::kRouteConfigTable);
    auto at = [&](const char* path) {
        return ui::ConfigPath::GetInt(route.get(), std::string(names::kRouteTravelRow) + "." + path);
    };
    const int32_t map = at(names::kRouteTravelMapPath);
    // A map below 1 means no destination, so the coordinates are not read.
    if (map < 1) return std::nullopt;
    framework::IndexPair target;
    target.First = map;
    target.X = float(at(names::kRouteTravelXPath));
    target.Y = float(at(names::kRouteTravelYPath));
    return target;
}

void FeatureTravel::Travel() {
    const auto target = Destination();
    if (!target) {
        engine::Debug::LogWarning("feature travel: the route table names no destination");
        return;
    }
    ui::AutoTravel::GoTo(target);
}

void FeatureTravel::ConfirmTravel() {
    const auto target = Destination();
    if (!target) {
        engine::Debug::LogWarning("feature travel: the route table names no destination");
        return;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the map is 0, and the lookup below uses row 0.
    const int32_t here = own ? own->MapId : 0;
    const auto route = framework::ConfigTables::Instance().Get(names::kRouteConfigTable);
    // Only the value 1 skips the question.
    if (ui::ConfigPath::GetInt(route.get(), std::to_string(here) + "." + names::kRouteDirectPath) == 1) {
        Travel();
        return;
    }
    const std::string text = framework::FormatIndexedSafe(framework::TextTable::GetTextById(kQuestionText),
                                                          {ui::AutoTravel::GetMapName(target->First)});
    ui::DialogCallback confirmed;
    // The callback carries no target; Travel reads the table again when the player confirms, so a
    // destination gone by then ends in its warning.
    confirmed += engine::Callback<void()>(&FeatureTravel::Travel);
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::Instance()->Show(text, confirmed, "", {}, 0, false, 24, 400, 250);
}

}  // namespace features
