// Module70's entry window (back one of a match's three entrants with an
// amount), its entrant card and mediator, and the result window that shows
// a match's outcome and closes itself after a ten-second countdown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module70/Module70Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0926;
class Msg1144;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui

namespace features {

class Module70EntryWindow;

class Module70EntrantCard : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> line1Label, line2Label, line3Label;
    std::shared_ptr<net::Msg1144> entrant;

    void Start() override;
    void SetEntrant(std::shared_ptr<net::Msg1144> e);

private:
    void Show();
};

class Module70EntryMediator : public WindowMediator<Module70EntryWindow> {
public:
    static constexpr const char* NAME = names::kModule70EntryMediatorName;
    explicit Module70EntryMediator(Module70EntryWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module70EntryWindow : public ui::WindowBase {
public:
    engine::Handle<ui::SpriteButton> confirmButton;
    engine::Handle<Module70EntrantCard> card1, card2, card3;
    engine::Handle<uikit::UIAtlasSprite> amountButton1, amountButton2, amountButton3;
    engine::Handle<ui::GameSprite> highlight;
    engine::Handle<ui::GameSprite> amountMarker;
    engine::Handle<engine::GameObject> cardLayer;
    std::shared_ptr<Module70EntryMediator> mediator;
    std::shared_ptr<net::Msg1144> entrant1, entrant2, entrant3;
    std::shared_ptr<net::Msg0926> state;
    int64_t chosenEntrantId = 0;
    int32_t amount = 0;
    int32_t matchIndex = 0;
    // The next entrant starts a new match: the slots and the choice are
    // emptied first (set by the match's state and by closing).
    bool newMatch = true;

    void BuildLayout();
    void AddEntrant(std::shared_ptr<net::Msg1144> e);
    void SetAmounts(const std::vector<int32_t>& amounts);
    void SelectEntrant(engine::GameObject* card);
    void SelectAmount(engine::GameObject* button);
    void Confirm(engine::GameObject*);
    void SendEntry();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module70ResultEntrantPanel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, valueLabel, secondValueLabel, thirdValueLabel;
    engine::Handle<ui::GameSprite> badge;
    std::shared_ptr<net::Msg1144> entrant;
    bool chosen = false;

    void Start() override;
};

class Module70ResultWindow : public ui::WindowBase {
public:
    static constexpr int32_t kCountdownStart = 10;

    engine::Handle<Module70ResultEntrantPanel> firstPanel;
    std::vector<engine::Handle<Module70ResultEntrantPanel>> panels;
    engine::Handle<engine::GameObject> panelLayer;
    engine::Handle<ui::SpriteButton> closeButtonOfResult;
    engine::Handle<uikit::UILabel> resultLabel;
    int32_t countdown = kCountdownStart;

    // Builds the panels and the result line from Module70State::lastResult
    // (replacing those of an earlier result) and restarts the countdown.
    void ShowResult();
    void Tick();
    void Close() override;
    template <class T>
    static void SwapEntries(std::vector<T>& list, size_t i, size_t j) {
        std::swap(list.at(i), list.at(j));
    }

protected:
    void OnBuilt() override;
};

}  // namespace features
