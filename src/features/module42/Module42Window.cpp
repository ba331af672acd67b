/*
 * Shows an activity window: a list of entries on the left and the chosen entry's detail on the
 * right. Entries come in through ShowList or UpdateEntries, are sorted and filtered by ListOrder
 * and fill the cells. A click or the delayed reselection sends a SelectEntry note; Select marks
 * the cell, scrolls the list and rebuilds the detail from the entry's config row, whose kind
 * decides the buttons and what OnAction does. The body is stacked downward along the shared
 * cursor, and ClearBody has to run before a new one. The static SelectedId and WindowShown link
 * cells and window.
 */
#include "features/module42/Module42Window.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08Names.h"
#include "features/module42/Module42.h"
#include "features/module42/Module42Names.h"
#include "features/module42/Module42RewardCell.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// ---- the window's layout
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kBackX = 499, kBackY = -278;
constexpr int32_t kBackW = 931, kBackH = 464;
constexpr float kBoxX = 546, kBoxY = -45;
constexpr int32_t kBoxW = 434, kBoxH = 365;
// The scroll view's clip centre on every selection.
constexpr float kClipCentreX = 171, kClipCentreY = -211;
// The clip is 440 high, exactly four rows of kCellGap. ScrollY pages by that 440 and has the
// number written out, so the row gap, this height and ScrollY must change together.
constexpr float kListClipX = 182, kListClipY = -213, kListClipW = 455, kListClipH = 440;
constexpr int32_t kCellGap = 110, kCellW = 375;
// OnBuilt fills shownEntries with this many entries of one id, so ShowPlaceholders has something
// to list before the first real list arrives.
constexpr int32_t kPlaceholders = 7;
constexpr int32_t kPlaceholderId = 100000001;
// Seconds between a list reload and the repeated selection. The wait gives the new cells time to
// refresh, because the first one refreshed may set the default selection.
constexpr float kReselectDelay = 0.5f;
constexpr float kSpringStrength = 15;
// ---- the detail pane
constexpr int32_t kActionX = 725, kActionY = -477, kActionW = 129, kActionH = 52;
constexpr int32_t kExtraX = 565, kExtraW = 104, kSecondX = 868;
// The cursor starts at 0 and falls, and dragging is on when cursor + 21 <= -362, so from -383
// downward. A body that ends at -370 stays fixed; one that ends at -390 can be dragged.
constexpr float kTallLimit = -362, kTallMargin = 21;
// ---- texts
constexpr int32_t kActionText = 101122, kActionTextB = 101125, kActionText07 = 104817, kExtraText = 101123;
constexpr int32_t kRefusedText = 110229, kModule33Off = 101121, kOnMapText = 110230, kNotEndedText = 101124;
constexpr int32_t kStatusRed = 110231, kStatusSpecial = 110232, kStatusGreen = 110233, kStatusGrey = 110234;
constexpr int32_t kCaptionText = 101119;

const engine::Value kNoValue;

// A missing node gives an empty text, so an activity without a description or notes blanks the
// label instead of keeping the previous activity's words.
std::string TextForm(const JsonValue* node) { return node ? ConfigPath::TextOf(*node) : ""; }

// An id without a row and a row that is not an object both give null, so callers have a single
// miss to handle. The result is a pointer and not a copy: the config has to outlive any row kept
// from here.
const JsonValue* RowOf(const JsonValue* config, int32_t id) {
    const JsonValue* row = ConfigPath::GetNode(config, std::to_string(id));
    return row && row->IsObject() ? row : nullptr;
}

void WindowOpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

// Fills the index into a path pattern, so that one pattern reaches each element of a list.
std::string Path(const char* pattern, int32_t index) { return FormatIndexed(pattern, {std::to_string(index)}); }

// Values below 10 get the prefix in front, so 5 becomes the prefix and "5" while 12 stays "12".
// Zero takes the prefix as well.
std::string PadTwo(int32_t v) { return (v < 10 ? std::string(n::kModule42TwoDigitPrefix) : "") + std::to_string(v); }

// The constructor stores the window here, so Instance() gives the window constructed last. Its
// dynamic_cast turns an empty handle into null, which callers have to expect.
engine::Handle<engine::Object> gInstance;

}  // namespace

// ---------------------------------------------------------------- entry cell

std::string Module42EntryCell::FormatThousands(int32_t v) {
    // Larger values are split into thousands and remainder, which the format places separately:
    // 1080 gives 1 and 80, and 2000 gives 2 and 0. The remainder is not padded.
    if (v < 1000) return std::to_string(v);
    return FormatIndexed(n::kModule42ThousandsFormat, {std::to_string(v / 1000), std::to_string(v % 1000)});
}

// The mode picks the source of the text. Mode 1 writes one time range per start entry, mode 2
// writes a list of days followed by one shared range, and any other mode shows the row's own
// schedule text, or nothing if it has none.
std::string Module42EntryCell::ScheduleText(const JsonValue* row) {
    const int32_t mode = ConfigPath::GetInt(row, n::kModule42KeyScheduleMode);
    const JsonValue* starts = ConfigPath::GetNode(row, n::kModule42KeyStartTimes);
    const JsonValue* ends = ConfigPath::GetNode(row, n::kModule42KeyEndTimes);
    // Reads one number of a start or end entry. The patterns for value 1, 2 and 3 select the part,
    // and j selects the entry.
    auto value = [](const JsonValue* list, int32_t j, const char* pattern) {
        return ConfigPath::GetInt(list, Path(pattern, j));
    };
    // The starts alone set the count, and the ends are read at the same indexes, so both lists
    // must run in parallel. Starts that are not an array count as zero entries.
    const int32_t count = starts && starts->IsArray() ? int32_t(starts->AsArray().size()) : 0;
    std::string text;
    if (mode == 1) {
        for (int32_t j = 0; j < count; ++j) {
            // The first number of a time is written as it is and the second is padded. A start of
            // 9 and 5 with an end of 10 and 30 gives 9, 05, 10, 30 with the separators between
            // them.
            text += std::to_string(value(starts, j, n::kModule42TimeValue1)) + n::kModule42TimeSeparatorA +
                    PadTwo(value(starts, j, n::kModule42TimeValue2)) + n::kModule42TimeSeparatorB +
                    std::to_string(value(ends, j, n::kModule42TimeValue1)) + n::kModule42TimeSeparatorA +
                    PadTwo(value(ends, j, n::kModule42TimeValue2)) + n::kModule42TimeSeparatorC;
        }
        return text;
    }
    if (mode == 2) {
        for (int32_t j = 0; j < count; ++j) {
            // The separator goes in front of each day but the first, so the list has none at
            // either end.
            if (j > 0) text += n::kModule42DaySeparator;
            text += Module42Data::DayName(value(starts, j, n::kModule42TimeValue1));
        }
        // The range comes from entry 0 alone, so the days of a weekly row are taken to share the
        // same times. Value 1 is the day here, which moves the time to values 2 and 3.
        text += std::string(n::kModule42TimeSeparatorC) + std::to_string(value(starts, 0, n::kModule42TimeValue2)) +
                n::kModule42TimeSeparatorA + PadTwo(value(starts, 0, n::kModule42TimeValue3)) +
                n::kModule42TimeSeparatorB + std::to_string(value(ends, 0, n::kModule42TimeValue2)) +
                n::kModule42TimeSeparatorA + PadTwo(value(ends, 0, n::kModule42TimeValue3));
        return text;
    }
    return ConfigPath::GetString(row, n::kModule42KeyScheduleText).value_or("");
}

std::string Module42EntryCell::ProgressText(const Module42Entry& e, const JsonValue* row) {
    const std::string caption = TextTable::GetText(n::kModule42TextProgress);
    const JsonValue* limitNode = ConfigPath::GetNode(row, n::kModule42KeyLimit);
    // Stays 0 when the row has no limit node, which leads to the no-limit text below.
    int64_t limit = 0;
    if (limitNode) limit = ConfigPath::ParseInteger(ConfigPath::TextOf(*limitNode), INT32_MIN, INT32_MAX);
    // A row without a positive limit shows the no-limit text (text 101119 is
    // the schedule caption and would read as a time here).
    if (limit <= 0) return caption + TextTable::GetText(n::kModule42TextNoLimit);
    // A value3 of -1 stands for the full limit. With limit 5 and value8 1, a value3 of -1 shows 5
    // and 6, and a value3 of 2 shows 2 and 6.
    const std::string first = e.value3 == -1 ? std::to_string(limit) : std::to_string(e.value3);
    // The sum is made in 64 bits, since two large 32-bit numbers could overflow an int32_t.
    return caption + first + n::kModule42ProgressSeparator + std::to_string(int64_t(e.value8) + limit);
}

void Module42EntryCell::Build() {
    // Set ahead of the base Build, so the handler is already in place when the base class does its
    // part.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module42EntryCell::OnClick);
    ListCell::Build();
    config = Module42Config::Get();
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateButton(go, n::kModule42CellSprite, 184, -45);
    background->SetDimensions(424, 100);
    background->SetDepth(0);
    auto label = [&](int x, int y) { return UIFactory::CreateLabel(go, "", x, y, 100, 30, 20); };
    statusLabel = label(321, -65);
    // The pivot is set first and the position after it, so the coordinates hold for the top left
    // corner whatever the pivot change did to the label's place. The other top left labels follow
    // the same order.
    statusLabel->SetPivot(Pivot::TopLeft);
    statusLabel->transform()->SetLocalPosition(Vector3(321, -65, 0));
    statusLabel->SetDepth(2);
    captionLabel = label(140, -5);
    captionLabel->SetPivot(Pivot::TopLeft);
    captionLabel->transform()->SetLocalPosition(Vector3(100, -5, 0));
    captionLabel->SetEffectStyle(0);
    scheduleLabel = label(210, -5);
    scheduleLabel->SetPivot(Pivot::TopLeft);
    scheduleLabel->transform()->SetLocalPosition(Vector3(210, -5, 0));
    // Daily ranges and weekly days can take several lines. KeepScheduleClear measures the printed
    // height for this reason.
    scheduleLabel->SetMultiLine(true);
    scheduleLabel->SetEffectStyle(0);
    levelTitleLabel = label(100, -53);
    levelTitleLabel->SetPivot(Pivot::Left);
    levelTitleLabel->SetEffectStyle(0);
    levelLabel = label(180, -45);
    levelLabel->SetPivot(Pivot::TopLeft);
    levelLabel->transform()->SetLocalPosition(Vector3(188, -43, 0));
    levelLabel->SetMultiLine(false);
    levelLabel->SetEffectStyle(0);
    progressLabel = label(100, -75);
    progressLabel->SetPivot(Pivot::Left);
    progressLabel->SetEffectStyle(0);
    icon = UIFactory::CreateButton(go, n::kModule42IconFixed, 29, -45);
    icon->transform()->SetLocalPosition(Vector3(29, -45, 0));
    icon->SetDimensions(76, 74);
    icon->SetDepth(1);
}

void Module42EntryCell::Refresh(const engine::Value& data) {
    const Module42Entry* e = data.TryAs<Module42Entry>();
    // A value that is not an entry empties the cell: a later click sends no selection, and Select
    // can't match the cell to an id.
    if (!e) {
        entry.reset();
        return;
    }
    // The cell keeps its own copy, because OnClick and Select read it long after this call. It is
    // stored before the label check, so a cell without labels still knows its entry.
    entry = *e;
    if (!statusLabel) return;
    // The row is looked up by the entry's id, but the special cases below go by the kind written
    // in the row.
    row = RowOf(config ? config : Module42Config::Get(), e->id);
    const int32_t kind = ConfigPath::GetInt(row, n::kModule42KeyKind);
    // Icon: the first shared atlas that holds the kind's sprite.
    const std::string sprite = kind == Module42Data::kUnlistedId
                                   ? n::kModule42IconFixed
                                   : FormatIndexed(n::kModule42IconPattern, {std::to_string(kind)});
    // If no shared atlas holds the sprite, the icon keeps the atlas and sprite it had. Both are
    // set together, as a sprite name means something only within its atlas.
    if (uikit::UISpriteAtlas* atlas = UIFactory::SharedAtlasOf(sprite)) {
        icon->SetAtlas(atlas);
        icon->SetSpriteName(sprite);
    }
    // Status.
    switch (e->state) {
        // States 0 and 1 look the same here, though ListOrder and OnAction treat them differently.
        case 0:
        case 1:
            statusLabel->SetText(TextTable::GetTextById(kStatusRed));
            statusLabel->SetColor(1, 0, 0, 1);
            break;
        case 2:
            statusLabel->SetText(TextTable::GetTextById(kStatusGreen));
            statusLabel->SetColor(0, 1, 0, 1);
            break;
        case 3:
            statusLabel->SetText(TextTable::GetTextById(kStatusGrey));
            statusLabel->SetColor(0.5f, 0.5f, 0.5f, 1);
            break;
        default:
            break;
    }
    // Runs after the switch and replaces just the text and the place, so the colour chosen above
    // stays: red for 0 and 1, grey for 3. In state 2 this kind keeps the normal green text.
    if ((e->state == 0 || e->state == 1 || e->state == 3) && kind == Module42Data::kSpecialOpenId) {
        statusLabel->SetText(TextTable::GetTextById(kStatusSpecial));
        statusLabel->transform()->SetLocalPosition(Vector3(289, -55, 0));
    }
    // Caption and schedule.
    std::string caption = TextTable::GetTextById(kCaptionText) + n::kModule42Separator;
    const int32_t mode = ConfigPath::GetInt(row, n::kModule42KeyScheduleMode);
    // These x values are starting places for the schedule, with more room for the daily caption.
    // KeepScheduleClear can still push the label further right.
    if (mode == 1) {
        scheduleLabel->transform()->SetLocalPosition(Vector3(245, -5, 0));
        caption += TextTable::GetText(n::kModule42TextDaily);
    } else {
        scheduleLabel->transform()->SetLocalPosition(Vector3(187, -5, 0));
        if (mode == 2) caption += TextTable::GetText(n::kModule42TextWeekly);
    }
    captionLabel->SetText(caption);
    scheduleLabel->SetText(ScheduleText(row));
    // Level line.
    levelTitleLabel->SetText(TextTable::GetText(n::kModule42TextLevelTitle));
    const JsonValue* band = ConfigPath::GetNode(row, n::kModule42KeyBand);
    const std::optional<std::string> bandKind = ConfigPath::GetString(band, n::kModule42KeyBandKind);
    const int32_t min = ConfigPath::GetInt(band, n::kModule42KeyBandMin);
    const int32_t max = ConfigPath::GetInt(band, n::kModule42KeyBandMax);
    // Points into bandKind, which has to live until the level text is built. Null tells the
    // helpers that the row names no band kind.
    const std::string* kindText = bandKind ? &*bandKind : nullptr;
    // The colour tells whether the level lies within the whole band, while the text prints only
    // the lower bound.
    const char* colour =
        Module42Data::IsLevelInRange(kindText, min, max) ? n::kModule42InRangeColour : n::kModule42OutOfRangeColour;
    levelLabel->SetText(std::string(n::kModule42LevelPrefix) + colour + n::kModule42LevelInfix +
                        Module42Data::KindText(kindText) + FormatThousands(min) + n::kModule42LevelSuffix);
    progressLabel->SetText(ProgressText(*e, row));
    // The first cell refreshed after the window is shown is the default selection.
    if (Module42Data::WindowShown) {
        // The flag is used up by the first cell even if a selection already exists, so cells
        // refreshed later by scrolling or reloading can't become the default.
        Module42Data::WindowShown = false;
        if (Module42Window::SelectedId == Module42Window::kNoSelection) Module42Window::SelectedId = e->id;
    }
    // This has to follow the general caption code, which would otherwise overwrite the special
    // caption.
    if (kind == Module42Data::kSpecialOpenId) {
        captionLabel->SetText(TextTable::GetTextById(kStatusSpecial));
        scheduleLabel->transform()->SetLocalPosition(Vector3(265, -5, 0));
    }
    // These two kinds show a single replacement text from the row, so the four other texts are
    // switched off. With the level label inactive, KeepScheduleClear leaves it out of its
    // measuring.
    if (kind == 100000044 || kind == 100000048) {
        captionLabel->SetText(ConfigPath::GetString(row, n::kModule42KeyReplacement).value_or(""));
        for (auto* l : {scheduleLabel.get(), levelTitleLabel.get(), levelLabel.get(), progressLabel.get()})
            l->gameObject()->SetActive(false);
        statusLabel->transform()->SetLocalPosition(Vector3(321, -68, 0));
    }
    // Has to come last: it measures the printed texts, and the special kinds above still change
    // the caption and the schedule's place.
    KeepScheduleClear();
}

float Module42EntryCell::ScheduleX(float placedX, float captionRight, std::optional<float> levelRight) {
    // The schedule can move right of its placed x but not left of it. With a placed x of 245, a
    // caption ending at 200 and a level text ending at 290, the result is 290 plus the gap.
    float x = std::max(placedX, captionRight + kScheduleGap);
    if (levelRight) x = std::max(x, *levelRight + kScheduleGap);
    return x;
}

void Module42EntryCell::KeepScheduleClear() {
    if (!captionLabel || !scheduleLabel) return;
    const Vector3 at = scheduleLabel->transform()->localPosition();
    // Both texts start at their label's x, as their pivots are on the left, so x plus the printed
    // width is the right edge.
    const float captionRight = captionLabel->transform()->localPosition().x + captionLabel->GetPrintedSize().x;
    // A schedule of several lines (the daily ranges, a weekly schedule's
    // hours under its days) reaches down to the level line: its lines stand
    // right of the level text, not over it.
    std::optional<float> levelRight;
    if (levelLabel && levelLabel->gameObject()->activeSelf()) {
        const Vector3 level = levelLabel->transform()->localPosition();
        // y falls downward. A schedule at -5 with a printed height of 60 ends at -65, below the
        // level line's -43, and has to clear it. With a height of 30 it ends at -35 and only the
        // caption counts.
        if (at.y - scheduleLabel->GetPrintedSize().y < level.y) levelRight = level.x + levelLabel->GetPrintedSize().x;
    }
    const float x = ScheduleX(at.x, captionRight, levelRight);
    // Only x changes, and a schedule that already stands clear is not touched.
    if (x != at.x) scheduleLabel->transform()->SetLocalPosition(Vector3(x, at.y, at.z));
}

void Module42EntryCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    if (!entry) return;
    // The id is stored before the note goes out, so the reselection after the next list reload
    // returns to this entry. The cell does not mark itself: Select sets the highlight of all cells
    // together, which also clears the old one.
    Module42Window::SelectedId = entry->id;
    framework::Send(framework::AppFacade::Instance(), Module42Note::SelectEntry, entry->id);
}

void Module42EntryCell::SetSelected(bool selected) {
    if (background) background->SetSpriteName(selected ? n::kModule42CellSelectedSprite : n::kModule42CellSprite);
}

// ---------------------------------------------------------------- window

Module42Window* Module42Window::Instance() { return dynamic_cast<Module42Window*>(gInstance.get()); }

Module42Window::Module42Window() { gInstance = engine::Handle<engine::Object>(this); }

Module42Window::~Module42Window() = default;

void Module42Window::Show() {
    // Has to be set before the base class shows the window, so that cells refreshed during that
    // call already see it and can pick the default selection.
    Module42Data::WindowShown = true;
    WindowBase::Show();
}

void Module42Window::OnBuilt() {
    // The mediator is registered before the list is requested, so that a quick reply finds a
    // receiver.
    mediator = std::make_shared<Module42Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), Module42Note::RequestList);
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule42WindowName);
    config = Module42Config::Get();
    // Without the config nothing further is built. The list, scroll view and content then stay
    // empty, which is why ShowList, Select and Close test them before use.
    if (!config) return;
    engine::GameObject* root = contentRoot.get();
    backgroundSprite = UIFactory::CreateButton(root, n::kModule42BackgroundSprite, kBackX, kBackY);
    backgroundSprite->gameObject()->SetName("Background");
    backgroundSprite->SetDimensions(kBackW, kBackH);
    decoration =
        UIFactory::CreateSprite(root,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule42WindowName, n::kModule42DecorationName, n::kModule42DecorationKind),
                                724, -255, 0, 452, 386);
    decoration->SetDepth(1);
    scrollView = UIFactory::CreatePartPlacer(root);
    scrollView->colliderEnabled = true;
    scrollView->SetPosition(kBoxX, kBoxY, 0);
    scrollView->SetSize(kBoxW, kBoxH);
    scrollView->SetDepth(GetPanelDepth() + 2);
    // The detail's fixed parts are made when the scroll view reports that it is built. Until then
    // content is empty, and Select handles the list but no detail.
    scrollView->onBuilt = uikit::UIObjectEventHandler::Callback([this](engine::GameObject*) { BuildContent(); });
    entryList = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule42ListName, kListClipX,
                                                 kListClipY, kListClipW, kListClipH);
    entryList->SetupCells<Module42EntryCell>(kCellGap, kCellW, 1, 1, -50, 187);
    entryList->SetLayout(82, -69, -1);
    entryList->SetScrollBarVisible(false);
    entryList->SetDepth(GetPanelDepth() + 1);
    // This only stores the entries; cells appear when ShowList or ShowPlaceholders loads them into
    // the grid.
    shownEntries.assign(kPlaceholders, Module42Entry{kPlaceholderId, 1});
    scrollView->SetScrollBarVisible(false);
}

void Module42Window::BuildContent() {
    if (!scrollView || !scrollView->clipPanel) return;
    engine::GameObject* c = scrollView->clipPanel->gameObject();
    // The detail hangs on the clip panel's object, so it is clipped and scrolls with that panel.
    content = engine::Handle<engine::GameObject>(c);
    scrollView->SetScrollBarPosition(340, -190, 0);
    textLabel = UIFactory::CreateLabel(c, "", 0, -32, 100, 30, 20);
    textLabel->gameObject()->SetName("DetailText");
    textLabel->SetPivot(Pivot::TopLeft);
    textLabel->SetMultiLine(true);
    textLabel->SetOverflowMethod(0);
    textLabel->transform()->SetLocalPosition(Vector3(0, -32, 0));
    textLabel->SetDimensions(340, 80);
    textLabel->SetSpacingY(5);
    textLabel->SetDepth(2);
    textLabel->SetEffectStyle(0);
    // The description, picture and notes widgets are made once and reused by each selection. They
    // are not in bodyObjects, so ClearBody leaves them alone; Select and BuildBody show the ones
    // they need.
    textLabel->gameObject()->SetActive(false);
    picture = UIFactory::CreateCellGroupView(c, "", 0, 0, 1, 1);
    // Joins the two halves of a picture detail: Select only names the texture, and this handler
    // goes on with the body when the picture has its size.
    picture->loadedHandler = uikit::UIObjectEventHandler::Callback(this, &Module42Window::OnPictureLoaded);
    picture->gameObject()->SetActive(false);
    contentPanel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(c);
    contentPanel->gameObject()->SetName("DetailPanel");
    contentPanel->transform()->SetLocalPosition(Vector3(30, 120, 0));
    contentPanel->transform()->SetLocalScale(Vector3(1, 1, 1));
    contentPanel->SetDepth(GetPanelDepth() + 2);
    notesLabel = UIFactory::CreateLabel(c, "", 0, 0, 100, 30, 20);
    notesLabel->gameObject()->SetName("NotesText");
    notesLabel->SetPivot(Pivot::TopLeft);
    notesLabel->SetMultiLine(true);
    notesLabel->SetOverflowMethod(3);
    notesLabel->SetDimensions(392, 300);
    notesLabel->SetSpacingY(5);
    notesLabel->SetEffectStyle(0);
    notesLabel->gameObject()->SetActive(false);
}

std::vector<Module42Entry> Module42Window::ListOrder(const std::vector<Module42Entry>& entries, const JsonValue* config,
                                                     int32_t level) {
    std::vector<Module42Entry> out;
    // One pass per state puts state 2 first, then 0, 1 and 3, and keeps the incoming order inside
    // each group. States 0, 2, 3, 2 come out as 2, 2, 0, 3. An entry in any other state is left
    // out.
    for (int32_t state : {2, 0, 1, 3}) {
        for (const Module42Entry& e : entries) {
            if (e.state != state) continue;
            const JsonValue* row = RowOf(config, e.id);
            const int32_t min = ConfigPath::GetInt(row, n::kModule42KeyLevelMin);
            const int32_t max = ConfigPath::GetInt(row, n::kModule42KeyLevelMax);
            // Both ends of the level range count: a row for levels 30 to 50 is listed at level 30
            // and at level 50.
            if (min <= level && level <= max) out.push_back(e);
        }
    }
    return out;
}

float Module42Window::ScrollY(int32_t index, int32_t count) {
    // The first four rows are in view without scrolling.
    if (index <= 3) return 0;
    const int32_t p = index / 4;
    // Pages hold four rows. Index 5 of 9 is on page 1 and scrolls to 440. Index 5 of 7 would leave
    // that page partly empty, so the list stops at its end instead: 110 * 7 - 440 = 330.
    if (count < 4 * p + 4) return float(kCellGap * count - 440);
    return float(440 * p);
}

void Module42Window::ShowList(const std::vector<Module42Entry>& list) {
    // The full list is kept, including entries that the level filter hides, because UpdateEntries
    // and OnAction search it.
    shownEntries = list;
    std::vector<Module42Entry> ordered = ListOrder(shownEntries, config, Module42Data::OwnLevel());
    listedIds.clear();
    std::vector<engine::Value> values;
    for (const Module42Entry& e : ordered) {
        // listedIds follows the order and number of the grid's values; Select takes the row count
        // for its scrolling from it.
        listedIds.push_back(e.id);
        values.emplace_back(e);
    }
    if (entryList) entryList->Reload(std::move(values));
    // The method is called by its name, so this string, the one in Close and the method have to
    // stay the same.
    Invoke("ReselectLater", kReselectDelay);
}

void Module42Window::UpdateEntries(const std::vector<Module42Entry>& updates) {
    for (const Module42Entry& u : updates) {
        // Updates are matched by id and change only the state, flag and value3; value8 stays as
        // the list brought it. An unknown id is ignored, and the search ends at the first match.
        for (Module42Entry& e : shownEntries) {
            if (e.id != u.id) continue;
            e.state = u.state;
            e.flag = u.flag;
            e.value3 = u.value3;
            break;
        }
    }
    // The whole list is loaded again because a new state can move an entry to another group. A
    // copy is passed, so ShowList doesn't assign shownEntries from itself.
    ShowList(std::vector<Module42Entry>(shownEntries));
}

// Lists whatever shownEntries holds, so after a real list has arrived this shows that list again
// and not the placeholders.
void Module42Window::ShowPlaceholders() { ShowList(std::vector<Module42Entry>(shownEntries)); }

void Module42Window::ReselectLater() {
    // Nothing is selected if no cell has set a default, for example when the filtered list is
    // empty.
    if (SelectedId != kNoSelection)
        framework::Send(framework::AppFacade::Instance(), Module42Note::SelectEntry, SelectedId);
}

void Module42Window::Select(int32_t id) {
    IModule42Links& links = IModule42Links::Get();
    const int32_t shared = links.Module33ActivityId();
    // An id of 0 means that there is no shared activity, so it must not match.
    if (shared != 0 && id == shared) framework::Send(framework::AppFacade::Instance(), Module42Note::RequestShared);
    row = RowOf(config, id);
    // Back to the top of the pane; the parts built below lower it step by step.
    cursor = 0;
    if (scrollView && scrollView->clipPanel) {
        // The clip window starts left of the content's origin, so the notes
        // (placed at x -8.5) show whole.
        const float w = float(kBoxW), h = float(kBoxH);
        uikit::UIRenderPanel* panel = scrollView->clipPanel.get();
        // Undoes the scrolling of the previous detail, so the new one starts at its top.
        panel->transform()->SetLocalPosition(Vector3(0, 0, 0));
        // The clip spans 171 - 217 = -46 to 171 + 217 = 388. The notes run from -8.5 to 383.5 at
        // their width of 392, so both of their edges fit.
        panel->SetBaseClipRegion(engine::Vector4(kClipCentreX, kClipCentreY, w, h));
        panel->SetClipOffset(0, 0);
        panel->transform()->SetLocalScale(Vector3(1, 1, 1));
        // Stops a swipe that is still running, which would otherwise carry the new detail away
        // from its top.
        if (scrollView->dragPanel) scrollView->dragPanel->SetMomentum(Vector3(0, 0, 0));
        if (scrollView->dragCollider) {
            // The drag area is laid over the clip region, so a drag can start anywhere in the
            // visible pane.
            scrollView->dragCollider->SetCenter(Vector3(kClipCentreX, kClipCentreY, 0));
            scrollView->dragCollider->SetSize(Vector3(w, h, 0));
        }
    }
    // Highlight and scroll the list.
    int32_t matched = 0, count = 0;
    if (entryList && entryList->GetList()) {
        auto cells = entryList->GetList()->GetComponentsInChildren<Module42EntryCell>();
        count = int32_t(cells.size());
        for (int32_t i = 0; i < count; ++i) {
            const bool on = cells[i]->entry && cells[i]->entry->id == id;
            cells[i]->SetSelected(on);
            // The cell's own index is used, as the order of the child objects need not be the
            // order of the rows.
            if (on) matched = cells[i]->index;
        }
        // From here count means the listed entries, which is what ScrollY needs; the number of
        // cell objects can differ.
        count = int32_t(listedIds.size());
        scrollTarget = ScrollY(matched, count);
        if (entryList->PanelObject())
            uikit::UIPanelSpring::Begin(entryList->PanelObject(), Vector3(1, scrollTarget, -1), kSpringStrength);
    }
    // The detail.
    ClearBody();
    // The list is already marked and scrolled at this point, so a selection made before the
    // content exists still shows there.
    if (!content) return;
    if (ConfigPath::GetInt(row, n::kModule42KeyDetailMode) == 1) {
        // A picture detail: the body is built once the picture is there.
        textLabel->gameObject()->SetActive(false);
        const std::string path = framework::AssetPaths::SimplePath(
            std::string(n::kModule42PicturePrefix) + std::to_string(ConfigPath::GetInt(row, n::kModule42KeyPicture)) +
            n::kModule42PictureSuffix);
        picture->gameObject()->SetActive(true);
        // The picture already carries this name, so the next step is called directly instead of
        // waiting for a load that is not requested.
        if (picture->GetName() == path) {
            OnPictureLoaded(picture->gameObject());
            return;
        }
        // A new picture takes its own size.
        picture->SetSize(1, 1);
        picture->SetTextureName(path);
        // The body is left to OnPictureLoaded, since its starting height depends on the picture.
        return;
    } else {
        if (picture) picture->gameObject()->SetActive(false);
        textLabel->gameObject()->SetActive(true);
        textLabel->SetText(TextForm(ConfigPath::GetNode(row, n::kModule42KeyDescription)));
        const float h = float(textLabel->GetHeight()) * textLabel->transform()->localScale().y;
        // The body starts below the description. A height of 80 at scale 1 puts the cursor at -97
        // less two line gaps. The height is read after SetText because the text can change it.
        cursor = -h - 2.0f * float(lineGap) - 17.0f;
    }
    BuildBody();
}

void Module42Window::OnPictureLoaded(engine::GameObject*) {
    // A picture that arrives after the selection moved on to a text detail
    // builds nothing.
    if (!picture || ConfigPath::GetInt(row, n::kModule42KeyDetailMode) != 1) return;
    const int32_t w = picture->width, h = picture->height;
    picture->SetSize(w, h);
    // Places the centre so that the picture keeps a margin of 5 at the left and top: a picture of
    // 340 by 200 is centred at 175, -105.
    picture->SetPosition(float(w / 2 + 5), float(-5 - h / 2), 0);
    // The same picture of height 200 puts the cursor at -200 less two line gaps.
    cursor = float(-(h + 2 * lineGap));
    BuildBody();
}

void Module42Window::BuildBody() {
    engine::GameObject* c = content.get();
    // The caller must have set the cursor below the description or picture and cleared the old
    // body, as this method only adds objects.
    if (!c) return;
    const JsonValue* rewards = ConfigPath::GetNode(row, n::kModule42KeyRewards);
    // Without a reward list the bars, the reward rows and the notes title are all left out, and
    // the notes start directly at the cursor.
    if (rewards && rewards->IsArray()) {
        auto header = UIFactory::CreateButton(c, n::kModule42BarSprite, 172, -99);
        header->SetDimensions(410, 37);
        header->SetDepth(0);
        header->gameObject()->SetName(n::kModule42BarName);
        // Objects made for one selection go into bodyObjects; one left out would remain on the
        // pane after the next selection.
        bodyObjects.emplace_back(header->gameObject());
        // Made here but placed after the loop, because its height depends on how far the reward
        // rows lower the cursor.
        auto closing = UIFactory::CreateButton(c, n::kModule42BarSprite, 187, -99);
        closing->SetDimensions(410, 37);
        closing->SetDepth(0);
        closing->gameObject()->SetName(n::kModule42BarName);
        const JsonValue* titles = ConfigPath::GetNode(row, n::kModule42KeyRewardTitles);
        const size_t rowCount = rewards->AsArray().size();
        for (size_t i = 0; i < rowCount; ++i) {
            const JsonValue* items = ConfigPath::GetNode(rewards, std::to_string(i));
            auto title = UIFactory::CreateLabel(c, "", 0, int(cursor), 100, 30, 20);
            title->gameObject()->SetName(n::kModule42RewardTitleName);
            title->SetPivot(Pivot::Top);
            title->SetMultiLine(true);
            title->SetOverflowMethod(3);
            title->SetDimensions(340, 40);
            title->SetFontSize(24);
            title->SetSpacingY(7);
            // A titles node that is not a list leaves the title empty and the
            // body is built whole: a malformed row would otherwise end the
            // build after its first title, leaving the pane half made.
            std::string text;
            if (titles && titles->IsArray()) {
                // A single title is read from its own key, and several are read by prefix and row
                // number. The local n does not hide the namespace alias, since a name in front of
                // :: is looked up without regard to variables.
                const size_t n = titles->AsArray().size();
                if (n == 1)
                    text = ConfigPath::GetString(row, n::kModule42KeyRewardTitle).value_or("");
                else if (n > 1)
                    text = ConfigPath::GetString(row, std::string(n::kModule42KeyRewardTitlePrefix) + std::to_string(i))
                               .value_or("");
            }
            title->SetText(text);
            title->transform()->SetLocalPosition(Vector3(182, -90, 0));
            // Measured after the text is set, so that a title of several lines pushes its grid
            // further down.
            cursor -= float(title->GetHeight()) * title->transform()->localScale().y + float(lineGap);
            bodyObjects.emplace_back(title->gameObject());
            auto grid = std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::HORIZONTAL, n::kModule42RewardGridName, 128,
                                                         0, 345, 100);
            grid->SetupCells<Module42RewardCell>(100, 80, 1, 1, 0, 0);
            // ceil rounds the negative cursor up towards zero: -150.5 becomes -150, and the grid's
            // y is then -174 less the line gap.
            grid->SetLayout(37, int32_t(std::ceil(cursor)) - 24 - lineGap, 0);
            grid->SetScrollBarVisible(false);
            grid->SetDepth(ui::WindowManager::NextDepth());
            std::vector<engine::Value> list;
            if (items && items->IsArray()) {
                for (size_t j = 0; j < items->AsArray().size(); ++j) {
                    const std::string p = std::to_string(j);
                    // Each reward is a small list: element 0 is the item's key, 1 its count and 2
                    // its state.
                    auto item = ui::ItemUtil::GetItemData(std::to_string(ConfigPath::GetInt(items, p + ".0")));
                    // An unknown item is skipped, so the grid closes up and shows no empty cell
                    // for it.
                    if (!item) continue;
                    item->count = ConfigPath::GetInt(items, p + ".1");
                    item->State = ConfigPath::GetInt(items, p + ".2");
                    list.emplace_back(ui::ItemRef(item));
                }
            }
            grid->Reload(std::move(list));
            // The window owns the grids from here on, and ClearBody destroys them apart from the
            // other body objects.
            rewardGrids.push_back(std::move(grid));
            // The step is a fixed height and does not depend on the number of items. The division
            // is whole: 4 per row gives 1 * 55 and 3 per row gives 2 * 55, each plus the line gap
            // and 20. rewardsPerRow must not be 0.
            cursor -= float((3 / rewardsPerRow + 1) * 55 + lineGap + 20);
        }
        auto notesTitle = UIFactory::CreateLabel(c, TextTable::GetText(n::kModule42TextNotesTitle), 0, 0, 100, 30, 20);
        notesTitle->gameObject()->SetName(n::kModule42NotesTitleName);
        notesTitle->transform()->SetLocalPosition(Vector3(130, cursor - 22, 0));
        notesTitle->SetFontSize(24);
        // The bar moves down to the notes title, which stands 2 units lower.
        closing->transform()->SetLocalPosition(Vector3(172, cursor - 20, 0));
        bodyObjects.emplace_back(notesTitle->gameObject());
        bodyObjects.emplace_back(closing->gameObject());
    }
    notesLabel->transform()->SetLocalPosition(Vector3(-8.5f, cursor, 0));
    notesLabel->gameObject()->SetActive(true);
    notesLabel->SetText(TextForm(ConfigPath::GetNode(row, n::kModule42KeyNotes)));
    // After this the cursor marks the bottom of the whole body, which the drag check at the end
    // relies on.
    cursor -= float(notesLabel->GetHeight()) * notesLabel->transform()->localScale().y + float(lineGap);
    // The buttons are placed on the window root and not on the scrolled content, so they stay put
    // while the detail moves.
    BuildActionButtons();
    if (ConfigPath::GetInt(row, n::kModule42KeyKind) == 100000002) BuildExtraButton();
    if (scrollView && scrollView->dragPanel) scrollView->dragPanel->SetEnabled(cursor + kTallMargin <= kTallLimit);
}

void Module42Window::BuildActionButtons() {
    engine::GameObject* root = contentRoot.get();
    const int32_t kind = ConfigPath::GetInt(row, n::kModule42KeyKind);
    actionButton =
        UIFactory::CreateWidget(root, TextTable::GetTextById(kActionText), kActionX, kActionY, kActionW, kActionH, 24);
    if (kind == 100000007) actionButton->SetText(TextTable::GetTextById(kActionText07));
    if (kind == 100000049) {
        auto second = UIFactory::CreateWidget(root, TextTable::GetText(n::kModule42TextSecondButton), kSecondX,
                                              kActionY, kActionW, kActionH, 24);
        // This button needs no member: only its click matters, and bodyObjects is enough to remove
        // it.
        second->onClick = uikit::UIObjectEventHandler::Callback(this, &Module42Window::OnSecondAction);
        bodyObjects.emplace_back(second->gameObject());
    }
    actionButton->gameObject()->SetName(n::kModule42ActionButtonName);
    actionButton->SetPosition(kActionX, kActionY - 1, -1);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module42Window::OnAction);
    actionButton->SetDepth(3);
    bodyObjects.emplace_back(actionButton->gameObject());
}

void Module42Window::BuildExtraButton() {
    engine::GameObject* root = contentRoot.get();
    extraButton =
        UIFactory::CreateWidget(root, TextTable::GetTextById(kExtraText), kExtraX, kActionY, kExtraW, kActionH, 24);
    extraButton->SetPosition(kExtraX, kActionY - 1, -1);
    extraButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module42Window::OnExtraAction);
    // A missing entry of the activity leaves the button off, kept in the
    // body's list: an unhandled miss would leave an enabled button outside
    // the list, standing over the next selection's pane.
    auto it = Module42Data::Entries.find(100000002);
    extraButton->SetEnabled(it != Module42Data::Entries.end() && it->second.state == 3);
    bodyObjects.emplace_back(extraButton->gameObject());
}

// Select calls this before it builds, and Close calls it before the window goes.
void Module42Window::ClearBody() {
    for (auto& grid : rewardGrids)
        if (grid) grid->Destroy();
    rewardGrids.clear();
    // The test skips handles whose object is already gone.
    for (auto& object : bodyObjects)
        if (object) engine::Object::Destroy(object.get());
    bodyObjects.clear();
    // Emptied so that RefreshActionCaption does nothing while there is no button, as during the
    // wait for a picture.
    actionButton = {};
    extraButton = {};
}

void Module42Window::RefreshActionCaption() {
    if (!actionButton) return;
    // Writes the caption whatever kind is selected, so the caller chooses the moment. FlagA set
    // gives the same text that the button is built with.
    actionButton->SetText(TextTable::GetTextById(IModule42Links::Get().Module33FlagA() ? kActionText : kActionTextB));
}

void Module42Window::Notice(int32_t text) { ShowNotice(TextTable::GetTextById(text)); }

void Module42Window::OnAction(engine::GameObject*) {
    const int32_t kind = ConfigPath::GetInt(row, n::kModule42KeyKind);
    // The check runs over all known entries, including ones the level filter hides. An activity
    // with no entry at all is not refused.
    for (const Module42Entry& e : shownEntries) {
        // These five activities are not bound to the state check. For example, 100000031 in state
        // 0 still travels, while 100000005 in state 0 gets the refusal notice.
        if (e.id == 100000031 || e.id == 100000044 || e.id == 100000045 || e.id == 100000047 || e.id == 100000048)
            continue;
        if (e.id == kind && e.state != 1 && e.state != 2) {
            Notice(kRefusedText);
            return;
        }
    }
    auto& facade = framework::AppFacade::Instance();
    IModule42Links& links = IModule42Links::Get();
    switch (kind) {
        case 100000001:
        case 100000002:
        case 100000004:
        case 100000006:
        case 100000042:
        case 100000049:
            // These activities share one request, and the kind in its body tells them apart.
            framework::Send(facade, Module42Note::Activate, kind);
            break;
        case 100000005:
            WindowOpenWindow(n::kModule42Feature44WindowA, 1);
            break;
        case 100000007:
            // If no such view is registered, the click does nothing further.
            if (auto* module68 = engine::Service<IModule42Module68Views>::Get()) module68->ShowModule68Panel();
            break;
        case 100000019:
            // FlagB is tested first: when it is off, only the notice appears and this window's own
            // request below is not sent. FlagA then chooses between a request and opening the
            // other window.
            if (!links.Module33FlagB()) {
                Notice(kModule33Off);
                return;
            }
            if (links.Module33FlagA())
                framework::Send(facade, Module42Note::Module33Request);
            else
                WindowOpenWindow(n::kModule42Module33Window, 0);
            WindowOpenWindow(n::kModule42WindowName, 2);
            break;
        case 100000020:
            WindowOpenWindow(n::kModule42Feature44WindowB, 0);
            break;
        case 100000030:
            framework::Send(facade, Module42Note::Module32Request);
            break;
        case 100000031:
            links.TravelTo(n::kModule42SpecialTravelMap, n::kModule42SpecialTravelTarget, n::kModule42SpecialTravelX,
                           n::kModule42SpecialTravelY);
            break;
        case 100000034:
            WindowOpenWindow(n::kModule42Module71Window, 1);
            break;
        case 100000035:
        case 100000038:
            // Set before the open request, so that the value is already there when the window
            // opens: 1 for 100000035 and 4 for 100000038.
            Module02Start::Value = kind == 100000035 ? 1 : 4;
            WindowOpenWindow(n::kModule42Module02Window, 0);
            break;
        case 100000040:
            // On the target map already, a notice takes the place of the travel request.
            if (scene::SceneState::IsMap10400()) {
                Notice(kOnMapText);
            } else {
                ui::TravelTarget target;
                target.x = n::kModule42TravelX;
                target.y = n::kModule42TravelY;
                target.mapId = n::kModule42TravelMap;
                framework::Send(facade, ui::kModule83TravelRequest, target);
            }
            break;
        case 100000043:
            framework::Send(facade, Module42Note::ActivityNotice);
            break;
        case 100000044:
        case 100000045:
            WindowOpenWindow(n::kModule42Module22WindowA, 0);
            WindowOpenWindow(n::kModule42WindowName, 2);
            break;
        case 100000047:
            WindowOpenWindow(n::kModule42Module14WindowA, 0);
            break;
        case 100000048:
            WindowOpenWindow(n::kModule42Module70Window, 0);
            break;
        // A kind without a case, or a selection without a row, passes the state check and then
        // does nothing.
        default:
            break;
    }
}

void Module42Window::OnExtraAction(engine::GameObject*) {
    if (ConfigPath::GetInt(row, n::kModule42KeyKind) != 100000002) return;
    auto it = Module42Data::Entries.find(100000002);
    // The state is read again at the click, because it can have changed since the button was
    // built.
    if (it != Module42Data::Entries.end() && it->second.state == 3)
        WindowOpenWindow(n::kModule08ListWindowName, 0);
    else
        Notice(kNotEndedText);
}

void Module42Window::OnSecondAction(engine::GameObject*) { WindowOpenWindow(n::kModule42Module14WindowB, 0); }

void Module42Window::Close() {
    // The selection is static and would outlive the window. Resetting it lets the first cell
    // become the default at the next opening.
    SelectedId = kNoSelection;
    // A cell that refreshes late can then no longer set a selection for a window that is closing.
    Module42Data::WindowShown = false;
    // The delayed call may still be waiting if the window closes within half a second of a list
    // reload.
    CancelInvoke("ReselectLater");
    ClearBody();
    if (entryList) {
        entryList->Destroy();
        entryList.reset();
    }
    // The facade is told to drop the mediator before the window gives up its own reference, so
    // that no further notes reach a closed window through it.
    framework::AppFacade::Instance().RemoveMediator(Module42Mediator::NAME);
    mediator.reset();
    // The handle to the decoration is let go before its bundle is released, so the window keeps no
    // hold on a picture from it.
    decoration = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule42WindowName, n::kModule42DecorationKind));
    // Comes last, so the steps above still work on a window that the base class has not closed.
    WindowBase::Close();
}

}  // namespace features
