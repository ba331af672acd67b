/*
 * Connects the item windows to the local player's worn items and the shared item list panel
 * through one hooks object. ItemWindowHooks looks for a registered service on each call and falls
 * back to the object built here, so callers get a reference in either case. The panel travels as a
 * plain engine::Object and is cast back for refresh and close; an object of another kind is
 * ignored.
 */
#include "features/items/ItemWindowShared.h"

#include "engine/core/Service.h"
#include "features/items/ItemListPanel.h"
#include "framework/data/DataManager.h"
#include "ui/UIFactory.h"

namespace features {
namespace {

// The worn items of the local player and the shared item list panel.
class PanelHooks final : public IItemWindowHooks {
public:
    ItemDataPtr WornItem(int32_t part) override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return nullptr;
        auto it = own->ItemsA.find(part);
        return it == own->ItemsA.end() ? nullptr : it->second;
    }
    engine::Handle<engine::Object> OpenItemList(engine::GameObject* parent, float x, float y, ItemWindowListMode mode,
                                                int32_t pageSet, int32_t firstTab) override {
        if (!parent) return {};
        // The mode is static, so it is set before the panel is made; page set and tab belong to
        // the new panel. The cast goes by number, so both enums must keep equal values: Module63
        // passes 2.
        ItemListPanel::mode = static_cast<ItemListMode>(static_cast<int32_t>(mode));
        auto panel = ui::UIFactory::AddChildComponent<ItemListPanel>(parent, x, y, 0);
        panel->pageSet = pageSet;
        panel->currentTab = firstTab;
        return engine::Handle<engine::Object>(panel.get());
    }
    void RefreshItemList(engine::Object* panel) override {
        if (auto* p = dynamic_cast<ItemListPanel*>(panel)) p->Refresh();
    }
    void CloseItemList(engine::Object* panel) override {
        if (auto* p = dynamic_cast<ItemListPanel*>(panel)) p->OnClose();
    }
    int32_t SelectedKey() override { return ItemListPage::selectedKey; }
    void ClearSelectedCell() override {
        // The cell is unmarked while its handle is still held, then handle and key are reset
        // together.
        if (ItemListPage::selectedCell) ItemListPage::selectedCell->SetSelected(false);
        ItemListPage::selectedCell = {};
        ItemListPage::selectedKey = -1;
    }
};

}  // namespace

IItemWindowHooks& TheItemWindowHooks() {
    static PanelHooks panel;
    return panel;
}

IItemWindowHooks& ItemWindowHooks() {
    IItemWindowHooks* hooks = engine::Service<IItemWindowHooks>::Find();
    return hooks ? *hooks : TheItemWindowHooks();
}

}  // namespace features
