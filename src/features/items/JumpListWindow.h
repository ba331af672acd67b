// The 510 x 520 window that hosts one bag grid for the feature windows
// that offer the player's items, with a mode for the grid; its mediator
// forwards six notifications to it and the window forwards each to the
// grid. Closing tears the grid down and closes its three companion windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagGrid.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace features {

// The six notifications every host of a jump panel listens to. Five are the
// item module's own: the bag list has arrived (fill), the bag is to be shown
// anew (refresh), items changed (item list), the own amounts changed (owner
// text) and a page of the panel's grid was made (open).
namespace jump_list_names {
using framework::NotificationDef;
// The batch button's state (Module92's jump-entry notification): the
// selection's count as the check boxes change it (0: in selection, nothing
// picked; more: ready to sell), -1 when the selection was emptied.
inline constexpr const char* kCompanions[3] = {"Module48Window", "Module48SecondWindow",
                                               names::kModule65ShopWindowName};
}  // namespace jump_list_names

class JumpListWindow;

// A window that keeps the jump list beside it: it holds the list while both
// are open and goes back to its own place when the list closes.
class IJumpListHost {
public:
    virtual ~IJumpListHost() = default;
    virtual void KeepJumpList(JumpListWindow* window) = 0;
    virtual void Reposition() = 0;
};

class JumpListMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = "JumpListMediator";
    explicit JumpListMediator(JumpListWindow* window);
    JumpListWindow* GetWindow() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class JumpListWindow : public ui::WindowBase {
public:
    static constexpr const char* kRegistryName = "JumpListWindow";
    static constexpr const char* kPanelName = "JumpListPanel";
    static constexpr const char* kRefreshMethod = "Refresh";
    static void RegisterType();

    std::shared_ptr<JumpListMediator> mediator;
    engine::Handle<BagGridPanel> panel;
    int32_t mode = 0;
    float layoutValueA = -0.44f;
    float layoutValueB = 1.5f;
    // The windows beside which the list takes the second button layout:
    // Module48's window and Module81's compose window (an IJumpListHost),
    // each set by its window while it is open.
    static inline engine::Handle<ui::WindowBase> module48Host;
    static inline engine::Handle<ui::WindowBase> module81Host;
    static bool CompanionOpen() { return bool(module48Host) || bool(module81Host); }

    void SetMode(int32_t value);
    void FillNow();
    void Refresh();
    void FillForItem(const ItemChangeSet* set);
    void ShowOwnerText();
    void SetEntry(int32_t state);
    void OpenPanel();
    void LayoutButtons();
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
