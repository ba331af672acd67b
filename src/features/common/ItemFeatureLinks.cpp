/*
 * Gives the item windows a links object they can call at any time and reads single numbers out of
 * item data. The accessor asks the service registry on each call and otherwise hands out one
 * fallback whose methods return empty results, so callers need no null check. The item readers
 * share one downcast and answer 0 or false when the item is of another type.
 */
#include "features/common/ItemFeatureLinks.h"

#include <charconv>

#include "engine/core/Log.h"

namespace features {

namespace {

class NoLinks final : public IItemFeatureLinks {
public:
    engine::Handle<engine::Component> CreatePanel(engine::GameObject*, float, float, int32_t, int32_t,
                                                  int32_t) override {
        Once();
        return {};
    }
    void RefreshPanel(engine::Component*) override {}
    void ClosePanel(engine::Component*) override {}
    int32_t PanelMode() override { return 0; }
    std::shared_ptr<framework::GeneralItemData> WornItem(int32_t) override { return nullptr; }
    std::vector<ItemFeatureItem> OwnItems() override { return {}; }

private:
    void Once() {
        // The flag lives in the single static fallback, so the line is logged once per run however
        // often a panel is asked for.
        if (logged_) return;
        logged_ = true;
        engine::Debug::Log("item windows: no item list panel installed; the windows show none");
    }
    bool logged_ = false;
};

// The pointer form of dynamic_cast yields null instead of throwing for other item types; each
// reader below tests for it.
const framework::GeneralItemData* General(const framework::ItemData& item) {
    return dynamic_cast<const framework::GeneralItemData*>(&item);
}

}  // namespace

IItemFeatureLinks& ItemFeatureLinks() {
    static NoLinks fallback;
    // Looked up anew each time, so an implementation installed later takes over from the fallback;
    // a kept reference would miss it.
    IItemFeatureLinks* installed = engine::Service<IItemFeatureLinks>::Find();
    return installed ? *installed : fallback;
}

std::optional<int32_t> ItemIdNumber(const framework::ItemData& item) {
    const std::string& text = item.IdText;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits: "12" gives 12, while "12a" stops early, "+5" does
    // not parse and "2147483648" is out of range, so each of these gives none.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int32_t UpgradeLevelOf(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->general3 : 0;
}

int32_t RangeBiasOf(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->general4 : 0;
}

int32_t PartGroupOf(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->partExtra : 0;
}

int32_t PartOf(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->part : 0;
}

bool HasAttributeFlag(const framework::ItemData& item) {
    const auto* g = General(item);
    // Only the first entry of the first list counts; the empty test must come before front(),
    // which is undefined on an empty list.
    return g && !g->attributeLists.first.empty() && g->attributeLists.first.front().Value5 != 0;
}

}  // namespace features
