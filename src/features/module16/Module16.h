// Module16, the day rewards: the server's reachable day count, the claimed
// days, the days whose bonus was claimed too and five reward entries a day
// (the fifth a bonus behind a VIP requirement), cached in Module16Data and
// shown one row a day. Its notifications, data, proxy, command, mediator,
// window and row cell.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module16/Module16Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0434;
class Msg0436;
class Msg0437;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class ScalableView;
class ScrollGrid;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// One reward entry: item id (below 4 a currency), two values, the VIP
// requirement (read from a day's fifth entry) and the marker flag.
struct Module16Reward {
    int32_t id = 0, first = 0, second = 0, vip = 0, marker = 0;
    bool operator==(const Module16Reward&) const = default;
};

// The main screen's view of the feature: 0 shows its entry, 1 removes it;
// the badge says there is something to claim.
struct Module16State {
    int32_t closed = 1;
    bool badge = false;
};

struct Module16Notes {
    static constexpr framework::NotificationDef<> RequestState{"Module16Note.RequestState"};
    static constexpr framework::NotificationDef<> RequestRewards{"Module16Note.RequestRewards"};
    static constexpr framework::NotificationDef<int32_t> Claim{"Module16Note.Claim"};
    static constexpr framework::NotificationDef<int32_t> Claimed{"Module16Note.Claimed"};
    static constexpr framework::NotificationDef<Module16State> State{"Module16Note.State"};
};

struct Module16Data {
    static inline bool open = false;
    static inline bool openOnRewards = false;
    static inline int32_t day = 0;
    static inline std::vector<int32_t> claimedDays;
    static inline std::vector<Module16Reward> rewards;
    static inline std::vector<int32_t> bonusDays;
    // The five entries of the day after the reachable ones.
    static std::vector<Module16Reward> TodayRewards();
    static void Reset();
};

// A day's row: day 1-based and its five entries; another count of entries
// leaves day 0 and none.
struct Module16Row {
    int32_t day = 0;
    std::vector<Module16Reward> entries;
    Module16Row() = default;
    Module16Row(int32_t d, std::vector<Module16Reward> e);
};

class Module16Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule16ProxyName;
    bool firstStatus = true;
    Module16Proxy();
    void RequestState();
    void RequestRewards();
    void SendClaim(int32_t day);
    void OnRewards(const net::Msg0434& m);
    void OnClaimed(const net::Msg0436& m);
    void OnStatus(const net::Msg0437& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module16Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module16Proxy> proxy;
};

class Module16Cell : public ui::ListCell {
public:
    Module16Row row;
    engine::Handle<uikit::UILabel> dayLabel, vipLabel;
    engine::Handle<ui::SpriteButton> claimButton;
    std::array<engine::Handle<ui::ItemIconCell>, 5> itemCells;
    std::array<engine::Handle<ui::ScalableView>, 5> markers;
    int32_t vipRequirement = 100;

    // The own VIP value (none: 0).
    static int32_t OwnVip();

    void Build() override;
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& item) override;
    void HookC() override { Release(); }
    // Shows or hides the markers there are.
    void ShowMarkers(bool shown);
    // Turns the cell's collider on.
    void EnableCollider();
    // Each item cell gives back what it holds; the slots are emptied.
    void Release();
    void MarkDone();
    bool IsClaimable() const;
    void OnClaimClick(engine::GameObject*);
};

class Module16Window : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    std::vector<engine::Handle<ui::TextureView>> textures;
    engine::Handle<ui::IconCell> closeCell;
    bool claimedWhileOpen = false;
    bool scrollPending = false;
    int32_t scrollTicks = 0;

    // The rows of the cached rewards: five entries a day, the rest left out.
    static std::vector<Module16Row> RowsOf(const std::vector<Module16Reward>& rewards);
    // Where the list's panel springs for the first claimable row (none: no spring).
    static std::optional<engine::Vector3> SpringFor(int32_t target);

    Module16Window();
    ~Module16Window() override;
    void FillList();
    void MarkClaimed(int32_t day);
    void ScrollToCurrent();
    static void OnFirstButton(engine::GameObject*);
    static void OnSecondButton(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
    void OnUpdate() override;
};

class Module16Mediator : public WindowMediator<Module16Window> {
public:
    static constexpr const char* NAME = names::kModule16MediatorName;
    explicit Module16Mediator(Module16Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule16();
// Registers its test scenes (client --scene list names them).
void RegisterModule16Scenes();

}  // namespace features
