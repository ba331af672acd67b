// Module27, the ranked list: its notifications, command and proxy (the key
// pair that addresses every request, the page and info requests, four
// replies), the rank window with its mediator, its rows and reward cells.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "features/module27/Module27Names.h"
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
class Msg0936;
class Msg0937;
class Msg0938;
class Msg0950;
class Msg1146;
class Msg1148;
}  // namespace net
namespace uikit {
class UILabel;
class UILegacySlicedSprite;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class ScalableView;
class ScrollGrid;
class TextSlot;
}  // namespace ui

namespace features {

struct Module27Key {
    int32_t first = 0, second = 0;
};

struct Module27Note {
    static constexpr framework::NotificationDef<int32_t> RequestPage{"Module27RequestPage"};
    static constexpr framework::NotificationDef<> RequestInfo{"Module27RequestInfo"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0936>> Page{"Module27Page"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0950>> Info{"Module27Info"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0937>> Opened{"Module27Opened"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0938>> Closed{"Module27Closed"};
};

class Module27Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule27ProxyName;
    static constexpr int32_t kRowsPerPage = 5;
    // The key pairs of the last open reply; only the first addresses requests.
    static inline std::vector<Module27Key> Keys;

    Module27Proxy();
    void RequestPage(int32_t page);
    void RequestInfo();
    void OnPageReply(const net::Msg0936& m);
    void OnInfoReply(const net::Msg0950& m);
    void OnOpenReply(const net::Msg0937& m);
    void OnCloseReply(const net::Msg0938& m);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module27Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module27Proxy> proxy;
};

// An item of a reward tier; no tap.
class Module27RewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    // The item frame over the icon.
    engine::Handle<uikit::UILegacySlicedSprite> marker;
    // The effect over items Module24's configuration marks, made on the
    // first marked item. It shows only with the effect flag, which nothing
    // in the game sets: a marked item's effect stays hidden.
    engine::Handle<ui::ScalableView> effect;
    bool effectFlag = false;
    bool marked = false;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    // The grid's culling shows and hides the effect with the cell.
    void SetCellVisible(bool visible) override {
        SetEffectVisible(visible);
        ListCell::SetCellVisible(visible);
    }
    void SetEffectVisible(bool show);
};

class Module27RankRow : public engine::MonoBehaviour {
public:
    static inline int32_t SharedDepth = -1;

    engine::Handle<uikit::UILabel> rankLabel, nameLabel, valueLabel;
    // An empty item icon: the row gives it no item.
    engine::Handle<ui::ItemIconCell> icon;
    std::unique_ptr<ui::ScrollGrid> wideGrid, smallGrid;
    bool built = false;

    ~Module27RankRow() override;
    void Build();
    void SetData(const net::Msg1148& entry, const net::Msg1146* info);
    // The items of the tiers that hold the rank: field 3 (small) or 4 (wide).
    static std::vector<engine::Value> RewardsFor(const net::Msg1146* info, int32_t rank, bool wide);
    void FillSmallRewards(const net::Msg1146* info, int32_t rank);
    void FillWideRewards(const net::Msg1146* info, int32_t rank);
    size_t smallCount = 0, wideCount = 0;

protected:
    void Start() override { Build(); }
};

class Module27RankWindow : public ui::WindowBase {
public:
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kResetTime = 57600;  // 16:00 UTC

    std::vector<engine::Handle<engine::GameObject>> decorations;
    std::vector<engine::Handle<Module27RankRow>> rows;
    engine::Handle<uikit::UILabel> infoLabel, ownValueLabel, ownRankLabel, pageLabel, rulesLabel;
    std::array<engine::Handle<ui::TextSlot>, 4> pageButtons;
    engine::Handle<ui::IconCell> extraButton, ownCloseButton;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::shared_ptr<net::Msg0950> info;
    int32_t endCountdown = 0;
    int32_t resetCountdown = 0;
    bool ticking = false;

    // The seconds from a server time to the next reset (0 at the reset).
    static int32_t ResetCountdownFrom(int64_t serverTime);

    void Build();
    void OnPage(const net::Msg0936* m);
    void OnInfo(const std::shared_ptr<net::Msg0950>& m);
    void Tick();
    void OnCloseClick(engine::GameObject*);
    void OnRulesClick(engine::GameObject*);
    void OnButtonClick(engine::GameObject* clicked);
    void UpdatePageButtons();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
    void OnUpdate() override;
};

class Module27Mediator : public WindowMediator<Module27RankWindow> {
public:
    static constexpr const char* NAME = names::kModule27MediatorName;
    explicit Module27Mediator(Module27RankWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule27();
// Registers its test scenes (client --scene list names them).
void RegisterModule27Scenes();

}  // namespace features
