// Module23: its proxy (four replies: an outcome written to the log and
// three records passed on as notifications nobody in the game listens to
// yet), its unregistered command (kept for the callers outside that expect
// one; the start-up table gives it no slot, so its requests are never
// sent), and the option choice window with its rows and the info window.
// The choice window is opened and served by Module24: it asks Module24's
// command for the remaining count when it starts and sends the picked
// option through it; Module24's proxy reports the count.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module23/Module23Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/GameDelegates.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class JsonValue;
}  // namespace framework
namespace net {
class MessageBase;
class Msg1004;
class Msg1005;
class Msg1007;
class Msg1008;
class Msg1009;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module23Note {
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1004>> ListUpdated{"Module23Note.ListUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1008>> SubmitDone{"Module23Note.SubmitDone"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1005>> DetailUpdated{
        "Module23Note.DetailUpdated"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1007>> Submit{"Module23Note.Submit"};
    static constexpr framework::NotificationDef<int64_t> Select{"Module23Note.Select"};
    static constexpr framework::NotificationDef<> Query{"Module23Note.Query"};
};

class Module23Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule23ProxyName;

    Module23Proxy();
    void SendOn(net::MessageBase& message);
    void OnOutcome(const net::Msg1009& m);
    void OnList(const net::Msg1004& m);
    void OnSubmitDone(const net::Msg1008& m);
    void OnDetail(const net::Msg1005& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

// Not registered at start-up (see the file's head).
class Module23Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module23Proxy> proxy;
};

// The option table and the picked index.
struct Module23Config {
    static inline int32_t SelectedIndex = 0;
    static std::shared_ptr<const framework::JsonValue> GetTable();
    // The option node N (none without the table or the node).
    static const framework::JsonValue* Options();
    static size_t OptionCount();
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_;
};

struct Module23Option {
    std::string name;
    int32_t index = 0;
    int32_t amount = 0;
    int32_t cost = 0;
    int32_t costKind = 0;
};

class Module23ChoiceRow : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UILabel> nameLabel, amountLabel;
    engine::Handle<ui::GroupedToggle> toggle;
    framework::GameCallbackC<int32_t> callback;
    Module23Option option;

    void Build();
    void SetOption(const Module23Option& o);
    void OnToggled(bool on);
    void Clear();
};

class Module23ChoiceWindow;

class Module23Mediator : public WindowMediator<Module23ChoiceWindow> {
public:
    static constexpr const char* NAME = names::kModule23MediatorName;
    explicit Module23Mediator(Module23ChoiceWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module23ChoiceWindow : public ui::WindowBase {
public:
    std::shared_ptr<Module23Mediator> mediator;
    engine::Handle<engine::GameObject> rowRoot;
    std::vector<engine::Handle<Module23ChoiceRow>> rows;
    engine::Handle<uikit::UILabel> titleLabel2, infoLabel, countLabel;
    engine::Handle<ui::SpriteButton> confirmButton, infoButton;

    void Build();
    void BuildRows();
    void Select(int32_t index, bool on);
    void SetCount(int32_t n);
    void OnButtonClick(engine::GameObject* clicked);
    void Submit();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module23InfoWindow : public ui::WindowBase {
public:
    std::vector<std::string> prefixes;
    engine::Handle<engine::GameObject> root;
    std::vector<engine::Handle<uikit::UILabel>> lines;
    std::vector<engine::Handle<ui::GameSprite>> icons;
    int32_t separators = 0;

    Module23InfoWindow();
    void Build();
    void Close() override;

protected:
    void OnBuilt() override;
};

// What the window asks of Module42 (its shared flag: confirm without the
// dialog). The default: the flag is clear.
class IModule23Hooks {
public:
    static constexpr const char* kServiceName = "features::IModule23Hooks";
    virtual ~IModule23Hooks() = default;
    virtual bool Module42Flag() { return false; }
    static IModule23Hooks& Get();
};

void RegisterModule23();

}  // namespace features
