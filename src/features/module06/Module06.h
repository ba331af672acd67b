// Module06, the daily rewards: its notifications, its proxy (the state
// request and the two claims; the state message is read by the main
// screen's proxy into features/module06/Module06Data.h), its command, and the
// window with its three views: the info panel (title, texts, progress,
// the button to Module21), the day strip (paged, four days a page) and the
// reward bar (the chosen day's rewards, the period and the claim button).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module06/Module06Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PageDots.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class ItemData;
}  // namespace framework
namespace net {
class MessageBase;
}
namespace uikit {
class UIAtlasSprite;
class UIGridLayout;
class UILabel;
class UIRenderPanel;
class UIScrollArea;
}  // namespace uikit
namespace ui {
class ValueBar;
class GameSprite;
class ItemIconCell;
class SpriteButton;
class TextSlot;
}  // namespace ui

namespace features {

struct Module06Note {
    static constexpr framework::NotificationDef<> RequestState{"Module06Note.RequestState"};
    static constexpr framework::NotificationDef<int32_t> ClaimDay{"Module06Note.ClaimDay"};
    static constexpr framework::NotificationDef<int32_t> ClaimById{names::kModule06RowRequestNote};
    // Module06Data holds a new state (sent by the main screen's proxy).
    static constexpr framework::NotificationDef<> Changed{names::kModule06ChangedNote};
    static constexpr framework::NotificationDef<int32_t> SelectDay{"Module06Note.SelectDay"};
};

class Module06Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module06Proxy";

    Module06Proxy();
    void RequestState();
    void RequestClaimDay(int32_t day);
    void RequestClaimById(int32_t value);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module06Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module06Proxy> proxy;
};

class Module06Window;

class Module06Mediator : public WindowMediator<Module06Window> {
public:
    static constexpr const char* NAME = names::kModule06MediatorName;

    explicit Module06Mediator(Module06Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module06InfoPanel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> titleBar, frame;
    engine::Handle<uikit::UILabel> titleLabel, secondLabel, thirdLabel;
    engine::Handle<ui::ValueBar> progress;
    engine::Handle<ui::TextSlot> button;

    void Build();
    void Cleanup();
    void SetProgress(int32_t count, int32_t target);
    void OnButton(engine::GameObject*);
};

class Module06DaySlot : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UILabel> label;
    int32_t dayValue = 0;
    bool selected = false;
    int32_t index = 0;

    void Build();
    void SetDay(int32_t value);
    int32_t GetDay() const { return dayValue; }
    void SetSelected(bool value);
    bool IsSelected() const { return selected; }
    void OnClick(engine::GameObject*);
    void Cleanup();
};

class Module06DayStrip : public engine::MonoBehaviour {
public:
    static constexpr int32_t kDaysPerPage = 4;

    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIScrollArea> scrollArea;
    engine::Handle<uikit::UIGridLayout> grid;
    engine::Handle<Module21PageDots> pageDots;
    std::vector<engine::Handle<Module06DaySlot>> slots;

    void Build();
    void SelectSlot(int32_t index);
    void ScrollToPage(int32_t page);
    void OnDragFinished();
    void Clear();
};

class Module06RewardBar : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<ui::SpriteButton> claimButton;
    std::vector<engine::Handle<ui::ItemIconCell>> items;
    int32_t dayIndex = 0;
    engine::Handle<uikit::UILabel> periodLabel;

    void Build();
    void ShowPeriod();
    void SetItems(const std::vector<std::shared_ptr<framework::ItemData>>& list, int32_t day);
    void SetButtonState(int32_t status);
    void OnClaim(engine::GameObject*);
    void Cleanup();

private:
    void RemoveItems();
};

class Module06Window : public ui::WindowBase {
public:
    engine::Handle<Module06InfoPanel> infoPanel;
    engine::Handle<Module06DayStrip> dayStrip;
    engine::Handle<Module06RewardBar> rewardBar;

    void Build();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override { Build(); }
};

// The command under its three names (the start-up table's count of four for
// this module has no fourth name to register), the proxy, the window.
void RegisterModule06();
// Registers its test scenes (client --scene list names them).
void RegisterModule06Scenes();

}  // namespace features
