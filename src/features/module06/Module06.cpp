/*
 * Runs a window of day rewards: a strip of day slots, a bar with the chosen day's items and a
 * claim button, and a progress panel. User actions leave the widgets as notifications;
 * Module06Command passes requests and claims to Module06Proxy, which sends them to the server.
 * Module06Mediator listens for the notes that touch the window and updates the widgets from the
 * shared Module06Data. Choosing a day, by click or after a state change, runs through the
 * SelectDay note, which keeps strip and bar on the same index. The window must be built before
 * Start sends its first notes, because the mediator skips widgets that don't exist yet.
 */
#include "features/module06/Module06.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module06/Module06Data.h"
#include "features/module06/Module06Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0526.h"
#include "net/messages/Msg0600.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 974, kHeight = 535;
// ---- info panel
constexpr float kTitleBarX = 410, kTitleBarY = -35, kFrameX = 410, kFrameY = -260;
constexpr int32_t kTitleBarW = 760, kTitleBarH = 40, kFrameW = 750, kFrameH = 405;
constexpr int32_t kTitleText = 101900, kSecondText = 101901, kThirdText = 101902, kButtonText = 101913;
constexpr int32_t kProgressW = 420, kProgressH = 25;
constexpr float kProgressX = 180, kProgressY = -410;
constexpr int32_t kButtonW = 141, kButtonH = 46;
constexpr float kButtonX = 700, kButtonY = -420;
constexpr int32_t kClosedText = 102219;
// ---- day slot and strip
constexpr int32_t kSlotW = 175, kSlotH = 150, kIconW = 116, kIconH = 112, kDayFont = 27;
constexpr int32_t kDayText = 101912;
// The strip's x and the clip offset add up to the middle of the visible part: 133 + 277 = 410, the
// same x as the info panel's frame. Change them together or the visible part leaves the frame.
constexpr float kClipW = 740, kClipH = 155, kStripX = 133, kStripY = -140, kClipOffsetX = 277;
constexpr float kCellW = 185, kCellH = 150;
// A page is almost four cells wide (4 * 185 = 740). The two bases are the clip offset and the
// panel x of page 0, and ScrollToPage moves them in opposite directions by this width.
constexpr float kPageWidth = 736, kPageClipBase = 279, kPagePanelBase = 130;
constexpr float kDotsX = 410, kDotsY = -222;
// From this many days the slots pass drags on and SelectSlot moves the strip; with fewer, the
// strip keeps its place on selection.
constexpr size_t kDragFromDays = 5;
// ---- reward bar
constexpr float kBarX = 410, kBarY = -310;
constexpr int32_t kBarW = 720, kBarH = 160;
constexpr int32_t kPictureW = 113, kPictureH = 145;
constexpr float kPictureX = -270;
constexpr int32_t kClaimX = 290, kClaimW = 104, kClaimH = 52, kClaimFont = 24;
constexpr int32_t kPeriodX = -163, kPeriodY = 60;
constexpr float kPeriodClosedX = -216, kPeriodOpenX = -116;
constexpr int32_t kPeriodText = 101925, kOpenEndedText = 101926;
constexpr float kItemX = -140, kItemStep = 80;
constexpr int32_t kItemMode = 12;
// Indexed by a day's status, 0 to 2; SetButtonState turns away other values before the lookup.
constexpr int32_t kStatusTexts[3] = {101903, 101904, 101905};

// Asked again for each new widget, so the answer takes in the ones already placed under the
// object; the order of the calls in a Build therefore matters for what covers what.
int32_t Next(engine::GameObject* go) { return uikit::UITools::NextWidgetDepth(go); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module06Proxy::Module06Proxy() : framework::Proxy(std::string(NAME)) {
    // This lookup may come back empty this early; RequestState tries again by name when it does.
    connection_ = MainConnectionAtStart("Module06Proxy");
}

void Module06Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// Sends a bare command without fields. The connection is looked up late here, and kept, in case
// there was none when the proxy was constructed.
void Module06Proxy::RequestState() {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    connection_->Send(framework::CommandRequest(n::kModule06StateCommand));
}

// The value is the slot's zero-based position, not the day number on its label: with configured
// days 1, 3 and 7, claiming the third slot sends 2.
void Module06Proxy::RequestClaimDay(int32_t day) {
    net::Msg0526 m;
    m.slotIndex = day;
    SendOn(m);
}

void Module06Proxy::RequestClaimById(int32_t value) {
    net::Msg0600 m;
    m.claimValue = value;
    SendOn(m);
}

// ---------------------------------------------------------------- command

void Module06Command::Execute(framework::INotification& notification) {
    // The proxy is fetched on first use and kept; while none can be found, the note is dropped
    // without a reply.
    if (!proxy) proxy = framework::RetrieveProxy<Module06Proxy>();
    if (!proxy) return;
    // This note is matched by name because it needs no body; the two claim notes carry an int32_t,
    // and their branches run when that body can be read.
    if (Module06Note::RequestState.Matches(notification)) {
        proxy->RequestState();
    } else if (const int32_t* day = framework::TryBodyOf(Module06Note::ClaimDay, notification)) {
        proxy->RequestClaimDay(*day);
    } else if (const int32_t* value = framework::TryBodyOf(Module06Note::ClaimById, notification)) {
        proxy->RequestClaimById(*value);
    }
}

// ---------------------------------------------------------------- mediator

Module06Mediator::Module06Mediator(Module06Window* window) : WindowMediator(NAME, window) {}

// The facade delivers just the notes named here, so a new branch in HandleNotification also needs
// its name in this list.
std::vector<std::string> Module06Mediator::ListNotificationInterests() {
    return {Module06Note::SelectDay.Name(), Module06Note::Changed.Name(), Module21Note::Opened.Name()};
}

void Module06Mediator::HandleNotification(framework::INotification& notification) {
    Module06Window* window = Window();
    if (!window) return;
    const Module06Data& d = Module06Data::Instance();
    // Close removes this mediator from the facade while the note is still being handled, so
    // nothing may follow in this branch that uses the window.
    if (Module21Note::Opened.Matches(notification)) {
        window->Close();
    } else if (Module06Note::Changed.Matches(notification)) {
        if (!window->rewardBar) return;
        window->rewardBar->ShowPeriod();
        if (window->infoPanel) window->infoPanel->SetProgress(d.count, d.NextTarget());
        // An index of -1 means there is no day to jump to. Otherwise SelectDay is sent, which
        // comes back to this handler and refreshes slot, items and button in one go.
        const int32_t i = d.FindDayToShow(false);
        if (i != -1) {
            framework::Send(framework::AppFacade::Instance(), Module06Note::SelectDay, i);
        } else {
            // The user stays on the day already shown; its items are unchanged, so the button
            // alone takes the new status. The range check covers a status list shorter than the
            // configured days.
            const int32_t shown = window->rewardBar->dayIndex;
            if (shown >= 0 && size_t(shown) < d.statuses.size())
                window->rewardBar->SetButtonState(d.statuses[size_t(shown)]);
        }
    } else if (const int32_t* index = framework::TryBodyOf(Module06Note::SelectDay, notification)) {
        // The strip gets the index unchecked, as SelectSlot does its own range check; the bar's
        // two lists are checked here one by one, since they can differ in length.
        if (window->dayStrip) window->dayStrip->SelectSlot(*index);
        // A day outside the configured ones shows no rewards.
        if (window->rewardBar && *index >= 0 && size_t(*index) < d.rewards.size())
            window->rewardBar->SetItems(d.rewards[size_t(*index)], *index);
        // Start selects day 0 before it asks for the state, so the statuses may still be empty;
        // the button then stays disabled, as Build left it.
        if (window->rewardBar && *index >= 0 && d.statuses.size() > size_t(*index))
            window->rewardBar->SetButtonState(d.statuses[size_t(*index)]);
    }
}

// ---------------------------------------------------------------- info panel

void Module06InfoPanel::Build() {
    engine::GameObject* go = gameObject();
    titleBar = UIFactory::CreateButton(go, n::kModule06TitleBarSprite, kTitleBarX, kTitleBarY);
    titleBar->SetDimensions(kTitleBarW, kTitleBarH);
    titleBar->SetDepth(Next(go));
    frame = UIFactory::CreateButton(go, n::kModule06FrameSprite, kFrameX, kFrameY);
    frame->SetDimensions(kFrameW, kFrameH);
    // A fixed 0 instead of Next: the frame is the backdrop for the labels, bar and button that are
    // created after it.
    frame->SetDepth(0);
    titleLabel = UIFactory::CreateLabelStyled(go, TextTable::GetTextById(kTitleText), 340, -35, 100, 30, 20);
    titleLabel->SetFontSize(24);
    titleLabel->SetDepth(Next(go));
    secondLabel = UIFactory::CreateLabelStyled(go, TextTable::GetTextById(kSecondText), 60, -410, 100, 30, 20);
    secondLabel->SetDepth(Next(go));
    thirdLabel = UIFactory::CreateLabel(
        go, std::string(n::kModule06ColourPrefix) + TextTable::GetTextById(kThirdText) + n::kModule06ColourEnd, 215,
        -440, 100, 30, 20);
    thirdLabel->SetDepth(Next(go));
    // The progress bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kModule06ProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kModule06ProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    progress = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
    // Must be the same key the two pictures were registered under just above, since the bar finds
    // them through it.
    progress->spritePrefix = n::kModule06ProgressStyle;
    progress->gameObject()->SetName(n::kModule06ProgressName);
    progress->SetDepth(Next(go));
    progress->SetPosition(kProgressX, kProgressY);
    progress->SetSize(kProgressW, kProgressH);
    button = UIFactory::CreateAt(
        go, TextTable::GetTextById(kButtonText),
        framework::AssetPaths::BundlePathMapped(n::kModule06AssetFolder, n::kModule06ButtonImage, n::kModule06UiFolder),
        kButtonW, kButtonH, kButtonX, kButtonY);
    button->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module06InfoPanel::OnButton);
    button->SetPressedSprite(framework::AssetPaths::BundlePathMapped(n::kModule06SharedFolder, n::kModule06ButtonImage2,
                                                                     n::kModule06UiFolder));
    button->SetInt(Next(go));
}

// Destroys the button's object and lets go of the other handles. With progress empty, a late
// SetProgress returns at once.
void Module06InfoPanel::Cleanup() {
    titleBar = {};
    progress = {};
    if (button) engine::Object::Destroy(button->gameObject());
    button = {};
}

// The maximum goes in before the value, so the count is set against the current target and not the
// previous one. A count of 3 with a target of 7 reads as 3, the separator, then 7.
void Module06InfoPanel::SetProgress(int32_t count, int32_t target) {
    if (!progress) return;
    progress->SetMax(target);
    progress->SetValue(count);
    progress->SetText(std::to_string(count) + n::kModule06ProgressSeparator + std::to_string(target));
}

void Module06InfoPanel::OnButton(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // The switch the server's feature record sets (Module82's proxy).
    if (!ui::GameGlobals::Switch06) {
        ui::NoticeManager::Instance().Show(TextTable::GetTextById(kClosedText));
        return;
    }
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{Module21Entry::kWindowName, 0, 0, {}});
    // The mediator answers this note by closing the window, which runs this panel's Cleanup, so it
    // has to stay the last step. The new window is requested first.
    framework::Send(framework::AppFacade::Instance(), Module21Note::Opened);
}

// ---------------------------------------------------------------- day slot

void Module06DaySlot::Build() {
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateButton(go, n::kModule06SlotSprite, 0, 0);
    background->SetDimensions(kSlotW, kSlotH);
    background->SetDepth(Next(go));
    // Day 1's picture and a label without a number are placeholders; the strip calls SetDay right
    // after Build to put in the real day.
    icon = UIFactory::CreateSprite(go, Module06Data::DayIconPath(1), 0, 10, 0, kIconW, kIconH);
    icon->SetDepth(Next(go));
    label = UIFactory::CreateLabelStyled(go, std::string(n::kModule06DayPrefix) + TextTable::GetTextById(kDayText), 0,
                                         -45, 100, 30, 20);
    label->SetFontSize(kDayFont);
    label->SetPivot(uikit::UIElementPivot::Center);
    // Placed again after the pivot change, so that (0, -45) is the middle of the text and labels
    // of different lengths stay centred under the icon.
    label->transform()->SetLocalPosition(Vector3(0, -45, 0));
    label->SetDepth(Next(go));
    // Pointer events find a widget through its collider, so without this box the slot gets no
    // clicks. Its size is read from the background, which must have its dimensions by now.
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(float(background->width), float(background->height), 0));
    uikit::UIEventRelay::Get(go)->onClick += uikit::UIObjectEventHandler::Callback(this, &Module06DaySlot::OnClick);
}

// An unchanged day returns early and leaves label and icon as they are.
void Module06DaySlot::SetDay(int32_t value) {
    if (value == dayValue) return;
    dayValue = value;
    if (label) label->SetText(std::to_string(value) + TextTable::GetTextById(kDayText));
    if (icon) icon->SetSpriteName(Module06Data::DayIconPath(value));
}

void Module06DaySlot::SetSelected(bool value) {
    if (value == selected) return;
    selected = value;
    if (background) background->SetSpriteName(value ? n::kModule06SlotSelectedSprite : n::kModule06SlotSprite);
}

// Sends the position, not the day number, and doesn't mark itself selected: the mediator has the
// strip do that, so the previous slot is cleared as well.
void Module06DaySlot::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    framework::Send(framework::AppFacade::Instance(), Module06Note::SelectDay, index);
}

void Module06DaySlot::Cleanup() {
    background = {};
    if (icon) engine::Object::Destroy(icon->gameObject());
    icon = {};
    label = {};
}

// ---------------------------------------------------------------- day strip

void Module06DayStrip::Build() {
    panel = UIFactory::AddChildComponent<uikit::UIRenderPanel>(gameObject(), 0, 0, 0);
    panel->clipping = uikit::PanelClipping::SoftEdge;
    panel->SetBaseClipRegion(engine::Vector4(0, 0, kClipW, kClipH));
    // The strip clips its content and so has a panel of its own, which needs its own depth from
    // the window manager to take its place among the windows' panels.
    panel->SetDepth(ui::WindowManager::NextDepth());
    panel->transform()->SetLocalPosition(Vector3(kStripX, kStripY, 0));
    panel->SetClipOffset(kClipOffsetX, 0);
    scrollArea = panel->gameObject()->AddComponent<uikit::UIScrollArea>();
    scrollArea->dragEnded += engine::Callback<void()>(this, &Module06DayStrip::OnDragFinished);
    grid = UIFactory::AddChildComponent<uikit::UIGridLayout>(panel->gameObject(), 0, 0, 0);
    grid->gameObject()->SetName(n::kModule06GridName);
    grid->arrangement = uikit::UIGridLayout::Arrangement::Horizontal;
    grid->cellWidth = kCellW;
    grid->cellHeight = kCellH;
    // The slots are made once from the configured days, so the configuration must be loaded before
    // the window is built. Slot i stands for days[i], and that i is the index used in notes and
    // claims.
    const std::vector<int32_t>& days = Module06Data::Instance().days;
    for (size_t i = 0; i < days.size(); ++i) {
        auto slot = UIFactory::AddChildComponent<Module06DaySlot>(grid->gameObject(), 0, 0, 0);
        slot->Build();
        slot->SetDay(days[i]);
        slot->gameObject()->SetName(n::kModule06SlotPrefix + std::to_string(i));
        slot->index = int32_t(i);
        // The slot's own collider catches the pointer, so a drag that starts on a slot has to be
        // forwarded to the scroll area.
        if (days.size() >= kDragFromDays) slot->gameObject()->AddComponent<uikit::UIScrollDragForwarder>();
        slots.push_back(slot);
    }
    // Asked for after the loop, when all slots are children of the grid and can be laid out
    // together.
    grid->RequestReposition(true);
    pageDots = UIFactory::AddChildComponent<Module21PageDots>(gameObject(), kDotsX, kDotsY, 0);
    // A partly filled last page counts as a page of its own.
    pageDots->Setup((int32_t(slots.size()) + kDaysPerPage - 1) / kDaysPerPage, 0);
    if (days.size() <= size_t(kDaysPerPage)) pageDots->gameObject()->SetActive(false);
}

// Turns a finished drag into one page step, whatever its length. A drag to the left gives s = -1
// and so the next page: from page 0, a delta of -120 leads to page 1. A delta of +40 asks for page
// -1, which ScrollToPage raises to 0. A horizontal delta of exactly 0 counts as a drag to the
// right.
void Module06DayStrip::OnDragFinished() {
    const uikit::UIPointerState* touch = uikit::UICamera::currentPointer;
    if (!touch || !pageDots) return;
    const int32_t s = touch->totalDelta.x < 0 ? -1 : 1;
    ScrollToPage(pageDots->GetCurrent() - s);
}

void Module06DayStrip::ScrollToPage(int32_t page) {
    if (slots.size() >= kDragFromDays && pageDots) {
        // The upper limit comes before the lower one, so a page count of 0 ends at page 0 and not
        // at -1.
        if (page >= pageDots->GetCount()) page = pageDots->GetCount() - 1;
        if (page < 0) page = 0;
        pageDots->SetCurrent(page);
    }
    if (!panel) return;
    // The panel moves left while its clip offset moves right by the same amount, so the visible
    // part stays put and the slots pass under it. Page 0 gives 279 and 130, page 1 gives 1015 and
    // -606; both add up to 409.
    panel->SetClipOffset(float(page) * kPageWidth + kPageClipBase, 0);
    panel->transform()->SetLocalPosition(Vector3(kPagePanelBase - float(page) * kPageWidth, kStripY, 0));
}

// An index outside the slots, such as -1, just clears the selection. With enough days for
// dragging, the strip also turns to the slot's page by whole-number division.
void Module06DayStrip::SelectSlot(int32_t index) {
    for (auto& slot : slots)
        if (slot && slot->IsSelected()) slot->SetSelected(false);
    if (index >= 0 && size_t(index) < slots.size()) slots[size_t(index)]->SetSelected(true);
    if (slots.size() >= kDragFromDays) ScrollToPage(index / kDaysPerPage);
}

// Each slot is cleaned up before the list is emptied; afterwards SelectSlot finds no slot in range
// and does nothing to them.
void Module06DayStrip::Clear() {
    for (auto& slot : slots)
        if (slot) slot->Cleanup();
    slots.clear();
    if (pageDots) pageDots->Reset();
}

// ---------------------------------------------------------------- reward bar

void Module06RewardBar::Build() {
    frame = UIFactory::CreateButton(gameObject(), n::kModule06BarSprite, kBarX, kBarY);
    frame->SetDimensions(kBarW, kBarH);
    // The bar uses fixed depths instead of Next: frame 3, picture 4, button and item cells 5,
    // period text 6. Item cells are rebuilt for every day shown and so keep the same layer.
    frame->SetDepth(3);
    engine::GameObject* f = frame->gameObject();
    picture = UIFactory::CreateSprite(
        f,
        framework::AssetPaths::BundlePathMapped(n::kModule06AssetFolder, n::kModule06BarPicture, n::kModule06UiFolder),
        kPictureX, 0, 0, kPictureW, kPictureH);
    picture->SetDepth(4);
    claimButton =
        UIFactory::CreateWidget(f, TextTable::GetText(n::kModule06TextClaim), kClaimX, 0, kClaimW, kClaimH, kClaimFont);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module06RewardBar::OnClaim);
    claimButton->SetDepth(5);
    // Stays disabled until SetButtonState receives the claimable status, so no claim can be sent
    // before the state is known.
    claimButton->SetEnabled(false);
    periodLabel = UIFactory::CreateLabelStyled(f, "", kPeriodX, kPeriodY, 100, 30, 20);
    periodLabel->SetDepth(6);
}

// An end time of 0 means the period is open-ended: the text then takes the start alone. That label
// sits 100 further right (-116 instead of -216), since the line with two dates needs more room.
void Module06RewardBar::ShowPeriod() {
    if (!periodLabel) return;
    const Module06Data& d = Module06Data::Instance();
    const framework::DateTimeText& dates = framework::DateTimeText::Instance();
    const std::string start = dates.FromEpoch(d.startTime);
    if (d.endTime != 0) {
        periodLabel->SetText(
            framework::FormatIndexedSafe(TextTable::GetTextById(kPeriodText), {start, dates.FromEpoch(d.endTime)}));
        periodLabel->transform()->SetLocalPosition(Vector3(kPeriodClosedX, kPeriodY, 0));
    } else {
        periodLabel->SetText(framework::FormatIndexedSafe(TextTable::GetTextById(kOpenEndedText), {start}));
        periodLabel->transform()->SetLocalPosition(Vector3(kPeriodOpenX, kPeriodY, 0));
    }
}

void Module06RewardBar::RemoveItems() {
    for (auto& cell : items)
        if (cell) engine::Object::Destroy(cell->gameObject());
    items.clear();
}

// The old cells go first, so an empty list leaves a bar without items. New cells run to the right
// in steps of 80: x = -140, -60, 20, 100 and so on.
void Module06RewardBar::SetItems(const std::vector<std::shared_ptr<framework::ItemData>>& list, int32_t day) {
    RemoveItems();
    if (list.empty() || !frame) return;
    // Kept for two later uses: OnClaim sends it as the day to claim, and the mediator reads it to
    // refresh the button of the day on display.
    dayIndex = day;
    for (size_t i = 0; i < list.size(); ++i) {
        auto cell =
            UIFactory::AddChildComponent<ui::ItemIconCell>(frame->gameObject(), kItemX + kItemStep * float(i), 0, 0);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetDepth(5);
        cell->SetContextKind(kItemMode);
        cell->gameObject()->SetName(n::kModule06ItemPrefix + std::to_string(i));
        cell->SetOrClearData(list[i]);
        items.push_back(cell);
    }
}

// A status outside 0 to 2 leaves text and button as they were. The button can be pressed for
// kClaimable alone; the other statuses just change its text.
void Module06RewardBar::SetButtonState(int32_t status) {
    if (!claimButton || status < 0 || status > 2) return;
    claimButton->SetText(TextTable::GetTextById(kStatusTexts[status]));
    claimButton->SetEnabled(status == Module06Data::kClaimable);
}

void Module06RewardBar::OnClaim(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module06Note::ClaimDay, dayIndex);
}

// Destroys the picture and the item cells and drops the remaining handles; with frame and button
// empty, later SetItems and SetButtonState calls change nothing on screen.
void Module06RewardBar::Cleanup() {
    frame = {};
    if (picture) engine::Object::Destroy(picture->gameObject());
    picture = {};
    dayIndex = 0;
    claimButton = {};
    periodLabel = {};
    RemoveItems();
}

// ---------------------------------------------------------------- window

void Module06Window::Start() {
    WindowBase::Start();
    // The mediator has to be registered before the notes below, or SelectDay would find no
    // listener. Day 0 then shows its configured rewards at once, without waiting for the state
    // requested last.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module06Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module06Note::SelectDay, 0);
    framework::Send(framework::AppFacade::Instance(), Module06Note::RequestState);
}

void Module06Window::Build() {
    // Comes first because contentRoot, the parent of the three parts, is used right after it.
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule06WindowName);
    engine::GameObject* content = contentRoot.get();
    infoPanel = UIFactory::AddChildComponent<Module06InfoPanel>(content, 0, 0, 0);
    infoPanel->gameObject()->SetName(n::kModule06InfoName);
    infoPanel->Build();
    dayStrip = UIFactory::AddChildComponent<Module06DayStrip>(content, 0, 0, 0);
    dayStrip->gameObject()->SetName(n::kModule06StripName);
    dayStrip->Build();
    rewardBar = UIFactory::AddChildComponent<Module06RewardBar>(content, 0, 0, 0);
    rewardBar->gameObject()->SetName(n::kModule06BarName);
    rewardBar->Build();
}

// The parts let go of their widgets before the bundle with their pictures is released. The
// mediator was given a pointer to this window, so it must leave the facade before the base class
// closes the window.
void Module06Window::Close() {
    if (infoPanel) infoPanel->Cleanup();
    if (dayStrip) dayStrip->Clear();
    if (rewardBar) rewardBar->Cleanup();
    framework::AppFacade::Instance().RemoveMediator(Module06Mediator::NAME);
    framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(n::kModule06FeatureName, "ui"));
    WindowBase::Close();
}

// ---------------------------------------------------------------- registration

void RegisterModule06() {
    // The facade runs the command for the notes named here, so a new branch in
    // Module06Command::Execute needs its note added to this list.
    framework::AppFacade::SetCommandEntry<Module06Command>(
        framework::CommandSlot::Module06Command,
        {Module06Note::RequestState.Name(), Module06Note::ClaimDay.Name(), Module06Note::ClaimById.Name()});
    framework::AppFacade::SetProxyEntry<Module06Proxy>(framework::ProxySlot::Module06Proxy);
    framework::WindowNames::Provide(n::kModule06WindowName, "Module06");
    // Registers the class under the same name that Provide gets, so the window can be created from
    // its name.
    engine::Class<Module06Window>(n::kModule06WindowName).Base<ui::WindowBase>();
}

}  // namespace features
