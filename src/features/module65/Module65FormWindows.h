// Module65's small form windows: the post window (a title and a text, sent
// plainly or with an item), the exchange window of two amounts against the
// server's limits with its mediator, and the settings window of the
// automatic flag and value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class InputField;
class NumberLabelView;
class SpriteButton;
}  // namespace ui

namespace features {

class Module65PostWindow : public ui::WindowBase {
public:
    static constexpr int32_t kTitleLimit = 12;

    engine::Handle<ui::InputField> titleInput, textInput;
    engine::Handle<uikit::UILabel> titleCaption, textCaption, windowTitle, option1Label, option2Label;
    engine::Handle<uikit::UIAtlasSprite> titleBar, panel;
    engine::Handle<ui::SpriteButton> plainButton, itemButton;

    void BuildLayout();
    // The title's check: the notice's text key when it is refused, else null.
    static const char* TitleRefusal(const std::string& title);
    void PostPlain(engine::GameObject*);
    void PostWithItem(engine::GameObject*);
    void SendItemPost();

protected:
    void OnBuilt() override { BuildLayout(); }

private:
    bool TitleAccepted() const;
    void SendPost(int32_t kind) const;
};

class Module65ExchangeWindow;

class Module65ExchangeMediator : public WindowMediator<Module65ExchangeWindow> {
public:
    static constexpr const char* NAME = "Module65ExchangeMediator";
    explicit Module65ExchangeMediator(Module65ExchangeWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65ExchangeWindow : public ui::WindowBase {
public:
    static constexpr int32_t kMaxFirst = 100000, kMinFirst = 100, kStepFirst = 100;
    static constexpr int32_t kMaxSecond = 50;

    engine::Handle<ui::NumberLabelView> amountView1, amountView2;
    engine::Handle<uikit::UILabel> descriptionLabel, ownAmountLabel0, ownAmountLabel3, hiddenLabel, usageLabel1,
        usageLabel2;
    engine::Handle<ui::GroupedToggle> optionToggle;
    engine::Handle<ui::GameSprite> icon1, icon2, titleImage;
    engine::Handle<uikit::UIAtlasSprite> panel, innerPanel, amountIcon1, amountIcon2, amountFrame1, amountFrame2,
        titleBar;
    engine::Handle<ui::SpriteButton> keypadButton1, keypadButton2;
    int32_t sentTotal2 = 0;
    int32_t sentTotal1 = 0;
    int32_t stateValue = 1;
    std::shared_ptr<Module65ExchangeMediator> mediator;

    // Row 1's shown value: to the nearest hundred, within 100 and 100000.
    static int32_t RoundFirst(int32_t value);
    void BuildLayout();
    void ShowOwnAmounts();
    void ShowLimits();
    void ExchangeFirst();
    void ExchangeSecond();
    void OpenKeypad1(engine::GameObject*);
    void OpenKeypad2(engine::GameObject*);
    void HideLabel1();
    void HideLabel2();
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void Send(int32_t amount, int32_t kind);
};

class Module65SettingsWindow : public ui::WindowBase {
public:
    static constexpr int32_t kMinValue = 1000;
    static constexpr int32_t kInputLimit = 6;

    engine::Handle<ui::InputField> valueInput;
    engine::Handle<uikit::UILabel> descriptionLabel, hintLabel;
    engine::Handle<ui::GroupedToggle> flagToggle;
    engine::Handle<uikit::UIAtlasSprite> divider;
    engine::Handle<ui::GameSprite> checkImage, headerImage;
    std::shared_ptr<Module65ExchangeMediator> mediator;

    // The characters of the text that are digits, in order.
    static std::string DigitsOf(const std::string& text);
    void BuildLayout();
    void Refresh();
    void OnToggleClicked(engine::GameObject*);
    void OnValueChanged(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void ShowCheck(bool on);
};

void RegisterModule65FormWindows();

}  // namespace features
