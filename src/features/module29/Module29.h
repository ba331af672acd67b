// Module29: eight request notifications become server requests (the
// command), nine replies become notifications, notices, window changes and
// updates of Module29State (the proxy); the two-page main window (an
// information page and a list page with claimable boxes), its mediator, the
// box popup, the level window and the answer prompt shown with the guide
// window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29Upgrade.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace ui {
class ScalableView;
}
namespace net {
class MessageBase;
class Msg0808;
class Msg0810;
class Msg0812;
class Msg0815;
class Msg0821;
class Msg0831;
class Msg1131;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class InputField;
class ItemIconCell;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class Module29Window;

struct Module29Note {
    static constexpr framework::NotificationDef<bool> SendAnswer{"Module29Note.SendAnswer"};
    static constexpr framework::NotificationDef<> Request02{"Module29Note.Request02"};
    static constexpr framework::NotificationDef<std::string> SendText{"Module29Note.SendText"};
    static constexpr framework::NotificationDef<Module29KeyTable> SendPair{"Module29Note.SendPair"};
    static constexpr framework::NotificationDef<> Request05{"Module29Note.Request05"};
    static constexpr framework::NotificationDef<> Request06{"Module29Note.Request06"};
    static constexpr framework::NotificationDef<> Request07{"Module29Note.Request07"};
    static constexpr framework::NotificationDef<int32_t> SendIndex{"Module29Note.SendIndex"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0808>> Info{"Module29Note.Info"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0815>> List{"Module29Note.List"};
    static constexpr framework::NotificationDef<> FirstPage{"Module29Note.FirstPage"};
    static constexpr framework::NotificationDef<> Mark{"Module29Note.Mark"};
};

class Module29Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule29ProxyName;

    Module29Proxy();

    void SendAnswer(bool yes);
    void RequestOp02();
    void SendText(const std::string& text);
    void SendPair(const Module29KeyTable& table);
    void RequestOp05();
    void RequestOp06();
    void RequestOp07();
    void SendIndex(int32_t index);

    void OnInfoReply(const engine::Value& packet);
    void OnAck(const engine::Value& packet);
    void OnIdClearedReply(const engine::Value& packet);
    void OnListReply(const engine::Value& packet);
    void OnIdReply(const net::Msg0810& m);
    void OnNoticeReply(const net::Msg0812& m);
    void OnPromptReply(const engine::Value& packet);
    void OnOpenReply(const net::Msg0821& m);
    void OnCloseReply(const net::Msg0831& m);

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module29Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module29Proxy> proxy;
};

class Module29Mediator : public WindowMediator<Module29Window> {
public:
    static constexpr const char* NAME = names::kModule29MediatorName;
    explicit Module29Mediator(Module29Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- pages

class Module29InfoPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    bool built = false;
    std::shared_ptr<net::Msg0808> message;
    std::vector<engine::Handle<ui::GameSprite>> objects;
    std::vector<std::pair<int32_t, std::string>> badges;
    engine::Handle<ui::GameSprite> badge;
    engine::Handle<uikit::UILabel> valuesLabel, n0, n1, ownInfo, i0, i1, closeLabel;
    engine::Handle<uikit::UIAtlasSprite> r3, p0, p1, ownPortrait;
    engine::Handle<ui::SpriteButton> b0, b1;
    engine::Handle<ui::InputField> textInput;

    Module29InfoPage();

    void OnShow() override;
    void OnHide() override;
    bool IsAvailable() const override { return built; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule29InfoPageName; }

    void OnInfo(const std::shared_ptr<net::Msg0808>& m);
    void BuildWithId();
    void BuildWithoutId();
    void Refresh();
    void SetBadge(const std::string& sprite);
    // The badge of a level: the last above 19, else the threshold's whose
    // range holds it; none below the first threshold.
    std::string BadgeOf(int32_t level) const;
    static std::string LevelText(int32_t level);
    static std::string MemberText(const std::string& name, int32_t level);

    // The toggle the member buttons' confirm dialog carries; empty before.
    engine::Handle<ui::GroupedToggle> confirmToggle;

    void OnClick(engine::GameObject* clicked);
    void OnMemberClick(engine::GameObject* clicked);
    void CloseWindow(engine::GameObject*);
    void SendMember(size_t k);
    void ConfirmMember0();
    void ConfirmMember1();
    void LeaveStep1();
    engine::IEnumerator LeaveStep2();
    void LeaveConfirmed();
    void OnInputChanged();
    // Code units from 19969 to 40890 count 2, every other unit 1.
    static int32_t WeightedLength(const std::u16string& text);
    static constexpr int32_t kInputLimit = 48;

    // The help icon, whose collider is its sprite's size plus a margin once
    // the module's bundle has given the sprite.
    engine::Handle<ui::GameSprite> helpIcon;
    bool helpSized = false;
    static constexpr int32_t kHelpMargin = 10;

protected:
    void Update() override;

private:
    void AskMemberConfirm(size_t k);
};

class Module29EntryView {
public:
    engine::Handle<uikit::UILabel> title;
    engine::Handle<ui::SpriteButton> travel;
    engine::Handle<ui::GameSprite> doneMark;
    std::vector<engine::Handle<uikit::UILabel>> conditions;
    std::vector<engine::Handle<ui::GameSprite>> checks;
    // The row's sprites (cleaned by the window's close).
    std::vector<engine::Handle<ui::GameSprite>> objects;
    const framework::JsonValue* row = nullptr;

    // The place (map id, x, y) of the row last sent travelling; the travel
    // listener outlives the window, so it keeps its own copy.
    static inline std::vector<int32_t> travelPlace;

    explicit Module29EntryView(engine::GameObject* parent);
    void SetRecord(const net::Msg1131& entry, const std::vector<std::string>& texts);
    // Stops automatic play, starts the travel listener (every third tick,
    // at most 30 times) and closes the window.
    void OnTravelClick(engine::GameObject*);
    // Sends the own character to the row's place; the listener stays while
    // the character is in automatic play.
    static void OnTravelTick();
};

class Module29ListPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    bool built = false;
    std::shared_ptr<net::Msg0815> message;
    engine::Handle<ui::ValueBar> bar;
    engine::Handle<ui::GameSprite> marker;
    std::vector<std::unique_ptr<Module29EntryView>> rows;
    std::vector<engine::Handle<ui::GameSprite>> boxes;
    // Every sprite the page makes (cleaned by the window's close).
    std::vector<engine::Handle<ui::GameSprite>> objects;
    std::vector<engine::Handle<uikit::UILabel>> thresholds;
    std::vector<engine::Handle<ui::ScalableView>> effects;

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule29ListPageName; }

    void SetList(const std::shared_ptr<net::Msg0815>& m);
    void Build();
    void Refresh();
    void OnBoxClick(engine::GameObject* clicked);
    // The page's help text in the positioned popup.
    static void ShowHelp(engine::GameObject*);
    // The marker's x for a progress value and N conditions.
    static int32_t MarkerX(int32_t progress, int32_t n);
};

class Module29BoxPopup : public SubView {
public:
    static inline engine::Handle<Module29BoxPopup> instance;
    static Module29BoxPopup* Instance();

    std::string text;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<ui::SpriteButton> claimButton;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    int32_t threshold = 0, boxIndex = 0;
    bool done = false;

    void OnInit() override;
    void Show(int32_t thresholdValue, int32_t index, bool isDone);
    void OnClaimClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*) { OnClose(); }
    void OnClose() override;
    void UpdateText();
};

// The yes-or-no question shown with the guide window that names the other
// members of the own character's member list; the answer goes to the
// server. At most one exists.
class Module29Prompt : public engine::MonoBehaviour {
public:
    static constexpr int32_t kMinimumLevel = 30;
    static inline engine::Handle<Module29Prompt> instance;
    static inline ui::DialogCallback confirmCallback;

    engine::Handle<uikit::UILabel> question, yesLabel, noLabel;

    // The prompt under the UI root; none made while one exists.
    static Module29Prompt* Create();
    void Build();
    void OnLabelClick(engine::GameObject* clicked);
    static void OnConfirmYes();
    static void ClearInstance();

protected:
    void Start() override;
    void OnDestroy() override;
};

class Module29Window : public ui::WindowBase {
public:
    // Without the module's id the list tab takes the disabled tint.
    void CheckTabs();
    engine::Handle<ui::TabBar> pages;
    engine::Handle<uikit::UIAtlasSprite> marker;
    bool markerShown = false;

    Module29InfoPage* InfoPage() const;
    Module29ListPage* ListPage() const;
    void OnInfo(const std::shared_ptr<net::Msg0808>& m);
    void ShowFirstPage();
    void OnList(const std::shared_ptr<net::Msg0815>& m);
    void RefreshMark();
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule29();
// Registers its test scenes (client --scene list names them).
void RegisterModule29Scenes();
// The own character's record sets Module29State.IdSet (installed in place
// of the framework's stand-in).
void InstallModule29Services();

}  // namespace features
