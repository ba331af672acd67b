/*
 * Builds the window from the Module01Data singleton and refreshes its changing parts from there.
 * Start loads the chapter table and registers the mediator before the base class starts; OnBuilt
 * then creates the widgets in one go and leaves the scaling and the player's own line to a
 * coroutine that goes on one frame later. RefreshList hands the entries to the grid and refreshes
 * the own line along with it. Close takes everything down in a set order, clears the selection
 * kept in the singleton and finally asks for Module01's window.
 */
#include "features/module02/Module02Window.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02.h"
#include "features/module02/Module02EntryCell.h"
#include "features/module02/Module02Names.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/text/LabelBlock.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// ---- the window's layout (design units of its 886 x 640 box)
constexpr int32_t kWidth = 886, kHeight = 640;
constexpr int32_t kCornerX = 881, kCornerY = -30, kCornerZ = -10;
struct Frame {
    const char* sprite;
    float x, y;
    int32_t w, h;
};
// A frame's place in this array becomes the number at the end of its object name, so a row
// inserted in the middle renames the frames after it.
constexpr Frame kFrames[] = {{n::kModule02SpriteP, 308, -208, 601, 492}, {n::kModule02SpriteQ, 308, -215, 586, 410},
                             {n::kModule02SpriteR, 301, 14, 360, 33},    {n::kModule02SpriteQ, 750, -270, 265, 619},
                             {n::kModule02SpriteQ, 308, -521, 601, 117}, {n::kModule02SpriteS, 307, -44, 576, 3},
                             {n::kModule02SpriteS, 746, 3, 241, 3}};
constexpr int32_t kHeadingText = 110224, kHeadingX = 712, kHeadingY = 16;
const engine::Color kHeadingBottom{1, 142 / 255.0f, 0, 1};
constexpr int32_t kHelpX = 825, kHelpY = -564, kHelpFont = 22;
constexpr int32_t kTitleX = 196, kTitleY = 12;
constexpr int32_t kInfoX = 30, kInfoY = -30;
constexpr int32_t kRecordX = 30, kRecordY = -505, kCountX = 30, kCountY = -548, kLineFont = 22;
constexpr float kClipX = 58, kClipY = -166, kClipW = 600, kClipH = 370;
constexpr int32_t kCellH = 43, kCellW = 580, kPerLine = 1, kRows = 9, kCellOffset = 60;
constexpr int32_t kListX = 249, kListY = -67, kListZ = -1;
// One more than kRows: nine entries fill the rows the grid is set up with, and the tenth is the
// first to turn dragging on.
constexpr int32_t kDragFromCount = 10;
constexpr int32_t kActionX = 535, kActionY = -524, kActionW = 120, kActionH = 60, kActionFont = 24;
constexpr int32_t kWindowLabelW = 100, kWindowLabelH = 30, kWindowLabelFont = 20;
constexpr int32_t kOwnY = -488, kOwnValueX = 40, kOwnNameX = 169, kOwnLevelX = 402, kOwnTimeX = 513, kOwnDepth = 3;
constexpr int32_t kMaxTiers = 5, kMaxRewards = 3;
// Tiers go down in steps of 106. The third tier (index 2) has its text at y -16 - 212 = -228 and
// its rewards at y -76 - 212 = -288.
constexpr int32_t kTierTextX = 630, kTierTop = -16, kTierStep = 106, kTierTextW = 200;
constexpr int32_t kRewardX = 670, kRewardStep = 82, kRewardTop = -76;
constexpr int32_t kBottomX = 400, kBottomStep = 106, kBottomY = -530;
constexpr float kCellZ = -0.1f;
constexpr int32_t kRewardMode = 12;
constexpr int32_t kWindowCountChapter = 7;
// In chapter 7 RefreshInfo replaces the first of these texts with the second wherever it stands in
// the information text.
constexpr int32_t kCountTextFrom = 102316, kCountTextTo = 107465;

std::string Text(const char* key) { return TextTable::GetText(key); }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y,
                                     const char* name, int fontSize = kWindowLabelFont) {
    engine::Handle<uikit::UILabel> l =
        UIFactory::CreateLabel(parent, text, x, y, kWindowLabelW, kWindowLabelH, fontSize);
    l->gameObject()->SetName(name);
    return l;
}

int32_t IntAt(const framework::JsonValue& node, const char* key) { return ui::ConfigPath::GetInt(&node, key); }

}  // namespace

// The text is looked up on the first call and kept for the rest of the run, so a text table loaded
// or changed later has no effect on it.
const std::string& Module02Window::ActionLabelText() {
    static const std::string text = Text(n::kModule02TextAction);
    return text;
}

// Constructor and destructor are defined here because the header only forward-declares ScrollGrid,
// and the unique_ptr to it needs the complete type to delete it.
Module02Window::Module02Window() = default;
Module02Window::~Module02Window() = default;

void Module02Window::Start() {
    auto table = framework::ConfigTables::Instance().Get(n::kModule02ConfigTable);
    // Anything but a JSON object counts as no table, so BuildFirstStep can search it without
    // checking its type. The member also keeps the table alive while pointers into it are in use.
    chapterTable = table && table->IsObject() ? table : nullptr;
    // The mediator gets this window as a plain pointer, so it has to leave the facade before the
    // window goes; Close does that first.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module02Mediator>(this));
    // The window scales itself to the screen once built; the view's own
    // screen fitting would scale its holder as well.
    fitToScreen = false;
    WindowBase::Start();
}

void Module02Window::OnBuilt() {
    Init(kWidth, kHeight);
    if (closeButton) closeButton->SetPosition(kCornerX, kCornerY, kCornerZ);
    SetBackgroundSprite(n::kModule02FrameSprite);
    BuildFirstStep();
    // Started after the first step, since the RefreshInfo at the routine's end needs the labels
    // made there.
    StartCoroutine(BuildRoutine());
}

void Module02Window::Layout() {
    WindowBase::Layout();
    // Set again after the base layout, so that this window's position for the button has the last
    // word.
    if (closeButton) closeButton->SetPosition(kCornerX, kCornerY, kCornerZ);
}

engine::IEnumerator Module02Window::BuildRoutine() {
    co_yield nullptr;
    // The screen in the UI's units (the map's layout size is larger by its
    // own margin and would stretch the window past the screen's edges).
    const engine::Vector2 screen = framework::CurrentScreenInUiUnits();
    // The two axes scale on their own against a design screen of 1136 x 640, so the window
    // stretches to fill the screen. A screen of 1280 x 640 units gives x = 1280 / 1136, about
    // 1.13, and y = 1.
    transform()->SetLocalScale(engine::Vector3(screen.x / 1136.0f, screen.y / 640.0f, 1));
    RefreshInfo();
}

// Creates the widgets from the data as they stand now. The title, the two record lines and the
// reward rows are not touched again by the refresh methods below; those cover the own line, the
// information text and the list.
void Module02Window::BuildFirstStep() {
    engine::GameObject* content = contentRoot.get();
    const Module01Data& d = Module01Data::Instance();
    int32_t i = 0;
    for (const Frame& f : kFrames) {
        auto s = UIFactory::CreateButton(content, f.sprite, f.x, f.y);
        s->SetDimensions(f.w, f.h);
        s->gameObject()->SetName(n::kModule02FramePrefix + std::to_string(i++));
    }
    auto heading = Label(content, TextTable::GetTextById(kHeadingText), kHeadingX, kHeadingY, n::kModule02HeadingName);
    heading->SetGradient(true);
    heading->SetGradientBottom(kHeadingBottom);
    helpLink =
        UIFactory::CreateLabelButton(content, Text(n::kModule02TextHelpLink), float(kHelpX), float(kHelpY),
                                     uikit::UIObjectEventHandler::Callback(this, &Module02Window::OnHelpClicked));
    helpLink->gameObject()->SetName(n::kModule02HelpLinkName);
    helpLink->SetFontSize(kHelpFont);
    helpLink->SetEffectStyle(0);

    // Chapters are keyed by their number as text, so chapter 3 is found under "3". Without a node
    // the title lacks the chapter's name and no reward rows are built.
    const framework::JsonValue* chapterNode = chapterTable ? chapterTable->Find(std::to_string(d.Chapter)) : nullptr;
    const std::string chapterName =
        chapterNode ? ui::ConfigPath::GetString(chapterNode, n::kModule02TitlePath).value_or("") : "";
    titleLabel = Label(content,
                       Text(n::kModule02TextTitlePrefix) + chapterName +
                           Text(d.Page != 0 ? n::kModule02TextPageB : n::kModule02TextPageA),
                       kTitleX, kTitleY, n::kModule02TitleName);
    // The information text and the list share this depth, one above the window's own panel.
    const int32_t listDepth = GetPanelDepth() + 1;
    infoLabel = Label(content, Text(n::kModule02TextInfo), kInfoX, kInfoY, n::kModule02InfoName);
    infoLabel->SetDepth(listDepth);
    ui::BuildLabelBlock(infoLabel.get(), content);
    // The level is passed one lower than it is stored, just as RefreshInfo does for the own line's
    // level name.
    recordLabel = Label(content, Module01IdList::FormatRecord(d.RecordDValue, d.RecordDLevel - 1), kRecordX, kRecordY,
                        n::kModule02RecordName, kLineFont);
    recordLabel->SetEffectStyle(0);
    countLabel = Label(content, Module01IdList::FormatCount(d.ProgressCount), kCountX, kCountY, n::kModule02CountName,
                       kLineFont);
    countLabel->SetEffectStyle(0);

    entryList = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::VERTICAL, n::kModule02ListName, kClipX,
                                                 kClipY, kClipW, kClipH);
    entryList->SetupCells<Module02EntryCell>(kCellH, kCellW, kPerLine, kRows, 0, kCellOffset);
    entryList->SetLayout(kListX, kListY, kListZ);
    entryList->SetDepth(listDepth);
    entryList->SetScrollBarVisible(false);
    // Dragging starts switched off; RefreshList turns it on once the list is long enough.
    entryList->EnableDragArea(false);

    actionButton =
        UIFactory::CreateWidget(content, ActionLabelText(), kActionX, kActionY, kActionW, kActionH, kActionFont);
    actionButton->gameObject()->SetName(n::kModule02ActionName);
    actionButton->SetDepth(1);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module02Window::OnActionClicked);
    if (!d.ActionAvailable) actionButton->SetEnabled(false);

    BuildRewardRows(chapterNode);

    // These labels hang on the window's own object, not on the content root. The position is set
    // after the pivot, so x is the place of the pivot point: the value label starts at 40, while
    // the name label is centred on 169.
    auto own = [&](int x, int pivot, const char* name) {
        auto l = Label(gameObject(), "", x, kOwnY, name);
        l->SetPivot(pivot);
        l->SetDepth(kOwnDepth);
        l->transform()->SetLocalPosition(engine::Vector3(float(x), float(kOwnY), 0));
        return l;
    };
    ownValueLabel = own(kOwnValueX, uikit::UIElementPivot::Left, n::kModule02OwnValueName);
    ownNameLabel = own(kOwnNameX, uikit::UIElementPivot::Center, n::kModule02OwnNameName);
    ownLevelLabel = own(kOwnLevelX, uikit::UIElementPivot::Center, n::kModule02OwnLevelName);
    ownTimeLabel = own(kOwnTimeX, uikit::UIElementPivot::Center, n::kModule02OwnTimeName);
    // A list that arrived before the list existed.
    if (d.Entries) RefreshList();
}

// Adds up to five tiers with up to three rewards each, then repeats the rewards of a matching tier
// in the bottom row. A missing chapter, a missing tier path or a value that is no array leaves the
// area empty. The method only appends to tierLabels, rewardCells and bottomCellCount, so a second
// call would double the rows.
void Module02Window::BuildRewardRows(const framework::JsonValue* chapterNode) {
    if (!chapterNode) return;
    const Module01Data& d = Module01Data::Instance();
    // The table has two sets of tiers: an ActionId of 0 picks the first, any other value the
    // second.
    const framework::JsonValue* tiers =
        chapterNode->Find(d.ActionId == 0 ? n::kModule02TiersPathA : n::kModule02TiersPathB);
    const framework::JsonArray* list = tiers ? tiers->TryArray() : nullptr;
    if (!list) return;
    engine::GameObject* content = contentRoot.get();
    // Makes one reward cell, with the icon at depth 2 above its frame at depth 1. Each cell is
    // added to rewardCells, which is how Close finds it for release. A null item is allowed and
    // gives a cell without data.
    auto rewardCell = [&](const std::shared_ptr<framework::ItemData>& item, float x, float y, const std::string& name) {
        auto frame = UIFactory::CreateSpriteScaled(content, x, y);
        frame->SetDepth(1);
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(content, x, y, kCellZ);
        cell->gameObject()->SetName(name);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetContextKind(kRewardMode);
        cell->SetOrClearData(item);
        cell->SetDepth(2);
        rewardCells.push_back(cell);
    };
    for (int32_t i = 0; i < int32_t(list->size()) && i < kMaxTiers; ++i) {
        const framework::JsonValue& tier = (*list)[i];
        const int32_t progress = d.ProgressCount;
        // Both ends belong to the tier: with a low of 3 and a high of 5, progress 3 and progress 5
        // both match.
        const bool inRange =
            IntAt(tier, n::kModule02TierLow) <= progress && IntAt(tier, n::kModule02TierHigh) >= progress;
        auto text =
            UIFactory::CreateLabelB(content, ui::ConfigPath::GetString(&tier, n::kModule02TierText).value_or(""),
                                    kTierTextX, kTierTop - kTierStep * i, kTierTextW, kWindowLabelH, kWindowLabelFont);
        text->gameObject()->SetName(n::kModule02TierPrefix + std::to_string(i));
        tierLabels.push_back(text);
        const framework::JsonValue* rewards = tier.Find(n::kModule02TierRewards);
        const framework::JsonArray* rewardList = rewards ? rewards->TryArray() : nullptr;
        // A tier without a reward array keeps its text and just gets no cells; the later tiers are
        // still built.
        if (!rewardList) continue;
        // At most three rewards a tier; further ones are not shown.
        for (int32_t j = 0; j < int32_t(rewardList->size()) && j < kMaxRewards; ++j) {
            const framework::JsonValue& reward = (*rewardList)[j];
            std::shared_ptr<framework::ItemData> item;
            // A lookup that throws leaves the item null, so one bad reward id costs the contents
            // of its own cell and not the whole window.
            try {
                item = ui::ItemUtil::GetItemDataFor(std::to_string(IntAt(reward, n::kModule02RewardId)));
            } catch (const std::exception&) {}
            if (item) {
                // Filled in before a cell gets the item, because the tier's cell and the bottom
                // cell are given this same object.
                item->count = IntAt(reward, n::kModule02RewardCount);
                item->State = IntAt(reward, n::kModule02RewardState);
            }
            // The reward's index comes first, then the tier's: the second reward of the third tier
            // ends in "1_2".
            const std::string suffix = std::to_string(j) + "_" + std::to_string(i);
            rewardCell(item, float(kRewardX + kRewardStep * j), float(kRewardTop - kTierStep * i),
                       n::kModule02RewardPrefix + suffix);
            if (inRange) {
                rewardCell(item, float(kBottomX + kBottomStep * j), float(kBottomY),
                           n::kModule02BottomRewardPrefix + suffix);
                ++bottomCellCount;
            }
        }
    }
}

void Module02Window::RefreshInfo() {
    // This label is the last one BuildFirstStep creates, so once it exists the other own labels
    // exist too. An earlier call does nothing.
    if (!ownTimeLabel) return;
    const Module01Data& d = Module01Data::Instance();
    ownValueLabel->SetText(std::to_string(d.RecordAExtra));
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    ownNameLabel->SetText(own ? own->ExtraText.value_or("") : "");
    ownLevelLabel->SetText(Module01IdList::LevelName(d.RecordALevel - 1));
    ownTimeLabel->SetText(Module01IdList::FormatTime(d.RecordAValue));
    // Chapter 7 shows the record as a plain number, so the formatted time set just above is
    // overwritten: a value of 75 reads "75".
    if (d.Chapter == kWindowCountChapter) {
        ownTimeLabel->SetText(std::to_string(d.RecordAValue));
        if (infoLabel) {
            std::string text = infoLabel->GetText();
            const std::string from = TextTable::GetTextById(kCountTextFrom), to = TextTable::GetTextById(kCountTextTo);
            // An empty search text would be found at every position and the loop would never end.
            // Each search goes on behind the inserted text, so a replacement that contains the
            // searched text is not replaced again.
            if (!from.empty())
                for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                    text.replace(at, from.size(), to);
            infoLabel->SetText(text);
        }
    }
}

// Can be called at any time: without a grid, before the first step or after Close, only the own
// line is refreshed.
void Module02Window::RefreshList() {
    RefreshInfo();
    if (!entryList) return;
    const Module01Data& d = Module01Data::Instance();
    std::vector<engine::Value> items;
    // Without a list the grid is reloaded with no items, which empties it.
    if (d.Entries)
        for (const Module02Entry& e : *d.Entries) items.emplace_back(e);
    // Counted before the reload, because the items are moved away there and their number can no
    // longer be relied on. Nine entries give false, ten give true.
    const bool drag = items.size() >= size_t(kDragFromCount);
    entryList->Reload(std::move(items));
    entryList->SetListFlag(drag);
    entryList->EnableDragArea(drag);
}

// Changes the button alone. ActionAvailable stays as it is, and OnActionClicked goes by that flag.
void Module02Window::DisableActionButton() {
    if (actionButton) actionButton->SetEnabled(false);
}

void Module02Window::OnActionClicked(engine::GameObject*) {
    const Module01Data& d = Module01Data::Instance();
    // The flag is read anew at the click, so nothing is sent once the data say the action is gone,
    // even if the button still takes clicks.
    if (d.ActionAvailable) framework::Send(framework::AppFacade::Instance(), Module02Note::Action, d.ActionId);
}

void Module02Window::OnHelpClicked(engine::GameObject*) {
    const framework::JsonValue* table = Module65Data::GetTable();
    // A missing table or key gives an empty text, and the popup is still asked for.
    const std::string text = table ? ui::ConfigPath::GetString(table, n::kModule02HelpKey).value_or("") : "";
    if (TextPopup* popup = TextPopup::Show(text, -1)) popup->Show();
}

void Module02Window::Close() {
    // Goes first, so that the mediator gets no notification from the facade while the window's
    // parts are being taken down.
    framework::AppFacade::Instance().RemoveMediator(Module02Mediator::NAME);
    if (entryList) {
        entryList->Destroy();
        entryList.reset();
    }
    if (infoLabel) engine::Object::Destroy(infoLabel.get());
    infoLabel = {};
    Module01Data& d = Module01Data::Instance();
    // The selection lives in the singleton and outlasts the window. It is cleared here because its
    // cell belongs to the list that has just been destroyed.
    d.SelectedEntryCell = {};
    d.SelectedEntryId = -1;
    for (auto& cell : rewardCells)
        if (cell) {
            // Release has to come before the destruction of the cell's object, while the cell can
            // still be used. Handles that are already empty are skipped.
            cell->Release();
            engine::Object::Destroy(cell->gameObject());
        }
    rewardCells.clear();
    WindowBase::Close();
    // Sent after the base class has closed this window, so Module01's window is requested only
    // when this one is done.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule01WindowName, 0, 0, {}});
}

}  // namespace features
