/*
 * Holds the daily rewards in one shared object, built on the first call of Instance. The
 * constructor reads the configured days and their items once; the count and statuses are public
 * fields that others fill in later. The queries compare the two sides to find the next target, the
 * day to show and a day's icon.
 */
#include "features/module06/Module06Data.h"

#include "features/module06/Module06Names.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;
using ui::ConfigPath;

// The pointer can be emptied again, which lets ResetForTests force a rebuild; references taken
// from Instance before that must not be used afterwards.
std::unique_ptr<Module06Data>& Slot() {
    static std::unique_ptr<Module06Data> instance;
    return instance;
}

}  // namespace

Module06Data& Module06Data::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Module06Data());
    return *slot;
}

void Module06Data::ResetForTests() { Slot().reset(); }

// A missing table or day list leaves the days empty, and NextTarget then answers 0.
Module06Data::Module06Data() {
    auto t = framework::ConfigTables::Instance().Get(n::kModule06FeatureName);
    if (!t || !t->IsObject()) return;
    table = t;
    const framework::JsonValue* list = ConfigPath::GetNode(table.get(), n::kModule06DayListPath);
    if (!list || !list->IsArray()) return;
    // Each row adds one entry to days and one to rewards, even without items, so one index serves
    // both.
    for (const framework::JsonValue& e : list->AsArray()) {
        days.push_back(ConfigPath::GetInt(&e, n::kModule06DayKey));
        std::vector<std::shared_ptr<framework::ItemData>> items;
        const framework::JsonValue* l = ConfigPath::GetNode(&e, n::kModule06ItemsKey);
        if (l && l->IsArray()) {
            for (size_t j = 0; j < l->AsArray().size(); ++j) {
                const framework::JsonValue* r = ConfigPath::GetNode(l, std::to_string(j));
                std::shared_ptr<framework::ItemData> item;
                // A failed lookup leaves a null item that is still stored, keeping later items at
                // their configured positions. Readers must check for null.
                try {
                    item = ui::ItemUtil::GetItemDataFor(ConfigPath::GetString(r, "0").value_or(""));
                } catch (const std::exception&) {}
                if (item) {
                    item->count = ConfigPath::GetInt(r, "1");
                    item->State = ConfigPath::GetInt(r, "2");
                }
                items.push_back(item);
            }
        }
        rewards.push_back(std::move(items));
    }
}

// With days 1, 3, 7 and a count of 3 this gives 7, and still 7 once the count is 7.
int32_t Module06Data::NextTarget() const {
    for (int32_t d : days)
        if (d > count) return d;
    return days.empty() ? 0 : days.back();
}

// Returns an index into statuses, not a day value.
int32_t Module06Data::FindDayToShow(bool claimableOnly) const {
    for (size_t i = 0; i < statuses.size(); ++i)
        if (statuses[i] == kClaimable) return int32_t(i);
    if (claimableOnly) return -1;
    for (size_t i = 0; i < statuses.size(); ++i)
        if (statuses[i] == kNotReached) return int32_t(i);
    return -1;
}

// With days 1, 3, 7 the value 3 gives 2 and 8 gives 4; DayIconPath subtracts one for its array.
int32_t Module06Data::DayIconNumber(int32_t dayValue) const {
    // Fewer than three days: the days there are decide.
    for (size_t i = 0; i < 3 && i < days.size(); ++i)
        if (dayValue <= days[i]) return int32_t(i) + 1;
    return 4;
}

std::string Module06Data::DayIconPath(int32_t dayValue) {
    static constexpr const char* kIcons[] = {n::kModule06DayIcon1, n::kModule06DayIcon2, n::kModule06DayIcon3,
                                             n::kModule06DayIcon4};
    return framework::AssetPaths::BundlePathMapped(
        n::kModule06AssetFolder, kIcons[Instance().DayIconNumber(dayValue) - 1], n::kModule06UiFolder);
}

}  // namespace features
