// Module94's two windows of the server's replies. The task window shows the
// three task entries of the task list, a count line and the paid action
// that asks first; each entry is a Module94TaskCell. The main window shows
// the current quest: its text with its travel link, counters, five stars
// with the upgrade action, two reward rows, the accept, the two hand-in
// actions and the plate action. Both draw from the module's own art bundle
// and send their actions as Module94Command's notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/mvc/Mvc.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0657;
class Msg0700;
class Msg1117;
}  // namespace net

namespace uikit {
class UILabel;
}

namespace ui {
class GameSprite;
class SpriteButton;
class TextureView;
class ScalableView;
}  // namespace ui

namespace features {

// A sprite of the module's own art bundle (the path a game sprite loads).
std::string Module94Sprite(const std::string& name);

// ---------------------------------------------------------------- task window

class Module94TaskCell : public ui::ListItemView {
public:
    // The tip A popup's value by grade: a grade outside 0-3 shows nothing.
    static constexpr int32_t kTipValues[4] = {0, 5, 7, 10};
    static constexpr float kPollDelay = 0.5f, kPollInterval = 0.1f;
    // The task place the task text leads to.
    static constexpr int32_t kTravelMap = 40103, kTravelTarget = 506003505;
    static constexpr int32_t kTravelX = 3582, kTravelY = 1630;

    engine::Handle<ui::GameSprite> picture;
    engine::Handle<uikit::UILabel> taskLabel;
    engine::Handle<uikit::UILabel> valueLabel;
    engine::Handle<uikit::UILabel> sumLabel;
    engine::Handle<engine::GameObject> tipPanelA;
    engine::Handle<engine::GameObject> tipPanelB;
    engine::Handle<ui::SpriteButton> acceptButton;
    engine::Handle<ui::SpriteButton> submitButton;
    engine::Handle<ui::TextureView> textureView;
    int32_t grade = 0;
    // The entry last shown (its task id and state).
    int32_t taskId = 0;
    int32_t taskState = 0;
    bool built = false;

    void Build();
    void Refresh(const net::Msg1117& entry);
    void SetAcceptEnabled(bool enabled);
    void OnClick(engine::GameObject* clicked);
    void OnTipConfirmed();
    void Poll();
    void OnTravel(engine::GameObject* clicked);

protected:
    // Built at its start, once the window has named it.
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& element) override;
};

class Module94TaskWindow;

class Module94TaskMediator : public framework::Mediator {
public:
    explicit Module94TaskMediator(Module94TaskWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

private:
    engine::Handle<Module94TaskWindow> window_;
};

class Module94TaskWindow : public ui::WindowBase {
public:
    static constexpr int32_t kPanelDepth = 3400;
    static constexpr int32_t kCells = 3;

    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    std::shared_ptr<Module94TaskMediator> mediator;
    int32_t remaining = 0;
    // The last list shown (its entries live as long as it does).
    std::shared_ptr<net::Msg0700> data;

    void Refresh(const std::shared_ptr<net::Msg0700>& list);
    void OnAction(engine::GameObject* clicked);
    void OnActionConfirmed();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

// ---------------------------------------------------------------- main window

class Module94MainWindow;

class Module94MainMediator : public framework::Mediator {
public:
    explicit Module94MainMediator(Module94MainWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

private:
    engine::Handle<Module94MainWindow> window_;
};

class Module94MainWindow : public ui::WindowBase {
public:
    static constexpr int32_t kStars = 5;
    // Tier values up to this one tint the quality plate and open its link.
    static constexpr int32_t kPlateTierLimit = 102;
    static constexpr int32_t kRewardRowAY = -197, kRewardRowBY = -310;
    static constexpr int32_t kRewardCentreX = 283, kRewardStep = 83;

    engine::Handle<uikit::UILabel> valueLabel;
    engine::Handle<uikit::UILabel> rowLabel;
    engine::Handle<uikit::UILabel> groupLabel;
    engine::Handle<uikit::UILabel> amountLabel;
    engine::Handle<uikit::UILabel> infoLabel;
    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<uikit::UILabel> totalLabel;
    engine::Handle<uikit::UILabel> questLabel;
    engine::Handle<ui::SpriteButton> handInButton;
    engine::Handle<ui::SpriteButton> handInPlusButton;
    engine::Handle<ui::SpriteButton> acceptButton;
    engine::Handle<ui::GameSprite> finishedMark;
    engine::Handle<ui::GameSprite> upgradeMark;
    engine::Handle<ui::ScalableView> upgradeEffect;
    std::vector<engine::Handle<ui::GameSprite>> stars;
    std::vector<engine::Handle<ui::ScalableView>> starEffects;
    engine::Handle<engine::GameObject> groupA;
    engine::Handle<engine::GameObject> groupB;
    engine::Handle<engine::GameObject> itemGroup;
    engine::Handle<ui::GameSprite> qualityPlate;
    std::shared_ptr<Module94MainMediator> mediator;
    std::shared_ptr<net::Msg0657> data;
    int32_t lastStars = 0;
    // The accept button's caption now.
    std::string acceptCaption;

    void Refresh(const std::shared_ptr<net::Msg0657>& message);
    void RequestData();
    void SetStars(int32_t count);
    void OnHandIn(engine::GameObject* clicked);
    void OnHandInPlus(engine::GameObject* clicked);
    void OnAccept(engine::GameObject* clicked);
    void OnUpgrade(engine::GameObject* clicked);
    void OnPlateLink(engine::GameObject* clicked);
    void OnPlateConfirmed();
    void Close() override;
    // The window's state, line by line, to the developer log (and returned):
    // the quest, the stars, the accept caption and every label's text.
    std::vector<std::string> DumpState() const;

    // The x of entry i of a reward row of n entries.
    static int32_t RewardX(int32_t i, int32_t n) { return kRewardCentreX + kRewardStep * i - (kRewardStep * n) / 2; }

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void BuildRow(bool rowA);
    int32_t QuestId() const;
};

void RegisterModule94Windows();

}  // namespace features
