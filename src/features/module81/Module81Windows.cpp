/*
 * Builds the mailbox, letter and compose windows in code and connects them to the rest of the
 * program through notifications. The mailbox shows one of three lists kept in Module81Data, with
 * rows drawn from a shared pool and laid out in sideways pages. A click on a row opens the letter
 * window, which asks for the letter by id and fills itself when the answer comes back through the
 * mailbox's mediator. Replying stores the sender's name in a static field and opens the compose
 * window, whose own mediator brings back the chosen player and the result of sending. Widgets send
 * requests and wait for notes to change what is shown. The windows find one another through static
 * instance handles, which their Close methods clear.
 */
#include "features/module81/Module81Windows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module81/Module81Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFilter.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1026.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/CodeBuiltPanel.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;
using N = Module81Note;

// The mailbox's tab row and the frame around its pages (tabs 20 apart; the
// frame stays below the action buttons). The bar's tabs hang below its point and start at its first tab
// offset; the row is lifted to stand on the list's top edge (not over the
// first mail) and starts over the list's frame, right of the column of
// action buttons: at the row's own point the first tab would lie on the
// first button.
constexpr int32_t kTabsX = 42, kTabsY = -110;
constexpr int32_t kTabsLift = 29, kFirstTabX = 204;
constexpr int32_t kTabsFrameW = 925, kTabsFrameH = 418;
constexpr int32_t kTabsGap = 20;

std::string T(int32_t id) { return TextTable::GetTextById(id); }

// The window is asked for by name through the facade, so callers here need neither its type nor an
// existing instance of it.
void OpenRequest(const std::string& window, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, argument, mode, {}});
}

// Coordinates are cut to whole numbers toward zero, so -34.6 would become -34. Callers that need a
// fraction or a z value set the local position themselves afterwards.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int depth) {
    auto label = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    label->SetDepth(depth);
    return label;
}

// The object name given here is more than a label for debugging: the mailbox's click handler
// compares it with the button constants to find out which button was pressed.
engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, int32_t text, int x, int y, int w, int h,
                                        const char* name, uikit::UIObjectEventHandler handler) {
    auto button = UIFactory::CreateWidget(parent, T(text), 0, 0, w, h, 24);
    button->SetPosition(x, y, -10);
    button->gameObject()->SetName(name);
    button->onClick = handler;
    return button;
}

// Takes a plain function pointer, so the actions behind a dialog must be static members. They hold
// no window pointer that could be stale by the time the dialog is answered.
ui::DialogCallback Callback(void (*f)()) {
    ui::DialogCallback callback;
    callback += engine::Callback<void()>(f);
    return callback;
}

// The confirmed function is the one action handed to the dialog. Callers must not assume that it
// has run when this returns.
void ConfirmFirst(void (*confirmed)()) {
    ui::ConfirmDialog::Instance()->Show(T(100045), Callback(confirmed), T(100046), {}, 0, false, 24, 400, 250);
}

// Applied to the title and body of an outgoing letter. The recipient's name does not go through
// it, because it has to match a player exactly as typed.
std::string Filtered(const std::string& text) { return TextMasked(text, 0); }

// The cell-pool statics.
struct Pool {
    // Tells whether a root was ever made. The root handle is tested as well, since the object
    // behind it can be destroyed while this flag stays true.
    bool setUp = false;
    engine::Handle<engine::GameObject> root;
    std::vector<engine::Handle<engine::GameObject>> free;
};
// A function-local static is constructed on first use, so the pool does not depend on the order in
// which statics of different files are set up.
Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

// ================================================================ mail row

void Module81MailCell::Build() {
    // SetMail calls this on every fill, also for a cell that comes from the pool with its widgets
    // in place. Each part is therefore made only when its handle is empty.
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule81RowSprite, 290, -45);
        background->gameObject()->SetName("MailRowBackground");
        background->SetSpriteType(1);
        background->SetDimensions(732, 84);
        background->SetDepth(-1);
    }
    if (!readIcon) {
        readIcon = UIFactory::CreateButton(go, n::kModule81UnreadIcon, -30, -49);
        readIcon->SetDimensions(51, 48);
    }
    // Fills the slot by reference and leaves an existing label alone, so the calls below that have
    // no check of their own can be repeated.
    auto label = [&](engine::Handle<uikit::UILabel>& slot, float x, float y, const char* name) {
        if (slot) return;
        slot = UIFactory::CreateLabel(go, "", int(x), int(y), 100, 30, 20);
        slot->gameObject()->SetName(name);
        slot->SetDepth(2);
    };
    if (!senderLabel) {
        label(senderLabel, 22, -27, "MailSender");
        senderLabel->SetPivot(4);
        // Set after the pivot, so this is the final place whatever the pivot change did to the
        // position. The 22 passed at creation no longer counts.
        senderLabel->transform()->SetLocalPosition(Vector3(85, -27, 0));
    }
    label(stateLabel, 66, -59, "MailState");
    label(dateLabel, 170, -27, "MailDate");
    if (!titleLabel) {
        label(titleLabel, 170, -59, "MailTitle");
        titleLabel->SetOverflowMethod(1);
        titleLabel->SetDimensions(250, 20);
    }
    if (!timeLeftLabel) {
        label(timeLeftLabel, 0, 0, "MailTimeLeft");
        timeLeftLabel->SetPivot(4);
        timeLeftLabel->transform()->SetLocalPosition(Vector3(610, -64, 0));
    }
    if (!claimButton) {
        claimButton = UIFactory::CreateWidget(go, T(100063), 524, -45, 104, 52, 24);
        claimButton->SetDepth(1);
        claimButton->SetAuxVector(22, 22, 0);
        claimButton->gameObject()->SetName("MailClaimButton");
        claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module81MailCell::OnClaim);
    }
    if (!collider) {
        collider = go->AddComponent<engine::BoxCollider>();
        // Centre and size follow the background sprite (732 by 84 around 290, -45), so the whole
        // visible row takes the click that opens the letter.
        collider->SetCenter(Vector3(289, -45, 0));
        collider->SetSize(Vector3(732, 84, 0));
    }
    // Assigned rather than added: Build runs again on each refill, and adding would make one click
    // open the letter several times.
    uikit::UIEventRelay::Get(go)->onClick = uikit::UIObjectEventHandler::Callback(this, &Module81MailCell::OnOpen);
}

// A null mail still gets a built cell, but the texts and the id from an earlier fill stay as they
// were.
void Module81MailCell::SetMail(const net::Msg1026* mail) {
    Build();
    if (!mail) return;
    // Just the value 1 counts as read; other values show as unread.
    const bool isRead = mail->readFlag == 1;
    readIcon->SetSpriteName(isRead ? n::kModule81ReadIcon : n::kModule81UnreadIcon);
    // The two sprites differ in height, so the size has to be set again whenever the state changes
    // on a reused cell.
    readIcon->SetDimensions(51, isRead ? 48 : 34);
    readIcon->gameObject()->SetName("MailReadIcon");
    stateLabel->SetText(T(isRead ? 100058 : 100059));
    // Mail of the system kind shows a fixed text in place of the sender field.
    senderLabel->SetText(mail->kind == n::kModule81SystemKind ? T(100060) : mail->sender);
    dateLabel->SetText(T(100061) + framework::DateTimeText::Instance().FormatDateHourMin(std::to_string(mail->time)));
    titleLabel->SetText(T(100062) + mail->title);
    // Minutes left as the largest whole unit (the server's count is bounded
    // so the seconds stay in range).
    const int64_t seconds = std::clamp<int64_t>(int64_t(mail->minutesLeft) * 60, 0, INT32_MAX);
    // The clamp makes the cast to 32 bits sound: 90 minutes gives 5400 seconds, a negative count
    // gives 0, and 40,000,000 minutes would be 2,400,000,000 seconds and is held at 2,147,483,647.
    timeLeftLabel->SetText(framework::DateTimeText::Instance().FormatLargestUnit(int32_t(seconds)) +
                           TextTable::GetText(n::kModule81TextTimeLeftSuffix));
    // The click handlers receive just the clicked object, so this field tells them which mail is
    // meant. It must be renewed on each refill, or a reused row would act on its former mail.
    mailId = mail->mailId;
    claimButton->gameObject()->SetActive(mail->unclaimed == 1);
}

// The row is not changed here. Its claim button stays until a later SetMail brings a mail whose
// unclaimed field is no longer 1.
void Module81MailCell::OnClaim(engine::GameObject*) { framework::Send(AppFacade::Instance(), N::RequestClaim, mailId); }

// Instance() creates the letter window if there is none, so this works for the first mail as well
// as for later ones.
void Module81MailCell::OnOpen(engine::GameObject*) { Module81LetterWindow::Instance()->OpenMail(mailId); }

// Hands out an active cell without a parent; the caller must place it and fill it. Parked cells
// are reused in the order they came back, and a new one is made when none is left.
engine::GameObject* Module81CellPool::Take() {
    Pool& pool = ThePool();
    if (!pool.setUp || !pool.root) {
        pool.setUp = true;
        pool.root = engine::GameObject::Create(n::kModule81PoolRootName);
        if (engine::GameObject* parent = ui::GameObjectUtil::FindCached5())
            pool.root->transform()->SetParent(parent->transform(), false);
        // The parked cells were children of the former root, so the old list is dropped together
        // with it.
        pool.free.clear();
    }
    // A parked cell can be destroyed from outside while its handle is still listed. Such handles
    // are removed first, so that front() below yields a live object.
    std::erase_if(pool.free, [](const auto& cell) { return !cell; });
    if (pool.free.empty()) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create("Module81MailCell");
        go->AddComponent<Module81MailCell>();
        return go.get();
    }
    // The handle is copied before the erase, which destroys the list's own entry.
    engine::Handle<engine::GameObject> cell = pool.free.front();
    pool.free.erase(pool.free.begin());
    cell->transform()->SetParent(nullptr, false);
    cell->SetActive(true);
    return cell.get();
}

// Parks a cell for later use, switched off and under the pool's root; null is ignored. A cell must
// be given back once per Take, because duplicates are not looked for and a cell listed twice would
// be handed out to two rows.
void Module81CellPool::Give(engine::GameObject* cell) {
    if (!cell) return;
    Pool& pool = ThePool();
    // A cell given back before the pool was ever used still finds a home.
    if (!pool.root) {
        // Without this flag the next Take would see an unused pool, make a second root and clear
        // the free list, losing the cell that is being parked now.
        pool.setUp = true;
        pool.root = engine::GameObject::Create(n::kModule81PoolRootName);
        if (engine::GameObject* parent = ui::GameObjectUtil::FindCached5())
            pool.root->transform()->SetParent(parent->transform(), false);
    }
    cell->SetActive(false);
    cell->transform()->SetParent(pool.root->transform(), false);
    pool.free.emplace_back(cell);
}

// Removes handles of destroyed cells before counting, so the number is that of cells Take could
// really hand out.
size_t Module81CellPool::FreeCount() {
    std::erase_if(ThePool().free, [](const auto& cell) { return !cell; });
    return ThePool().free.size();
}

// Puts back a pool that was never set up, so the next Take or Give makes a new root.
void Module81CellPool::ResetForTests() { ThePool() = Pool{}; }

// ================================================================ mailbox

void Module81MailboxWindow::OnBuilt() {
    // Must come before Build, which ends by selecting a tab: the tab pages reach the window
    // through this handle.
    instance = engine::Handle<Module81MailboxWindow>(this);
    Init(974, 535);
    Build();
}

// The widget parts are guarded by their handles, so a repeated run fills gaps without doubling
// them. The order matters at the end: selecting a tab can lead straight to ShowList, which needs
// the list root, the page parent and the dot grid to exist.
void Module81MailboxWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    using Handler = uikit::UIObjectEventHandler;
    if (!shortcutBar) {
        engine::Handle<engine::GameObject> bar = UIFactory::AddChildAt(root, -140, 30, 0);
        bar->SetName("Module81ShortcutBar");
        shortcutBar = bar->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(10, n::kModule81MailboxWindowName);
    }
    if (!frame) {
        frame = SizedSprite(root, n::kModule81FrameSprite, 566, -309, 774, 406, 1);
        frame->gameObject()->SetName("MailboxFrame");
    }
    // One handler serves the four buttons and tells them apart by object name.
    const Handler click = Handler::Callback(this, &Module81MailboxWindow::OnButtonClick);
    if (!commandButton) commandButton = Button(root, 100040, 106, -160, 125, 60, n::kModule81CommandButton, click);
    // Without the writing feature this handle stays empty and the place at -255 stays free; the
    // buttons below do not move up.
    if (!composeButton && ui::GameGlobals::WritingEnabled)
        composeButton = Button(root, 100041, 106, -255, 125, 60, n::kModule81ComposeButton, click);
    if (!deleteReadButton)
        deleteReadButton = Button(root, 100042, 106, -354, 125, 60, n::kModule81DeleteReadButton, click);
    if (!deleteAllButton)
        deleteAllButton = Button(root, 100043, 106, -454, 125, 60, n::kModule81DeleteAllButton, click);
    if (!countLabel) {
        countLabel = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, 20);
        countLabel->transform()->SetLocalPosition(Vector3(775, -34.6f, 0));
        countLabel->SetPivot(5);
    }
    // The pages hang under this object, and turning a page moves the object as a whole while the
    // pages keep their places inside it.
    if (!listRoot) {
        listRoot = UIFactory::AddChildAt(root, 0, 0, 0);
        listRoot->SetName("MailList");
        listPanel = listRoot->AddComponent<uikit::UIRenderPanel>();
        dragPanel = listRoot->AddComponent<uikit::UILegacyDragPanel>();
        // Lets the drag act along x only; the rows of a page do not scroll up or down.
        dragPanel->axisScale = Vector3(1, 0, 0);
        dragPanel->dragResponse = uikit::ScrollDragResponse::Momentum;
        // Added with +=, so it must stay inside the guarded block: a second subscription would
        // turn two pages for one drag.
        dragPanel->dragFinished += engine::Callback<void()>(this, &Module81MailboxWindow::OnDragFinished);
        // Kept off until ShowList has mails to show.
        listRoot->SetActive(false);
        SetupClipPanel();
        pagesParent = UIFactory::AddChildAt(listRoot.get(), 0, 0, 0);
        pagesParent->SetName("MailPages");
        auto grid = pagesParent->AddComponent<uikit::UIGridLayout>();
        grid->cellWidth = 740;
        grid->cellHeight = 360;
        // Pages are placed by the window itself.
        grid->SetEnabled(false);
    }
    if (!emptyLabel) {
        emptyLabel = UIFactory::CreateLabelFit(root, T(100044), 572, -290);
        emptyLabel->SetFontSize(32);
        emptyLabel->gameObject()->SetName("MailboxEmpty");
        emptyLabel->gameObject()->SetActive(false);
    }
    // Registered before a tab is selected, because a tab's OnShow may ask the server for a list
    // and the note that follows reaches the window through this mediator. Close removes it by
    // name.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module81MailboxMediator>(this));
    if (!tabs) {
        tabs = UIFactory::CreateTabBar(root);
        // The lift gives the bar a y of -110 + 29 = -81.
        tabs->SetPosition(kTabsX, kTabsY + kTabsLift);
        tabs->firstTabX = kFirstTabX;
        tabs->SetUnderlineSize(kTabsFrameW, kTabsFrameH);
        tabs->SetUnderlineEnabled(true);
        tabs->tabGap = kTabsGap;
        tabs->hidePages = false;
        // The order of these calls fixes the tab indices: the whole list is 0, read mails 1 and
        // unread mails 2. The selection at the end of Build relies on index 0 being the whole
        // list.
        tabs->AddPage<Module81AllTab>();
        tabs->AddPage<Module81ReadTab>();
        tabs->AddPage<Module81UnreadTab>();
    }
    if (!dotGrid) {
        dotGrid = UIFactory::AddChildAt(root, 575, -491, 0);
        dotGrid->SetName("MailDots");
        auto grid = dotGrid->AddComponent<uikit::UIGridLayout>();
        grid->arrangement = uikit::UIGridLayout::Arrangement::Horizontal;
        grid->pivot = 4;
        grid->cellWidth = 35;
        grid->cellHeight = 35;
    }
    // Selects the first tab just when none is selected yet, so building again keeps the tab the
    // player is on.
    if (tabs->GetSelectedIndex() < 0) tabs->SetSelectedIndex(0);
}

void Module81MailboxWindow::SetupClipPanel() {
    if (!listRoot || !listPanel) return;
    listRoot->transform()->SetLocalPosition(Vector3(kListX, kListY, 0));
    listRoot->transform()->SetLocalScale(Vector3(1, 1, 1));
    listPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    // At 741 by 362 the visible region is slightly larger than one page of 740 by 360, so the
    // neighbouring pages stay cut off while the list rests.
    listPanel->SetBaseClipRegion(engine::Vector4(95, 156, 741, 362));
    listPanel->SetClipSoftness(0, 0);
    listPanel->SetClipOffset(0, 0);
    // One above the window's own panel, so the mails are drawn over the frame.
    listPanel->SetDepth(GetPanelDepth() + 1);
}

// Takes a cell from the pool, hangs it on the page at the given row and appends it to the cell
// list. The caller must add cells in list order, since position i in that list stands for mail i.
engine::GameObject* Module81MailboxWindow::NewCell(engine::GameObject* page, int32_t row, const net::Msg1026* mail) {
    engine::GameObject* cell = Module81CellPool::Take();
    cell->SetName(std::string(n::kModule81MailboxWindowName) + std::to_string(cells.size()));
    auto contents = cell->GetComponent<uikit::UILegacyDragContents>();
    if (!contents) contents = cell->AddComponent<uikit::UILegacyDragContents>();
    // Set on each use, also when the component was already there: a pooled cell may have served an
    // earlier window and would still point at that window's drag panel.
    contents->dragPanel = dragPanel;
    cell->SetLayer(page->layer());
    cell->transform()->SetParent(page->transform(), false);
    // Rows start at 338 and go down by 90, so row 2 stands at 158. With backgrounds 84 high this
    // leaves a gap of 6 between rows.
    cell->transform()->SetLocalPosition(Vector3(-196, float(338 - 90 * row), -1));
    cell->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (auto component = cell->GetComponent<Module81MailCell>()) component->SetMail(mail);
    cells.emplace_back(cell);
    return cell;
}

// Brings the rows in line with the given mails: surplus cells are cut from the end, remaining ones
// are refilled, missing ones are appended. With 3 rows shown and 5 mails, rows 0 to 2 are refilled
// and 3 and 4 are new. A count of 0 hides the count text.
void Module81MailboxWindow::ShowList(const std::vector<Module81Mail>& mails, int32_t count) {
    if (countLabel) {
        countLabel->gameObject()->SetActive(count != 0);
        if (count != 0) countLabel->SetText(framework::FormatIndexedSafe(T(100057), {std::to_string(count)}));
    }
    if (emptyLabel) emptyLabel->gameObject()->SetActive(false);
    if (mails.empty()) {
        if (emptyLabel) emptyLabel->gameObject()->SetActive(true);
        // Returns the rows to the pool and removes the pages and dots with them.
        TrimCells(0);
        return;
    }
    // Taken before the loop, because NewCell lengthens the list while the loop runs and the new
    // rows are already filled.
    const size_t existing = cells.size();
    TrimCells(mails.size());
    for (size_t i = 0; i < mails.size(); ++i) {
        const net::Msg1026* mail = mails[i].get();
        if (i < existing && i < cells.size()) {
            if (auto cell = cells[i]->GetComponent<Module81MailCell>()) cell->SetMail(mail);
            continue;
        }
        // The first mail of a page brings its page along. If the last page still had room, the
        // index is not a multiple and the new row goes onto that existing page.
        if (i % kCellsPerPage == 0) {
            engine::Handle<engine::GameObject> page =
                UIFactory::AddChildAt(pagesParent.get(), kPageStep * float(pages.size()), 0, 0);
            page->SetName(n::kModule81PagePrefix + std::to_string(pages.size()));
            page->transform()->SetLocalScale(Vector3(1, 1, 1));
            // A page and a dot are added together and removed together. SnapToPage counts dots to
            // know the number of pages, so this pairing must hold.
            pages.push_back(page);
            engine::Handle<engine::GameObject> dot = UIFactory::AddChildAt(dotGrid.get(), 0, 0, 0);
            dot->SetName(n::kModule81DotPrefix + std::to_string(dots.size()));
            dot->transform()->SetLocalScale(Vector3(1, 1, 1));
            // Starts unlit; UpdateDots lights the dot of the current page once the rows are done.
            dot->AddComponent<ui::TwoStateToggle>()->SetState(0);
            dots.push_back(dot);
        }
        NewCell(pages.back().get(), int32_t(i % kCellsPerPage), mail);
    }
    listRoot->SetActive(true);
    // The number of pages may have changed, so the page index is put back in range before the dots
    // are drawn from it.
    SnapToPage();
    OnDragFinished();
    // Switching the list off and on again puts its parts through their disabling and enabling once
    // more, now with the new rows in place.
    listRoot->SetActive(false);
    listRoot->SetActive(true);
    if (auto grid = dotGrid->GetComponent<uikit::UIGridLayout>()) grid->RequestReposition(true);
}

// Shortens the list to the given number of mails and does nothing when it is already that short.
// Cells go from the end, so the remaining ones keep their index and their page.
void Module81MailboxWindow::TrimCells(size_t mails) {
    if (mails >= cells.size()) return;
    while (cells.size() > mails) {
        engine::Handle<engine::GameObject> last = cells.back();
        // True when the last cell is the first of its page, which means the page becomes empty. If
        // a page held 4 rows, cell 5 of 5 gives (5 - 1) % 4 == 0, and page and dot go with it.
        const bool firstOfPage = (cells.size() - 1) % kCellsPerPage == 0;
        // The cell must leave for the pool before its page is destroyed below; as a child of the
        // page it would be destroyed too.
        Module81CellPool::Give(last.get());
        if (firstOfPage) {
            if (!dots.empty()) {
                if (dots.back()) engine::Object::Destroy(dots.back().get());
                dots.pop_back();
            }
            if (!pages.empty()) {
                if (pages.back()) engine::Object::Destroy(pages.back().get());
                pages.pop_back();
            }
        }
        cells.pop_back();
    }
    SnapToPage();
    OnDragFinished();
}

// Puts the page index in range and starts a spring that slides the list to that page. Whoever
// changes the number of pages or the index must call this afterwards.
void Module81MailboxWindow::SnapToPage() {
    if (!listPanel) return;
    // Also turns the -1 left by an empty list back into 0, so the next mails to arrive start on
    // the first page.
    if (pageIndex < 1) pageIndex = 0;
    // With no pages the index is -1: the list then waits right of its place
    // and the first mails slide in from there.
    if (pageIndex > int32_t(dots.size()) - 1) pageIndex = int32_t(dots.size()) - 1;
    // Each page further shifts the list one snap step to the left.
    if (listRoot)
        uikit::UIPanelSpring::Begin(listRoot.get(), Vector3(kListX - kSnapStep * float(pageIndex), kListY, 0), 10);
}

// A drag to the right goes back one page, a drag to the left goes on one. The length matters only
// for reaching the threshold, so a very long drag still turns a single page.
void Module81MailboxWindow::OnDrag(float totalX) {
    if (totalX >= kDragThreshold || totalX <= -kDragThreshold) {
        pageIndex -= totalX > 0 ? 1 : -1;
        SnapToPage();
    }
    UpdateDots();
}

// Runs when the drag panel reports the end of a drag, and also from ShowList and TrimCells to
// redraw the dots. With no current pointer the distance counts as 0 and the page stays.
void Module81MailboxWindow::OnDragFinished() {
    if (!listRoot) return;
    const uikit::UIPointerState* touch = uikit::UICamera::currentPointer;
    OnDrag(touch ? touch->totalDelta.x : 0);
}

// The comparison yields 1 for the current page's dot and 0 for the others. With a page index of -1
// no dot is lit.
void Module81MailboxWindow::UpdateDots() {
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            if (auto toggle = dots[i]->GetComponent<ui::TwoStateToggle>()) toggle->SetState(int32_t(i) == pageIndex);
}

void Module81MailboxWindow::OnButtonClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule81CommandButton) {
        framework::Send(AppFacade::Instance(), N::RequestCommand);
    } else if (name == n::kModule81ComposeButton) {
        OpenRequest(n::kModule81ComposeWindowName, 0, 0);
    } else if (name == n::kModule81DeleteReadButton) {
        // The question is asked just when the data reports unclaimed mails among those to be
        // deleted; otherwise the request goes out at once.
        if (Module81Data::HasUnclaimed(1))
            ConfirmFirst(&Module81MailboxWindow::DeleteRead);
        else
            DeleteRead();
    } else if (name == n::kModule81DeleteAllButton) {
        if (Module81Data::HasUnclaimed(2))
            ConfirmFirst(&Module81MailboxWindow::DeleteAll);
        else
            DeleteAll();
    }
}

// Static, so the confirm dialog can call it as a plain function. The id list stays empty because
// the kind already says which mails are meant, and the rows change when the list is refreshed by a
// later note.
void Module81MailboxWindow::DeleteRead() {
    framework::Send(AppFacade::Instance(), N::RequestDelete, Module81DeleteRequest{Module81DeleteRequest::kRead, {}});
}

void Module81MailboxWindow::DeleteAll() {
    framework::Send(AppFacade::Instance(), N::RequestDelete, Module81DeleteRequest{Module81DeleteRequest::kAll, {}});
}

// Looks at the handle instead of calling Instance(), so a letter that arrives after its window was
// closed does not open a new one.
void Module81MailboxWindow::ForwardLetter(const Module81Letter& letter) {
    if (Module81LetterWindow::instance) Module81LetterWindow::instance->ShowLetter(letter);
}

void Module81MailboxWindow::Close() {
    if (emptyLabel) emptyLabel->SetText("");
    emptyLabel = {};
    frame = {};
    // Cleared only if it still points here, so a window that has since taken its place keeps its
    // registration.
    if (instance.get() == this) instance = {};
    // Done before the base closes the window, so that notes sent from then on no longer reach it.
    framework::AppFacade::Instance().RemoveMediator(Module81MailboxMediator::NAME);
    WindowBase::Close();
}

// Must name each note that HandleNotification deals with. MailsDeleted and ListChanged have no
// branch of their own there and fall through to the refresh.
std::vector<std::string> Module81MailboxMediator::ListNotificationInterests() {
    return {N::LetterArrived.Name(), N::MailsDeleted.Name(), N::MailChanged.Name(), N::ListChanged.Name()};
}

void Module81MailboxMediator::HandleNotification(framework::INotification& notification) {
    if (N::LetterArrived.Matches(notification)) {
        if (!Window()) return;
        if (const auto* letter = framework::BodyOf(N::LetterArrived, notification))
            Module81MailboxWindow::ForwardLetter(*letter);
    } else if (N::MailChanged.Matches(notification)) {
        // The open flag is tested first, since Instance() would otherwise create a letter window
        // just because a mail changed.
        if (Module81LetterWindow::open) Module81LetterWindow::Instance()->Rerequest();
    } else {
        RefreshList();
    }
}

// Shows the list of the current tab again from Module81Data. If no tab has set a view key, the
// whole list is shown. The page index is kept, and ShowList brings it into range if the list got
// shorter.
void Module81MailboxMediator::RefreshList() {
    Module81MailboxWindow* window = Window();
    if (!window) return;
    const std::string key = Module81Data::viewKey.value_or("");
    if (key == n::kModule81ViewUnread)
        window->ShowList(Module81Data::unread, 0);
    else if (key == n::kModule81ViewRead)
        window->ShowList(Module81Data::read, 0);
    else
        window->ShowList(Module81Data::all, 0);
}

namespace {
void NameTab(engine::MonoBehaviour* tab, const char* name) {
    tab->gameObject()->SetName(name);
    tab->transform()->SetLocalScale(Vector3(1, 1, 1));
}
// Null while no mailbox is open; the tabs check for that before they use it.
Module81MailboxWindow* OpenMailbox() { return Module81MailboxWindow::instance.get(); }
}  // namespace

void Module81ReadTab::Awake() { NameTab(this, n::kModule81ReadTabName); }
std::string Module81ReadTab::GetTitle() const { return T(100038); }
void Module81ReadTab::OnShow() {
    // Set before the list is shown, so that a refresh arriving later picks the same list as this
    // tab.
    Module81Data::viewKey = n::kModule81ViewRead;
    if (Module81MailboxWindow* window = OpenMailbox()) {
        window->pageIndex = 0;
        // The read mails are shown from the data already held; unlike the unread tab, this one
        // sends no request.
        window->ShowList(Module81Data::read, 0);
    }
}

void Module81UnreadTab::Awake() { NameTab(this, n::kModule81UnreadTabName); }
std::string Module81UnreadTab::GetTitle() const { return T(100039); }
void Module81UnreadTab::OnShow() {
    Module81Data::viewKey = n::kModule81ViewUnread;
    // The view key has to be set before this: the refresh that follows the answer uses it to
    // choose the list. Until then the unread mails already held are shown below.
    framework::Send(AppFacade::Instance(), N::RequestMailList);
    if (Module81MailboxWindow* window = OpenMailbox()) {
        window->pageIndex = 0;
        window->ShowList(Module81Data::unread, 0);
    }
}

// ================================================================ letter

void Module81ItemCell::Build() {
    // The icon marks the cell as built. HookC empties the handle, so a cell that is used again
    // gets a new icon.
    if (icon) return;
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->gameObject()->SetName("Module81ItemIcon");
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetShowMode(3);
    icon->SetContextKind(12);
    // HookC does not remove this component, hence the check before adding one. It passes drags
    // that start on an item on to the strip.
    if (!gameObject()->GetComponent<uikit::UILegacyDragContents>())
        gameObject()->AddComponent<uikit::UILegacyDragContents>();
}

// A value of another type and a value holding an empty pointer both end as null data, which clears
// the icon. The letter's placeholder cells depend on this.
void Module81ItemCell::HookB(const engine::Value& item) {
    if (!icon) return;
    const auto* data = item.TryAs<std::shared_ptr<framework::ItemData>>();
    icon->SetOrClearData(data ? *data : nullptr);
}

// The icon is released while its handle is still valid, and the base cell cleans up last.
void Module81ItemCell::HookC() {
    if (icon) icon->Release();
    icon = {};
    ListCell::HookC();
}

Module81LetterWindow::Module81LetterWindow() = default;
// Defined here, where ui::ScrollGrid is a complete type, as the unique_ptr that owns the item
// strip needs for destroying it.
Module81LetterWindow::~Module81LetterWindow() = default;

// Returns the letter window and creates it on demand under the UI root, taking over the root's
// layer. Close clears the handle, so the next call after a close makes a new window. Code that
// merely wants to know whether one exists must look at the handle.
Module81LetterWindow* Module81LetterWindow::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule81LetterWindowObject);
        if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
            go->SetLayer(root->layer());
            go->transform()->SetParent(root->transform(), false);
        }
        instance = go->AddComponent<Module81LetterWindow>();
    }
    return instance.get();
}

void Module81LetterWindow::OpenMail(int64_t mailId) {
    gameObject()->SetName(n::kModule81LetterWindowObject);
    Show();
    open = true;
    // Set before the request, because ShowLetter drops letters whose id differs from this one.
    shownMailId = mailId;
    framework::Send(AppFacade::Instance(), N::RequestLetter, mailId);
}

// Uses the id of the letter last filled in, which ShowLetter stores, and not the id last asked
// for.
void Module81LetterWindow::Rerequest() { framework::Send(AppFacade::Instance(), N::RequestLetter, currentMailId); }

void Module81LetterWindow::OnBuilt() {
    Init(450, 525);
    SetBackgroundSprite(n::kModule81LetterBackgroundSprite);
    Build();
    if (pendingLetter) {
        // A copy is needed: ShowLetter takes its argument by reference and resets pendingLetter
        // before it reads the fields.
        const Module81Letter letter = *pendingLetter;
        ShowLetter(letter);
    }
}

void Module81LetterWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    using Handler = uikit::UIObjectEventHandler;
    frame = SizedSprite(root, n::kModule81FrameSprite, 225, -92, 420, 255, 1);
    headerBar = SizedSprite(root, n::kModule81HeaderSprite, 225, 12, 400, 32, 2);
    titleCaption = Label(root, TextTable::GetText(n::kModule81TextLetterTitle), 200, 11, 3);
    Label(root, TextTable::GetText(n::kModule81TextSender), 35, -35, 3);
    Label(root, TextTable::GetText(n::kModule81TextTitle), 35, -70, 3);
    SizedSprite(root, n::kModule81FieldSprite, 240, -30, 260, 30, 3);
    SizedSprite(root, n::kModule81FieldSprite, 240, -67, 260, 30, 3);
    const char* icons[4] = {n::kModule81AmountIconA, n::kModule81AmountIconB, n::kModule81AmountIconC,
                            n::kModule81AmountIconD};
    // The three tables share one index, so an icon, its place and its size must be changed
    // together. The amounts further down follow the same order.
    const float iconAt[4][2] = {{95, -332}, {285, -332}, {95, -374}, {285, -374}};
    const int iconSize[4][2] = {{35, 25}, {32, 27}, {27, 26}, {30, 25}};
    for (int i = 0; i < 4; ++i)
        SizedSprite(root, icons[i], iconAt[i][0], iconAt[i][1], iconSize[i][0], iconSize[i][1], 2);
    // The buttons are 125 wide and stand 140 apart (85, 225, 365), which leaves 15 between them.
    auto button = [&](int32_t text, int x, void (Module81LetterWindow::*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateWidget(root, T(text), x, -435, 125, 60, 24);
        b->onClick = Handler::Callback(this, handler);
        return b;
    };
    claimButton = button(100067, 85, &Module81LetterWindow::OnClaim);
    // The handle stays empty when writing is switched off, so code that touches this button has to
    // test it.
    if (ui::GameGlobals::WritingEnabled) replyButton = button(100068, 225, &Module81LetterWindow::OnReply);
    deleteButton = button(100069, 365, &Module81LetterWindow::OnDelete);
    // This handle also tells ShowLetter whether the window is built; until it is set, an arriving
    // letter is put aside.
    senderLabel = Label(root, "", 0, 0, 4);
    senderLabel->transform()->SetLocalPosition(Vector3(118, -30, -1));
    rankSprite = SizedSprite(root, n::kModule81FieldSprite, 200, -27, 52, 42, 4);
    titleLabel = Label(root, T(100064), 0, 0, 4);
    titleLabel->transform()->SetLocalPosition(Vector3(118, -67, -1));
    titleLabel->SetOverflowMethod(2);
    titleLabel->SetDimensions(282, 18);
    titleLabel->SetMaxLineCount(1);
    // Needs the label with its first text, because the drag area is measured from it.
    SetupTitleScroll();
    bodyContainer = UIFactory::AddChildAt(root, 25, 0, 0);
    auto bodyPanel = bodyContainer->AddComponent<uikit::UIRenderPanel>();
    // The body has a panel of its own, so its text is clipped to the body field without cutting
    // the rest of the window.
    bodyPanel->SetDepth(ui::WindowManager::NextDepth());
    bodyPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    bodyPanel->SetBaseClipRegion(engine::Vector4(201, -153, 388, 120));
    auto bodyDrag = bodyContainer->AddComponent<uikit::UILegacyDragPanel>();
    bodyDrag->axisScale = Vector3(0, 1, 0);
    bodyLabel = Label(bodyContainer.get(), "", 0, 0, 4);
    bodyLabel->transform()->SetLocalPosition(Vector3(15, -100, -1));
    bodyLabel->SetPivot(0);
    // Repeated after the pivot change, so that the label ends at this point whatever that change
    // did to its position.
    bodyLabel->transform()->SetLocalPosition(Vector3(15, -100, -1));
    bodyLabel->SetOverflowMethod(3);
    bodyLabel->SetDimensions(370, 126);
    bodyLabel->gameObject()->AddComponent<uikit::UILegacyDragContents>()->dragPanel = bodyDrag;
    bodyCollider = bodyLabel->gameObject()->AddComponent<engine::BoxCollider>();
    SizedSprite(root, n::kModule81FieldSprite, 226, -151, 392, 122, 3);
    Label(root, TextTable::GetText(n::kModule81TextAmounts), 17, -335, 3);
    const float amountAt[4][2] = {{120, -335}, {310, -335}, {120, -375}, {310, -375}};
    for (int i = 0; i < 4; ++i) {
        auto label = Label(root, "", 0, 0, 4);
        label->transform()->SetLocalPosition(Vector3(amountAt[i][0], amountAt[i][1], -1));
        // Pushed in the order A to D, which is the order in which ShowLetter hands out the values.
        amountLabels.push_back(label);
        SizedSprite(root, n::kModule81FieldSprite, amountAt[i][0] + 40, amountAt[i][1], 175, 30, 1);
    }
    Label(root, TextTable::GetText(n::kModule81TextItems), 17, -275, 3);
    // Owned by this window; Close destroys the strip and resets the pointer.
    itemStrip = std::make_unique<ui::ScrollGrid>(root, 0, "Module81ItemStrip", 139, -3, 370, 84);
    itemStrip->SetupCells<Module81ItemCell>(80, 95, 1, 1, -10, 0);
    itemStrip->SetLayout(113, -268, -1);
    itemStrip->SetScrollBarVisible(false);
    itemStrip->SetDepth(ui::WindowManager::NextDepth());
}

// A long title scrolls sideways inside its field.
void Module81LetterWindow::SetupTitleScroll() {
    engine::GameObject* go = titleLabel->gameObject();
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::NextDepth());
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(engine::Vector4(121, 3, 258, 30));
    titleDrag = go->AddComponent<uikit::UILegacyDragPanel>();
    titleDrag->axisScale = Vector3(1, 0, 0);
    titleCollider = go->AddComponent<engine::BoxCollider>();
    const engine::Vector2 printed = titleLabel->GetPrintedSize();
    // The text runs to the right from the label's origin: one 200 wide gets its centre at 100 and
    // is covered from 0 to 200. ShowLetter repeats this for the real title.
    titleCollider->SetCenter(Vector3(printed.x / 2, 0, 0));
    titleCollider->SetSize(Vector3(printed.x, printed.y, 0));
}

// Turns the number into a sprite name: the last two digits, plus one when the number is 100 or
// more. So 7 gives 7, 100 gives 1, 105 gives 6 and 250 gives 51. Zero gives an empty name, and
// ShowLetter does not ask for it.
std::string Module81LetterWindow::RankSprite(int32_t extra) {
    if (extra == 0) return "";
    return n::kModule81RankPrefix + std::to_string(extra % 100 + (extra >= 100 ? 1 : 0));
}

void Module81LetterWindow::ShowLetter(const Module81Letter& letter) {
    // A late answer for a mail opened earlier must not replace the one now asked for.
    if (letter.id != shownMailId) return;
    // A letter that comes before the window is built waits for it.
    if (!senderLabel) {
        pendingLetter = letter;
        return;
    }
    pendingLetter.reset();
    if (letter.kind == n::kModule81SystemKind) {
        senderLabel->SetText(T(100060));
        // A system mail has no player to answer, so reply is disabled; the other branch enables it
        // again because the window can be reused for another letter.
        if (replyButton) replyButton->SetEnabled(false);
        rankSprite->gameObject()->SetActive(false);
    } else {
        senderLabel->SetText(letter.name);
        if (replyButton) replyButton->SetEnabled(true);
        rankSprite->gameObject()->SetActive(true);
        if (letter.extra != 0) {
            rankSprite->SetSpriteName(RankSprite(letter.extra));
            // Places the rank 25 beyond the end of the name, which starts at 118: a name printed
            // 80 wide puts it at 223. The name must be set first for the width to be right.
            rankSprite->transform()->SetLocalPosition(Vector3(senderLabel->GetPrintedSize().x + 118 + 25, -27, 0));
        }
    }
    titleLabel->SetText(letter.title);
    // Measured after the new text is set, or the drag area would keep the width of the previous
    // title.
    const engine::Vector2 titleSize = titleLabel->GetPrintedSize();
    titleCollider->SetCenter(Vector3(titleSize.x / 2, 0, 0));
    titleCollider->SetSize(Vector3(titleSize.x, titleSize.y, 0));
    bodyLabel->SetText(letter.body);
    const engine::Vector2 bodySize = bodyLabel->GetPrintedSize();
    // The body grows right and down from its origin, so y is negative: a text of 370 by 200 is
    // centred at 185, -100.
    bodyCollider->SetCenter(Vector3(bodySize.x / 2, -bodySize.y / 2, 0));
    bodyCollider->SetSize(Vector3(bodySize.x, bodySize.y, 0));
    // From here on claim, delete and Rerequest refer to this letter.
    currentMailId = letter.id;
    const int32_t values[4] = {letter.valueA, letter.valueB, letter.valueC, letter.valueD};
    for (size_t i = 0; i < amountLabels.size() && i < 4; ++i) amountLabels[i]->SetText(std::to_string(values[i]));
    itemData.clear();
    if (letter.items.empty()) {
        // A letter without items shows four empty cells instead of a blank strip.
        itemData.assign(4, engine::Value(std::shared_ptr<framework::ItemData>()));
    } else {
        for (const auto& record : letter.items) {
            std::shared_ptr<framework::ItemData> item;
            try {
                item = ui::ItemUtil::GetItemDataFor(std::to_string(record->itemId));
            } catch (const std::exception& e) {
                // An id that cannot be looked up costs just its own icon: the failure is logged
                // and the loop goes on with the next item.
                engine::Debug::LogWarning("mail item " + std::to_string(record->itemId) + ": " + e.what());
            }
            if (item) {
                item->Index = record->index;
                item->count = record->amount;
                item->State = record->state;
                // The extra details apply to general items alone, and only when the record carries
                // them.
                if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get()); general && record->details)
                    FeatureJumpDispatcher::FillItemExtras(*general, *record->details);
            }
            // Added even when the lookup failed, so the cells stay in step with the letter's
            // records and the gap shows as an empty cell.
            itemData.emplace_back(item);
        }
    }
    if (itemStrip) {
        itemStrip->Reload(itemData);
        if (auto* list = itemStrip->GetList())
            if (auto drag = list->gameObject()->GetComponent<uikit::UILegacyDragPanel>())
                drag->SetEnabled(itemData.size() > 4);
    }
}

void Module81LetterWindow::OnClaim(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), N::RequestClaim, currentMailId);
}

void Module81LetterWindow::OnReply(engine::GameObject*) {
    // Stored before the compose window is requested, because that window reads it while building,
    // and before Close, which empties this label.
    if (senderLabel) Module81ComposeWindow::presetRecipient = senderLabel->GetText();
    OpenRequest(n::kModule81ComposeWindowName, 0, 0);
    Close();
}

void Module81LetterWindow::OnDelete(engine::GameObject*) {
    if (Module81Data::IsUnclaimed(currentMailId))
        ConfirmFirst(&Module81LetterWindow::DeleteConfirmed);
    else
        DeleteConfirmed();
}

// Static for the dialog's sake, so the id is read when the player confirms. The request must go
// out before Close, which sets that id to 0.
void Module81LetterWindow::DeleteConfirmed() {
    framework::Send(AppFacade::Instance(), N::RequestDelete,
                    Module81DeleteRequest{Module81DeleteRequest::kListed, {currentMailId}});
    if (instance) instance->Close();
}

// Ends this window for good: the next OpenMail builds another. The fields are still used after the
// base's Close, so the component has to outlive that call.
void Module81LetterWindow::Close() {
    WindowBase::Close();
    // Stops the mailbox's mediator from asking for the letter again when a mail changes.
    open = false;
    if (itemStrip) {
        itemStrip->Destroy();
        itemStrip.reset();
    }
    if (senderLabel) senderLabel->SetText("");
    if (titleLabel) titleLabel->SetText("");
    if (bodyLabel) bodyLabel->SetText("");
    if (instance.get() == this) instance = {};
    currentMailId = 0;
}

// ================================================================ compose

void Module81ComposeWindow::OnBuilt() {
    instance = engine::Handle<Module81ComposeWindow>(this);
    // Makes this window known to the jump list as its host; Close takes it back if it is still
    // this one.
    JumpListWindow::module81Host = engine::Handle<ui::WindowBase>(this);
    zOffset = -300;
    SetBackgroundSprite(n::kModule81ComposeBackgroundSprite);
    Init(445, 450);
    Reposition();
    gameObject()->SetName(n::kModule81ComposeWindowName);
    // Has to come before Build, which derives the depth of the body field from the window's panel
    // depth.
    ApplyPanelDepth(3450);
    Build();
}

void Module81ComposeWindow::Build() {
    // The widgets hang on the window's own object here, not on contentRoot as in the other two
    // windows.
    engine::GameObject* root = gameObject();
    frame = SizedSprite(root, n::kModule81FrameSprite, 222, -140, 424, 344, 1);
    headerBar = SizedSprite(root, n::kModule81HeaderSprite, 220, 10, 395, 32, 2);
    Label(root, TextTable::GetText(n::kModule81TextComposeTitle), 190, 10, 3);
    Label(root, TextTable::GetText(n::kModule81TextRecipient), 30, -30, 3);
    Label(root, TextTable::GetText(n::kModule81TextTitle), 30, -70, 3);
    pickButton = SizedSprite(root, n::kModule81PickSprite, 0, 0, 60, 60, 2);
    pickButton->gameObject()->SetName(n::kModule81PickButton);
    pickButton->transform()->SetLocalPosition(Vector3(390, -45, 0));
    // The picture is a bare sprite, so it needs this collider and the event relay below to react
    // to clicks.
    auto pickCollider = pickButton->gameObject()->AddComponent<engine::BoxCollider>();
    pickCollider->SetSize(Vector3(60, 60, 1));
    pickCollider->SetCenter(Vector3(0, 0, -1));
    uikit::UIEventRelay::Get(pickButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module81ComposeWindow::OnPickRecipient);
    // Makes one field with its place, size and character limit: 14 for the recipient, 22 for the
    // title and 200 for the body, which is also held to 10 lines.
    auto input = [&](bool multiLine, int x, int y, int w, int h, int32_t limit, const char* name) {
        auto field = multiLine ? UIFactory::CreateInputFieldB(root, 0, 0, w, h)
                               : UIFactory::CreateInputField(root, 0, 0, 100, 30);
        field->gameObject()->SetName(name);
        field->transform()->SetLocalPosition(Vector3(float(x), float(y), -1));
        field->SetSize(w, h);
        field->maxLength = limit;
        field->SetDepth(3);
        return field;
    };
    recipientInput = input(false, 110, -10, 240, 30, 14, "MailRecipientInput");
    SetInputText(recipientInput.get(), presetRecipient);
    titleInput = input(false, 110, -50, 240, 30, 22, "MailTitleInput");
    titleInput->SetOverflow(1);
    // Starts with a default title, which is sent as it stands if the player leaves it.
    SetInputText(titleInput.get(), T(100064));
    bodyInput = input(true, 21, -90, 405, 210, 200, "MailBodyInput");
    bodyInput->maxLines = 10;
    bodyInput->SetOverflow(3);
    SetInputText(bodyInput.get(), "");
    auto bodyPanel = bodyInput->gameObject()->AddComponent<uikit::UIRenderPanel>();
    // Above the window's own panel, which the window set to its fixed depth
    // itself: the next window depth may lie below it, and the field would
    // draw under the frame.
    bodyPanel->SetDepth(std::max(ui::WindowManager::NextDepth() + 1, GetPanelDepth() + 1));
    bodyPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    bodyPanel->SetBaseClipRegion(engine::Vector4(202, -110, 410, 220));
    sendButton = UIFactory::CreateWidget(root, T(100021), 360, -400, 125, 60, 24);
    sendButton->gameObject()->SetName("MailSendButton");
    sendButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module81ComposeWindow::OnSend);
    Label(root, TextTable::GetText(n::kModule81TextBottom), 20, -335, 3);
    bottomLabel = Label(root, TextTable::GetText(n::kModule81TextPostage), 0, 0, 3);
    bottomLabel->transform()->SetLocalPosition(Vector3(70, -335, -1));
    bottomLabel->SetPivot(3);
    bottomIcon = SizedSprite(root, n::kModule81AmountIconA, 130, -335, 30, 28, 2);
    if (!presetRecipient.empty()) SetInputText(recipientInput.get(), presetRecipient);
    // Registered last, so the fields exist by the time a chosen player or a send result arrives.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module81ComposeMediator>(this));
}

void Module81ComposeWindow::SetRecipient(const std::string& name) {
    // An empty name keeps the recipient that is already in the field.
    if (name.empty()) return;
    SetInputText(recipientInput.get(), name);
}

std::string Module81ComposeWindow::RecipientText() const { return InputText(recipientInput.get()); }

void Module81ComposeWindow::OnSend(engine::GameObject*) {
    const std::string recipient = RecipientText();
    // Without a recipient nothing is sent, and the button stays usable.
    if (recipient.empty()) return;
    Module81Letter letter;
    letter.title = Filtered(InputText(titleInput.get()));
    letter.name = recipient;
    letter.body = Filtered(InputText(bodyInput.get()));
    // The button waits for the reply; closing the window frees it as well.
    if (sendButton) sendButton->SetEnabled(false);
    framework::Send(AppFacade::Instance(), N::RequestSend, letter);
}

// Runs when the answer to a sent letter arrives. A result of 1 closes the window; other results
// show a notice and keep the text, so the player can try again.
void Module81ComposeWindow::OnSendResult(int32_t result) {
    if (sendButton) sendButton->SetEnabled(true);
    if (result == 1) {
        ShowNotice(T(100065));
        Close();
    } else {
        ShowNotice(T(100066));
    }
}

void Module81ComposeWindow::OnPickRecipient(engine::GameObject*) {
    ui::SpriteButton::PlayClickSound();
    if (auto* picker = engine::Service<IModule75Picker>::Find()) {
        // Registered before the list opens, so the player's choice has a way back to this window.
        // The window name passed to Open is what the mediator later compares.
        RegisterModule81PickRelay();
        picker->Open(n::kModule81ComposeWindowName);
    } else
        engine::Debug::Log("Module81: no player list to pick a recipient from");
}

// Keeps a copy of the pairs and acts on the first one with the expected key; later ones with the
// same key are skipped. A null body just clears the copy.
void Module81ComposeWindow::OnPanelPrompt(const std::vector<std::pair<std::string, int32_t>>* body) {
    if (!body) {
        lastPanelPrompt.clear();
        return;
    }
    lastPanelPrompt = *body;
    for (const auto& [key, value] : *body) {
        if (key != n::kModule81PanelPromptKey) continue;
        // The value 1 is merely recorded as the current value; other values open the panel with
        // that value.
        if (value == 1)
            ui::CodeBuiltPanel::currentValue = 1;
        else if (auto* panel = ui::CodeBuiltPanel::Instance())
            panel->Show(value, 1, {}, {});
        return;
    }
}

void Module81ComposeWindow::Close() {
    bottomIcon = {};
    pickButton = {};
    if (sendButton) sendButton->SetEnabled(true);
    SetInputText(titleInput.get(), "");
    SetInputText(recipientInput.get(), "");
    SetInputText(bodyInput.get(), "");
    framework::AppFacade::Instance().RemoveMediator(Module81ComposeMediator::NAME);
    if (returnToChat) {
        // Cleared before the request, so one return to the chat is asked for per time the flag is
        // set.
        returnToChat = false;
        OpenRequest(n::kModule81ChatWindowName, -1, 0);
    }
    SetPosition(float(-(GetWidth() / 2)), float(GetHeight() / 2), -10);
    if (instance.get() == this) instance = {};
    if (JumpListWindow::module81Host.get() == this) JumpListWindow::module81Host = {};
    WindowBase::Close();
}

void Module81ComposeWindow::Reposition() { SetPosition(-242, 220, -10); }

// The window stands at its own place, not centred as the base's start lays
// it out (its frame and background with it).
void Module81ComposeWindow::Start() {
    WindowBase::Start();
    Reposition();
}

// Must stay in step with the branches of HandleNotification; a note missing here would not be
// delivered to them.
std::vector<std::string> Module81ComposeMediator::ListNotificationInterests() {
    return {N::PanelPrompt.Name(), N::PlayerChosen.Name(), N::SendResult.Name()};
}

void Module81ComposeMediator::HandleNotification(framework::INotification& notification) {
    Module81ComposeWindow* window = Window();
    if (!window) return;
    if (N::PanelPrompt.Matches(notification)) {
        window->OnPanelPrompt(framework::BodyOf(N::PanelPrompt, notification));
    } else if (N::PlayerChosen.Matches(notification)) {
        auto* picker = engine::Service<IModule75Picker>::Find();
        // The same player list can be opened by other windows, and their choices arrive as the
        // same note. Only a list opened from the compose window is answered and closed here.
        if (!picker || picker->OpenedBy() != n::kModule81ComposeWindowName) return;
        picker->Close();
        if (const std::string* name = framework::BodyOf(N::PlayerChosen, notification)) window->SetRecipient(*name);
    } else if (N::SendResult.Matches(notification)) {
        if (const int32_t* result = framework::BodyOf(N::SendResult, notification)) window->OnSendResult(*result);
    }
}

// Makes the mailbox and compose windows known by name, which OpenRequest depends on, so it must
// run before the first such request. The letter window gets just a class entry, since its
// Instance() creates it directly.
void RegisterModule81Windows() {
    framework::WindowNames::Provide(n::kModule81MailboxWindowName, "Module81");
    framework::WindowNames::Provide(n::kModule81ComposeWindowName, "Module81");
    engine::Class<Module81MailboxWindow>(n::kModule81MailboxWindowName).Base<ui::WindowBase>();
    engine::Class<Module81ComposeWindow>(n::kModule81ComposeWindowName).Base<ui::WindowBase>();
    engine::Class<Module81LetterWindow>("Module81LetterWindow").Base<ui::WindowBase>();
}

}  // namespace features
