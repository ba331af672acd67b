// Module04, the item exchange: its notifications, its proxy (the offers of
// a category and the exchange, with their replies), its command, its
// mediator, the window (category tabs with badges for what can be paid, the
// offer list, the chosen offer's detail with its cost icons and the two
// exchange buttons) and the offer cell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module04/Module04Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class ItemData;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0366;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class IconCell;
class ItemIconCell;
class ScalableView;
class ScrollGrid;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

// One cost of an offer: the item and how many are needed.
struct Module04Cost {
    int32_t itemId = 0;
    int32_t needed = 0;
};

// One offer of a category.
struct Module04Entry {
    int32_t itemId = 0;
    int32_t value4 = 0;
    int32_t times = 0;
    int32_t kind = 0;
    std::vector<Module04Cost> costs;
};

// An exchange request, and (kind and item only) its result.
struct Module04Exchange {
    int32_t kind = 0;
    int32_t itemId = 0;
    int32_t times = 0;
    int32_t mode = 0;
};

struct Module04Note {
    static constexpr framework::NotificationDef<int32_t> RequestList{"Module04Note.RequestList"};
    static constexpr framework::NotificationDef<Module04Exchange> Exchange{"Module04Note.Exchange"};
    // The list reply itself: the category's offers, as the server sent them.
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0366>> ListReady{
        "Module04Note.ListReady"};
    static constexpr framework::NotificationDef<Module04Exchange> Exchanged{"Module04Note.Exchanged"};
    // The selected offer (none: a cell without an offer).
    static constexpr framework::NotificationDef<Module04Entry> EntrySelected{"Module04Note.EntrySelected"};
};

class Module04Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module04Proxy";

    Module04Proxy();
    void RequestList(int32_t kind);
    void RequestExchange(const Module04Exchange& request);
    void OnListReply(std::shared_ptr<const net::Msg0366> m);
    void OnExchangeReply(const engine::Value& packet);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module04Command : public framework::Command {
public:
    Module04Command();
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module04Proxy> proxy;
};

class Module04Window;

class Module04Mediator : public WindowMediator<Module04Window> {
public:
    static constexpr const char* NAME = names::kModule04MediatorName;

    explicit Module04Mediator(Module04Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module04Cell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UILabel> nameLabel;
    std::optional<Module04Entry> entry;
    std::shared_ptr<framework::ItemData> itemData;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<uikit::UILabel> badgeLabel;
    std::vector<Module04Cost> costs;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void HookA(bool selected) override { SetSelected(selected); }
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
    // Its grid's release of every cell, the selected one included.
    void HookC() override {
        ui::ListCell::HookC();
        Release();
    }
    void Release();
};

class Module04Window : public ui::WindowBase {
public:
    static inline engine::Handle<Module04Cell> SelectedCell;
    // The player's amount of an item (the item catalog's; tests replace it).
    static inline std::function<int32_t(int32_t itemId)> HeldAmount;
    static int32_t AmountOf(int32_t itemId);

    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<uikit::UIAtlasSprite> backPanel, leftPanel, rightPanel;
    std::vector<engine::Handle<ui::IconCell>> tabs;
    engine::Handle<ui::ItemIconCell> detailIcon;
    const framework::JsonValue* configNode = nullptr;
    engine::Handle<ui::IconCell> currentTab;
    engine::Handle<ui::GameSprite> detailPicture;
    engine::Handle<uikit::UILabel> detailCaption, nameLabel, costLabel, hintLabel;
    engine::Handle<ui::SpriteButton> exchangeOneButton, exchangeMaxButton;
    std::unique_ptr<ui::ScrollGrid> offerGrid;
    std::vector<Module04Entry> entries, filteredEntries;
    engine::Handle<ui::GroupedToggle> filterToggle;
    std::vector<engine::Handle<ui::ItemIconCell>> costIcons;
    int32_t currentKind = 0;
    std::optional<Module04Entry> selectedEntry;
    void RefreshSelected();
    static bool SameOffer(const Module04Entry& a, const Module04Entry& b);
    engine::Handle<ui::ScalableView> effectA, effectB;
    std::vector<int32_t> kinds;
    std::vector<std::string> badgeKinds;
    std::string effectName;

    Module04Window();
    ~Module04Window() override;

    void Build();
    void OnTab(engine::GameObject* tab);
    void SelectDefaultTab();
    void UpdateTabBadges();
    static bool AnyAffordable(const std::vector<Module04Cost>& costs);
    static int32_t MaxTimes(const std::vector<Module04Cost>& costs);
    // The offers of the list reply (none: a reply that did not decode
    // empties the list).
    void OnList(const net::Msg0366* list);
    void OnFilter(bool on);
    const std::vector<Module04Entry>& Filtered();
    void ShowEntry(const Module04Entry* entry);
    void OnExchangeButton(engine::GameObject* button);
    void OnExchanged(const Module04Exchange& result);
    void DestroyEffects();
    void Close() override;

    // The cost icons shown, as (x, y, amount text) for tests.
    std::vector<engine::Handle<ui::ItemIconCell>> ShownCostIcons() const;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void ReloadGrid(const std::vector<Module04Entry>& list);
    void PlaceCostIcon(size_t icon, const float (*layout)[2], size_t row, int32_t itemId, int32_t amount,
                       int32_t needed);
};

void RegisterModule04();
// Registers its test scenes (client --scene list names them).
void RegisterModule04Scenes();

}  // namespace features
