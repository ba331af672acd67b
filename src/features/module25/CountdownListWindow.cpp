/*
 * Builds the paged countdown window and its cells, and keeps them up to date. OnBuilt registers
 * the mediator, then Build creates the widgets and sends the overview request; the list reply
 * reaches SetData through the mediator. The first list with rows creates cells and page dots,
 * while later lists rewrite the existing cells in place. Tick, called by name each second, runs
 * the countdown and watches the player's counter. Drags move between pages through PageAfterDrag
 * and GoToPage, and currentPage drives the dots. A click on a cell's link hands its item to
 * Module20Runner with a shop record attached.
 */
#include "features/module25/CountdownListWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/messages/MessageCopy.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module24/Module24Data.h"
#include "features/module25/Module25Names.h"
#include "features/notes/SharedNotes.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0607.h"
#include "net/messages/Msg1104.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ChildUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 968, kHeight = 530;
constexpr int32_t kCellWidth = 306, kCellHeight = 356;
// Colour channels run from 0 to 1, so 125 / 255.0f is about 0.49. The float divisor matters: 125 /
// 255 in integers would be 0.
const engine::Color kRed(125 / 255.0f, 0, 0, 1);

std::string Key(const char* key) { return TextTable::GetText(key); }

// The window's images come from the bundle named after the window, the same name that Close
// releases. An image taken from another bundle would not be covered by that release.
std::string ImagePath(const char* image) {
    return framework::AssetPaths::BundlePathMapped(n::kCountdownListWindowName, image, "");
}

}  // namespace

// ---------------------------------------------------------------- cell

void CountdownListCell::Build() {
    // The base build comes first, then the fixed parts. The value labels start empty because the
    // row is not known until SetData; the icon is created there too.
    ListCell::Build();
    engine::GameObject* go = gameObject();
    UIFactory::CreateSprite(go, ImagePath(n::kCountdownListCellImage), 0, 0, 0, 1, 1);
    auto bar = UIFactory::CreateButton(go, n::kCountdownListBarSprite, -6, -34);
    bar->SetDimensions(110, 4);
    bar->transform()->Rotate(engine::Vector3(0, 0, -10));
    bar->SetDepth(3);
    nameLabel = UIFactory::CreateLabelC(go, "", -45, 145, 100, 30, 20);
    nameLabel->SetFontSize(22);
    nameLabel->SetColor(210 / 255.0f, 17 / 255.0f, 17 / 255.0f, 1);
    nameLabel->SetGradient(true);
    nameLabel->SetGradientTop(engine::Color(1, 0, 0, 1));
    nameLabel->SetGradientBottom(engine::Color(0, 0, 0, 1));
    firstValue = UIFactory::CreateLabelC(go, "", -51, 98, 150, 30, 20);
    firstValue->SetColor(1.0f, 0.968627f, 0.6f, 1);
    firstValue->SetFontSize(22);
    secondValue = UIFactory::CreateLabelB(go, "", -55, -25, 150, 30, 20);
    thirdValue = UIFactory::CreateLabelB(go, "", -55, -51, 150, 30, 20);
    fourthValue = UIFactory::CreateLabelB(go, "", -55, -77, 100, 30, 20);
    link = UIFactory::CreateLabelB(go, TextTable::GetTextById(kLinkText), -19, -125, 100, 30, 20);
    link->SetDepth(1);
    // The label needs a collider to receive clicks. Its box is larger than the 100 x 30 text and
    // shifted: x runs from -53 to 97 (22 plus or minus 75) and y from -32.8 to 17.2 around the
    // label's origin.
    auto collider = link->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(engine::Vector3(150, 50, 0));
    collider->SetCenter(engine::Vector3(22, -7.8f, 0));
    uikit::UIEventRelay::Get(link->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &CountdownListCell::OnItemClick);
}

void CountdownListCell::SetData(const engine::Value& data) {
    // There are two ways to have no row: the value holds another type, or it holds an empty
    // pointer. Both are caught before the dereference below.
    const auto* value = data.TryAs<std::shared_ptr<net::Msg1104>>();
    if (!value || !*value) return;  // not a row: the cell keeps what it shows
    row = *value;
    // These four texts are rewritten on each call, before the icon check, which is what lets a
    // refresh update the numbers of a cell that is already built.
    if (firstValue) firstValue->SetText(TextFormat(TextTable::GetTextById(kFormatText), {std::to_string(row->valueA)}));
    if (secondValue) secondValue->SetText(Key(n::kCountdownListTextValueA) + std::to_string(row->valueB));
    if (thirdValue) thirdValue->SetText(Key(n::kCountdownListTextValueB) + std::to_string(row->valueC));
    if (fourthValue) fourthValue->SetText(Key(n::kCountdownListTextValueC) + std::to_string(row->valueD));
    // Returning here also keeps a refresh from adding a second icon child. The row member has
    // already been replaced by then, so a later click takes its price from the newest row.
    if (icon) return;  // the icon and the name keep the first row's
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 34, 0);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetContextKind(kIconContext);
    auto item = ui::ItemUtil::GetItemData(std::to_string(row->itemId));
    // The state is set before the item goes to the icon, so the icon receives a complete item. If
    // no item data comes back for the id, the icon is given an empty item and the name stays
    // blank.
    if (item) item->State = row->catalogValue;
    icon->ShowCountLabel(false);
    icon->SetOrClearData(item);
    icon->SetShowMode(kIconShowMode);
    icon->SetPosition(0, 25, 0);
    if (nameLabel && item) nameLabel->SetText(item->itemName);
}

void CountdownListCell::OnItemClick(engine::GameObject*) {
    if (!icon) return;
    // This is the item the icon shows, not a copy, so the count and the shop record set below stay
    // on it after the click.
    const ui::ItemRef item = icon->data;
    if (!item) return;
    // Each click starts again from 1, so a count chosen earlier is not carried over.
    // Module25Proxy::RequestUseItem later sends this field as the chosen amount.
    item->count = 1;
    // The count window hands the counted item back to the activities.
    auto record = std::make_shared<Module20Record>();
    record->handOver = true;
    record->kind = 3;
    // The price is the value shown in the third line of the cell; without a row the record keeps
    // its default price.
    if (row) record->price = row->valueC;
    item->shopRecord = record;
    Module20Runner::Instance()->InvokeLater(item);
}

// ---------------------------------------------------------------- mediator

Feature58Mediator::Feature58Mediator(CountdownListWindow* window)
    : WindowMediator(n::kCountdownListMediatorName, window) {}

CountdownListWindow* Feature58Mediator::View() const { return Window(); }

// The list here and the Matches test in HandleNotification must name the same notification: one
// not listed is not delivered, and one not matched is dropped.
std::vector<std::string> Feature58Mediator::ListNotificationInterests() { return {Module25Note::List.Name()}; }

void Feature58Mediator::HandleNotification(framework::INotification& notification) {
    CountdownListWindow* window = View();
    if (!window || !Module25Note::List.Matches(notification)) return;
    // A body of another type gives a null pointer, which is passed on as an empty list; SetData
    // then leaves the window as it is.
    const auto* body = framework::BodyOf(Module25Note::List, notification);
    window->SetData(body ? *body : nullptr);
}

// ---------------------------------------------------------------- window

CountdownListWindow::CountdownListWindow() = default;
CountdownListWindow::~CountdownListWindow() = default;

// A drag to the left (negative) goes forward, one to the right goes back, by one page however long
// the drag. With 4 pages, page 1 and -40 gives 2, page 1 and +40 gives 0, and page 3 and -40 stays
// at 3. The comparison is strict, so a drag of exactly 25 does turn the page.
std::optional<int32_t> CountdownListWindow::PageAfterDrag(int32_t page, float distance, int32_t count) {
    if (distance > -kSwipeDistance && distance < kSwipeDistance) return std::nullopt;
    const int32_t next = page - (distance >= 0 ? 1 : -1);
    return std::min(std::max(next, 0), count - 1);
}

int32_t CountdownListWindow::OwnCounter() {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    return player ? player->OwnBalances.value1 : 0;
}

void CountdownListWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kCountdownListWindowName);
    // The mediator must be registered before Build, because Build sends the request whose reply
    // the mediator passes back to this window.
    mediator = std::make_shared<Feature58Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Build();
}

void CountdownListWindow::Build() {
    engine::GameObject* content = contentRoot.get();
    // The base window's own close button is hidden because this layout places one of its own at
    // another position, wired to OnCloseButton.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    auto close = UIFactory::CreateIconCell(
        content, WindowBase::kCloseButtonName, WindowBase::kCloseButtonSprite, WindowBase::kCloseButtonSprite, "", 965,
        48, uikit::UIObjectEventHandler::Callback(this, &CountdownListWindow::OnCloseButton), "", true);
    if (close) close->SetDepth(10);
    UIFactory::CreateSprite(content, ImagePath(n::kCountdownListHeaderImage), 484, 46, 0, 988, 46)->SetDepth(1);
    UIFactory::CreateSprite(content, ImagePath(n::kCountdownListOverlayImage), 484, 47, 0, 1, 1)->SetDepth(2);
    UIFactory::CreateSprite(content, ImagePath(n::kCountdownListBodyImage), 484, -216, 0, 937, 480);
    countdownLabel = UIFactory::CreateLabelC(content, "", 42, 1, 200, 50, 20);
    countdownLabel->SetColor(kRed);
    counterLabel = UIFactory::CreateLabelC(content, "", 723, 1, 200, 50, 20);
    counterLabel->SetColor(kRed);
    UIFactory::CreateButton(content, n::kCountdownListCounterSprite, 913, 2);
    UIFactory::CreateLabelC(content, Key(n::kCountdownListTextFooter), 42, -415, 200, 50, 20)->SetColor(kRed);
    openButton = UIFactory::CreateAt(content, TextTable::GetTextById(kOpenText),
                                     ImagePath(n::kCountdownListButtonImage), 155, 59, 853, -413);
    openButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &CountdownListWindow::OnOpenButton);
    openButton->gameObject()->SetName(n::kCountdownListOpenName);
    // A plain white caption, above the window's other widgets.
    openButton->decorateText = false;
    openButton->SetInt(uikit::UITools::NextWidgetDepth(gameObject()));
    pageDots.clear();
    grid = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, n::kCountdownListGridName, 300, 0, 900,
                                            370);
    // The height comes before the width here. The cell type named in the template argument is the
    // one SetData casts back to when it refreshes.
    grid->SetupCells<CountdownListCell>(kCellHeight, kCellWidth, 1, 1, 0, 0);
    grid->SetLayout(181, -193, 0);
    // Page turning by drag hangs on this event; a grid without a drag panel simply gets no
    // handler.
    if (auto* drag = grid->DragPanel())
        drag->dragFinished += engine::Callback<void()>(this, &CountdownListWindow::OnDragFinished);
    grid->SetDepth(ui::WindowManager::NextDepth());
    // Sent after the labels and the grid exist, since SetData fills them. Module25Command turns
    // this notification into the proxy's overview request.
    framework::Send(framework::AppFacade::Instance(), Module25Shared::Request0101);
    // The method is looked up by name, so it must stay registered under the same constant in
    // RegisterCountdownList. The first call comes after one second, then one each second.
    InvokeRepeating(n::kCountdownListTickMethod, 1.0f, 1.0f);
}

void CountdownListWindow::SetData(const std::shared_ptr<net::Msg0607>& list) {
    if (!list) return;  // another body: the window keeps what it shows
    // Each list restarts the countdown from the server's value, which corrects any drift of the
    // local one-second steps.
    remainingSeconds = list->remainingSeconds;
    if (counterLabel) counterLabel->SetText(Key(n::kCountdownListTextCounter) + std::to_string(OwnCounter()));
    if (!grid) return;
    // Zero shown rows means nothing has been filled yet. An empty list leaves it at zero, so the
    // next reply is again treated as a first fill.
    if (shownRows == 0) {
        std::vector<engine::Value> rows;
        // Empty rows are skipped. Each row is copied so that a cell owns its data and does not
        // depend on the message after this call.
        for (size_t i = 0; i < list->rows.size(); ++i)
            if (list->rows[i]) rows.emplace_back(CopyMessage(*list->rows[i]));
        // The size has to be read before the rows are moved into the grid, because the moved-from
        // vector can no longer be relied on for it.
        shownRows = rows.size();
        grid->Reload(std::move(rows));
        // The count rounds up to whole pages: 7 rows give (7 + 2) / 3 = 3, 6 rows give 8 / 3 = 2,
        // and 0 rows give 0.
        pageCount = PageCount(int32_t(shownRows));
        BuildPageDots();
        UpdatePageDots();
        return;
    }
    // A refresh redraws the cells it has, in order; rows past them wait for
    // the next opening.
    ui::ItemListView* view = grid->GetList();
    if (!view) return;
    const auto& cells = view->cells;
    for (size_t i = 0; i < list->rows.size() && i < cells.size(); ++i) {
        auto* cell = dynamic_cast<CountdownListCell*>(cells[i].get());
        if (cell && list->rows[i]) cell->SetData(engine::Value(CopyMessage(*list->rows[i])));
    }
}

// The test uses the value before the step, so the last second is still drawn: from 1 the label
// goes to 0, and from 0 on the text is left alone while the number keeps falling. The counter is
// likewise refreshed only while the countdown runs.
void CountdownListWindow::Tick() {
    const int32_t old = remainingSeconds;
    remainingSeconds = old - 1;
    if (old < 1) return;
    const int32_t own = OwnCounter();
    // The counter is polled here, and its text is rebuilt only when the balance differs from the
    // last value seen.
    if (own != shownCounter) {
        shownCounter = own;
        if (counterLabel) counterLabel->SetText(Key(n::kCountdownListTextCounter) + std::to_string(own));
        if (grid && grid->DragPanel()) grid->DragPanel()->keepInsidePanel = false;
    }
    if (countdownLabel)
        countdownLabel->SetText(Key(n::kCountdownListTextRemaining) +
                                framework::DateTimeText::Instance().FormatDuration(remainingSeconds, true));
}

void CountdownListWindow::OnDragFinished() {
    // With no current pointer there is no distance to judge, so the page stays. GoToPage is told
    // not to touch the dots because they are updated right below in either case.
    if (const uikit::UIPointerState* touch = uikit::UICamera::currentPointer)
        if (auto page = PageAfterDrag(currentPage, touch->totalDelta.x, pageCount)) GoToPage(*page, false);
    UpdatePageDots();
}

void CountdownListWindow::BuildPageDots() {
    auto row = UIFactory::AddChildAt(contentRoot.get(), 483, -386, 0);
    row->SetName(n::kCountdownListDotRowName);
    auto layout = row->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = 30;
    layout->cellHeight = 30;
    layout->pivot = 4;
    // Only the handles are dropped here; clearing the vector does not destroy dot objects.
    pageDots.clear();
    for (int32_t i = 0; i < pageCount; ++i) {
        engine::GameObject* dot = ui::ChildUtil::CreateChildObject();
        dot->AddComponent<ui::TwoStateToggle>();
        // A newly created object does not take its parent's layer by itself, so it is copied from
        // the row for the dots to be drawn with the window.
        dot->SetLayer(row->layer());
        dot->transform()->SetParent(row->transform(), false);
        dot->transform()->SetLocalPosition(engine::Vector3(35.0f * float(i) + 250, -435, 0));
        dot->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        dot->SetName(n::kCountdownListPageDotPrefix + std::to_string(i));
        pageDots.push_back(engine::Handle<engine::GameObject>(dot));
    }
    // Requested after the loop so that the layout arranges the complete set of dots, 30 units
    // apart.
    layout->RequestReposition(true);
}

// Every dot is set again, the current page's to state 1 and the others to 0, so no record of the
// previously lit dot is needed. A dot whose object or toggle is gone is skipped.
void CountdownListWindow::UpdatePageDots() {
    for (int32_t i = 0; i < int32_t(pageDots.size()) && i < pageCount; ++i)
        if (pageDots[size_t(i)])
            if (auto toggle = pageDots[size_t(i)]->GetComponent<ui::TwoStateToggle>())
                toggle->SetState(i == currentPage ? 1 : 0);
}

void CountdownListWindow::GoToPage(int32_t page, bool updateDots) {
    page = std::min(std::max(page, 0), pageCount - 1);
    if (grid && grid->PanelObject())
        uikit::UIPanelSpring::Begin(grid->PanelObject(), engine::Vector3(float(page * -kPageWidth), 0, 0), 10);
    currentPage = page;
    if (updateDots) UpdatePageDots();
}

void CountdownListWindow::OnOpenButton(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // When paying is switched off, the player gets a notice and neither notification goes out.
    // Otherwise the open request is sent before the note that reports it.
    if (Module21PayEntry::Enabled()) {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kCountdownListTargetWindow, 0, 0, {}});
        framework::Send(framework::AppFacade::Instance(), framework::NotificationDef<>{n::kCountdownListOpenedNote});
    } else {
        ui::NoticeManager::Instance().Show(Key(n::kCountdownListTextClosed));
    }
}

void CountdownListWindow::OnCloseButton(engine::GameObject*) { Close(); }

// The mediator holds a pointer to this window, so it is removed from the facade and released here
// before the base class closes the window; otherwise a late list reply could still be passed to
// it.
void CountdownListWindow::Close() {
    framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(n::kCountdownListWindowName, ""));
    framework::AppFacade::Instance().RemoveMediator(n::kCountdownListMediatorName);
    mediator.reset();
    WindowBase::Close();
}

void RegisterCountdownList() {
    framework::WindowNames::Provide(n::kCountdownListWindowName, "Module25");
    // Only Tick needs registering as a method, being the one called by its name; the button and
    // drag handlers are bound as member pointers.
    engine::Class<CountdownListWindow>(n::kCountdownListWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kCountdownListTickMethod, &CountdownListWindow::Tick);
}

}  // namespace features
