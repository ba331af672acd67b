// Module52, player-typed forms and the entries the server keeps for the
// player: its notifications and bodies, the proxy (six requests, seven
// replies), the command, the mediator, the two-page window (the form page
// and the entry page with its cells) and the name dialog that the feature
// dispatcher opens for an item. Names it chooses itself are in
// features/names/FeatureNames.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/items/ItemNames.h"
#include "features/module52/Module52Names.h"
#include "features/module65/Module65Names.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class JsonValue;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0459;
class Msg0460;
class Msg0462;
class Msg0470;
class Msg0497;
class Msg1083;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class InputField;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module52Window;
using Module52Entry = std::shared_ptr<net::Msg1083>;

// The form as the page sends it: submit 1 sends, 0 only keeps it; the
// category counts from 1.
struct Module52FormBody {
    int32_t submit = 0;
    std::string title;
    std::string body;
    int32_t category = 0;
};
// The kept form as it arrives: the category counts from 0 (the server's
// category minus 1).
struct Module52FormArrival {
    int32_t category = 0;
    int32_t badgeCount = 0;
    std::string title;
    std::string body;
    std::string note;
};
struct Module52ChoiceBody {
    int32_t choice = 0;
    int64_t entryId = 0;
};
struct Module52EntriesUpdate {
    int32_t badgeCount = 0;
    std::vector<Module52Entry> entries;
};

struct Module52Notes {
    static constexpr framework::NotificationDef<> RequestForm{"Module52Notes.RequestForm"};
    static constexpr framework::NotificationDef<Module52FormBody> SendForm{"Module52Notes.SendForm"};
    static constexpr framework::NotificationDef<> RequestEntries{"Module52Notes.RequestEntries"};
    static constexpr framework::NotificationDef<int64_t> EntryShown{"Module52Notes.EntryShown"};
    static constexpr framework::NotificationDef<int64_t> EntryAction{"Module52Notes.EntryAction"};
    static constexpr framework::NotificationDef<Module52ChoiceBody> SendChoice{"Module52Notes.SendChoice"};
    static constexpr framework::NotificationDef<Module52FormArrival> FormArrived{"Module52Notes.FormArrived"};
    static constexpr framework::NotificationDef<std::vector<Module52Entry>> EntriesArrived{
        "Module52Notes.EntriesArrived"};
    static constexpr framework::NotificationDef<int32_t> FormResult{"Module52Notes.FormResult"};
    static constexpr framework::NotificationDef<> ReplyADone{"Module52Notes.ReplyADone"};
    static constexpr framework::NotificationDef<> ReplyBDone{"Module52Notes.ReplyBDone"};
    static constexpr framework::NotificationDef<Module52EntriesUpdate> EntriesUpdated{"Module52Notes.EntriesUpdated"};
    static constexpr framework::NotificationDef<Module52ChoiceBody> ChoiceAccepted{"Module52Notes.ChoiceAccepted"};
    // The name dialog's: the state request (Module65's command asks for the
    // own state) and the two submits (item number as decimal text, the
    // name), sent by the item module's command and by Module65's.
    static constexpr framework::NotificationDef<> NameStateRequest{Module65Notes::QueryState};
    static constexpr framework::NotificationDef<std::vector<std::string>> NameSubmitB{Module65Notes::RequestMsg0619};
};

class Module52Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule52ProxyName;
    Module52Proxy();

    void RequestForm();
    void SendForm(const Module52FormBody& body);
    void RequestEntries();
    void SendEntryShown(int64_t id);
    void SendEntryAction(int64_t id);
    void SendChoice(const Module52ChoiceBody& body);

    void OnForm(const net::Msg0459& m);
    void OnEntries(const net::Msg0460& m);
    void OnFormResult(const net::Msg0462& m);
    void OnReplyA(const framework::NetPacket& packet);
    void OnReplyB(const framework::NetPacket& packet);
    void OnEntriesUpdated(const net::Msg0470& m);
    void OnChoiceAccepted(const net::Msg0497& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module52Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module52Proxy> proxy;
};

class Module52Mediator : public WindowMediator<Module52Window> {
public:
    static constexpr const char* NAME = names::kModule52MediatorName;
    explicit Module52Mediator(Module52Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- form page

class Module52FormPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr int32_t kTitleLimit = 40;
    static constexpr int32_t kBodyLimit = 200;
    static constexpr int32_t kBodyLines = 10;

    bool built = false;
    engine::Handle<uikit::UILabel> captionLabel, titleLabel, bodyLabel, hintLabel, sideLabel;
    std::vector<engine::Handle<ui::GroupedToggle>> toggles;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::InputField> titleInput, bodyInput;
    engine::Handle<ui::SpriteButton> sendButton;
    // The info table, read once when the page wakes.
    std::shared_ptr<const framework::JsonValue> infoTable;

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule52FormPageName; }

    void Build();
    // Keeps a non-empty form (submit 0) and drops the toggles and inputs.
    void OnClose();
    void SetData(const Module52FormArrival& form);
    void OnFormResult(int32_t value);
    void OnCategoryClick(engine::GameObject* clicked);
    void OnSend(engine::GameObject*);
    void SelectCategory(int32_t index);
    // The last toggle that is on; 0 when none is.
    int32_t GetSelectedIndex() const;
    std::string TitleText() const;
    std::string BodyText() const;

protected:
    void Awake() override;

private:
    void CreateTitleInput();
    void CreateBodyInput(int32_t y);
    Module52FormBody FormOf(int32_t submit) const;
};

// ---------------------------------------------------------------- entry page

struct Module52ChoiceRecord {
    int64_t entryId = 0;
    int32_t choice = 0;
};

class Module52EntryCell;

class Module52EntryPage : public SubView, public ui::ITabPage {
public:
    static inline engine::Handle<Module52EntryPage> instance;
    // The clip region of each text's own panel (centre, size).
    static constexpr engine::Vector4 kTextClip{290, -47, 594, 110};

    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<ui::GameSprite> leftPicture, rightPicture;
    engine::Handle<uikit::UIAtlasSprite> frame1, frame2;
    engine::Handle<uikit::UILabel> text1, text2, heading1, heading2, categoryLabel, choiceCaption;
    engine::Handle<Module52EntryCell> selectedCell;
    std::vector<engine::Handle<ui::GroupedToggle>> choices;
    engine::Handle<ui::SpriteButton> submitButton;
    int32_t selectedChoice = -1;
    Module52Entry current;
    std::vector<Module52ChoiceRecord> records;

    Module52EntryPage();
    ~Module52EntryPage() override;

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule52EntryPageName; }

    void Build();
    void OnClose() override;
    void SetList(const std::vector<Module52Entry>& list);
    void ShowEntry(const Module52Entry& entry);
    void ResetCurrent();
    void RecordChoice(const Module52ChoiceBody& body);
    void OnChoiceClick(engine::GameObject* clicked);
    void HighlightChoice(int32_t index);
    void OnSubmitChoice(engine::GameObject*);
    void ClearChoices();
    void SendEntryAction();
    void SetFromTable(const Module52EntriesUpdate& table);
    bool SubmitVisible() const;

protected:
    void Awake() override;

private:
    void ClearCurrent(int32_t status);
    // The text's collider fits its label; the text is scrolled back to its start.
    void ResetTextScroll(uikit::UILabel* label, int32_t y);
};

class Module52EntryCell : public ui::ListCell {
public:
    Module52Entry entry;
    engine::Handle<uikit::UIAtlasSprite> frame, titleBar;
    engine::Handle<uikit::UILabel> dateLabel, headingLabel, statusLabel;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject*);
};

// ---------------------------------------------------------------- window

class Module52Window : public ui::WindowBase {
public:
    static inline engine::Handle<Module52Window> instance;

    engine::Handle<ui::TabBar> pages;
    engine::Handle<Module52FormPage> formPage;
    engine::Handle<Module52EntryPage> entryPage;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<uikit::UILabel> badgeLabel;
    bool windowBuilt = false;

    void SetBadge(int32_t n);
    void FindPages();
    void OnFormArrived(const Module52FormArrival& form);
    void OnEntriesArrived(const std::vector<Module52Entry>& list);
    void OnFormResult(int32_t value);
    void OnEntriesUpdated(const Module52EntriesUpdate& update);
    void OnReplyBDone();
    void OnChoiceAccepted(const Module52ChoiceBody& body);
    void Close() override;

protected:
    void OnBuilt() override;
    // A window shown again takes the depth above the others.
    void OnEnable() override;

private:
    void BuildWidgets();
};

// ---------------------------------------------------------------- name dialog

struct Module52NameItem {
    std::string kind;
    int64_t number = 0;
};

class Module52NameDialog : public ui::RegisteredView {
public:
    static inline engine::Handle<Module52NameDialog> instance;
    static constexpr int32_t kRenderQueue = 4500;

    Module52NameItem item;
    engine::Handle<ui::InputField> input;
    engine::Handle<ui::SpriteButton> confirmButton;
    int32_t builds = 0;

    static Module52NameDialog* Instance();
    void ShowDialog();
    void CheckState();
    void BuildDialog();
    void AttachValidator();
    static char16_t ValidateChar(const std::u16string& text, int position, char16_t c);
    // The typed name with the removed part taken out; empty when it is
    // refused (the notice is shown then).
    static std::string CheckedName(const std::string& typed);
    void OnConfirm(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    void CloseDialog();

protected:
    void OnDestroy() override;
};

void RegisterModule52();
// Registers its test scenes (client --scene list names them).
void RegisterModule52Scenes();
// The name dialog closed when Module65's name is taken.
void InstallModule52Services();

}  // namespace features
