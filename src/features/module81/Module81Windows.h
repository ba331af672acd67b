// Module81's windows: the mailbox (three tabs over a paged list of four mail
// rows a page, page dots, a count and four buttons) with its mediator, the
// mail row and its pool, the letter window with its item strip, and the
// compose window with its mediator.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/items/JumpListWindow.h"
#include "features/module75/Module75Data.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81TabPage.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace engine {
// Forward declarations are enough here, because the header uses these types just through handles,
// raw pointers and one unique_ptr. A source file that calls into them has to include their full
// headers.
class BoxCollider;
class GameObject;
}  // namespace engine
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacyDragPanel;
class UIRenderPanel;
class UIGridLayout;
}  // namespace uikit
namespace ui {
class InputField;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

// ---------------------------------------------------------------- mail row

class Module81MailCell : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIAtlasSprite> background, readIcon;
    engine::Handle<uikit::UILabel> senderLabel, stateLabel, dateLabel, titleLabel, timeLeftLabel;
    engine::Handle<ui::SpriteButton> claimButton;
    int64_t mailId = 0;
    engine::Handle<engine::BoxCollider> collider;

    void Build();
    // Rows are reused through Module81CellPool, so the icon, labels, button state and mailId of an
    // earlier mail have to be replaced when a row gets a new one. Anything left over would show
    // beside the wrong mail.
    void SetMail(const net::Msg1026* mail);
    void OnClaim(engine::GameObject*);
    void OnOpen(engine::GameObject*);
};

// Row objects kept between openings of the mailbox.
class Module81CellPool {
public:
    static engine::GameObject* Take();
    // A later Take may hand out the same object again. The giver therefore has to drop its own
    // handles to it, such as those in the mailbox's cells, and leave it alone afterwards.
    static void Give(engine::GameObject* cell);
    static size_t FreeCount();
    // The free rows are shared by the whole process, so without a reset one test would start with
    // rows left behind by another.
    static void ResetForTests();
};

// ---------------------------------------------------------------- mailbox

class Module81MailboxWindow : public ui::WindowBase {
public:
    // Nine mails, for example, need three pages, the last of them with a single row.
    static constexpr int32_t kCellsPerPage = 4;
    // Pages stand 750 apart while a snap moves the list 740 a page.
    static constexpr float kPageStep = 750;
    static constexpr float kSnapStep = 740;
    static constexpr float kListX = 470, kListY = -458;
    static constexpr float kDragThreshold = 15;

    // An inline static has one copy for the whole program, however many source files include this
    // header. DeleteRead, DeleteAll and ForwardLetter are static and get no window passed in, so
    // this handle is their way to an open mailbox.
    static inline engine::Handle<Module81MailboxWindow> instance;

    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<ui::SpriteButton> commandButton, composeButton, deleteReadButton, deleteAllButton;
    engine::Handle<uikit::UILabel> countLabel, emptyLabel;
    engine::Handle<engine::GameObject> listRoot, pagesParent, dotGrid;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    engine::Handle<uikit::UIRenderPanel> listPanel;
    engine::Handle<ui::TabBar> tabs;
    std::vector<engine::Handle<engine::GameObject>> cells, pages, dots;
    int32_t pageIndex = 0;

    void Build();
    // The count travels apart from the list and may differ from mails.size(), so check the callers
    // before replacing one with the other.
    void ShowList(const std::vector<Module81Mail>& mails, int32_t count);
    void TrimCells(size_t mails);
    void SnapToPage();
    // The page step of a drag of this many units along x.
    void OnDrag(float totalX);
    void OnDragFinished();
    void OnButtonClick(engine::GameObject* clicked);
    static void DeleteRead();
    static void DeleteAll();
    static void ForwardLetter(const Module81Letter& letter);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void SetupClipPanel();
    void UpdateDots();
    engine::GameObject* NewCell(engine::GameObject* page, int32_t row, const net::Msg1026* mail);
};

// Joins the mailbox to the notification system. The facade reads ListNotificationInterests when
// the mediator is registered and from then on delivers the notifications named there to
// HandleNotification. A new case in the handler needs its name in that list too, or it does not
// run.
class Module81MailboxMediator : public WindowMediator<Module81MailboxWindow> {
public:
    static constexpr const char* NAME = names::kModule81MailboxMediatorName;
    explicit Module81MailboxMediator(Module81MailboxWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    void RefreshList();
};

// The three tabs: each stores its view key and shows its list (the first
// one, Module81TabPage, asks the server for the whole list).
using Module81AllTab = Module81TabPage;
// This is both a component, which the engine creates and wakes, and an ITabPage, through which the
// tab bar can address it. OnHide is empty, so leaving the tab undoes nothing; the OnShow of the
// next tab has to replace the view key and the list.
class Module81ReadTab : public engine::MonoBehaviour, public ui::ITabPage {
public:
    void Awake() override;
    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule81ReadTabName; }
};
class Module81UnreadTab : public engine::MonoBehaviour, public ui::ITabPage {
public:
    void Awake() override;
    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule81UnreadTabName; }
};

// ---------------------------------------------------------------- letter

class Module81ItemCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    // Forwards to Build so that both virtual entry points lead to the same set-up. New set-up code
    // belongs in Build, not here.
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override;
    void HookC() override;
};

class Module81LetterWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module81LetterWindow> instance;
    // Static, so it can be read without a window and keeps its value after one closes, until code
    // changes it. shownMailId below belongs to a single window object, and the two may differ.
    static inline int64_t currentMailId = 0;
    static inline bool open = false;

    engine::Handle<uikit::UIAtlasSprite> frame, headerBar, rankSprite;
    engine::Handle<uikit::UILabel> titleCaption, senderLabel, titleLabel, bodyLabel;
    std::vector<engine::Handle<uikit::UILabel>> amountLabels;
    engine::Handle<ui::SpriteButton> claimButton, replyButton, deleteButton;
    engine::Handle<engine::GameObject> bodyContainer;
    // ScrollGrid is just declared in this header, and unique_ptr needs the full type to delete it.
    // The constructor and destructor are therefore declared here without bodies; defaulting them
    // inside the class would break files that see no more than the forward declaration.
    std::unique_ptr<ui::ScrollGrid> itemStrip;
    std::vector<engine::Value> itemData;
    int64_t shownMailId = 0;
    engine::Handle<engine::BoxCollider> bodyCollider, titleCollider;
    engine::Handle<uikit::UILegacyDragPanel> titleDrag;
    // An empty optional means that no letter is waiting. The letter is held by value, so it does
    // not depend on the lifetime of the object it was copied from.
    std::optional<Module81Letter> pendingLetter;

    Module81LetterWindow();
    ~Module81LetterWindow() override;

    static Module81LetterWindow* Instance();
    void OpenMail(int64_t mailId);
    void ShowLetter(const Module81Letter& letter);
    void Rerequest();
    void OnClaim(engine::GameObject*);
    void OnReply(engine::GameObject*);
    void OnDelete(engine::GameObject*);
    // Gets neither a window nor an id, so it has to find its letter through static state such as
    // currentMailId or instance.
    static void DeleteConfirmed();
    // The rank sprite of a sender's extra value (0: none).
    static std::string RankSprite(int32_t extra);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void Build();
    void SetupTitleScroll();
};

// ---------------------------------------------------------------- compose

class Module81ComposeWindow : public ui::WindowBase, public IJumpListHost {
public:
    // Static, so a caller can fill it before a compose window exists. It also outlives the window:
    // a name that is not cleared is still there at the next opening.
    static inline std::string presetRecipient;
    static inline engine::Handle<Module81ComposeWindow> instance;
    // Set by the chat before it opens this window: closing reopens the chat.
    static inline bool returnToChat = false;

    engine::Handle<uikit::UIAtlasSprite> frame, headerBar, pickButton, bottomIcon;
    engine::Handle<ui::InputField> recipientInput, titleInput, bodyInput;
    engine::Handle<ui::SpriteButton> sendButton;
    engine::Handle<uikit::UILabel> bottomLabel;
    std::vector<std::pair<std::string, int32_t>> lastPanelPrompt;

    void SetRecipient(const std::string& name);
    void OnSend(engine::GameObject*);
    void OnSendResult(int32_t result);
    void OnPickRecipient(engine::GameObject*);
    // The jump list opened beside this window, and this window's own place.
    engine::Handle<JumpListWindow> jumpList;
    // Overwrites the handle of an earlier jump list without closing that list, so the window keeps
    // track of the latest one.
    void KeepJumpList(JumpListWindow* window) override { jumpList = engine::Handle<JumpListWindow>(window); }
    void Reposition() override;
    void OnPanelPrompt(const std::vector<std::pair<std::string, int32_t>>* body);
    std::string RecipientText() const;
    void Close() override;

protected:
    void OnBuilt() override;
    void Start() override;

private:
    void Build();
};

// Follows the same contract as the mailbox mediator. The facade stores mediators by name, so NAME
// has to differ from that of the others.
class Module81ComposeMediator : public WindowMediator<Module81ComposeWindow> {
public:
    static constexpr const char* NAME = names::kModule81ComposeMediatorName;
    explicit Module81ComposeMediator(Module81ComposeWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule81Windows();

}  // namespace features
