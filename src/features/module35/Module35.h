// Module35, the draw over ten tiles that pay into two counters: its
// notifications, its proxy (the draw, roll-again and exchange requests, the
// collect and state commands, four replies), its command, its mediator, the
// window with its ten tile views and the exchange dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "features/module35/Module35Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "tween/TweenEngine.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class LoadParam;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0692;
class Msg0693;
class Msg0694;
class Msg0695;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class NumberLabelView;
class SpriteButton;
}  // namespace ui

namespace features {

class Module35Window;

struct Module35Note {
    static constexpr framework::NotificationDef<> RequestState{"Module35RequestState"};
    // The payment kind (0 or 1).
    static constexpr framework::NotificationDef<int32_t> RequestRoll{"Module35RequestRoll"};
    static constexpr framework::NotificationDef<int32_t> RequestReroll{"Module35RequestReroll"};
    static constexpr framework::NotificationDef<> RequestCollect{"Module35RequestCollect"};
    // The number of units (five of counter A each).
    static constexpr framework::NotificationDef<int32_t> RequestExchange{"Module35RequestExchange"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0692>> TilesUpdated{
        "Module35TilesUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0693>> CollectUpdated{
        "Module35CollectUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0695>> StateUpdated{
        "Module35StateUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<const net::Msg0694>> CountersUpdated{
        "Module35CountersUpdated"};
};

class Module35Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule35ProxyName;

    Module35Proxy();
    void SendRoll(int32_t kind);
    void SendReroll(int32_t kind);
    void SendCollect();
    void SendExchange(int32_t count);
    void SendStateRequest();
    // Code 0 only: the decoded reply as the notification's body.
    void OnTiles(const framework::NetPacket& packet);
    void OnCollect(const framework::NetPacket& packet);
    void OnCounters(const framework::NetPacket& packet);
    void OnState(const framework::NetPacket& packet);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t commandId);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module35Command : public framework::Command {
public:
    static std::vector<std::string> Names();
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module35Proxy> proxy;
};

class Module35Mediator : public WindowMediator<Module35Window> {
public:
    static constexpr const char* NAME = names::kModule35MediatorName;

    explicit Module35Mediator(Module35Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// One tile: a value 0-21 as a symbol of its tier (1-5) and counter, and a
// number label; a change of tier drops the label into place; a collect
// flies the symbol to its counter.
class Module35TileView : public engine::MonoBehaviour {
public:
    static constexpr float kFlySpeed = 600;
    // Tiles are named by a five-character prefix and a number 0-8, so that
    // their symbol loads start up to eight frames apart.
    static inline int32_t tileNameCounter = 0;
    static void RegisterType();
    // The tier of a value 1-21 (1-5).
    static int32_t TierOf(int32_t value) { return (value + 4) / 5; }
    // The symbol of a counter and tier (0: the zero symbol).
    static std::string SymbolName(int32_t counter, int32_t tier);

    int32_t value = 0;
    int32_t oldValue = -1;
    bool collectFlight = false;
    bool collected = false;
    int32_t counter = 0;
    std::string symbolName;
    engine::Handle<uikit::UILabel> valueLabel;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::GameObject> symbol;
    engine::Vector3 labelRest{};
    std::array<engine::Handle<engine::GameObject>, 2> flyObjects;
    // The drop the last tier change started (steps of 4 units), -1 none.
    int32_t lastDropStep = -1;

    void Build();
    void Show(int32_t newValue, int32_t newCounter);
    void Collect();
    void OnSymbolLoaded(framework::LoadParam& loaded);
    void OnFlyDone();
    // The flight's end callback of the tween engine.
    void OnFlyEnd(tween::TweenEngine&, const engine::Value&) { OnFlyDone(); }
    engine::IEnumerator PlayUpdate();
    engine::IEnumerator DropLabel(int32_t step);

protected:
    void Start() override { Build(); }
};

class Module35Window : public ui::WindowBase {
public:
    static constexpr int32_t kTiles = 10;
    static constexpr int32_t kMaxValue = 21;
    static constexpr int32_t kCountUpTicks = 30;
    static constexpr const char* kClearBusyMethod = "ClearBusy";
    static constexpr const char* kDisableRerollMethod = "DisableReroll";
    static constexpr const char* kStartCountUpMethod = "StartCountUp";
    static const std::array<std::array<float, 2>, kTiles> kTilePositions;
    static void RegisterType();

    int32_t counterA = 0, counterB = 0, drawCost = 0, drawsUsed = 0, oldCounterA = 0, oldCounterB = 0;
    bool busy = false;
    bool allAtMaximum = false;
    engine::Handle<uikit::UILabel> labelA, labelB, rulesLink, switchLink;
    engine::Handle<uikit::UILabel> costLabel1, costLabel2, costLabel3, costLabel4, remainingLabel, captionLabel;
    engine::Handle<ui::SpriteButton> exchangeButton, rollButton0, rollButton1, collectButton, rerollButton0,
        rerollButton1;
    engine::Handle<ui::GameSprite> decor1, decor2, decor3;
    engine::Handle<uikit::UIAtlasSprite> blocker;
    engine::Handle<engine::GameObject> panelA, panelB, tileArea;
    std::vector<engine::Handle<Module35TileView>> tiles;
    int32_t countUpTicks = 0;
    float countUpProgress = 0;
    // Effects started (for the tests: which buttons passed their check).
    int32_t effectsStarted = 0;

    void BuildLayout();
    void OnButton(engine::GameObject* clicked);
    static void OnRules(engine::GameObject*);
    void OnSwitch(engine::GameObject*);
    void ShowTiles(const net::Msg0692& m);
    void ShowCollect(const net::Msg0693& m);
    void ShowCounters(const net::Msg0694& m);
    void ShowState(const net::Msg0695& m);
    void SetRerollEnabled(bool enabled);
    void DisableReroll() { SetRerollEnabled(false); }
    void ClearBusy() { busy = false; }
    void FlyToAllTiles(framework::LoadParam& loaded);
    void FlyToScoringTiles(framework::LoadParam& loaded);
    engine::IEnumerator SwapPanels();
    void StartCountUp();
    void CountUpTick();
    void Layout() override;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void ShowCounterTexts();
    // Shows the ten tiles of the lists (entries beyond a list are 0); true
    // when any value is not 0.
    bool ShowTileLists(const std::vector<int32_t>& values, const std::vector<int32_t>& counters);
    void StartEffect(bool allTiles);
    void Fly(framework::LoadParam& loaded, bool scoringOnly);
};

// The exchange of counter A in units of five: a stepper, the cost and a
// confirm button. One dialog for the run, built at its first showing.
class Module35ExchangeDialog : public ui::WindowBase {
public:
    static constexpr int32_t kUnit = 5;
    static constexpr int32_t kMaxUnits = 99;
    static constexpr std::array<std::array<int32_t, 2>, 6> kIconPositions{
        {{{30, 2}}, {{30, -29}}, {{59, -138}}, {{200, -138}}, {{30, -56}}, {{230, -56}}}};
    static Module35ExchangeDialog* Instance();
    static void RegisterType();

    int32_t counterA = 0, counterB = 0;
    engine::Handle<uikit::UILabel> labelA, labelB, caption1, caption2, costLabel, caption3;
    engine::Handle<ui::NumberLabelView> stepper;
    engine::Handle<uikit::UIAtlasSprite> panel1, panel2;
    engine::Handle<ui::SpriteButton> confirmButton;
    std::vector<engine::Handle<ui::GameSprite>> icons;

    void Show() override;
    void ShowWith(int32_t a, int32_t b);
    void OnCountChanged();
    void OnConfirm(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void BuildIcons();
    bool built_ = false;
};

void RegisterModule35();
// Registers its test scenes (client --scene list names them).
void RegisterModule35Scenes();

}  // namespace features
