// Module65's points shop: the entries its configuration table describes,
// the entries last shown by item id with the check made before buying, the
// dialog that sets the quantity, and the window with its cells and
// mediator. The window and the dialog are reached through handles that
// clear when they close, so nothing reads a window that is gone.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"

namespace net {
class Msg1042;
}
namespace framework {
class ItemData;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class NumberLabelView;
class ScrollGrid;
class GameSprite;
}  // namespace ui

namespace features {

class BagGridPanel;
class Module65ShopWindow;

// The key-value bodies of the Module65 family's notifications.
using Module65KeyTable = std::map<std::string, engine::Value>;

struct Module65ShopEntry {
    static constexpr int32_t kExchangeKind = 5, kPointsKind = 4;
    std::string ItemId;
    int32_t Kind = 0;
    std::vector<std::pair<std::string, int32_t>> ExchangeItems;
    int32_t PointsPrice = 0;
    int32_t Price = 0;
    int32_t Remaining = 0;
    int32_t TabKind = 0;
    int32_t UnitCount = 0;
    int32_t LevelRequired = 0;
};

class Module65ShopStock {
public:
    // The entries shown by a shop cell, by item id; none until the first.
    static inline std::unique_ptr<std::map<std::string, Module65ShopEntry>> Entries;
    // The check before buying: a refusal shows its notice; a pass opens the dialog.
    static void TryBuy(const std::string& itemId);
    static void Store(const Module65ShopEntry& entry);
};

// The quantity that the dialog starts with: the points buy n units (at
// least one), no more than remain.
int32_t Module65StartQuantity(int32_t points, int32_t price, int32_t remaining);

class Module65BuyDialog : public ui::WindowBase {
public:
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr int32_t kMaxQuantity = 999;

    // The one dialog, made on first use (a new one after it was destroyed).
    static Module65BuyDialog* Instance();
    static Module65BuyDialog* Existing();

    engine::Handle<uikit::UIAtlasSprite> backdrop;
    engine::Handle<uikit::UILabel> unitPriceLabel, totalLabel, unitCaption, quantityCaption, totalCaption;
    engine::Handle<ui::NumberLabelView> quantityInput;
    std::shared_ptr<Module65ShopEntry> entry;
    bool built = false;

    void SetEntry(std::shared_ptr<Module65ShopEntry> value);
    void Refresh();
    void OnQuantityChanged();
    void OnConfirm(engine::GameObject* clicked);
    int32_t Quantity() const;

protected:
    void OnBuilt() override;

private:
    void Build();
    void SetQuantity(int32_t value);
    void ShowTotal();
};

class Module65ShopMediator : public WindowMediator<Module65ShopWindow> {
public:
    static constexpr const char* NAME = "Module65ShopMediator";
    explicit Module65ShopMediator(Module65ShopWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65ShopCell : public ui::ListCell {
public:
    // The item panel's kind whose action buys the item.
    static constexpr int32_t kItemPanelBuyKind = 10;

    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<uikit::UILabel> nameLabel, priceLabel, remainingLabel;
    std::shared_ptr<framework::ItemData> itemData;
    std::shared_ptr<Module65ShopEntry> entry;
    engine::Handle<uikit::UIAtlasSprite> backdrop;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void SetRemaining(int32_t remaining);
    bool HasItem(const std::string& itemId) const { return entry && entry->ItemId == itemId; }
};

// The host of the tab bar's group 13: a tab press loads that tab.
class Module65ShopWindow : public ui::WindowBase, public ui::IPagedWindow {
public:
    static constexpr const char* kReloadMethod = "ReloadTab";
    static constexpr const char* kRequestMethod = "RequestPoints";
    static constexpr const char* kJumpRefreshMethod = "JumpRefresh";

    // The open shop; empty once it closed or was destroyed.
    static Module65ShopWindow* Instance();

    std::shared_ptr<Module65ShopMediator> mediator;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::shared_ptr<const framework::JsonValue> table;
    std::string tabKey;
    engine::Handle<uikit::UILabel> pointsLabel, pointsCaption;
    engine::Handle<uikit::UIAtlasSprite> bottomBar;
    engine::Handle<BagGridPanel> jumpPanel;
    int32_t jumpMode = 5;
    int32_t tabValue = 0;
    float jumpPanelX = -0.44f, jumpPanelY = 1.5f;
    std::vector<std::pair<int32_t, int32_t>> stockRows;
    bool hasStockRows = false;
    int32_t points = 0;

    Module65ShopWindow();
    ~Module65ShopWindow() override;

    void LoadTab(const std::string& key);
    void ReloadTab() { LoadTab(tabKey); }
    void ShowPage(const std::string& tab) override { LoadTab(tab); }
    void RequestPoints();
    void ApplyPoints(const Module65KeyTable& body);
    void OnCellShown(const std::string& itemId);
    void ApplyStock(int32_t itemId, int32_t remaining);
    void UpdateJumpButtons();
    void JumpFill();
    void JumpRefresh();
    void Close() override;
    // The entries of a tab as the configuration table gives them.
    static std::vector<Module65ShopEntry> EntriesOf(const framework::JsonValue* table, const std::string& key);

protected:
    void OnBuilt() override;
};

void RegisterModule65Shop();

}  // namespace features
