/*
 * Gives the item features a panel to show and the own character's items to read, behind one
 * replaceable interface. ItemFeatureLinks() picks an installed service first and falls back to the
 * built-in PanelLinks, which keeps no state of its own: the mode sits in ItemListPanel, the items
 * in DataManager's LocalPlayer. The free functions at the end read single values from an item
 * record.
 */
#include "features/items/ItemFeatureLinks.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "ui/UIFactory.h"

namespace features {

namespace {

class PanelLinks final : public IItemFeatureLinks {
public:
    engine::Handle<engine::Component> CreatePanel(engine::GameObject* parent, float x, float y, int32_t mode,
                                                  int32_t pageSet, int32_t firstTab) override {
        // The mode is static, shared by all item list panels, so creating another panel changes it
        // for those already open.
        ItemListPanel::mode = static_cast<ItemListMode>(mode);
        auto panel = ui::UIFactory::AddChildComponent<ItemListPanel>(parent, x, y, 0);
        panel->gameObject()->SetName(names::kItemFeatureItemPanelName);
        panel->pageSet = pageSet;
        panel->currentTab = firstTab;
        return engine::Handle<engine::Component>(panel.get());
    }
    void RefreshPanel(engine::Component* panel) override {
        // The cast yields null for a null pointer or another component type, and the call then
        // does nothing.
        if (auto* p = dynamic_cast<ItemListPanel*>(panel)) p->Refresh();
    }
    void ClosePanel(engine::Component* panel) override {
        if (auto* p = dynamic_cast<ItemListPanel*>(panel)) p->OnClose();
    }
    int32_t PanelMode() override { return ItemListPanel::Mode(); }
    // Null means no local player, nothing under that part, or an item that is not a
    // GeneralItemData.
    std::shared_ptr<framework::GeneralItemData> WornItem(int32_t part) override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return nullptr;
        auto it = own->ItemsA.find(part);
        return it == own->ItemsA.end() ? nullptr : std::dynamic_pointer_cast<framework::GeneralItemData>(it->second);
    }
    std::vector<ItemFeatureItem> OwnItems() override {
        std::vector<ItemFeatureItem> out;
        if (const auto& own = framework::DataManager::Instance().LocalPlayer)
            for (const auto& [key, item] : own->ItemsA)
                if (item) out.push_back(item);
        return out;
    }
};

const framework::GeneralItemData* General(const framework::ItemData& item) {
    return dynamic_cast<const framework::GeneralItemData*>(&item);
}

}  // namespace

IItemFeatureLinks& TheItemFeatureLinks() {
    static PanelLinks links;
    return links;
}

IItemFeatureLinks& ItemFeatureLinks() {
    // Looked up on each call, so a service installed later is used from the next call on.
    IItemFeatureLinks* installed = engine::Service<IItemFeatureLinks>::Find();
    return installed ? *installed : TheItemFeatureLinks();
}

// The whole text must be a number that fits 32 bits: "120" gives 120, while "120a", "+5", "" and
// "3000000000" give nullopt.
std::optional<int32_t> ItemIdNumber(const framework::ItemData& item) {
    const std::string& text = item.IdText;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// 0 also stands for a record that is not a GeneralItemData.
int32_t PartOf(const framework::ItemData& item) {
    const auto* g = General(item);
    return g ? g->part : 0;
}

bool HasAttributeFlag(const framework::ItemData& item) {
    const auto* g = General(item);
    // Only the first entry of the first list counts; the empty check must precede front().
    return g && !g->attributeLists.first.empty() && g->attributeLists.first.front().Value5 != 0;
}

}  // namespace features
