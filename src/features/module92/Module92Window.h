// Module92's views: the shop window (a goods grid, the tab bar, the owned
// amount of the shop's currency and the jump panel) with its mediator, the
// narrow list window of the wallet-amount-5 shop with its mediator, the
// goods cell and the purchase popup.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module92/Module92.h"
#include "features/module92/Module92Names.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"

namespace framework {
class ItemData;
struct OwnBalances;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class NumberLabelView;
class ScrollGrid;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class BagGridPanel;

// How a goods cell shows an entry's price, and the purchase count it
// starts the purchase popup from.
struct Module92PriceShown {
    enum class Rule { Main, Amount5, Amount6, Amount7, None };
    Rule rule = Rule::None;
    std::string iconSprite;  // empty: the icon hidden
    std::string text;        // empty: the label hidden
    int32_t count = 1;
};

class Module92GoodsCell : public ui::ListCell {
public:
    static constexpr int32_t kAmount6Text = 106707, kAmount7Text = 110369;

    engine::Handle<uikit::UIAtlasSprite> background, priceIcon;
    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<uikit::UILabel> nameLabel, costLabel, priceLabel;
    std::shared_ptr<framework::ItemData> item;
    std::optional<Module92Entry> entry;

    // The first matching price rule; the count of the wallet rules is what
    // the owned amount pays for (at least 1, at most the int32 range).
    static Module92PriceShown PriceOf(const Module92Entry& e, const framework::OwnBalances* wallet);

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& element) override { SetData(element); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject*);
    void OpenPurchase();
    void RequestDetail();
    // The long-press detector's message: true when the press is recognised.
    void OnLongPress(bool held);
};

class Module92Window;

class Module92Mediator : public WindowMediator<Module92Window> {
public:
    static constexpr const char* NAME = names::kModule92MediatorName;
    explicit Module92Mediator(Module92Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The shop window is its shortcut bar's page host: a page is a shop key.
class Module92Window : public ui::WindowBase, public ui::IPagedWindow {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kAmount6Text = 106707, kAmount7Text = 110369;

    static inline std::string currentShopKey;
    static inline bool& specialOpen = Module92Start::SpecialOpen;

    std::shared_ptr<Module92Mediator> mediator;
    std::unique_ptr<ui::ScrollGrid> goodsGrid;
    const framework::JsonValue* config = nullptr;
    engine::Handle<ui::WindowShortcutBar> tabBar;
    engine::Handle<uikit::UIAtlasSprite> background, currencyIcon;
    engine::Handle<uikit::UILabel> amountLabel, captionLabel;
    engine::Handle<BagGridPanel> jumpPanel;
    float jumpValue1 = -0.44f, jumpValue2 = 1.5f;
    // The bag's mode beside the goods: the sale (a tap shows the item's
    // sale, the batch sale ticks check boxes).
    static constexpr int32_t kSaleMode = 5;
    int32_t jumpMode = kSaleMode;

    Module92Window();
    ~Module92Window() override;

    void Open(int32_t openArgument) override;
    void BuildContents();
    void SetJumpMode(int32_t mode);
    void SelectShop(const std::string& key);
    // A press on the bar: that shop's goods are asked for.
    void ShowPage(const std::string& window) override { SelectShop(window); }
    void ShowList(const Module92List* list);
    void ShowMainList(const Module92List* list);
    void ShowCurrency(bool show);
    void RefreshAmounts();
    void OnBought(const Module92Table* table);
    void UpdateJumpButtons();
    void FillJumpList();
    void FillJumpListIfOpen();
    void SetJumpEntry(int32_t v);
    void OpenJumpList();
    void Close() override;

    static bool HasCurrency(const std::string& key);

protected:
    void OnBuilt() override;
};

class Module92ListWindow;

class Module92ListMediator : public WindowMediator<Module92ListWindow> {
public:
    static constexpr const char* NAME = names::kModule92ListMediatorName;
    explicit Module92ListMediator(Module92ListWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module92ListWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 420, kHeight = 450;

    std::shared_ptr<Module92ListMediator> mediator;
    std::unique_ptr<ui::ScrollGrid> goodsGrid;
    engine::Handle<uikit::UIAtlasSprite> headerBar, currencyIcon;
    engine::Handle<uikit::UILabel> amountLabel;

    Module92ListWindow();
    ~Module92ListWindow() override;
    void BuildContents();
    void PlaceAlternate();
    void SetList(const Module92List* list);
    void ShowCurrency();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module92PurchasePopup : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 366, kHeight = 384;

    engine::Handle<uikit::UILabel> nameLabel, captionLabel, unitPriceLabel, costLabel, totalLabel;
    engine::Handle<ui::NumberLabelView> quantityInput;
    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<ui::SpriteButton> confirmButton;
    std::shared_ptr<framework::ItemData> item;
    bool buyFlag = true;
    int32_t quantity = 0;

    // The unit price and the balance of an entry's shop.
    struct Pricing {
        int64_t unitPrice = 0;
        int64_t balance = 0;
    };
    static Pricing PricingOf(const Module92Entry& e, const framework::OwnBalances* wallet);
    // The quantity the balance and the owned cost items pay for (at least 1).
    static int32_t Clamp(int32_t q, const Module92Entry& e, const framework::OwnBalances* wallet,
                         const std::vector<int64_t>& ownedCostItems);
    // The price kind of the buy request; none for an entry without any price.
    static std::optional<int32_t> PriceKind(const Module92Entry& e);
    // The buy body.
    static Module92Table BuyBody(const Module92Entry& e, const std::string& itemId, int32_t q, int32_t priceKind);

    static Module92PurchasePopup* Instance();
    using WindowBase::Open;
    Module92PurchasePopup();
    void Open(const std::shared_ptr<framework::ItemData>& shown);
    void SetBuyMode(bool buy) { buyFlag = buy; }
    void BuildContents();
    void Refresh();
    // The quantity input's value; setting it keeps `quantity` the same.
    int32_t InputValue() const;
    void SetInput(int32_t q);
    void OnQuantityChanged();
    // The cost label's caption; the name of a currency kind (empty out of range).
    static std::string CostCaption();
    static std::string CurrencyName(int32_t kind);
    void OnConfirm(engine::GameObject*);
    void SendBuy();
    void SendExternalBuy();
    const Module92Entry* Entry() const;

protected:
    void OnBuilt() override { BuildContents(); }
};

}  // namespace features
