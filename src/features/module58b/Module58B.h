// Module58B: four items of one grade and level combined into one result
// item. Its proxy (the Msg0672 request and the Msg0673 reply with the result
// id and its entry list), the command that sends the window's request
// through it, the window's mediator and the window.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/items/ItemListPanel.h"
#include "features/module58b/ItemFamilyEntry.h"
#include "features/module58b/Module58BNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class ScalableView;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module58BWindow;
using Module58BItem = std::shared_ptr<framework::ItemData>;

// One slot item of the request: its id, its key and its class.
struct Module58BSlotItem {
    int32_t itemId = 0, itemKey = 0, itemClass = 0;
    bool operator==(const Module58BSlotItem&) const = default;
};
struct Module58BRequest {
    int32_t grade = 0, level = 0;
    std::vector<Module58BSlotItem> items;
    bool operator==(const Module58BRequest&) const = default;
};
struct Module58BReply {
    int32_t resultId = 0;
    // Present only when the reply carries its entry list.
    std::optional<std::vector<ItemFamilyEntry>> entries;
    bool operator==(const Module58BReply&) const = default;
};

struct Module58BNote {
    static constexpr framework::NotificationDef<Module58BRequest> Request{names::kModule58BRequestNote};
    static constexpr framework::NotificationDef<Module58BReply> Reply{names::kModule58BReplyNote};
};

class Module58BProxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule58BProxyName;
    Module58BProxy();
    void Request(const Module58BRequest& body);
    // Code 0 only; other codes are dropped without a word.
    void OnReply(const framework::NetPacket& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

// Executes the window's request notification through the proxy.
class Module58BCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

class Module58BMediator : public WindowMediator<Module58BWindow> {
public:
    static constexpr const char* NAME = names::kModule58BMediatorName;
    explicit Module58BMediator(Module58BWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module58BWindow : public ui::WindowBase {
public:
    static constexpr size_t kSlots = 4;
    static constexpr int32_t kGrades = 7;
    static const std::array<std::array<int32_t, 2>, kSlots>& SlotPositions();
    // A general item of grade 5 or lower and level 20-99.
    static bool Eligible(const Module58BItem& item);

    std::shared_ptr<Module58BMediator> mediator;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ItemListPanel> itemList;
    engine::Handle<uikit::UIAtlasSprite> panel;
    engine::Handle<ui::SpriteButton> fillButton, combineButton;
    engine::Handle<ui::ScalableView> resultEffectA, resultEffectB;
    engine::Handle<uikit::UILabel> infoLabel, resultLabel;
    engine::Handle<ui::ItemIconCell> resultIcon;
    std::vector<engine::Handle<ui::ItemIconCell>> slotIcons;
    std::vector<engine::Handle<ui::IconCell>> removeButtons;
    engine::Handle<ui::GameSprite> backgroundLeft, backgroundRight;
    ItemListEntries listEntries;
    std::vector<Module58BItem> selected;
    int32_t requiredLevel = 0;

    void OnItemChosen(const Module58BItem& item);
    void PutMaterial(const Module58BItem& item);
    void FillListSame(const std::vector<Module58BItem>& items, const Module58BItem& reference);
    ItemListEntries FillListAll() const;
    bool RefillWhenEmpty();
    void OnRemove(engine::GameObject* clicked);
    void OnButton(engine::GameObject* clicked);
    void Fill();
    void Combine();
    void SendRequest();
    Module58BRequest BuildRequest() const;
    void OnReply(const Module58BReply& reply);
    void OnInfo(engine::GameObject*);
    void ClearResult();
    // The guide's two steps: the fill button, then the combine button.
    void GuideStep();
    void Close() override;
    // The first grade-and-level group of four or more eligible items.
    static std::vector<Module58BItem> CandidateGroup(const std::vector<Module58BItem>& items);

protected:
    void OnBuilt() override;

private:
    void Build();
    void ShowInSlot(size_t slot, const Module58BItem& item);
    void EmptySlots();
};

// The command, the proxy, the window's registry name and its class.
void RegisterModule58B();
// Registers its test scenes (client --scene list names them).
void RegisterModule58BScenes();

}  // namespace features
