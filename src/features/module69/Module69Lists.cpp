// The entry and record lists of Module65's window with their rows, the
// shortcut cells of its heads-up page and the two rows of a Module65 state.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Upgrade.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

constexpr engine::Color kGreen(0, 1, 0, 1);
constexpr engine::Color kWhite(1, 1, 1, 1);
// The default text colour of the shared text lists.
constexpr engine::Color kDefaultText = ui::TextStyle::Color;
constexpr engine::Color kButtonEffect(0.3764706f, 0.14117648f, 0, 1);
constexpr int32_t kIdleNowTextId = 100649;
constexpr int32_t kLongAgoTextId = 30;
constexpr int32_t kDaysTextId = 27;
constexpr int32_t kHoursTextId = 28;
constexpr int32_t kEntryTitleTextId = 100714;
constexpr int32_t kEntryLastPageTextId = 100715;
constexpr int32_t kRecordTitleTextId = 110262;

// The next depth above the widgets already under the object. Build methods thereby stack their
// parts in the order they make them, so moving a creation step can change what covers what.
int Depth(engine::GameObject* go) { return uikit::UITools::NextWidgetDepth(go); }

engine::Handle<uikit::UILabel> RowLabel(engine::GameObject* parent, const char* name, const Vector3& at) {
    auto label = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->SetDepth(Depth(parent));
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(at);
    label->SetEffectStyle(0);
    return label;
}

// The record and state rows' labels take the next depth once more after
// their name and place, so each sits above the one it was first given.
engine::Handle<uikit::UILabel> RowLabelRedepthed(engine::GameObject* parent, const char* name, const Vector3& at) {
    auto label = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->SetDepth(Depth(parent));
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(at);
    label->SetText("");
    label->SetDepth(Depth(parent));
    label->SetEffectStyle(0);
    return label;
}

// A picture of Module65's atlas of the family's pictures.
std::string Module65Picture(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule65ImageFolder, name, n::kModule65ImageExtension);
}

// The factory takes only x and y, so the place is set again from the vector to bring in its z. The
// depth is the caller's choice, since some panels work it out before making several sprites.
engine::Handle<uikit::UIAtlasSprite> RowSprite(engine::GameObject* parent, const char* sprite, const Vector3& at,
                                               int32_t w, int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, at.x, at.y);
    s->SetDepth(depth);
    s->transform()->SetLocalPosition(at);
    s->SetDimensions(w, h);
    return s;
}

// The size and place given to the factory are replaced straight away. Places go through whole
// numbers here, so fractions in the vector are cut off, unlike in RowSprite.
engine::Handle<ui::SpriteButton> RowButton(engine::GameObject* parent, const std::string& caption, const char* name,
                                           const Vector3& at, int32_t w, int32_t h) {
    auto button = UIFactory::CreateWidget(parent, caption, int(at.x), int(at.y), 125, 60, 24);
    button->gameObject()->SetName(name);
    button->SetSize(w, h);
    button->SetPosition(int32_t(at.x), int32_t(at.y), int32_t(at.z));
    button->SetDepth(Depth(parent));
    button->SetLabelEffect(0, kButtonEffect.r, kButtonEffect.g, kButtonEffect.b, kButtonEffect.a);
    // A drag that starts on the button scrolls the list.
    button->gameObject()->AddComponent<uikit::UIScrollDragForwarder>();
    return button;
}

// Null both without a local player and for a player who has no Module65State, so one test by the
// caller covers the two cases.
const Module65State* OwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Modules.Find<Module65State>() : nullptr;
}

// 0 without a local player, in which case no entry with a non-zero id is taken for the own one.
int64_t OwnId() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

void Post(const char* name, engine::Value body = {}) { AppFacade::Instance().SendNotification(name, std::move(body)); }

void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, mode, {}});
}

}  // namespace

// ================================================================ entry row

std::string Module69EntryRow::FormatIdleTime(int64_t seconds) {
    // The tests run from the long spans down and the first that fits wins. 691200 seconds are 8
    // days, so 691199 still reads as 7 days; 200000 gives 2 days, 7200 gives 2 hours, and 1800
    // takes the "under an hour" wording. A negative value also ends in that wording.
    if (seconds == 0) return TextTable::GetText(n::kModule69TextIdleNow);
    if (seconds >= 691200) return TextTable::GetTextById(kLongAgoTextId);
    if (seconds >= 86400) return std::to_string(seconds / 86400) + TextTable::GetTextById(kDaysTextId);
    if (seconds < 3600) return TextTable::GetText(n::kModule69TextIdlePrefix) + TextTable::GetTextById(kHoursTextId);
    return std::to_string(seconds / 3600) + TextTable::GetTextById(kHoursTextId);
}

// From 1000 up, and from -1000 down, the value is split into thousands and rest for the format
// text: 12345 gives 12 and 345. Smaller values, such as 999, are printed as they are.
std::string Module69EntryRow::FormatScore(int32_t value) {
    const int32_t q = value / 1000;
    const int32_t r = value - q * 1000;
    if (value >= 1000 || value <= -1000)
        return FormatIndexedSafe(TextTable::GetText(n::kModule69TextScoreFormat),
                                 {std::to_string(q), std::to_string(r)});
    return std::to_string(value);
}

void Module69EntryRow::Build() {
    // A click on the row opens the player popup, while the button inside the row has its own
    // handler, set below.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module69EntryRow::ShowEntryInfo);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    // Each part is made only while its handle is empty, so Build can run again on the same row and
    // adds just what is missing.
    if (!Separator) Separator = RowSprite(go, n::kModule69SeparatorSprite, Vector3(214, -30, 0.2f), 607, 7, Depth(go));
    if (!NameLabel) {
        NameLabel = RowLabel(go, "EntryName", Vector3(-70, -2, 0));
        NameLabel->SetPivot(3);
        NameLabel->SetAlignment(1);
    }
    if (!ScoreLabel) {
        ScoreLabel = RowLabel(go, "EntryScore", Vector3(76, -2, 0));
        ScoreLabel->SetPivot(4);
        // Set again after the pivot, so that the label ends at this place whatever the change of
        // pivot did to its transform. The next two labels do the same.
        ScoreLabel->transform()->SetLocalPosition(Vector3(76, -2, 0));
    }
    if (!PairLabel) {
        PairLabel = RowLabel(go, "EntryPair", Vector3(193, -2, 0));
        PairLabel->SetPivot(4);
        PairLabel->transform()->SetLocalPosition(Vector3(193, -2, 0));
    }
    if (!NumberLabel) {
        NumberLabel = RowLabel(go, "EntryNumber", Vector3(314, -2, 0));
        NumberLabel->SetPivot(4);
        NumberLabel->transform()->SetLocalPosition(Vector3(314, -2, 0));
    }
    if (!IdleLabel) IdleLabel = RowLabel(go, "EntryIdle", Vector3(391, -2, 0));
    if (!ActionButton) {
        ActionButton = RowButton(go, TextTable::GetText(n::kModule69TextActionButton), n::kModule69ActionButtonName,
                                 Vector3(482, -2, -5), 71, 48);
        ActionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module69EntryRow::OnActionButton);
    }
}

// A value of another type is ignored, and the row keeps showing its earlier entry.
void Module69EntryRow::SetData(const engine::Value& data) {
    const Module69Entry* e = data.TryAs<Module69Entry>();
    if (!e) return;
    // Kept as a copy because the popup and the action button need the entry later, when the passed
    // value may be gone.
    Entry = *e;
    if (NameLabel) NameLabel->SetText(e->Name);
    if (ScoreLabel) ScoreLabel->SetText(FormatScore(e->Score));
    if (PairLabel)
        PairLabel->SetText(std::to_string(e->CurrentAmount) + n::kModule69PairSeparator +
                           std::to_string(e->TotalAmount));
    if (NumberLabel) NumberLabel->SetText(std::to_string(e->Number));
    // Exactly 0 seconds takes its text by id here; the other values go through FormatIdleTime.
    if (IdleLabel)
        IdleLabel->SetText(e->IdleSeconds == 0 ? TextTable::GetTextById(kIdleNowTextId)
                                               : FormatIdleTime(e->IdleSeconds));
    const bool own = e->Id == OwnId();
    engine::GameObject* go = gameObject();
    // Makes an icon the first time a row needs it, then only places and shows it again. Both icons
    // share one place, just left of the name at -70.
    auto icon = [&](engine::Handle<uikit::UIAtlasSprite>& slot, const char* sprite) {
        if (!slot) {
            slot = UIFactory::CreateSprite(go, Module65Picture(sprite), 0, 0, 0, 26, 44);
            slot->SetDepth(Depth(go));
        }
        slot->transform()->SetLocalPosition(Vector3(-83, -3, 0));
        slot->gameObject()->SetActive(true);
    };
    // The name must stay first: the loop below treats index 0 differently, giving the other labels
    // of the own row effect style 0 but leaving the name's alone.
    std::array<uikit::UILabel*, 5> labels{NameLabel.get(), ScoreLabel.get(), PairLabel.get(), NumberLabel.get(),
                                          IdleLabel.get()};
    if (e->StateId == Module65Data::StateIdA) {
        icon(StateIconA, n::kModule69StateIconA);
    } else if (e->StateId == Module65Data::StateIdB) {
        icon(StateIconB, n::kModule69StateIconB);
    } else if (e->StateId == Module65Data::StateIdC) {
        if (StateIconA) StateIconA->gameObject()->SetActive(false);
        if (StateIconB) StateIconB->gameObject()->SetActive(false);
        for (size_t i = 0; i < labels.size(); ++i) {
            if (!labels[i]) continue;
            if (own) {
                labels[i]->SetColor(kGreen);
                if (i > 0) labels[i]->SetEffectStyle(0);
            } else {
                labels[i]->SetEffectStyle(0);
            }
        }
    }
    // Hidden unless a rule below allows it, and never shown on the own row. With the first state
    // match it appears on all other rows; with the second only on rows whose state is neither
    // StateIdA nor StateIdB.
    bool shown = false;
    if (Module65Data::MatchesStateId())
        shown = !own;
    else if (Module65Data::MatchesSecondStateId())
        shown = !own && e->StateId != Module65Data::StateIdA && e->StateId != Module65Data::StateIdB;
    if (ActionButton) ActionButton->gameObject()->SetActive(shown);
}

void Module69EntryRow::ShowEntryInfo(engine::GameObject*) {
    // Nothing opens before the row has data, or for the player's own entry.
    if (!Entry || Entry->Id == OwnId()) return;
    // The popup follows the pointer's height within fixed limits. On a screen 720 high, a pointer
    // at 400 gives 400 - 720 + 205 = -115, which is used as it is; 600 gives 85, held at 8, and
    // 100 gives -415, held at -124.
    const float y =
        std::clamp(engine::Input::mousePosition().y - float(engine::Screen::height()) + 205.0f, -124.0f, 8.0f);
    // The shared character popup with the entry's player.
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = Entry->Name;
    target->id = Entry->Id;
    target->level = Entry->Score;
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    popup->Show(&ui::ObjectPairPopup::OptionsA(), target);
    popup->transform()->SetLocalPosition(engine::Vector3(397, y, 0));
}

// Sends the whole entry, so the receiver need not look it up by id. Before any data has arrived
// the body is empty, and the receiver has to allow for that.
void Module69EntryRow::OnActionButton(engine::GameObject*) {
    Post(Module65Notes::EntryChosen, Entry ? engine::Value(*Entry) : engine::Value());
}

void Module69EntryRow::Release() {
    Separator = {};
    // The state icons come from SetData and not from Build, so they are destroyed here. Clearing
    // their handles makes the next SetData create them again when a state calls for one.
    if (StateIconB) engine::Object::Destroy(StateIconB->gameObject());
    if (StateIconA) engine::Object::Destroy(StateIconA->gameObject());
    StateIconB = {};
    StateIconA = {};
}

// ================================================================ paged lists

Module69PagedList::~Module69PagedList() = default;

void Module69PagedList::OnShown() {
    // The grid has to exist before page 1 is asked for, since SetData refuses a table while there
    // is none.
    Build();
    SendPageRequest(1);
    Post(Module65Notes::PageShown);
}

// Takes one page of rows. False means the table was refused and the panel is unchanged: without a
// grid, without a table, or without both page values.
bool Module69PagedList::SetData(const Module65Body* table) {
    if (!Grid || !table) return false;
    const int32_t* page = BodyEntry<int32_t>(*table, Module65Keys::Page);
    const int32_t* count = BodyEntry<int32_t>(*table, Module65Keys::PageCount);
    if (!page || !count) {
        engine::Debug::Log("Module69: a page table without int32 page values; refused");
        return false;
    }
    // The page number comes from the table and overwrites the counter, which RequestNextPage may
    // have moved past the last page in the meantime.
    CurrentPage = *page;
    PageCount = *count;
    auto it = table->find(Module65Keys::Items);
    // A table without items gives an empty list and is not an error: on page 1 it clears the grid,
    // on a later page it appends nothing.
    std::vector<engine::Value> rows = it == table->end() ? std::vector<engine::Value>{} : RowsOf(it->second);
    if (CurrentPage == 1)
        Grid->Reload(std::move(rows));
    else
        Grid->AppendPage(rows);
    // A hook that runs after the rows are in the grid; the entry list resets the grid's list in
    // it.
    AfterData();
    return true;
}

void Module69PagedList::RequestNextPage() {
    // Compared by its value before the step. On page 2 of 3, the counter becomes 3 and page 3 is
    // requested; on page 3 of 3, it becomes 4 and only the notice follows. Asking again compares 4
    // with 3 and gives the notice once more.
    const int32_t page = CurrentPage;
    // Each ask moves the counter on, the last page's too: the next table
    // that arrives sets it again.
    ++CurrentPage;
    if (page < PageCount) {
        SendPageRequest(CurrentPage);
        return;
    }
    // Runs before the notice so that a panel can end its grid's loading state, as no table will
    // arrive to do it.
    AtLastPage();
    ShowNotice(LastPageText());
}

std::string Module69PagedList::LastPageText() const { return TextTable::GetTextById(kEntryLastPageTextId); }

void Module69PagedList::Release() {
    // Destroy takes down the grid's objects and reset drops the wrapper; both are needed while the
    // panel itself lives on.
    if (Grid) {
        Grid->Destroy();
        Grid.reset();
    }
    // Shown again, the panel builds a new grid.
    Built = false;
}

// The grid was built under this panel's object, which is being destroyed itself, so only the
// wrapper is let go.
void Module69PagedList::OnDestroy() { Grid.reset(); }

// ---------------------------------------------------------------- entry list

void Module69EntryListPanel::Build() {
    // Built stops repeated work while the panel is up. After Release it is false but the pictures
    // and title still have their handles, so the next Build makes only the grid anew.
    if (Built) return;
    Built = true;
    engine::GameObject* go = gameObject();
    // Read before the first sprite is made. The header goes one above this value, and the list
    // picture asks for a fresh depth once the header exists.
    const int depth = Depth(go);
    if (!HeaderBar) HeaderBar = RowSprite(go, n::kModule69HeaderSprite, Vector3(327, -31, 0), 686, 36, depth + 1);
    if (!Background) Background = RowSprite(go, n::kModule69ListSprite, Vector3(329, -240, 0), 659, 377, Depth(go));
    if (!TitleLabel) {
        TitleLabel = RowLabel(go, n::kModule69ListTitleName, Vector3(72, -33, 0));
        TitleLabel->SetText(TextTable::GetTextById(kEntryTitleTextId));
        TitleLabel->SetColor(kWhite);
        TextTable::BuildLabelBlock(TitleLabel.get(), go);
    }
    if (!Grid) {
        Grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule69EntryGridName, 210, -145, 619,
                                                355);
        Grid->SetupCells<Module69EntryRow>(56, 619, 1, 1, 0, 215);
        Grid->SetLayout(114, -82, -1);
        Grid->SetScrollBarPosition(642, -232, -1);
        Grid->SetLoadingLabelPosition(195, -375);
        // These two belong together: with loading on, the grid calls RequestNextPage, and the page
        // it asks for comes back through SetData.
        Grid->loadNextEnabled = true;
        Grid->onLoadNext = framework::GameDelegate(this, &Module69EntryListPanel::RequestNextPage);
        // Counted from the depth of Module65's window panel, so the grid moves up with the window.
        // The record list's grid uses 2 above it.
        Grid->SetDepth(Module65Data::WindowPanelDepth + 1);
        Grid->listChanged = uikit::UIObjectEventHandler::Callback(this, &Module69EntryListPanel::OnGridTop);
    }
}

// Only posts the wish for a page; the rows arrive later through SetData.
void Module69EntryListPanel::SendPageRequest(int32_t page) { Post(Module65Notes::RequestEntryPage, page); }

// Accepts a typed list, boxed here entry by entry, or a list already boxed, which is copied
// without looking inside. Any other type gives no rows. The elements of a boxed list are checked
// by Module69EntryRow::SetData, which ignores what is not an entry.
std::vector<engine::Value> Module69EntryListPanel::RowsOf(const engine::Value& items) const {
    std::vector<engine::Value> rows;
    if (const auto* list = items.TryAs<std::vector<Module69Entry>>())
        for (const Module69Entry& e : *list) rows.emplace_back(e);
    else if (const auto* boxed = items.TryAs<std::vector<engine::Value>>())
        rows = *boxed;
    return rows;
}

void Module69EntryListPanel::AfterData() {
    if (Grid) Grid->ResetList();
}

void Module69EntryListPanel::OnGridTop(engine::GameObject*) {
    // Only page 1 springs the panel back to its origin. Doing so after a later page would pull the
    // player away from the place where the new rows were added.
    if (CurrentPage != 1 || !Grid || !Grid->PanelObject()) return;
    uikit::UIPanelSpring::Begin(Grid->PanelObject(), Vector3(0, 0, 0), 15);
}

std::string Module69EntryListPanel::GetTitle() const { return TextTable::GetText(n::kModule69TextEntryListTitle); }
std::string Module69EntryListPanel::GetName() const { return n::kModule69EntryListName; }

// ---------------------------------------------------------------- record list

void Module69RecordRow::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!TextLabel) TextLabel = RowLabelRedepthed(go, "RecordText", Vector3(-79, -6, 0));
    if (!TimeLabel) TimeLabel = RowLabelRedepthed(go, "RecordTime", Vector3(352, -6, 0));
    if (!Separator) Separator = RowSprite(go, n::kModule69SeparatorSprite, Vector3(180, -25, 0), 607, 6, Depth(go));
}

// Shows a row only when both the text and the int64 seconds are there. Otherwise the labels keep
// their earlier contents, and one log entry tells of it.
void Module69RecordRow::SetData(const engine::Value& data) {
    const Module65Body* row = data.TryAs<Module65Body>();
    if (!row) return;
    const std::string* text = BodyEntry<std::string>(*row, Module65Keys::EntryName);
    const int64_t* seconds = BodyEntry<int64_t>(*row, Module65Keys::EntrySeconds);
    if (!text || !seconds) {
        engine::Debug::Log("Module69: a record row of other types; not shown");
        return;
    }
    if (TextLabel) TextLabel->SetText(*text);
    if (TimeLabel) TimeLabel->SetText(framework::DateTimeText::Instance().FormatAge(*seconds));
}

void Module69RecordListPanel::Build() {
    if (Built) return;
    Built = true;
    engine::GameObject* go = gameObject();
    // Used for both pictures: the background takes this depth and the header one more, so the
    // header lies on top however many widgets were there before.
    const int depth = Depth(go);
    if (!Background) Background = RowSprite(go, n::kModule69ListSprite, Vector3(329, -240, 0), 659, 377, depth);
    if (!HeaderBar) HeaderBar = RowSprite(go, n::kModule69HeaderSprite, Vector3(327, -31, 0), 686, 36, depth + 1);
    if (!TitleLabel) {
        TitleLabel = UIFactory::CreateLabel(go, TextTable::GetTextById(kRecordTitleTextId), 120, -32, 100, 30, 20);
        TitleLabel->SetDepth(3);
        TitleLabel->SetEffectStyle(0);
        TitleLabel->gameObject()->SetName(n::kModule69ListTitleName);
        TextTable::BuildLabelBlock(TitleLabel.get(), go);
    }
    // Read for the log entry only. A label can be missing and its parent rect can be null, so both
    // are tested before the name is taken.
    uikit::UIAnchoredRect* rect = TitleLabel ? TitleLabel->GetParentRect() : nullptr;
    engine::Debug::Log(std::string("Module69 record list: title block under ") +
                       (rect && rect->gameObject() ? rect->gameObject()->name() : "nothing"));
    engine::Debug::Log("Module69 record list: built on " + go->name());
    if (!Grid) {
        Grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule69RecordGridName, 195, -162,
                                                698, 340);
        Grid->SetupCells<Module69RecordRow>(50, 550, 1, 1, 0, 215);
        Grid->SetLayout(146, -80, -1);
        Grid->SetScrollBarPosition(633, -234, -2);
        Grid->onLoadNext = framework::GameDelegate(this, &Module69RecordListPanel::RequestNextPage);
        Grid->loadNextEnabled = true;
        Grid->SetLoadingLabelPosition(174, -371);
        // One level above the depth the entry list uses for its grid.
        Grid->SetDepth(Module65Data::WindowPanelDepth + 2);
    }
}

void Module69RecordListPanel::SendPageRequest(int32_t page) { Post(Module65Notes::RequestMsg0168, page); }

// The same two shapes as in the entry list, except that a row here is itself a table, which
// Module69RecordRow::SetData reads by key.
std::vector<engine::Value> Module69RecordListPanel::RowsOf(const engine::Value& items) const {
    std::vector<engine::Value> rows;
    if (const auto* list = items.TryAs<std::vector<Module65Body>>())
        for (const Module65Body& e : *list) rows.emplace_back(e);
    else if (const auto* boxed = items.TryAs<std::vector<engine::Value>>())
        rows = *boxed;
    return rows;
}

std::string Module69RecordListPanel::GetTitle() const { return TextTable::GetText(n::kModule69TextRecordListTitle); }
std::string Module69RecordListPanel::GetIconName() const { return n::kModule69RecordListIcon; }
// The end of the last page: the grid's loading state ends with no rows.
void Module69RecordListPanel::AtLastPage() {
    if (Grid) Grid->AppendPage({});
}

std::string Module69RecordListPanel::LastPageText() const { return TextTable::GetText(n::kModule69TextLastPage); }

// ================================================================ shortcut cell

void Module69ShortcutCell::Build() {
    // The cell and the icon button on it share one handler, so a click counts the same whether it
    // lands on the picture or beside it.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module69ShortcutCell::OnClick);
    if (!IconButton) {
        IconButton = UIFactory::CreatePictureButtonView(gameObject(), "", 0, -10, 120, 120);
        IconButton->SetPosition(50, -37, 0);
        IconButton->SetTouchable(true);
        IconButton->SetDepth(1);
        IconButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module69ShortcutCell::OnClick);
    }
    ListCell::Build();
    // Data may have come before there was an icon button; SetData then kept the row but could not
    // set the picture. Applying it again here fills that in, and does the same for a new button
    // after Release.
    if (Data) SetData(*Data);
}

void Module69ShortcutCell::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module69ShortcutCell::SetData(const framework::JsonValue& row) {
    if (!row.IsObject()) return;
    // Kept for OnClick and for a later Build. When Build passes the kept row back in, this assigns
    // the value to itself, so the row must not be cleared or moved from first.
    Data = row;
    const framework::JsonValue* idValue = row.Find(n::kModule69ShortcutIdKey);
    const std::string id = idValue ? ui::ConfigPath::TextOf(*idValue) : std::string();
    if (IconButton)
        IconButton->SetText(
            framework::AssetPaths::BundlePathMapped(n::kModule65ImageFolder, id, n::kModule65ImageExtension));
    // This id still gets its picture but no caption, and HasCaption is left as it was.
    if (id == n::kModule69ShortcutExcludedId) return;
    const framework::JsonValue* caption = row.Find(n::kModule69ShortcutCaptionKey);
    SetCaption(caption ? ui::ConfigPath::TextOf(*caption) : std::string());
    HasCaption = true;
}

void Module69ShortcutCell::SetCaption(const std::string& text) {
    // An empty text does not create a label just to show nothing, but it does clear one that
    // already exists.
    if (text.empty() && !CaptionLabel) return;
    if (!CaptionLabel) {
        // The factory's label as it makes it: no effect of the rows' own.
        CaptionLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
        CaptionLabel->SetDepth(Depth(gameObject()));
        CaptionLabel->gameObject()->SetName(n::kModule69ShortcutCaptionName);
        CaptionLabel->transform()->SetLocalPosition(Vector3(7, -119, 0));
        // The caption keeps its 100-wide box and centres its words in it, so
        // they stand under the icon rather than from the box's left end.
        CaptionLabel->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
        CaptionLabel->SetAlignment(2);
        CaptionLabel->SetDimensions(100, 30);
    }
    CaptionLabel->SetText(text);
}

// The argument is the reverse of what the name suggests: true hides the mark and false shows it.
// The first call creates the sprite in either case, so SetActive has an object to work on.
void Module69ShortcutCell::SetMark(bool hidden) {
    if (!Mark) {
        Mark =
            UIFactory::CreateSprite(gameObject(), Module65Picture(n::kModule69ShortcutMarkSprite), 0, -10, 0, 110, 80);
        Mark->transform()->SetLocalPosition(Vector3(50, -21, 0));
        Mark->SetDepth(3);
    }
    Mark->gameObject()->SetActive(!hidden);
}

void Module69ShortcutCell::OnClick(engine::GameObject*) {
    // Played before any check, so a click is heard even when the cell has no data or its id leads
    // nowhere.
    framework::SoundFacade::PlayClick();
    if (!Data) return;
    const framework::JsonValue* idValue = Data->Find(n::kModule69ShortcutIdKey);
    if (!idValue) return;
    const std::string id = ui::ConfigPath::TextOf(*idValue);
    // Built once, at the first click, and turns an id into the number of its switch case. An id's
    // place in the array is therefore its case number: moving one changes what it opens, and
    // adding one also needs the bound of 10 raised.
    static const std::map<std::string, int32_t> shortcuts = [] {
        const char* ids[] = {n::kModule69Shortcut0, n::kModule69Shortcut1, n::kModule69Shortcut2, n::kModule69Shortcut3,
                             n::kModule69Shortcut4, n::kModule69Shortcut5, n::kModule69Shortcut6, n::kModule69Shortcut7,
                             n::kModule69Shortcut8, n::kModule69Shortcut9};
        std::map<std::string, int32_t> map;
        for (int32_t i = 0; i < 10; ++i) map[ids[i]] = i;
        return map;
    }();
    auto it = shortcuts.find(id);
    if (it == shortcuts.end()) return;
    switch (it->second) {
        case 0:
        case 1:
            // For the first two shortcuts the id itself is the name of the window. The later cases
            // that open a window name it through a constant.
            OpenWindow(id, 1);
            break;
        case 2:
            Post(Module65Notes::RequestCommand10400301);
            break;
        case 3:
            OpenWindow(n::kModule69ShortcutWindow3, 1);
            break;
        case 5:
            if (Module65UpgradeWindow* upgrade = Module65UpgradeWindow::Instance()) upgrade->ShowWindow();
            break;
        case 6:
            // With ModeIsZero set, the click does nothing beyond its sound.
            if (!Module65Data::ModeIsZero) Post(Module65Notes::RequestCommand10100631);
            break;
        case 7:
            OpenWindow(n::kModule69ShortcutWindow7, 0);
            break;
        case 8:
            OpenWindow(n::kModule69ShortcutWindow8, 1);
            break;
        case 9:
            // In the second mode the window opens; otherwise the player gets a notice with a
            // number taken from the text table.
            if (Module65Data::SecondMode) {
                OpenWindow(n::kModule69ShortcutWindow9, 0);
            } else {
                int32_t number = 0;
                // std::stoi throws when the text does not start with a number or the number does
                // not fit an int. The catch turns both into 0, so the notice still appears and no
                // exception leaves the click handler. Text after the digits is ignored: "20 x"
                // reads as 20.
                try {
                    number = std::stoi(TextTable::GetTextById(110053));
                } catch (const std::exception&) {
                    number = 0;
                }
                ShowNotice(FormatIndexedSafe(TextTable::GetTextById(110038), {std::to_string(number)}));
            }
            break;
        default:
            break;
    }
}

// Data and caption are kept, so a later Build makes a new icon button and fills it from the kept
// row. The mark comes back with the next SetMark.
void Module69ShortcutCell::Release() {
    if (IconButton) IconButton->ReleaseSprite();
    IconButton = {};
    if (Mark) engine::Object::Destroy(Mark->gameObject());
    Mark = {};
}

// ================================================================ state rows

std::array<std::string, 6> Module69StateTexts(const Module65State& s) {
    // The order is fixed: number, name, level, points out of the level's configured value, row
    // value, group name. ApplyTexts pairs texts and labels by index, so the label arrays in both
    // SetData methods must follow it, although Build creates the group label before the points.
    return {std::to_string(s.Number),
            s.Name,
            std::to_string(s.Level),
            std::to_string(s.Points) + n::kModule69PairSeparator + std::to_string(Module65Data::GetConfigInt(s.Level)),
            std::to_string(s.RowValue),
            s.GroupName};
}

namespace {

void ApplyTexts(const Module65State& s, const std::array<uikit::UILabel*, 6>& labels) {
    const auto texts = Module69StateTexts(s);
    // A label that has not been built is skipped, so data may arrive before Build.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(texts[i]);
}

}  // namespace

void Module69StateToggleRow::Build() {
    engine::GameObject* go = gameObject();
    if (!Separator) Separator = RowSprite(go, n::kModule69SeparatorSprite, Vector3(337, -29, 0.05f), 787, 2, Depth(go));
    if (!NumberLabel) NumberLabel = RowLabelRedepthed(go, "StateNumber", Vector3(-3, -2, 0));
    if (!NameLabel) NameLabel = RowLabelRedepthed(go, "StateName", Vector3(60, -2, 0));
    if (!LevelLabel) LevelLabel = RowLabelRedepthed(go, "StateLevel", Vector3(193, -2, 0));
    if (!GroupLabel) GroupLabel = RowLabelRedepthed(go, "StateGroup", Vector3(255, -2, 0));
    if (!PointsLabel) PointsLabel = RowLabelRedepthed(go, "StatePoints", Vector3(404, -2, 0));
    if (!RowValueLabel) RowValueLabel = RowLabelRedepthed(go, "StateValue", Vector3(480, -2, 0));
    if (!ToggleButton) {
        // Starts with the "off" caption; SetData replaces it once the state's real value is known.
        ToggleButton =
            RowButton(go, TextTable::GetText(n::kModule69TextToggleOff), "StateToggle", Vector3(638, 0, 0), 111, 47);
        ToggleButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module69StateToggleRow::OnToggle);
    }
    ListCell::Build();
}

void Module69StateToggleRow::SetData(const engine::Value& data) {
    // Given a pointer, the row works on the shared record itself, so a toggle changes it for its
    // other users too; the record has to outlive the row's use of it. Given a value, the row keeps
    // its own copy and points State at that. Anything else leaves the row as it was.
    if (Module65State* const* shared = data.TryAs<Module65State*>(); shared && *shared) {
        State = *shared;
    } else if (const Module65State* copy = data.TryAs<Module65State>()) {
        ownCopy_ = *copy;
        State = &*ownCopy_;
    } else {
        return;
    }
    ApplyTexts(*State, {NumberLabel.get(), NameLabel.get(), LevelLabel.get(), PointsLabel.get(), RowValueLabel.get(),
                        GroupLabel.get()});
    const int32_t v = State->RowValue2;
    if (ToggleButton) {
        ToggleButton->SetText(TextTable::GetText(v == 1 ? n::kModule69TextToggleOn : n::kModule69TextToggleOff));
        // Only 0 and 1 can be toggled. Any other value, say 2, shows the "off" caption on a
        // disabled button.
        ToggleButton->SetEnabled(v == 0 || v == 1);
        ToggleButton->SetPosition(638, -2, 0);
    }
    // Toggled is true while the value is 0, that is while the button shows "off". The toggle
    // methods below rely on this direction.
    Toggled = v == 0;
}

// The row's state written into Module65's kept list too: the list's filter
// reads the same records.
void Module69StateToggleRow::SetRowValue(int32_t value) {
    if (!State) return;
    State->RowValue2 = value;
    // When State points at the row's own copy, this loop is what carries the change into the list.
    // When State is itself an element of the list, it merely gets the same value twice.
    for (Module65State& kept : Module65Data::StateList)
        if (kept.Id == State->Id) kept.RowValue2 = value;
}

void Module69StateToggleRow::OnToggle(engine::GameObject*) {
    // Flipped first, because ApplyToggle acts on the new value. A row at 0 has Toggled true; a
    // click makes it false, which writes 1, shows "on" and posts RequestMsg0159. The next click
    // goes back to 0 with RequestMsg0160.
    Toggled = !Toggled;
    ApplyToggle();
}

// Record and caption change at once, without waiting for a reply. MarkOn and MarkOff can set
// either side again later without posting a request.
void Module69StateToggleRow::ApplyToggle() {
    if (!State) return;
    if (Toggled) {
        SetRowValue(0);
        if (ToggleButton) ToggleButton->SetText(TextTable::GetText(n::kModule69TextToggleOff));
        Post(Module65Notes::RequestMsg0160, State->Id);
    } else {
        SetRowValue(1);
        if (ToggleButton) ToggleButton->SetText(TextTable::GetText(n::kModule69TextToggleOn));
        // This request takes a list of ids, so the single id is wrapped in one; the opposite
        // request above takes the bare id.
        Post(Module65Notes::RequestMsg0159, std::vector<engine::Value>{engine::Value(State->Id)});
    }
}

// Sets the same state as switching on by hand but posts nothing, so it can show a result without
// causing another request.
void Module69StateToggleRow::MarkOn() {
    Toggled = false;
    SetRowValue(1);
    if (ToggleButton) ToggleButton->SetText(TextTable::GetText(n::kModule69TextToggleOn));
}

// The counterpart of MarkOn: Toggled is true here because the value is 0.
void Module69StateToggleRow::MarkOff() {
    Toggled = true;
    SetRowValue(0);
    if (ToggleButton) ToggleButton->SetText(TextTable::GetText(n::kModule69TextToggleOff));
}

// False as well while the button has not been built.
bool Module69StateToggleRow::IsButtonEnabled() const { return ToggleButton && ToggleButton->IsEnabled(); }

void Module69StateRow::Build() {
    engine::GameObject* go = gameObject();
    if (!Background) {
        Background = RowSprite(go, n::kModule69StateRowSprite, Vector3(337, 0, 0.05f), 735, 54, Depth(go));
        Background->SetColor(engine::Color(1, 1, 1, 0.48f));
    }
    // Makes a label only while its slot is empty and gives it the default colour at that moment,
    // so building again does not undo a colour set by SetData.
    auto label = [&](engine::Handle<uikit::UILabel>& slot, const char* name, float x) {
        if (slot) return;
        slot = RowLabelRedepthed(go, name, Vector3(x, -2, 0));
        slot->SetColor(kDefaultText);
    };
    label(NumberLabel, "StateNumber", -4);
    label(NameLabel, "StateName", 65);
    label(LevelLabel, "StateLevel", 245);
    label(GroupLabel, "StateGroup", 350);
    label(PointsLabel, "StatePoints", 493);
    label(RowValueLabel, "StateValue", 638);
    // The label exists by now, as the call above fills an empty slot. Pivot and place are set on
    // each Build, the place last so that it holds after the change of pivot.
    RowValueLabel->SetPivot(4);
    RowValueLabel->transform()->SetLocalPosition(Vector3(638, -2, 0));
    ListCell::Build();
}

void Module69StateRow::SetData(const engine::Value& data) {
    const Module65State* s = data.TryAs<Module65State>();
    // A shared pointer to a state is accepted as well as a value, and a null pointer counts as no
    // data.
    if (Module65State* const* shared = data.TryAs<Module65State*>(); shared && *shared) s = *shared;
    if (!s) return;
    // A copy, unlike in the toggle row: later changes to a shared record show here only after the
    // next SetData.
    State = *s;
    const std::array<uikit::UILabel*, 6> labels{NumberLabel.get(), NameLabel.get(),     LevelLabel.get(),
                                                PointsLabel.get(), RowValueLabel.get(), GroupLabel.get()};
    ApplyTexts(*s, labels);
    const Module65State* own = OwnState();
    // The row is the player's own when its state has the id of the player's state. Without a local
    // player or a state there is no own row.
    const bool isOwn = own && own->Id == s->Id;
    for (uikit::UILabel* l : labels) {
        if (!l) continue;
        // Set for both cases, because a reused row may still be green from the state it showed
        // before.
        l->SetColor(isOwn ? kGreen : kDefaultText);
        if (isOwn) l->SetEffectStyle(1);
    }
}

}  // namespace features
