// Module57 carries chosen properties of one item over to a second item of
// the same part: its notifications, its proxy (the transfer request and its
// reply), its command (the submit notification to the proxy), its mediator
// and its window, which picks the two items in the item list panel beside
// it, chooses the properties, shows the cost of the second item and asks
// before it sends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/module57/Module57Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class JsonValue;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0669;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class IconCell;
class ItemIconCell;
class RebuildWidget;
class ScalableView;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

// An item as the request names it: its id, its key in its container, its class.
struct Module57ItemKey {
    int32_t id = 0;
    int32_t key = 0;
    int32_t itemClass = 0;
};

struct Module57SubmitBody {
    int32_t propertyFlags = 0;
    int32_t coverShortfall = 0;
    std::optional<Module57ItemKey> firstItem;
    std::optional<Module57ItemKey> secondItem;
};

struct Module57Note {
    static constexpr framework::NotificationDef<Module57SubmitBody> Submit{"Module57Note.Submit"};
    // The id of the item the reply names.
    static constexpr framework::NotificationDef<int32_t> Result{"Module57Note.Result"};
};

class Module57Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule57ProxyName;

    Module57Proxy();
    void SendRequest(const Module57SubmitBody& body);
    void OnReply(const net::Msg0669& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module57Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module57Proxy> proxy;
};

class Module57Window : public ui::WindowBase {
public:
    // The three properties, by toggle: their flag values.
    static constexpr int32_t kFlags[3] = {names::kModule57FlagUpgradeLevel, names::kModule57FlagAttribute, 4};

    // The two chosen items (the second only while the first is there);
    // cleared on close.
    static inline ItemFeatureItem firstItem;
    static inline ItemFeatureItem secondItem;

    const framework::JsonValue* config = nullptr;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<engine::Component> itemPanel;
    engine::Handle<uikit::UIAtlasSprite> background, mark;
    std::vector<engine::Handle<ui::IconCell>> removeMarks;
    std::vector<engine::Handle<ui::ItemIconCell>> slotCells;
    engine::Handle<uikit::UILabel> costLabel, titleLabel, helpLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<ui::GroupedToggle> coverToggle;
    engine::Handle<ui::RebuildWidget> costWidget;
    std::vector<engine::Handle<ui::GroupedToggle>> propertyToggles;
    int32_t propertyFlags = 0;
    std::optional<ItemFeatureEntries> candidates;
    int32_t currencyCost = 0;
    bool costItemsEnough = false;
    std::string costItemId;
    engine::Handle<ui::ScalableView> doneEffect;
    bool propertiesPresent = false;
    bool coverAccepted = false;

    Module57Window() = default;

    void Build();
    void PlaceItem(const ItemFeatureItem& item);
    void SetCandidates(const ItemFeatureEntries* list);
    void OnResult(int32_t id);
    // A slot cell tapped: the cell's own tap (the item's detail window).
    void OnSlotTap(engine::GameObject* clicked);
    void OnRemoveClick(engine::GameObject* clicked);
    void OnHelpClick(engine::GameObject*);
    void OnPropertyToggle(engine::GameObject* clicked);
    void OnCurrencyToggle(bool state);
    void OnActionClick(engine::GameObject*);
    void Submit();
    void UpdateCost();
    void UpdateProperties();
    int32_t CountPropertiesOn() const;
    void DestroyEffect();
    void Close() override;

    // Property k (0-2) of an item.
    static bool HasProperty(const framework::ItemData& item, int32_t k);
    static bool IsMatch(const framework::ItemData* a, const framework::ItemData* b);

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void CollectCandidates(const ItemFeatureItem& item);
    void PostCandidates(const std::vector<ItemFeatureItem>& list, const ItemFeatureItem& item);
    void RepostCandidates(int32_t mode);
    void RecheckProperties();
    void ShowRemoveMark(size_t slot, bool shown);
    void RefreshPanel();
};

class Module57Mediator : public WindowMediator<Module57Window> {
public:
    static constexpr const char* NAME = names::kModule57MediatorName;

    explicit Module57Mediator(Module57Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule57();
// Registers its test scenes (client --scene list names them).
void RegisterModule57Scenes();

}  // namespace features
