// Module15, the level rewards: a list of level milestones with their reward
// items and a claim button each (the server decides which are reachable,
// claimable and claimed). Its notifications, proxy, command, mediator,
// window and row cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module15/Module15Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0536;
class Msg0537;
class Msg0538;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

// One row: level requirement, status (0 not reachable, 1 claimable, other
// claimed) and the rewards (item id, two values).
struct Module15Row {
    struct Reward {
        int32_t itemId = 0, first = 0, second = 0;
        bool operator==(const Reward&) const = default;
    };
    int32_t level = 0;
    int32_t status = 0;
    std::vector<Reward> rewards;
    bool operator==(const Module15Row&) const = default;
};

struct Module15Notes {
    static constexpr framework::NotificationDef<> RequestList{"Module15Note.RequestList"};
    static constexpr framework::NotificationDef<int32_t> Claim{"Module15Note.Claim"};
    static constexpr framework::NotificationDef<std::vector<Module15Row>> ListUpdated{"Module15Note.ListUpdated"};
    static constexpr framework::NotificationDef<int32_t> Claimed{"Module15Note.Claimed"};
    static constexpr framework::NotificationDef<int32_t> Status{"Module15Note.Status"};
};

class Module15Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule15ProxyName;
    Module15Proxy();
    void RequestList();
    void SendClaim(int32_t level);
    void OnList(const net::Msg0537& m);
    void OnClaimed(const net::Msg0536& m);
    void OnStatus(const net::Msg0538& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module15Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module15Proxy> proxy;
};

class Module15Cell : public ui::ListCell {
public:
    std::shared_ptr<Module15Row> row;
    engine::Handle<uikit::UIAtlasSprite> rowBackground;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<uikit::UILabel> rowLabel;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;

    // The row label's level: up to 1000 the rest with the suffix ("0" for
    // 1000), above it the two-number format.
    static std::string FormatLevel(int32_t level);

    void Build() override;
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& item) override;
    void HookC() override;
    void MarkClaimed();
    void OnClaimClick(engine::GameObject*);
};

class Module15Window : public ui::WindowBase {
public:
    std::vector<Module15Row> rows;
    std::unique_ptr<ui::ScrollGrid> grid;

    // The row the list scrolls to for the own level: the first that is
    // claimable at or below it or not reachable at or above it; 0 without one.
    static int32_t TargetIndex(const std::vector<Module15Row>& rows, int32_t ownLevel);
    // Where the list's panel springs for a target (and with what strength).
    static std::pair<engine::Vector3, float> SpringFor(int32_t target);

    Module15Window();
    ~Module15Window() override;
    void SetRows(const std::vector<Module15Row>& list);
    void MarkClaimed(int32_t level);
    void ScrollToCurrent();
    // The list's built handler: the list scrolls to the current row.
    void OnListBuilt(engine::GameObject*) { ScrollToCurrent(); }
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

class Module15Mediator : public WindowMediator<Module15Window> {
public:
    static constexpr const char* NAME = names::kModule15MediatorName;
    explicit Module15Mediator(Module15Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule15();
// Registers its test scenes (client --scene list names them).
void RegisterModule15Scenes();

}  // namespace features
