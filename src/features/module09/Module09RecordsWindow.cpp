/*
 * Draws the two tabs of a singleton window and fills them from messages. Showing a tab builds its
 * widgets on the first call and then sends a request; the replies come in through ShowFirstPage
 * and ShowSecondPage, which find the tab by index and pass the message to its SetData. The first
 * tab turns records into rows that cells paint, asks for the next page at the end of the list and
 * sorts the loaded rows. The second joins its lines into one string for one label. WindowSlot
 * holds the window, and Close and OnDestroy clear it.
 */
#include "features/module09/Module09RecordsWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0756.h"
#include "net/messages/Msg0757.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1121.h"
#include "net/messages/Msg1122.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kRecordCaption = 110032, kLogCaption = 110040;
// Title i takes its text from kTitleTexts[i] and its x from kTitleX[i], so the two arrays must
// stay in step. Build makes the titles at index 1 and 2 the sort keys.
constexpr int32_t kTitleTexts[5] = {110048, 102601, 110049, 110050, 110051};
constexpr int32_t kTitleX[5] = {40, 200, 299, 446, 618};
constexpr int32_t kLastPageText = 100715;
constexpr int32_t kShortNumberText = 110215;
constexpr int32_t kSelectText = 110052;
constexpr int32_t kItemMode = 12;
constexpr int32_t kJustNowText = 29, kHalfHourText = 110041, kHoursText = 28, kDaysText = 110042;
// LogText adds a line's kind to kLogTextA, so kind 2 reads text 110045. Lines with a second name
// use kLogTextB and ignore the kind.
constexpr int32_t kLogTextA = 110043, kLogTextB = 110046;
// Index into the quality colour codes, so that table must hold at least six.
constexpr size_t kPlayerColour = 5;

// As a local static the handle is made on the first call, so it does not depend on the order in
// which globals of different source files are set up.
engine::Handle<Module08TabbedWindow>& WindowSlot() {
    static engine::Handle<Module08TabbedWindow> window;
    return window;
}

// A copy of a decoded message (its own encoding read back).
template <class T>
std::shared_ptr<const T> CopyOf(const T& m) {
    // The round trip through the encoding gives a separate object, so a row can keep it after the
    // message is gone. The cast is there for the encoder's parameter.
    std::shared_ptr<const T> copy =
        framework::MessageHub::Deserialize<T>(framework::MessageEncoder::Serialize(const_cast<T&>(m)));
    return copy;
}

// The factory takes whole coordinates, so the exact position is written again once the pivot is
// chosen: an x of 10.5 goes in as 10 and is then set to 10.5.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int pivot) {
    auto label = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    label->SetFontSize(24);
    label->SetEffectStyle(0);
    label->SetPivot(pivot);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetDepth(1);
    return label;
}

std::string Coloured(const std::string& code, const std::string& name) {
    return std::string(n::kModule09NameOpen) + code + n::kModule09NameSeparator + name + n::kModule09NameClose;
}

// Clamps the quality into the table, so an unknown one still gets a colour: with 6 codes, 9 gives
// index 5 and -1 gives index 0. The table must not be empty, or the upper bound would fall below
// the lower one.
std::string QualityCode(int32_t quality) {
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    return codes[size_t(std::clamp<int32_t>(quality, 0, int32_t(codes.size()) - 1))];
}

}  // namespace

// ---------------------------------------------------------------- record cell

std::string Module08RecordCell::ShortNumber(int32_t v) {
    // Both parts come from integer division: 12345 fills the text with 12 and 345, while 999 comes
    // back as plain digits.
    if (v >= 1000 || v <= -1000)
        return framework::FormatIndexedSafe(TextTable::GetTextById(kShortNumberText),
                                            {std::to_string(v / 1000), std::to_string(v % 1000)});
    return std::to_string(v);
}

void Module08RecordCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateButton(go, n::kModule09RowSprite, 259, 0);
    background->SetDimensions(702, 60);
    nameLabel = Label(go, "", -83, 0, uikit::UIElementPivot::Left);
    numberALabel = Label(go, "", 126, 0, uikit::UIElementPivot::Center);
    numberBLabel = Label(go, "", 234, 0, uikit::UIElementPivot::Center);
    itemLabel = Label(go, "", 393, 0, uikit::UIElementPivot::Center);
    // The collider makes the reward's name clickable. Its width is fixed because the text is still
    // empty here; SetRecord sets it later.
    auto box = itemLabel->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(210, float(itemLabel->height), 0));
    uikit::UIEventRelay::Get(itemLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module08RecordCell::OnItemClick);
    selectButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kSelectText), 556, 0, 125, 60, 24);
    selectButton->spriteName = n::kModule09SelectSprite;
    selectButton->SetSize(80, 34);
    selectButton->SetDepth(2);
    selectButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module08RecordCell::OnSelectClick);
    // Enabled is read when the cell is built, so it must be stored before the list makes its
    // cells.
    selectButton->gameObject()->SetActive(Module09Data::Enabled != 0);
}

void Module08RecordCell::HookB(const engine::Value& value) {
    ListCell::HookB(value);
    // A value that holds no record row skips SetRecord, so record and item stay as they were.
    if (const Module08RecordRow* row = value.TryAs<Module08RecordRow>()) SetRecord(*row);
}

void Module08RecordCell::SetRecord(const Module08RecordRow& row) {
    // The record is kept even if the labels do not exist yet; in that case nothing is drawn and
    // item is left alone.
    record = row;
    if (!nameLabel) return;
    nameLabel->SetText(row.name);
    numberALabel->SetText(ShortNumber(row.numberA));
    numberBLabel->SetText(std::to_string(row.numberB));
    item = ui::ItemUtil::GetItemDataFor(std::to_string(row.rewardItemId));
    if (!item) throw std::runtime_error("Module08RecordCell: no item " + std::to_string(row.rewardItemId));
    // Details apply to general items; other classes keep what the lookup gave them. The count is
    // written afterwards, so the record's count is the one shown and handed on by a click.
    if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get()); general && row.details)
        FeatureJumpDispatcher::FillItemExtras(*general, *row.details);
    item->count = row.rewardCount;
    itemLabel->SetText(Coloured(QualityCode(item->quality), item->itemName) + n::kModule09CountSeparator +
                       std::to_string(item->count));
}

void Module08RecordCell::OnItemClick(engine::GameObject*) {
    if (item) WindowOpenHelper::OpenForItem(kItemMode, item);
}

void Module08RecordCell::OnSelectClick(engine::GameObject*) {
    if (!record) return;
    // The choice goes out before the request for the state. A cell without a record sends neither.
    framework::Send(framework::AppFacade::Instance(), Module09Note::SelectRecord, record->recordId);
    framework::Send(framework::AppFacade::Instance(), Module09Note::RequestState);
}

// ---------------------------------------------------------------- record page

Module08RecordPage::~Module08RecordPage() = default;

std::string Module08RecordPage::GetTitle() const { return TextTable::GetTextById(kRecordCaption); }
std::string Module08RecordPage::GetName() const { return n::kModule09RecordPageName; }

// Building waits for the first show, and until then SetData drops its messages. The request
// carries the current page number, which starts at 1.
void Module08RecordPage::Show() {
    if (!built) Build();
    framework::Send(framework::AppFacade::Instance(), Module09Note::SendChoice, page);
}

void Module08RecordPage::Build() {
    built = true;
    engine::GameObject* go = gameObject();
    header = UIFactory::CreateButton(go, n::kModule09HeaderSprite, 354, -31);
    header->SetDimensions(724, 33);
    for (size_t i = 0; i < titles.size(); ++i) {
        std::string text = TextTable::GetTextById(kTitleTexts[i]);
        if (i == 1) text = std::string(n::kModule09TitleOpen) + text + n::kModule09TitleClose;
        titles[i] = Label(go, text, float(kTitleX[i]), -33, uikit::UIElementPivot::Left);
        if (i == 1 || i == 2) {
            // OnTitleClick compares these names to find the sort key.
            titles[i]->gameObject()->SetName(i == 1 ? n::kModule09SortKeyA : n::kModule09SortKeyB);
            auto box = titles[i]->gameObject()->AddComponent<engine::BoxCollider>();
            box->SetSize(Vector3(float(titles[i]->width), float(titles[i]->height), 0));
            // The label's pivot is at its left edge, so the box moves right by half the width: a
            // width of 80 puts its centre at 40 and its sides at 0 and 80. The width is read after
            // the text is set.
            box->SetCenter(Vector3(float(titles[i]->width) / 2, 0, 0));
            uikit::UIEventRelay::Get(titles[i]->gameObject())->onClick +=
                uikit::UIObjectEventHandler::Callback(this, &Module08RecordPage::OnTitleClick);
        }
    }
    list =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule09RecordGridName, 258, -139, 706, 342);
    list->SetupCells<Module08RecordCell>(64, 700, 1, 1, 0, 255);
    list->SetLayout(98, -84, -1);
    list->SetScrollBarPosition(642, -232, -1);
    list->SetLoadingLabelPosition(195, -375);
    list->loadNextEnabled = true;
    list->onLoadNext = framework::GameDelegate(this, &Module08RecordPage::OnListEnd);
    list->SetDepth(ui::WindowManager::NextDepth());
}

void Module08RecordPage::SetData(const net::Msg0756& m) {
    if (!list) return;
    // The reply's own page number replaces the one OnListEnd advanced.
    page = m.page;
    pageCount = m.pageCount;
    std::vector<engine::Value> rows;
    for (const auto& r : m.records) {
        Module08RecordRow row;
        row.name = r->name;
        row.numberA = r->numberA;
        row.numberB = r->numberB;
        row.rewardItemId = r->rewardItemId;
        row.rewardCount = r->rewardCount;
        row.recordId = r->recordId;
        // Either pointer may be null. The details are copied because the rows stay in the list
        // after the message has been handled.
        if (r->itemDetails && r->itemDetails->details) row.details = CopyOf(*r->itemDetails->details);
        rows.emplace_back(std::move(row));
    }
    // Page 1 starts the list afresh, so asking for it again does not double its rows; other pages
    // are added to those already there.
    if (page == 1)
        list->Reload(std::move(rows));
    else
        list->AppendPage(rows);
}

void Module08RecordPage::OnListEnd() {
    const int32_t old = page;
    page = page + 1;
    // The test uses the number before the step: with 3 pages, reaching the end of page 1 asks for
    // page 2, and the end of page 3 shows the notice.
    if (old < pageCount)
        framework::Send(framework::AppFacade::Instance(), Module09Note::SendChoice, page);
    else
        ui::NoticeManager::Instance().Show(TextTable::GetTextById(kLastPageText));
}

// Returns copies, so OnTitleClick can sort and move from them without touching the values still in
// the list. Values of another type are left out.
std::vector<Module08RecordRow> Module08RecordPage::Rows() const {
    std::vector<Module08RecordRow> out;
    if (!list) return out;
    for (const engine::Value& v : list->GetList()->items)
        if (const auto* row = v.TryAs<Module08RecordRow>()) out.push_back(*row);
    return out;
}

void Module08RecordPage::OnTitleClick(engine::GameObject* clicked) {
    if (!clicked || !list) return;
    int32_t key = -1;
    if (clicked->name() == n::kModule09SortKeyA) key = 0;
    if (clicked->name() == n::kModule09SortKeyB) key = 1;
    if (key < 0) return;
    std::vector<Module08RecordRow> rows = Rows();
    const int32_t d = directions[size_t(key)];
    // The first click on a key puts the largest first: d is 1, and for a = 5 and b = 3 diff is -2,
    // so 5 goes before 3. The stable sort keeps equal rows in their present order. Widening to 64
    // bits keeps the difference of two 32-bit numbers from overflowing.
    std::stable_sort(rows.begin(), rows.end(), [&](const Module08RecordRow& a, const Module08RecordRow& b) {
        const int64_t diff = key == 0 ? int64_t(b.numberA) - a.numberA : int64_t(b.numberB) - a.numberB;
        return d * diff < 0;
    });
    std::vector<engine::Value> values;
    for (auto& r : rows) values.emplace_back(std::move(r));
    list->Reload(std::move(values));
    // The next click on this key sorts the other way; the other key keeps its own direction.
    directions[size_t(key)] = -d;
}

// ---------------------------------------------------------------- log page

std::string Module08LogPage::GetTitle() const { return TextTable::GetTextById(kLogCaption); }
std::string Module08LogPage::GetName() const { return n::kModule09LogPageName; }

std::string Module08LogPage::AgeText(int64_t s) {
    // The bounds are inclusive: 1799 still gives the first text, and 1800 to 3599 the second.
    // Beyond that the division drops the remainder, so 7300 seconds give 2 hours and 200000
    // seconds 2 days. A negative age, from a time later than now, falls into the first step.
    if (s <= 1799) return TextTable::GetTextById(kJustNowText);
    if (s <= 3599) return TextTable::GetTextById(kHalfHourText);
    if (s <= 86399) return std::to_string(s / 3600) + TextTable::GetTextById(kHoursText);
    return std::to_string(s / 86400) + TextTable::GetTextById(kDaysText);
}

std::string Module08LogPage::LogText(const std::vector<Module08LogLine>& lines, int64_t now) {
    std::string out;
    const std::string playerCode = ui::ItemUtil::QualityColorCodes()[kPlayerColour];
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const Module08LogLine& l = *it;
        const std::string age = std::string(n::kModule09AgeOpen) + AgeText(now - l.time) + n::kModule09AgeClose;
        const std::string first = Coloured(playerCode, l.firstName);
        // An item the lookup does not find is shown by its bare id, so the rest of the log is
        // still written.
        auto item = ui::ItemUtil::GetItemDataFor(std::to_string(l.itemId));
        const std::string itemName =
            item ? Coloured(QualityCode(item->quality), item->itemName) : std::to_string(l.itemId);
        std::string text;
        // The two forms number their arguments differently: without a second name the first name
        // is argument 0, with one the second name is 0 and the first name moves to 1. The texts
        // must place them accordingly.
        if (l.secondName.empty())
            text = framework::FormatIndexedSafe(TextTable::GetTextById(kLogTextA + l.kind),
                                                {first, itemName, std::to_string(l.count)});
        else
            text = framework::FormatIndexedSafe(
                TextTable::GetTextById(kLogTextB),
                {Coloured(playerCode, l.secondName), first, itemName, std::to_string(l.count)});
        out += age + text + n::kModule09LineBreak;
    }
    return out;
}

void Module08LogPage::Show() {
    if (!built) Build();
    framework::Send(framework::AppFacade::Instance(), Module09Note::RequestRecords);
}

void Module08LogPage::Build() {
    built = true;
    scrollArea = UIFactory::CreatePartPlacer(gameObject());
    scrollArea->colliderEnabled = true;  // the log is dragged to scroll
    scrollArea->SetPosition(6, -34, 0);
    scrollArea->SetSize(698, 360);
    // The label hangs under the scroll box's clip panel, so it is made in this callback and not
    // here.
    scrollArea->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module08LogPage::BuildContent);
    scrollArea->SetDepth(ui::WindowManager::NextDepth());
    background = UIFactory::CreateButton(gameObject(), n::kModule09LogBackSprite, 356, -198);
    background->SetDimensions(702, 370);
}

void Module08LogPage::BuildContent(engine::GameObject*) {
    if (!scrollArea || !scrollArea->clipPanel) return;
    scrollArea->clipPanel->SetBaseClipRegion(engine::Vector4(349, -167, 698, 360));
    logLabel = UIFactory::CreateLabel(scrollArea->clipPanel->gameObject(), logText, 0, 0, 711, 300, 20);
    logLabel->SetEffectStyle(0);
    logLabel->gameObject()->SetName(n::kModule09LogLabelName);
    logLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    logLabel->SetOverflowMethod(3);
    logLabel->SetSpacingY(10);
}

void Module08LogPage::SetData(const net::Msg0757& m) {
    std::vector<Module08LogLine> lines;
    for (const auto& r : m.records)
        lines.push_back({r->time, r->firstName, r->itemId, r->count, r->secondName, r->kind});
    // The clock is read once, so all lines of a refresh measure their age from the same moment.
    logText = LogText(lines, std::stoll(framework::DateTimeText::Instance().NowEpochSeconds()));
    // If the label does not exist yet, BuildContent picks the text up from logText.
    if (logLabel) logLabel->SetText(logText);
}

// ---------------------------------------------------------------- window

Module08TabbedWindow* Module08TabbedWindow::Existing() { return WindowSlot().get(); }

Module08TabbedWindow* Module08TabbedWindow::Instance() {
    // An empty slot, as after Close, means a new window is made; Existing returns null instead.
    if (!WindowSlot()) {
        auto go = engine::GameObject::Create(n::kModule09RecordsWindowName);
        WindowSlot() = go->AddComponent<Module08TabbedWindow>();
    }
    return WindowSlot().get();
}

void Module08TabbedWindow::Start() { WindowBase::Start(); }

void Module08TabbedWindow::OnBuilt() {
    Init(760, 476);
    pages = UIFactory::CreateTabBar(contentRoot.get());
    pages->SetPosition(25, 29);
    pages->SetUnderlineSize(727, 390);
    pages->SetUnderlineEnabled(true);
    // The order of these two calls fixes the indexes that ShowFirstPage (0) and ShowSecondPage (1)
    // look up.
    pages->AddPage<Module08RecordPage>();
    pages->AddPage<Module08LogPage>();
    pages->SetSelectedIndex(0);
}

// A message that comes before the tab bar or its page exists is dropped.
void Module08TabbedWindow::ShowFirstPage(const net::Msg0756& m) {
    engine::GameObject* page = pages ? pages->GetPage(0) : nullptr;
    if (auto* records = page ? page->GetComponent<Module08RecordPage>().get() : nullptr) records->SetData(m);
}

void Module08TabbedWindow::ShowSecondPage(const net::Msg0757& m) {
    engine::GameObject* page = pages ? pages->GetPage(1) : nullptr;
    if (auto* log = page ? page->GetComponent<Module08LogPage>().get() : nullptr) log->SetData(m);
}

void Module08TabbedWindow::Close() {
    WindowBase::Close();
    // Emptied before the object is destroyed, so Instance can already make a new window.
    if (WindowSlot().get() == this) WindowSlot() = {};
    engine::Object::Destroy(gameObject());
}

void Module08TabbedWindow::OnDestroy() {
    // Also covers a window destroyed without Close. The comparison matters after Close: the slot
    // may by then hold a newer window, which the old one must not clear.
    if (WindowSlot().get() == this) WindowSlot() = {};
    WindowBase::OnDestroy();
}

void RegisterModule08Records() {
    engine::Class<Module08TabbedWindow>(n::kModule09RecordsWindowName).Base<ui::WindowBase>();
}

}  // namespace features
