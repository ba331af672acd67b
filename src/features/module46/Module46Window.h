// Module46's window: the four player cells (Module46Cell, padded with
// fillers and shown in reverse order), the state's counters, the cooldown
// and refresh countdowns once a second, the entries log, a ticker of event
// messages and two action buttons; and its mediator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace framework {
class LoadParam;
}

namespace features {

class Module46Window;

class Module46Cell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, numberLabel, valueLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    std::shared_ptr<framework::PlayerData> player;
    int32_t value = 0;
    bool filler = false;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<ui::TextureView> portrait;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClicked(engine::GameObject*);
    void OnAction(engine::GameObject*);
    void OfferGuide();
};

class Module46Mediator : public WindowMediator<Module46Window> {
public:
    static constexpr const char* NAME = names::kModule46MediatorName;
    explicit Module46Mediator(Module46Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module46Window : public ui::WindowBase {
public:
    static constexpr float kTickerFirst = 2, kTickerRate = 5;
    static constexpr int32_t kHolderZ = 16;

    engine::Handle<uikit::UILabel> headerLabel, secondLabel, remainingLabel, cooldownLabel, number6Label, number7Label,
        refreshLabel, tickerLabel, entriesLabel;
    engine::Handle<ui::SpriteButton> actionButton, requestButton;
    std::unique_ptr<ui::ScrollGrid> playerGrid;
    std::vector<std::string> messages;
    engine::Handle<uikit::UILabel> hiddenLabelA, hiddenLabelB, helpLabel;
    engine::Handle<uikit::UIAtlasSprite> shade, smallIconA, smallIconB, frameIcon, barA, barB;
    engine::Handle<ui::TextureView> background, portrait;
    engine::Handle<engine::GameObject> model;
    std::shared_ptr<Module46Mediator> mediator;
    bool ticking = false;
    // The entries the grid shows, in shown order.
    std::vector<int32_t> shownValues;

    Module46Window();
    ~Module46Window() override;

    void OnStateChanged();
    void ShowEntries();
    void OnSecondTick();
    void ShowNextMessage();
    void OnEventArrived(const Module46EventRecord* record);
    void OnValueArrived(int32_t value);
    void OnCountChanged();
    void OnCellChosen();
    void OnCooldownCleared();
    void SendRequest04();
    void SendRequest05();
    void OnRequest05Tapped(engine::GameObject*);
    // The action button's tap for a caller that holds no button: the tap
    // runs as from the action button's own object.
    void TapRequest05Button(engine::GameObject*);
    void OnRequest02Tapped(engine::GameObject*);
    void OnHelpTapped(engine::GameObject*);
    void OnModelLoaded(framework::LoadParam& load);
    void Close() override;

    void Start() override;
    void Layout() override;

protected:
    void OnBuilt() override;

private:
    void Build();
    void Confirm05();
    void StretchToScreen();
    engine::IEnumerator BuildRoutine();
};

void RegisterModule46Window();

}  // namespace features
