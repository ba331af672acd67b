/*
 * Builds the window's widgets once in OnBuilt and afterwards redraws them from Module40State each
 * time the mediator receives the refresh note. Input travels the other way as notes: a tapped tab
 * sends SelectEntry and a row's button sends RowAction, so the cells here do not change the entry
 * themselves. Window::Refresh fills the tabs, picks a view by the entry's kind and lets that view
 * fill its texts, rows and bar. Close undoes this in order: the pictures and views first, then the
 * mediator, then the texture bundle, and the base window last.
 */
#include "features/module40/Module40Window.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module40/Module40Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1109.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;
using framework::TextTable;

constexpr int32_t kWidth = 775, kHeight = 535;
// The time text is filled with the start and end dates, the description text with the entry's own
// description.
constexpr int32_t kTimeText = 107200, kDescriptionText = 107201;
// ApplyState lists these three in state order, 0, 1, 2, and picks one by the row's state.
constexpr int32_t kRowOpenText = 107202, kRowTakenText = 107203, kRowDoneText = 107204;
// A row's state button: 12 units left of the design's 232, where its right
// end (294.5) would pass its row's picture and the list's clip.
constexpr int32_t kStateButtonX = 220;

// Asked again for each new widget, because the answer belongs to the widgets that stand on the
// object at that moment.
int32_t Next(engine::GameObject* go) { return uikit::UITools::NextWidgetDepth(go); }

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y, int w,
                                            int h, int depth) {
    auto s = UIFactory::CreateButton(parent, name, x, y);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// Uses the same bundle and folder names as the release in Close, so both speak of one bundle.
std::string TexturePath(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule40TextureBundle, name, n::kModule40TextureFolder);
}

// A texture of the module's bundle; a background is sliced, the banner and
// the marker (size 1 x 1) show at their own size.
engine::Handle<ui::GameSprite> Texture(engine::GameObject* parent, const char* name, float x, float y, int w, int h,
                                       int depth, bool background = true) {
    auto s = UIFactory::CreateSprite(parent, TexturePath(name), x, y, 0, w, h);
    if (background) s->SetSpriteType(1);
    s->SetDepth(depth);
    return s;
}

std::string Format(int32_t textId, const std::vector<std::string>& args) {
    return FormatIndexedSafe(TextTable::GetTextById(textId), args);
}
}  // namespace

// Turns the server's message into the plain row that the cells draw. Null rewards and rewards
// whose item id has no item data are skipped, so items can be shorter than the message's rewards
// and its indexes need not match theirs.
Module40ItemRow Module40ItemRow::FromMessage(const net::Msg1109& m) {
    Module40ItemRow row;
    row.title = m.title;
    row.state = m.state;
    for (const auto& reward : m.rewards) {
        if (!reward) continue;
        auto item = ui::ItemUtil::GetItemData(std::to_string(reward->itemId));
        if (!item) continue;
        // The amount and state travel on the item object itself, so the icon cell gets them
        // together with the item.
        item->count = reward->amount;
        item->State = reward->state;
        row.items.push_back(item);
    }
    return row;
}

// ---------------------------------------------------------------- mediator

Module40Mediator::Module40Mediator(Module40Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module40Mediator::ListNotificationInterests() { return {Module40Note::Refresh.Name()}; }

void Module40Mediator::HandleNotification(framework::INotification& notification) {
    // A refresh that arrives while there is no window is dropped; nothing is lost, since the next
    // window reads Module40State anew.
    if (Module40Note::Refresh.Matches(notification))
        if (Module40Window* window = Window()) window->Refresh();
}

// ---------------------------------------------------------------- tab cell

void Module40TabCell::Init(float width, float height) {
    ScrollCell::Init(width, height);
    engine::GameObject* go = gameObject();
    background = Texture(go, n::kModule40TabSprite, 0, 0, 140, 58, Next(go));
    title = UIFactory::CreateLabelStyled(go, "", 0, 0, 130, 30, 23);
    // The pivot and overflow mode are set first, and the position and size are written again after
    // them, so the final layout does not depend on what those setters do to it.
    title->SetPivot(Pivot::Center);
    title->SetOverflowMethod(0);
    title->transform()->SetLocalPosition(Vector3(0, 0, 0));
    title->SetDimensions(130, 30);
    title->SetDepth(Next(go));
    badge = UIFactory::CreateButton(go, n::kModule40BadgeSprite, 62, 22);
    badge->SetDepth(Next(go));
    badgeLabel = UIFactory::CreateLabel(badge->gameObject(), "0", 0, 0, 100, 30, 15);
    badgeLabel->SetPivot(Pivot::Center);
    badgeLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    badgeLabel->SetDepth(Next(go));
    // The badge starts hidden; SetData shows it when the tab's count is not 0.
    badge->gameObject()->SetActive(false);
}

// Data that is not a string gives an empty title. The badge does not come with the data: it is
// looked up by the cell's index.
void Module40TabCell::SetData(const engine::Value& data) {
    if (title) title->SetText(data.Is<std::string>() ? data.As<std::string>() : std::string());
    UpdateBackground();
    // Badges runs parallel to the tabs but may be shorter. With two badges, the tab at index 2
    // fails this check and its badge is left as it was.
    if (index >= 0 && size_t(index) < Module40State::Badges.size() && badge) {
        const int32_t count = Module40State::Badges[size_t(index)];
        badge->gameObject()->SetActive(count != 0);
        if (badgeLabel) badgeLabel->SetText(std::to_string(count));
    }
}

void Module40TabCell::UpdateBackground() {
    if (background)
        background->SetSpriteName(TexturePath(selected ? n::kModule40TabSelectedSprite : n::kModule40TabSprite));
}

void Module40TabCell::OnSelectionChanged(engine::GameObject* sender) {
    UpdateBackground();
    // A null sender marks a selection made by code, as in Window::Refresh, and sends nothing.
    // Without this check a redraw could ask for the entry again and so lead to another redraw.
    if (sender && selected) framework::Send(framework::AppFacade::Instance(), Module40Note::SelectEntry, index);
}

void Module40TabCell::OnRemoved() {
    // The background was made from the module's texture bundle and is destroyed as a sprite; for
    // the title, dropping the handle is enough here.
    if (background) background->DestroySprite();
    background = {};
    title = {};
}

// ---------------------------------------------------------------- item row cell

void Module40ItemRowCell::Init(float width, float height) {
    ScrollCell::Init(width, height);
    engine::GameObject* go = gameObject();
    // Each depth in this method adds depthOffset, so it has to be set before Init. The single row
    // view sets 10; a cell made by a list keeps 0 unless someone changes it.
    background = Sprite(go, n::kModule40RowSprite, 0, 0, 565, 80, depthOffset + Next(go));
    title = UIFactory::CreateLabelStyled(go, "", -235, 0, 82, 62, 20);
    title->SetPivot(Pivot::Center);
    title->SetOverflowMethod(0);
    title->SetDimensions(82, 62);
    title->transform()->SetLocalPosition(Vector3(-235, 0, 0));
    title->SetDepth(depthOffset + Next(go));
    // The button stands inside the row's picture (565 wide: it ends at
    // 282.5), so that the list's clip (570 wide) leaves it whole.
    stateButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kRowOpenText), kStateButtonX, 0, 125, 60, 24);
    stateButton->SetText(TextTable::GetTextById(kRowOpenText));
    stateButton->SetDepth(depthOffset + Next(go));
    stateButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module40ItemRowCell::OnButton);
}

// Changes just the flag and the icons' left origin, 15 units further left when compact. Icons
// already placed stay where they are and the title keeps its text until the next SetData.
void Module40ItemRowCell::SetCompact(bool value) {
    if (compact == value) return;
    compact = value;
    originX = compact ? -168.0f : -153.0f;
}

// Destroys the icons' game objects as well as dropping the handles; clearing the vector alone
// would leave the old icons standing on the row.
void Module40ItemRowCell::ClearIcons() {
    for (auto& icon : icons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    icons.clear();
}

void Module40ItemRowCell::SetData(const engine::Value& data) {
    // Data of another type leaves the row as it is.
    if (!data.Is<Module40ItemRow>()) return;
    const auto& row = data.As<Module40ItemRow>();
    if (title) title->SetText(compact ? "" : row.title);
    // Lists hand new data to cells that already show some, so the old icons go before new ones are
    // added.
    ClearIcons();
    for (size_t i = 0; i < row.items.size(); ++i) {
        auto icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
        // depthOffset applies to the icons too, which keeps them in step with the row's background
        // when the whole row is raised.
        icon->SetDepth(depthOffset + Next(gameObject()));
        icon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        icon->SetContextKind(12);
        // Icons stand 75 units apart from the origin: in a normal row icon 0 is at -153 and icon 2
        // at -153 + 150 = -3. In a compact row icon 2 is at -18.
        icon->SetPosition(int32_t(originX + 75 * float(i)), int32_t(originY), 0);
        icon->SetData(row.items[i]);
        icons.push_back(icon);
    }
    ApplyState(row.state);
}

// State 0 is the one that can be acted on: the button is enabled and its effect shown. States 1
// and 2 change the text and switch both off.
void Module40ItemRowCell::ApplyState(int32_t state) {
    if (!stateButton) return;
    const int32_t texts[] = {kRowOpenText, kRowTakenText, kRowDoneText};
    // Must stay ahead of the array access, since the state comes from the server. A value outside
    // 0 to 2 keeps the button's former look.
    if (state < 0 || state > 2) return;
    stateButton->SetText(TextTable::GetTextById(texts[state]));
    stateButton->SetEnabled(state == 0);
    stateButton->ShowEffect(state == 0, false);
}

// A row is named by the selected tab and its index within the entry, so whoever handles the note
// needs no reference to the cell.
void Module40ItemRowCell::OnButton(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module40Note::RowAction,
                    Module40RowAction{Module40State::SelectedTab, index});
}

void Module40ItemRowCell::OnRemoved() {
    ClearIcons();
    // The button loads no atlas of its own; its effect is what it loaded.
    if (stateButton) stateButton->ReleaseEffect();
    // With the handles emptied, a late ApplyState or SetData finds no button or title to write to.
    stateButton = {};
    background = {};
    title = {};
}

// ---------------------------------------------------------------- entry views

void Module40EntryView::Build() {
    engine::GameObject* go = gameObject();
    auto area = [&](float x, float y, int32_t h) {
        // Kept for Refresh, which compares the height of the printed texts with it.
        areaHeight = h;
        textArea = UIFactory::AddChildComponent<ScrollTextArea>(go, x, y, 0);
        textArea->Build(558, h);
    };
    auto texts = [&](float timeY, float descriptionY) {
        // The labels are children of the text area, so area() has to be called before texts().
        engine::GameObject* a = textArea->gameObject();
        timeLabel = UIFactory::CreateLabelC(a, "", -262, int(timeY), 100, 30, 19);
        // The depth is counted from the view, not from the text area, so the labels are ranked
        // together with the view's backgrounds.
        timeLabel->SetDepth(depthOffset + Next(go));
        descriptionLabel = UIFactory::CreateLabelC(a, "", -262, int(descriptionY), 100, 30, 19);
        descriptionLabel->SetPivot(Pivot::TopLeft);
        descriptionLabel->transform()->SetLocalPosition(Vector3(-262, descriptionY, 0));
        descriptionLabel->SetDimensions(531, 86);
        descriptionLabel->SetSpacingY(4);
        descriptionLabel->SetOverflowMethod(3);
        descriptionLabel->SetDepth(depthOffset + Next(go));
    };
    // The width is fixed at 570, enough for the 565 wide row picture. h is the height of the
    // visible part and cell the height given to one row: 235 and 90 show a little more than two
    // and a half rows.
    auto list = [&](float y, int32_t h, int32_t cell) {
        rowList = UIFactory::AddChildComponent<ScrollCellList>(go, 17, y, 0);
        rowList->Init<Module40ItemRowCell>(570, h, cell);
    };
    switch (kind) {
        case Kind::Rows:
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteA, 20, 107, 588, 168, depthOffset + Next(go)));
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteB, 18, -104, 578, 246, depthOffset + Next(go)));
            area(20, 107, 140);
            texts(52, 37);
            list(-103, 235, 90);
            break;
        case Kind::Progress:
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteA, 20, 107, 588, 168, depthOffset + Next(go)));
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteB, 18, -123, 580, 212, depthOffset + Next(go)));
            area(20, 107, 140);
            texts(52, 37);
            kindTitle =
                UIFactory::CreateLabelStyled(go, TextTable::GetText(n::kModule40KindTitleKey), -252, 2, 100, 30, 20);
            kindTitle->SetDepth(Next(go));
            valueBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
            // The bar's style: the skin's bar pictures.
            ui::LiteralTable::Add(n::kModule40BarStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
            ui::LiteralTable::Add(n::kModule40BarStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
            // The prefix names the style whose back and fill parts were added to the table just
            // above, so the entries are there when the bar looks for its pictures.
            valueBar->spritePrefix = n::kModule40BarStyle;
            valueBar->SetPosition(-129, 1);
            valueBar->SetSize(420, 25);
            valueBar->SetDepth(Next(go));
            // Lower and shorter than the list of the Rows kind, 202 against 235, which leaves room
            // for the caption and the bar above it.
            list(-120, 202, 88);
            break;
        // The braces give cellObject its own scope; without them the jump to the next case label
        // would pass over its initialisation and not compile.
        case Kind::SingleRow: {
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteA, 17, -17, 584, 416, depthOffset + Next(go)));
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteB, 19, -159, 548, 96, depthOffset + Next(go)));
            Texture(go, n::kModule40MarkerSprite, 23, -93, 1, 1, depthOffset + Next(go), false);
            area(20, 53, 248);
            texts(102, 86);
            auto cellObject = UIFactory::AddChildAt(go, 19, -158, 0);
            // Scaled to 0.95, the 565 wide row picture takes about 537 units and fits the 548 wide
            // background behind it.
            cellObject->transform()->SetLocalScale(Vector3(0.95f, 1, 1));
            rowCell = cellObject->AddComponent<Module40ItemRowCell>();
            // Set before Init, which adds it to the row's depths as it creates the widgets.
            rowCell->depthOffset = 10;
            // No list numbers this cell, so its index is given by hand; OnButton sends it as the
            // row's number.
            rowCell->index = 0;
            // The row's widgets have fixed sizes, so the zeros reach nothing but the base cell.
            rowCell->Init(0, 0);
            break;
        }
        case Kind::Text:
            backgrounds.push_back(Texture(go, n::kModule40BackSpriteA, 20, -18, 588, 420, depthOffset + Next(go)));
            area(20, -15, 384);
            texts(170, 150);
            break;
    }
}

void Module40EntryView::Refresh() {
    const auto& entry = Module40State::Current;
    // Without a current entry the view keeps what it last showed.
    if (!entry) return;
    const auto& dates = framework::DateTimeText::Instance();
    std::string start, end;
    // A time that cannot be converted must not stop the refresh: the dates not yet written stay
    // empty and the rest of the view is still filled.
    try {
        start = dates.FromEpochC(Module40State::StartTime);
        end = dates.FromEpochC(Module40State::EndTime);
    } catch (const std::exception&) {}
    if (timeLabel) timeLabel->SetText(Format(kTimeText, {start, end}));
    if (descriptionLabel) descriptionLabel->SetText(Format(kDescriptionText, {entry->description}));
    // Comes after both texts are set, because it measures them as printed. With an area of 140,
    // heights of 23 and 112 plus 5 make 140 and turn dragging on; 23 and 111 make 139 and leave it
    // off.
    if (textArea && timeLabel && descriptionLabel)
        textArea->SetEnabled(
            DragNeeded(timeLabel->GetPrintedSize().y, descriptionLabel->GetPrintedSize().y, areaHeight));
    if (kindTitle) kindTitle->SetText(Module40State::KindTitle(entry->kind));
    if (rowList) {
        // The list takes generic values, so the rows are wrapped one by one; each cell unwraps its
        // own in SetData.
        std::vector<engine::Value> rows(entry->rows.begin(), entry->rows.end());
        rowList->SetItems(rows);
        rowList->Reposition();
    }
    // This view has room for one row and shows the entry's first; without rows its icons are
    // removed.
    if (rowCell) {
        if (!entry->rows.empty())
            rowCell->SetData(engine::Value(entry->rows.front()));
        else
            rowCell->ClearIcons();
    }
    // Fills the bar at once, so it is right before the first Update.
    FillBar();
}

void Module40EntryView::FillBar() {
    const auto& entry = Module40State::Current;
    // Runs on each Update for all four kinds, so views without a bar leave here at once.
    if (!valueBar || !entry) return;
    // The maximum is set before the value, so that the new progress is not measured against the
    // former entry's target.
    valueBar->SetMax(entry->target);
    valueBar->SetValue(entry->progress);
    // The casts drop any fraction, so the text shows whole numbers: 3 of 10 gives "3", the
    // separator and "10".
    valueBar->SetText(std::to_string(int64_t(entry->progress)) + n::kModule40BarSeparator +
                      std::to_string(int64_t(entry->target)));
}

// The bar follows the current entry while the view is shown.
void Module40EntryView::Update() { FillBar(); }

// Gives up what the view shows when the window closes. The emptied label handles make a later
// Refresh pass over them.
void Module40EntryView::Clear() {
    for (auto& b : backgrounds)
        if (b) b->DestroySprite();
    backgrounds.clear();
    timeLabel = {};
    descriptionLabel = {};
    kindTitle = {};
    if (rowList) rowList->Clear();
    // The single row belongs to no list that would remove it, so its OnRemoved is called directly.
    if (rowCell) rowCell->OnRemoved();
}

// ---------------------------------------------------------------- window

Module40Window::~Module40Window() {
    // Cleared only if it still points here, so an old window that is destroyed late does not wipe
    // out a newer one.
    if (Current == this) Current = nullptr;
}

// The mediator is registered after Build, so that a refresh note finds the tab list and views in
// place. The request for an entry goes out last, when its answer can already be received.
void Module40Window::OnBuilt() {
    WindowBase::OnBuilt();
    Current = this;
    Build();
    mediator = std::make_shared<Module40Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // An EntryId of -1 means that no entry has been chosen, and 0 is asked for instead; any other
    // value asks for that entry again.
    framework::Send(framework::AppFacade::Instance(), Module40Note::SelectEntry,
                    Module40State::EntryId == -1 ? 0 : Module40State::EntryId);
}

void Module40Window::Build() {
    SetBackgroundSprite(n::kModule40FrameSprite);
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule40WindowName);
    engine::GameObject* content = contentRoot.get();
    banner = Texture(content, n::kModule40BannerSprite, 388, -4, 1, 1, Next(content), false);
    // The base window's close button gives way to the icon created next, which calls
    // OnCloseClicked.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeIcon =
        UIFactory::CreateIconCell(content, n::kModule40CloseName, n::kModule40CloseSprite, n::kModule40CloseSprite, "",
                                  775, 51, uikit::UIObjectEventHandler::Callback(this, &Module40Window::OnCloseClicked),
                                  ui::widgets::kSharedAtlasKey, true);
    if (closeIcon) closeIcon->SetDepth(13);
    tabList = UIFactory::AddChildComponent<ScrollCellList>(content, 96, -196, 0);
    tabList->Init<Module40TabCell>(150, 408, 70);
    // Creates one view of the given type, builds it and leaves it hidden. The handle returned is
    // of the base type, so the window can treat the four alike.
    auto view = [&]<typename View>(const char* name) -> engine::Handle<Module40EntryView> {
        auto go = UIFactory::AddChildAt(content, 448, -180, 0);
        go->SetName(name);
        auto v = go->AddComponent<View>();
        // Has to come before Build, which adds it to the depths of the view's widgets.
        v->depthOffset = 3;
        v->Build();
        // ShowOnly switches the right view on once the entry's kind is known.
        go->SetActive(false);
        return engine::Handle<Module40EntryView>(v.get());
    };
    rowsView = view.operator()<Module40RowsView>("RowsView");
    progressView = view.operator()<Module40ProgressView>("ProgressView");
    singleRowView = view.operator()<Module40SingleRowView>("SingleRowView");
    textView = view.operator()<Module40TextView>("TextView");
}

// Hides the other views before filling the chosen one. Hidden views are not refreshed and keep old
// contents, so a view must be shown through here to be up to date. A null argument hides all four.
void Module40Window::ShowOnly(Module40EntryView* shown) {
    for (Module40EntryView* v : {rowsView.get(), progressView.get(), singleRowView.get(), textView.get()})
        if (v) v->gameObject()->SetActive(v == shown);
    if (shown) shown->Refresh();
}

void Module40Window::Refresh() {
    // The tabs are filled before the entry is looked at, so they appear even while no entry has
    // arrived.
    if (tabList) {
        std::vector<engine::Value> tabs(Module40State::Tabs.begin(), Module40State::Tabs.end());
        tabList->SetItems(tabs);
        // Restores the selection after SetItems; the null sender tells the tab that this is no
        // tap, so no SelectEntry goes out.
        tabList->Select(nullptr, Module40State::SelectedTab);
    }
    const auto& entry = Module40State::Current;
    if (!entry) return;
    switch (entry->kind) {
        case 1001:
            ShowOnly(singleRowView.get());
            break;
        case 1002:
        case 1003:
        case 1006:
        case 1007:
            ShowOnly(rowsView.get());
            break;
        case 1004:
        case 1005:
            ShowOnly(progressView.get());
            break;
        case 1010:
            ShowOnly(textView.get());
            break;
        // A kind not listed above leaves the view that was last shown, without refreshing it.
        default:
            break;
    }
}

void Module40Window::OnCloseClicked(engine::GameObject*) { Close(); }

void Module40Window::Close() {
    // The banner, close icon, tabs and views let go of their pictures before the bundle they came
    // from is released below.
    if (banner) banner->DestroySprite();
    banner = {};
    if (closeIcon) closeIcon->DestroyCell();
    closeIcon = {};
    if (tabList) tabList->Clear();
    for (Module40EntryView* v : {rowsView.get(), singleRowView.get(), progressView.get(), textView.get()})
        if (v) v->Clear();
    // Removed by name, then the window's own reference is dropped, so that refresh notes no longer
    // reach a closing window.
    framework::AppFacade::Instance().RemoveMediator(Module40Mediator::NAME);
    mediator.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule40TextureBundle, n::kModule40TextureFolder));
    if (Current == this) Current = nullptr;
    WindowBase::Close();
}

}  // namespace features
