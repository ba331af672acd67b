/*
 * Shows a character's level progress: a grid of levels, the selected level's rewards and
 * description, and a bar towards the next level. The mediator turns notifications into calls on
 * the window, which reads the record from Module98State::current. Refresh and cell taps both end
 * in SelectLevel, which updates the texts and the bar, hands the level to the reward panel and
 * starts a coroutine that highlights the cell. The grid's cells and the reward scroll can be
 * finished later than the window, so levels and item lists that come early are kept and applied
 * afterwards.
 */
#include "features/module98/Module98Window.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module98/Module98Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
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

constexpr int32_t kPivotTopLeft = 0;
// ---- the window
constexpr int32_t kWindowW = 974, kWindowH = 535;
// Build lays the grid out at z 0, and after this delay LayoutGrid places it again at the same x
// and y with z -10.
constexpr float kLayoutGridDelay = 0.8f;
constexpr int32_t kGridX = 101, kGridY = -255;
// ---- the progress row: the bar's top left corner, its size and depth. The
// bar is placed by its left middle point, so it goes half its height lower;
// the hint on it draws above the bar's parts (back, fill, caps).
constexpr float kBarX = 245, kBarTop = -120;
constexpr int32_t kBarW = 495, kBarH = 26, kBarDepth = 1, kHintDepth = kBarDepth + 3;
constexpr int kHintY = -111;
// The selected level's row lies on the reward panel's background (depth 1).
constexpr int32_t kSelectedBackDepth = 2, kSelectedTagDepth = 3;
constexpr float kCloseX = 980, kCloseY = -10;
constexpr int32_t kCloseDepth = 10, kWindowZOffset = -510;
constexpr int32_t kCellHeight = 65, kCellWidth = 130;
constexpr int32_t kButtonW = 155, kButtonH = 58, kButtonFont = 24;
constexpr float kSpringStrength = 5.0f;
constexpr int32_t kScrollStep = 64, kScrollMax = 320, kLastNearLevel = 104;
// ---- the reward panel
constexpr int32_t kRewardW = 300, kRewardH = 190;
constexpr float kRewardClipX = 89, kRewardClipY = -45;
constexpr float kRewardCellW = 100, kRewardCellH = 90;
// Three cells of 100 fill the panel's width of 300 exactly, and two rows of 90 fit its height of
// 190; further rewards are reached by dragging.
constexpr int32_t kRewardsPerLine = 3;
constexpr int32_t kFillTicks = 5;
// ---- text ids
constexpr int32_t kTextTopUp = 110426, kTextClaim = 110427, kTextClaimed = 110428;
constexpr int32_t kTextHint = 110362, kTextTopLevel = 110363;
constexpr int32_t kTextMarker = 107597, kTextItemsClaimed = 107604;
constexpr int32_t kTextExchangeConfirm = 105800, kTextExchangeTitle = 105801;
constexpr int32_t kTextShort = 101908, kTextShortFirst = 101909, kTextShortSecond = 101910;
constexpr int32_t kTextShortNotice = 105709;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }

// Looks the service up on each call, so one installed later takes over from then on. With none
// installed the shared default instance answers, and callers have no null to test for.
IModule98Neighbours& Neighbours() {
    static IModule98Neighbours fallback;
    IModule98Neighbours* installed = engine::Service<IModule98Neighbours>::Find();
    return installed ? *installed : fallback;
}

// Callers choose the mode: RequestClose passes 2 for this window itself, while the item window is
// asked for with 1 after a claim.
void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, mode, {}});
}

void Place(engine::Component* c, float x, float y, float z) {
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, z));
}

std::string ModuleSprite(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule98Name, sprite, n::kModule98UiFolder);
}

// A sprite of the module's own bundle.
engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h) {
    auto s = UIFactory::CreateSprite(parent, ModuleSprite(sprite), x, y, 0, w, h);
    return engine::Handle<uikit::UIAtlasSprite>(s.get());
}

// A digit of a level number, from the shared digit atlas.
engine::Handle<uikit::UIAtlasSprite> Digit(engine::GameObject* parent, const std::string& sprite, float x, float y) {
    // Digits are made as buttons with a null click callback. The size is forced to 16 by 20, so
    // that the spacing holds whichever digit is shown.
    auto s = UIFactory::CreateButton(parent, sprite, x, y, nullptr, ui::UIAssets::GetSlot8());
    if (s) s->SetDimensions(16, 20);
    return s;
}

void SpriteDepth(uikit::UIAtlasSprite* s, int32_t depth) {
    if (s) s->SetDepth(depth);
}

// Takes the handle by reference and empties it, so a second call on the same handle finds nothing
// to destroy.
void DestroySprite(engine::Handle<uikit::UIAtlasSprite>& s) {
    // The module's sprites give their bundle back as they go.
    if (auto* own = dynamic_cast<ui::GameSprite*>(s.get()))
        own->DestroySprite();
    else if (s)
        engine::Object::Destroy(s->gameObject());
    s = {};
}

engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, int32_t x, int32_t y, const char* name,
                                        uikit::UIObjectEventHandler::Callback onClick) {
    // Both buttons start with the top-up caption; the claim button's is replaced in
    // ShowClaimState, once FillRewards finds the level's entry or a claim notification arrives.
    auto b = UIFactory::CreateWidget(parent, Text(kTextTopUp), x, y, kButtonW, kButtonH, kButtonFont);
    b->SetLabelEffect(0, 1, 1, 1, 1);
    b->gameObject()->SetName(name);
    b->onClick = onClick;
    b->SetDepth(1);
    return b;
}

}  // namespace

// ================================================================ rules

Module98Digits Module98DigitsOf(int32_t levelId) {
    // Level 109 is the one id shown with two digits, 1 and 0. Other ids give one sprite name, the
    // prefix plus the display number, and leave the second digit hidden.
    if (levelId == 109) return {n::kModule98DigitOne, true};
    return {n::kModule98DigitPrefix + Dec(Module98DisplayNumber(levelId)), false};
}

std::string Module98HintText(const Module98Record& r) {
    // With no further requirement just the current amount goes into the text. Otherwise the
    // arguments are what is left and the next level's number: 320 of 500 at level 103 gives 180
    // and 103 % 100 + 2 = 5. The 64-bit cast keeps the subtraction from overflowing.
    if (r.required < 1) return TextFormat(Text(kTextTopLevel), {Dec(r.current)});
    return TextFormat(Text(kTextHint), {Dec(int64_t(r.required) - r.current), Dec(r.level % 100 + 2)});
}

Module98Focus Module98InitialFocus(const Module98Record& r) {
    // The first match in record order wins. With level 103 and state 1 on entry 101 this gives 101
    // and asks for scrolling; with no such entry the character's own level is focused and no
    // scrolling is asked for.
    for (const Module98LevelRewards& entry : r.levelRewards)
        if (entry.LevelId <= r.level && entry.RewardState == 1) return {entry.LevelId, true};
    return {r.level, false};
}

// Levels 100 to 104 scroll 64 units apiece, so 101 gives 64 and 104 gives 256. From 105 on the
// result stays at 320.
int32_t Module98ScrollY(int32_t levelId) {
    return levelId <= kLastNearLevel ? (levelId % 100) * kScrollStep : kScrollMax;
}

// Maps a level to its place in the grid: 103 gives cell 3. This holds as long as the table lists
// the levels in order from 100. A negative remainder or one past the last cell gives nullopt,
// which StartFocus takes as nothing to select.
std::optional<size_t> Module98CellIndex(int32_t levelId, size_t cellCount) {
    const int32_t index = levelId % 100;
    if (index < 0 || size_t(index) >= cellCount) return std::nullopt;
    return size_t(index);
}

std::optional<int32_t> Module98MarkerLevel(const std::string& objectName) {
    // Reads the number between the first underscore and the next one, or the end of the name, so
    // Module98Marker_101 gives 101.
    const size_t cut = objectName.find('_');
    if (cut == std::string::npos) return std::nullopt;
    const size_t end = objectName.find('_', cut + 1);
    const std::string part = objectName.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
    int32_t level = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), level);
    // The whole part must be a number: from_chars stops at the first other character, so "12a"
    // leaves ptr short of the end and is refused, as are an empty part and a value too large for
    // int32_t.
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
    return level;
}

// ================================================================ level cell

void Module98LevelCell::Refresh() {
    // The cell's own widgets come first. Their Build does its work once, while the base's Build
    // runs on every Refresh.
    Build();
    ListCell::Build();
}

void Module98LevelCell::Build() {
    if (built) return;
    engine::GameObject* go = gameObject();
    highlight = Sprite(go, n::kModule98HighlightSprite, 0, 0, 140, 72);
    // Depths are asked for in creation order, highlight first and frame second, so swapping the
    // two could change which one draws on top.
    highlight->SetDepth(uikit::UITools::NextWidgetDepth(go));
    // Hidden until SelectCell shows it. StartFocus also takes this handle as the sign that the
    // cell is built.
    highlight->gameObject()->SetActive(false);
    frame = Sprite(go, n::kModule98RowSprite, 0, 0, 132, 60);
    frame->SetDepth(uikit::UITools::NextWidgetDepth(go));
    table = Module98Data::GetTable();
    marker = UIFactory::CreateAt(go, Text(kTextMarker), ModuleSprite(n::kModule98MarkerSprite), 125, 60, 0, 0);
    marker->SetPressedSprite(ModuleSprite(n::kModule98MarkerPressedSprite));
    // The name carries the level because OnMarkerClick reads it back; SetData renames the marker
    // when the cell gets another level.
    marker->gameObject()->SetName(n::kModule98MarkerPrefix + Dec(levelId));
    marker->SetInt(8);
    marker->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module98LevelCell::OnMarkerClick);
    marker->gameObject()->SetActive(false);
    marker->SetPosition(93, -93, -10);
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module98LevelCell::OnClick);
    numberIcon = Sprite(go, n::kModule98IconSprite, -10, 0, 34, 18);
    const std::string digit = n::kModule98DigitPrefix + Dec(Module98DisplayNumber(levelId));
    // Both digits start from the same image; the second is hidden below and gets its own from
    // SetValues when it is needed.
    digit1 = Digit(go, digit, 15, 0);
    digit2 = Digit(go, digit, 25, 0);
    for (auto* s : {numberIcon.get(), digit1.get(), digit2.get()}) SpriteDepth(s, 7);
    digit2->gameObject()->SetActive(false);
    built = true;
}

void Module98LevelCell::SetData(const engine::Value& row) {
    // A row of another type is ignored, and the cell keeps the level it had.
    const auto* level = row.TryAs<Module98LevelRow>();
    if (!level) return;
    SetValues(level->LevelId, level->Value);
    // The marker's name carries the level its tap claims.
    if (marker) marker->gameObject()->SetName(n::kModule98MarkerPrefix + Dec(levelId));
}

void Module98LevelCell::SetValues(int32_t level, int32_t levelValue) {
    levelId = level;
    value = levelValue;
    // Before Build there are no digit sprites to change, so just the two values are kept; Build
    // reads levelId when it runs.
    if (!built) return;
    const Module98Digits digits = Module98DigitsOf(level);
    digit1->SetSpriteName(digits.First);
    if (digits.SecondShown) digit2->SetSpriteName(n::kModule98DigitZero);
    digit2->gameObject()->SetActive(digits.SecondShown);
}

void Module98LevelCell::SetItemList(const std::vector<Module98Item>& list) {
    // The list is kept even without a marker, because OnMarkerClick later filters it by level. The
    // marker shows when at least one item belongs to this cell's level, so an empty list hides it.
    itemList = list;
    if (!marker) return;
    bool any = false;
    for (const Module98Item& item : list) any = any || item.LevelId == levelId;
    marker->gameObject()->SetActive(any);
}

bool Module98LevelCell::MarkerShown() const { return marker && marker->gameObject()->activeSelf(); }

void Module98LevelCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // The cell doesn't select itself: the notification reaches the mediator, which calls
    // SelectLevel, so moving the highlight stays with the window.
    framework::Send(AppFacade::Instance(), Module98Note::FocusLevel, levelId);
}

void Module98LevelCell::OnMarkerClick(engine::GameObject* tapped) {
    if (!tapped) return;
    // The level comes from the tapped object's name, not from levelId; a name that doesn't parse
    // ends the tap with nothing sent.
    const std::optional<int32_t> level = Module98MarkerLevel(tapped->name());
    if (!level) return;
    framework::Send(AppFacade::Instance(), Module98Note::ClaimItems, *level);
    // What was asked for is remembered in Module98State, since OnItemsClaimed gets no arguments:
    // it uses the level, and GrantPendingItems uses the items. With items for 101 and 102 and a
    // tap on 101, just those of 101 are kept.
    Module98State::pendingLevel = *level;
    std::vector<Module98Item> pending;
    for (const Module98Item& item : itemList)
        if (item.LevelId == *level) pending.push_back(item);
    Module98State::pendingItems = std::move(pending);
}

void Module98LevelCell::Clear() {
    DestroySprite(highlight);
    DestroySprite(frame);
    DestroySprite(numberIcon);
    // The digits come from the shared atlas, not the module's bundle, so only their handles are
    // dropped here.
    digit1 = {};
    digit2 = {};
    if (marker) marker->Clear();
    marker = {};
}

// ================================================================ reward panel

void Module98RewardPanel::Build() {
    engine::GameObject* go = gameObject();
    items.clear();
    table = Module98Data::GetTable();
    // Each part is made only while its handle is empty, so a repeated Build adds no second button,
    // scroll or background.
    if (!claimButton)
        claimButton = Button(go, 96, -200, n::kModule98ClaimButtonName,
                             uikit::UIObjectEventHandler::Callback(this, &Module98RewardPanel::OnClaimClick));
    if (!scrollPanel) {
        scrollPanel = UIFactory::CreatePartPlacer(go);
        scrollPanel->gameObject()->SetName(n::kModule98RewardScrollName);
        scrollPanel->SetSize(kRewardW, kRewardH);
        scrollPanel->SetDepth(ui::WindowManager::NextDepth());
        scrollPanel->SetPosition(0, -10, 0);
        // The scroll part reports through onBuilt when its clip panel can be used; OnPanelReady
        // then adds the grid that holds the icons.
        scrollPanel->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module98RewardPanel::OnPanelReady);
    }
    if (!background) {
        background = Sprite(go, n::kModule98PanelSprite, 90, -80, 375, 342);
        background->SetSpriteType(1);
        background->gameObject()->SetName(n::kModule98RewardPanelName);
        background->SetDepth(1);
    }
}

void Module98RewardPanel::OnPanelReady(engine::GameObject*) {
    // Without a clip panel there is nothing to hang the grid on. The panel then stays not ready,
    // and SetLevel goes on storing the level.
    if (!scrollPanel || !scrollPanel->clipPanel) return;
    scrollPanel->clipPanel->SetBaseClipRegion(engine::Vector4(kRewardClipX, kRewardClipY, kRewardW, kRewardH));
    gridObject = engine::Handle<engine::GameObject>(scrollPanel->clipPanel->gameObject());
    if (scrollPanel->dragPanel) scrollPanel->dragPanel->lockWhenContentFits = true;
    grid = gridObject->AddComponent<uikit::UIGridLayout>();
    grid->cellWidth = kRewardCellW;
    grid->cellHeight = kRewardCellH;
    grid->SetMaxPerLine(kRewardsPerLine);
    grid->transform()->SetLocalPosition(Vector3(0, 0, 0));
    scrollPanel->SetScrollBarPosition(218, 0, 0);
    // Has to be set before the stored level is applied, or SetLevel would only mark it pending
    // again. The grid object must exist by then as well, because FillRewards adds the icons to it.
    ready = true;
    if (levelPending) {
        levelPending = false;
        SetLevel(level);
    }
}

void Module98RewardPanel::SetLevel(int32_t levelId) {
    // The level is stored first in either case: before the scroll is ready it waits for
    // OnPanelReady, and afterwards FillRewards reads it when the channel calls. Several early
    // calls leave just the last level.
    level = levelId;
    if (!ready) {
        levelPending = true;
        return;
    }
    ClearItems();
    if (scrollPanel && scrollPanel->scrollBar) {
        scrollPanel->scrollBar->SetValue(0);
        scrollPanel->scrollBar->gameObject()->SetActive(false);
    }
}

void Module98RewardPanel::ClearItems() {
    // Removes the old icons and also orders the next fill: FillRewards is not called directly but
    // registered on the main channel with kFillTicks. If the channel isn't found, the panel stays
    // empty.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    items.clear();
    if (auto channel = framework::EventChannels::Get(framework::kMainChannelName))
        channel->AddListener(kFillTicks, 1, framework::ChannelListener(this, &Module98RewardPanel::FillRewards));
}

void Module98RewardPanel::FillRewards() {
    // The record is read afresh, since it may have been replaced after the fill was ordered. The
    // local pointer keeps it alive while entry points into it.
    const auto record = Module98State::current;
    if (!record || !gridObject) return;
    const Module98LevelRewards* entry = nullptr;
    for (const Module98LevelRewards& e : record->levelRewards)
        if (e.LevelId == level) {
            entry = &e;
            break;
        }
    if (entry) {
        for (const Module98Reward& reward : entry->Rewards) {
            engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(gridObject.get(), 0, 0, 0);
            go->SetName(n::kModule98RewardIconName);
            auto icon = go->AddComponent<ui::ItemIconCell>();
            auto drag = go->AddComponent<uikit::UILegacyDragContents>();
            // The icons lie over the scroll area, so each passes drags on to the scroll's panel;
            // otherwise a drag that starts on an icon wouldn't move the list.
            if (scrollPanel) drag->dragPanel = scrollPanel->dragPanel;
            items.push_back(go);
            std::shared_ptr<framework::ItemData> item;
            // A failed lookup must not stop the loop: the icon is still made and is given null, so
            // it keeps its place in the grid and the later rewards stay in order.
            try {
                item = ui::ItemUtil::GetItemDataFor(Dec(reward.ItemId));
            } catch (const std::exception&) {
                item = nullptr;
            }
            if (item) {
                item->count = reward.Amount;
                item->State = reward.State;
            }
            icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            icon->SetShowMode(5);
            icon->SetPosition(0, 0, -1.5f);
            icon->SetOrClearData(item);
            icon->SetContextKind(12);
        }
        ShowClaimState(entry->RewardState != 0);
        if (claimButton) claimButton->SetEnabled(entry->RewardState != 0);
    }
    // Asks the grid to arrange the icons just added. This also runs for a level with no entry in
    // the record, where the button keeps its last look.
    if (grid) grid->RequestReposition(true);
    if (scrollPanel && scrollPanel->clipPanel) {
        // The region again, as first set: the offset the scroll box folded
        // the first region into goes with it, or the grid would show shifted.
        scrollPanel->clipPanel->SetClipOffset(0, 0);
        scrollPanel->clipPanel->SetBaseClipRegion(engine::Vector4(kRewardClipX, kRewardClipY, kRewardW, kRewardH));
    }
}

void Module98RewardPanel::ShowClaimState(bool isClaimed) {
    // Stored before the button test, so the flag is right even with no button. Apart from that
    // this changes caption and tint; whether the button is enabled is set in FillRewards.
    claimed = isClaimed;
    if (!claimButton) return;
    claimButton->SetText(Text(isClaimed ? kTextClaimed : kTextClaim));
    claimButton->SetTintFlag(!isClaimed);
}

void Module98RewardPanel::OnClaimClick(engine::GameObject*) {
    // Sends the level last given to SetLevel and changes nothing here; the caption follows when
    // RewardsClaimed or RewardsClaimable comes in.
    framework::Send(AppFacade::Instance(), Module98Note::ClaimLevel, level);
}

void Module98RewardPanel::SetClaimable() { ShowClaimState(false); }
void Module98RewardPanel::SetClaimed() { ShowClaimState(true); }

void Module98RewardPanel::Teardown() {
    claimButton = {};
    // The background belongs to the module's bundle and goes through DestroySprite to give it
    // back; the button's handle is merely dropped.
    DestroySprite(background);
}

void Module98RewardPanel::OnDestroy() {
    // A fill may still be waiting on the channel. The listener is taken off so that it can't call
    // into a destroyed panel.
    if (auto channel = framework::EventChannels::Get(framework::kMainChannelName))
        channel->RemoveListener(framework::ChannelListener(this, &Module98RewardPanel::FillRewards));
}

// ================================================================ window

Module98Window::Module98Window() { startFlag = false; }
Module98Window::~Module98Window() = default;

void Module98Window::RegisterType() {
    // Invoke finds LayoutGrid by its registered name, so the delayed call at the end of Build
    // depends on this entry.
    engine::Class<Module98Window>(n::kModule98Name)
        .Base<ui::WindowBase>()
        .Method(n::kModule98LayoutGridMethod, &Module98Window::LayoutGrid);
}

void Module98Window::OnBuilt() {
    Neighbours().WindowOpening();
    // Must come before Build, which reads the level list and the values from the table.
    table = Module98Data::GetTable();
    // An empty list, not an absent one: StartFocus applies it too, so the markers stay hidden
    // until a real list arrives.
    itemList = std::vector<Module98Item>{};
    gameObject()->SetName(n::kModule98Name);
    // The window's own close button stands in for the base's.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    ownCloseButton = UIFactory::CreateIconCell(
        contentRoot ? contentRoot.get() : gameObject(), n::kModule98CloseButtonName, n::kModule98CloseSprite,
        n::kModule98CloseSprite, n::kModule98CloseSprite, int(kCloseX), int(kCloseY),
        uikit::UIObjectEventHandler::Callback(this, &Module98Window::RequestClose), ui::widgets::kSharedAtlasKey, true);
    if (ownCloseButton) ownCloseButton->SetDepth(kCloseDepth);
    Init(kWindowW, kWindowH);
    if (titleBar) titleBar->gameObject()->SetActive(false);
    zOffset = kWindowZOffset;
    Build();
    // Comes after Build, so a notification can't reach the window before its widgets exist. Close
    // removes the mediator again by its name.
    mediator = std::make_shared<Module98Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
}

void Module98Window::Build() {
    engine::GameObject* go = gameObject();
    // The reward panel, the progress row's hint and bar, the top-up button
    // and the description stand under the content root; the sprites and the
    // level grid under the window object.
    engine::GameObject* content = contentRoot ? contentRoot.get() : go;
    const framework::JsonValue* levels = config::NodeAt(table, n::kModule98LevelsKey);

    engine::Handle<engine::GameObject> panelObject = UIFactory::AddChildAt(content, 0, 0, 0);
    panelObject->SetName(n::kModule98RewardPanelName);
    rewardPanel = panelObject->AddComponent<Module98RewardPanel>();
    Place(rewardPanel.get(), 686, -260, -1);

    headerBack = Sprite(go, n::kModule98PanelSprite, 500, -110, 996, 144);
    bodyBack = Sprite(go, n::kModule98PanelSprite, 500, -390, 940, 355);
    levelTag = Sprite(go, n::kModule98LevelTagSprite, 155, -105, 84, 24);
    levelFrame = Sprite(go, n::kModule98RowSprite, 155, -156, 92, 84);
    levelIcon = Sprite(go, n::kModule98IconSprite, 145, -155, 34, 18);
    const std::string zero = n::kModule98DigitZero;
    levelDigit1 = Digit(go, zero, 170, -155);
    levelDigit2 = Digit(go, zero, 180, -155);
    progressBack = Sprite(go, n::kModule98BarSprite, 500, -133, 380, 34);
    selectedTag = Sprite(go, n::kModule98RowSprite, 775, -245, 164, 24);
    selectedBack = Sprite(go, n::kModule98BarSprite, 775, -245, 380, 34);
    selectedIcon = Sprite(go, n::kModule98IconSprite, 754, -245, 34, 18);
    selectedDigit1 = Digit(go, zero, 777, -245);
    selectedDigit2 = Digit(go, zero, 788, -245);
    // The plates and the bar's back take depth 1, and the icon and digits that lie on them depth
    // 2.
    for (auto* s : {levelTag.get(), levelFrame.get(), progressBack.get()}) SpriteDepth(s, 1);
    for (auto* s : {levelIcon.get(), levelDigit1.get(), levelDigit2.get()}) SpriteDepth(s, 2);
    SpriteDepth(selectedBack.get(), kSelectedBackDepth);
    for (auto* s : {selectedTag.get(), selectedIcon.get(), selectedDigit1.get(), selectedDigit2.get()})
        SpriteDepth(s, kSelectedTagDepth);
    levelDigit2->gameObject()->SetActive(false);

    // The hint stands 22 units above the bar's middle, where it was given, so
    // that it no longer prints over the bar's own caption.
    hintLabel = UIFactory::CreateLabel(content, "", 345, kHintY, 100, 30, 20);
    hintLabel->SetDepth(kHintDepth);
    hintLabel->gameObject()->SetName(n::kModule98HintLabelName);
    hintLabel->SetDimensions(308, 20);
    hintLabel->SetOverflowMethod(0);
    hintLabel->SetAlignment(2);
    hintLabel->SetText(hintText);

    // The y works out as -120 - 26 / 2 = -133, the same middle line as progressBack.
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(content, kBarX, kBarTop - kBarH / 2.0f, 0);
    progressBar->gameObject()->SetName(n::kModule98ProgressBarName);
    progressBar->SetSize(kBarW, kBarH);
    progressBar->SetMax(100);
    progressBar->SetValue(0);
    progressBar->SetText("");
    progressBar->SetDepth(kBarDepth);

    topUpButton = Button(content, 855, -105, n::kModule98TopUpButtonName,
                         uikit::UIObjectEventHandler::Callback(this, &Module98Window::OnTopUpClick));

    descriptionPanel = UIFactory::AddChildAt(content, 0, 0, 0);
    descriptionPanel->SetName(n::kModule98DescriptionPanelName);
    descriptionClip = descriptionPanel->AddComponent<uikit::UIRenderPanel>();
    ResetDescriptionClip();
    // One above the window's own panel, to keep the clipped text in front of the window's
    // background sprites.
    descriptionClip->SetDepth(GetPanelDepth() + 1);
    auto drag = descriptionPanel->AddComponent<uikit::UILegacyDragPanel>();
    // Dragging moves the text along y only, and a text that fits the clip area stays put.
    drag->axisScale = Vector3(0, 1, 0);
    drag->lockWhenContentFits = true;

    descriptionLabel = UIFactory::CreateLabel(descriptionPanel.get(), "", 0, 0, 100, 30, 20);
    descriptionLabel->SetDepth(1);
    descriptionLabel->gameObject()->SetName(n::kModule98DescriptionName);
    descriptionLabel->SetEffectStyle(0);
    // The text grows downwards from its top left corner, which FitDescriptionCollider counts on
    // when it centres the collider at minus half the height.
    descriptionLabel->SetPivot(kPivotTopLeft);
    descriptionLabel->SetOverflowMethod(3);
    descriptionLabel->SetDimensions(365, 336);
    descriptionLabel->SetSpacingY(4);
    Place(descriptionLabel.get(), 193, -193, -1);
    descriptionLabel->gameObject()->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
    // The collider catches drags over the text. The size given here is a start value that
    // FitDescriptionCollider replaces once a level is selected.
    descriptionCollider = descriptionLabel->gameObject()->AddComponent<engine::BoxCollider>();
    descriptionCollider->SetSize(Vector3(250, 250, 1));
    descriptionCollider->SetCenter(Vector3(168, -120, 0));

    descriptionBack = Sprite(go, n::kModule98PanelSprite, 500, -145, 936, 108);
    descriptionBack->gameObject()->SetName(n::kModule98DescriptionBackName);
    Place(descriptionBack.get(), 500, -145, -1);
    SpriteDepth(descriptionBack.get(), 0);
    gridBack = Sprite(go, n::kModule98PanelSprite, 375, -390, 415, 342);
    gridBack->SetSpriteType(1);

    levelGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule98GridName, 0, -135, 140, 330);
    levelGrid->SetLayout(kGridX, kGridY, 0);
    levelGrid->SetupCells<Module98LevelCell>(kCellHeight, kCellWidth, 1, 1, 0, 0);
    levelGrid->SetScrollBarVisible(false);
    levelGrid->SetDepth(ui::WindowManager::NextDepth());

    std::vector<engine::Value> rows;
    // The list holds level ids, and each id's value is read from the table under its own key: id
    // 100 reads "100.value". A table without a list leaves rows empty and levelCount 0, so
    // StartFocus has no cells to wait for.
    const framework::JsonArray* ids = levels ? levels->TryArray() : nullptr;
    if (ids) {
        for (size_t i = 0; i < ids->size(); ++i) {
            const int32_t id = config::IntAt(levels, Dec(int64_t(i)));
            rows.emplace_back(Module98LevelRow{id, config::IntAt(table, Dec(id) + n::kModule98ValueSuffix)});
        }
    }
    // Counted before the rows are moved into the grid; StartFocus compares it with the number of
    // cells made so far.
    levelCount = int32_t(rows.size());
    levelGrid->Reload(std::move(rows));

    built = true;
    // Show came before the widgets were there and left its request to be sent here.
    if (showPending) {
        showPending = false;
        framework::Send(AppFacade::Instance(), PayNotes::Module98Request0804);
    }
    Invoke(n::kModule98LayoutGridMethod, kLayoutGridDelay);
}

void Module98Window::Show() {
    // Either way one request for data goes out per opening: at once when the widgets exist,
    // otherwise through showPending, which Build clears.
    if (built)
        framework::Send(AppFacade::Instance(), PayNotes::Module98Request0804);
    else
        showPending = true;
    WindowBase::Show();
}

void Module98Window::RequestClose(engine::GameObject*) { OpenWindow(n::kModule98Name, 2); }

void Module98Window::LayoutGrid() {
    if (levelGrid) levelGrid->SetLayout(kGridX, kGridY, -10);
}

void Module98Window::ResetDescriptionClip() {
    if (!descriptionClip) return;
    // A drag shifts the panel and its clip offset, so both are put back together. Without this the
    // text of a newly selected level would open at the place the last one was scrolled to.
    Place(descriptionClip.get(), 1, 0, -1);
    descriptionClip->SetClipOffset(0, 0);
    descriptionClip->SetClipping(uikit::PanelClipping::SoftEdge);
    descriptionClip->SetClipSoftness(1, 1);
    descriptionClip->SetBaseClipRegion(engine::Vector4(374, -339, 405, 300));
}

void Module98Window::OnTopUpClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    if (Module21PayEntry::Enabled()) {
        // Two requests for the pay window in a row. Their order matters: mode 2 is the one this
        // window uses to close itself, and mode 1 follows to open.
        OpenWindow(n::kModule21PayWindowName, 2);
        OpenWindow(n::kModule21PayWindowName, 1);
    } else {
        ShowNotice(TextTable::GetText(n::kModule98TextTopUpOff));
    }
}

void Module98Window::ShowDigits(uikit::UIAtlasSprite* first, uikit::UIAtlasSprite* second, int32_t levelId) {
    const Module98Digits digits = Module98DigitsOf(levelId);
    if (first) first->SetSpriteName(digits.First);
    if (!second) return;
    if (digits.SecondShown) second->SetSpriteName(n::kModule98DigitZero);
    second->gameObject()->SetActive(digits.SecondShown);
}

void Module98Window::FitDescriptionCollider() {
    if (!descriptionLabel || !descriptionCollider) return;
    // The height depends on the text, so this must run after SetText. A printed height of 200
    // gives a box 200 high centred at -100, which reaches from the text's top at 0 down to -200.
    const float h = descriptionLabel->GetPrintedSize().y;
    descriptionCollider->SetSize(Vector3(350, h, 0));
    descriptionCollider->SetCenter(Vector3(168, -h / 2, -1));
}

void Module98Window::Refresh() {
    const auto record = Module98State::current;
    if (!record) return;
    ShowDigits(levelDigit1.get(), levelDigit2.get(), record->level);
    hintText = Module98HintText(*record);
    // The order differs by case. At level 0 the hint is set first, and SelectLevel then rewrites
    // it with next level 1 if there is a requirement. At other levels the hint is written last, so
    // the text from Module98HintText stays.
    if (record->level == 0) {
        if (hintLabel) hintLabel->SetText(hintText);
        SelectInitialLevel();
        return;
    }
    Module98State::active = false;
    SelectInitialLevel();
    if (hintLabel) hintLabel->SetText(hintText);
    FitDescriptionCollider();
}

void Module98Window::SelectInitialLevel() {
    const auto record = Module98State::current;
    if (!record) return;
    const Module98Focus focus = Module98InitialFocus(*record);
    SelectLevel(focus.Level, focus.Scroll);
}

void Module98Window::SelectLevel(int32_t level, bool scroll) {
    // Level 0 is shown as level 100, so it gets the description, digits and rewards of the first
    // level.
    if (level == 0) level = 100;
    selectedLevel = level;
    if (descriptionLabel)
        descriptionLabel->SetText(
            ui::ConfigPath::GetString(table, Dec(level) + n::kModule98DescriptionSuffix).value_or(""));
    FitDescriptionCollider();
    ShowDigits(selectedDigit1.get(), selectedDigit2.get(), level);
    // The bar and the hint follow the character's record, not the level passed in: tapping another
    // cell changes the description and rewards but not the progress.
    if (const auto r = Module98State::current; r && progressBar) {
        // With nothing more required, the current amount stands on both sides: 900 gives "900/900"
        // and a full bar. The hint isn't touched here and keeps the text Refresh gave it.
        if (r->required < 1) {
            progressBar->SetText(Dec(r->current) + n::kModule98Separator + Dec(r->current));
            progressBar->SetMax(r->current);
            progressBar->SetValue(r->current);
            progressBar->gameObject()->SetActive(true);
        } else {
            progressBar->gameObject()->SetActive(true);
            if (hintLabel) hintLabel->gameObject()->SetActive(true);
            progressBar->SetMax(r->required);
            progressBar->SetValue(r->current);
            progressBar->SetText(Dec(r->current) + n::kModule98Separator + Dec(r->required));
            // 320 of 500 at level 103 shows "320/500" on the bar, and the hint gets 180 left and
            // next level 3 + 2 = 5. At level 0 the next level is 1.
            const int32_t next = r->level % 100 == 0 ? r->level % 100 + 1 : r->level % 100 + 2;
            if (hintLabel)
                hintLabel->SetText(TextFormat(Text(kTextHint), {Dec(int64_t(r->required) - r->current), Dec(next)}));
        }
    }
    // The highlight may have to wait for the grid, so it runs as a coroutine; the reward panel and
    // the description don't wait for it.
    StartCoroutine(StartFocus(level, scroll));
    if (rewardPanel) rewardPanel->SetLevel(level);
    ResetDescriptionClip();
}

engine::IEnumerator Module98Window::StartFocus(int32_t level, bool scroll) {
    while (true) {
        // The cells are fetched anew on each round, because a raw pointer kept over a wait could
        // outlive its cell.
        const std::vector<Module98LevelCell*> cells = LevelCells();
        if (int32_t(cells.size()) < levelCount) {
            co_yield engine::WaitForSeconds(kGridWait);
            continue;
        }
        // An item list that came before the cells were made marks them now.
        if (itemList)
            for (Module98LevelCell* cell : cells) cell->SetItemList(*itemList);
        if (!cells.empty()) {
            // A level the grid has no cell for selects nothing.
            const std::optional<size_t> index = Module98CellIndex(level, cells.size());
            if (!index) co_return;
            Module98LevelCell* cell = cells[*index];
            if (!cell->highlight) {
                co_yield engine::WaitForSeconds(kCellWait);
                continue;
            }
            SelectCell(cell);
        }
        break;
    }
    // Also reached when the grid has no cells at all. Only the initial focus on a waiting reward
    // asks for scrolling; 101 springs the grid to y 64.
    if (scroll && levelGrid && levelGrid->PanelObject())
        uikit::UIPanelSpring::Begin(levelGrid->PanelObject(), Vector3(1, float(Module98ScrollY(level)), -1),
                                    kSpringStrength);
}

void Module98Window::SelectCell(Module98LevelCell* cell) {
    // The old highlight goes off before the new one comes on. Selecting the same cell twice thus
    // still leaves it lit, which the other order would not.
    if (selectedCell && selectedCell->highlight) selectedCell->highlight->gameObject()->SetActive(false);
    selectedCell = engine::Handle<Module98LevelCell>(cell);
    if (cell && cell->highlight) cell->highlight->gameObject()->SetActive(true);
}

void Module98Window::SetRewardsClaimable() {
    if (rewardPanel) rewardPanel->SetClaimable();
}
void Module98Window::SetRewardsClaimed() {
    if (rewardPanel) rewardPanel->SetClaimed();
}

std::vector<Module98LevelCell*> Module98Window::LevelCells() const {
    std::vector<Module98LevelCell*> cells;
    if (!levelGrid || !levelGrid->GetList()) return cells;
    // Entries that aren't level cells, null ones included, are left out. The rest keep their
    // order, which Module98CellIndex relies on.
    for (const auto& cell : levelGrid->GetList()->cells)
        if (auto* level = dynamic_cast<Module98LevelCell*>(cell.get())) cells.push_back(level);
    return cells;
}

// A null list forgets the stored one and leaves the markers as they are. Any other list is stored
// as well as applied, so that StartFocus can mark cells made later.
void Module98Window::ApplyItemList(const std::vector<Module98Item>* list) {
    if (list)
        itemList = *list;
    else
        itemList.reset();
    if (!itemList) return;
    for (Module98LevelCell* cell : LevelCells()) cell->SetItemList(*itemList);
}

void Module98Window::OnItemsClaimed() {
    ShowNotice(Text(kTextItemsClaimed));
    for (Module98LevelCell* cell : LevelCells())
        if (cell->levelId == Module98State::pendingLevel && cell->marker) cell->marker->gameObject()->SetActive(false);
    // The close request goes out before the items are granted; GrantPendingItems works on the
    // shared state and the player's data and touches none of the window's widgets.
    OpenWindow(n::kModule98Name, 2);
    GrantPendingItems();
}

void Module98Window::GrantPendingItems() {
    if (!Module98State::pendingItems) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    for (const Module98Item& record : *Module98State::pendingItems) {
        const std::string id = Dec(record.ItemId);
        std::shared_ptr<framework::ItemData> data;
        try {
            data = ui::ItemUtil::GetItemDataFor(id);
        } catch (const std::exception&) {
            data = nullptr;
        }
        // Only general items are kept as data; another kind is treated like a failed lookup.
        if (!dynamic_cast<framework::GeneralItemData*>(data.get())) data = nullptr;
        if (own) own->ItemsA[ui::ItemUtil::ItemConfig(id)] = data;
    }
    OpenWindow(n::kModule98ItemWindow, 1);
}

void Module98Window::ConfirmExchange(const Module98ExchangeRow& row) {
    // Kept for OnExchangeConfirm, which runs later from the dialog and no longer has the row.
    exchangeValue = row.Value;
    // The table entry is the remainder less one: 204000003 leaves 3, so the text is read from
    // "2.exchange".
    const std::string entry = Dec(int64_t(row.Value % 204000000) - 1);
    const int64_t have = Neighbours().ExchangeAmount();
    const std::string name = ui::ConfigPath::GetString(table, entry + n::kModule98ExchangeSuffix).value_or("");
    if (!row.Cost) return;
    // Here the cost's ItemId serves as an index into kNameKeys and its LevelId as the amount. An
    // index outside the array ends the call below with no dialog.
    const int32_t kind = row.Cost->ItemId, amount = row.Cost->LevelId;
    constexpr int32_t kKinds = int32_t(std::size(scene::CostCheck::kNameKeys));
    if (kind < 0 || kind >= kKinds) return;
    const std::string text =
        FormatIndexedSafe(name, {Dec(amount), TextTable::GetText(scene::CostCheck::kNameKeys[size_t(kind)])});
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    if (!dialog) return;
    std::string message;
    ui::DialogCallback callback;
    // Having exactly the amount is enough. With less, the same dialog offers the way to the pay
    // window instead, and nothing is sent for the exchange.
    if (amount <= have) {
        message = text + Text(kTextExchangeConfirm);
        callback += engine::Callback<void()>(this, &Module98Window::OnExchangeConfirm);
    } else {
        // These are static members of the dialog, not arguments of Show, so they have to be set
        // before the call below.
        ui::ConfirmDialog::showSecondButton = true;
        ui::ConfirmDialog::firstCaption = Text(kTextShortFirst);
        ui::ConfirmDialog::secondCaption = Text(kTextShortSecond);
        message = text + n::kModule98ShortJoin + Text(kTextShort);
        callback += engine::Callback<void()>(this, &Module98Window::OnShortConfirm);
    }
    dialog->Show(message, std::move(callback), Text(kTextExchangeTitle), ui::DialogCallback{}, 0, true, 24, 400, 0);
}

void Module98Window::OnShortConfirm() {
    if (Module21PayEntry::Enabled())
        OpenWindow(n::kModule21PayWindowName, 0);
    else
        ShowNotice(Text(kTextShortNotice));
}

void Module98Window::OnExchangeConfirm() {
    framework::Send(AppFacade::Instance(), Module98Note::ChooseValue, exchangeValue);
}

void Module98Window::Close() {
    Neighbours().WindowClosing();
    // WindowClosing above goes out on every call; the teardown below runs only for an open window.
    if (!isOpen) return;
    // The mediator goes first, so that no notification reaches the widgets while they are taken
    // apart.
    AppFacade::Instance().RemoveMediator(Module98Mediator::NAME);
    mediator.reset();
    Neighbours().WindowClosed();
    Module98State::presetLevel = -1;
    // These sprites are drawn from the module's bundle, so they are destroyed before the Release
    // further down.
    for (auto* s : {&descriptionBack, &progressBack, &gridBack, &headerBack, &levelTag, &levelFrame, &levelIcon,
                    &selectedTag, &selectedBack, &selectedIcon, &bodyBack})
        DestroySprite(*s);
    if (ownCloseButton) ownCloseButton->DestroyCell();
    ownCloseButton = {};
    if (rewardPanel) rewardPanel->Teardown();
    rewardPanel = {};
    levelDigit1 = levelDigit2 = selectedDigit1 = selectedDigit2 = {};
    if (levelGrid) levelGrid->Destroy();
    levelGrid.reset();
    topUpButton = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule98Name, n::kModule98UiFolder));
    WindowBase::Close();
}

// ================================================================ mediator

Module98Mediator::Module98Mediator(Module98Window* window) : WindowMediator(NAME, window) {}

// A notification that HandleNotification tests for has to be named here too, or the mediator isn't
// told of it.
std::vector<std::string> Module98Mediator::ListNotificationInterests() {
    using N = Module98Note;
    return {PayNotes::Module98Status.Name(),
            N::RewardsClaimable.Name(),
            N::FocusLevel.Name(),
            N::NoOp.Name(),
            N::ItemList.Name(),
            N::ItemsClaimed.Name(),
            N::ExchangeRequest.Name(),
            N::RewardsClaimed.Name()};
}

void Module98Mediator::HandleNotification(framework::INotification& notification) {
    Module98Window* w = Window();
    if (!w) return;
    using N = Module98Note;
    if (PayNotes::Module98Status.Matches(notification)) {
        w->Refresh();
    } else if (N::RewardsClaimable.Matches(notification)) {
        w->SetRewardsClaimable();
    } else if (N::RewardsClaimed.Matches(notification)) {
        w->SetRewardsClaimed();
    } else if (N::FocusLevel.Matches(notification)) {
        // No scrolling, since the level was tapped in the grid and its cell is already in view. A
        // missing body is ignored.
        if (const int32_t* level = framework::BodyOf(N::FocusLevel, notification)) w->SelectLevel(*level, false);
    } else if (N::ItemList.Matches(notification)) {
        // The body goes on without a null test, because ApplyItemList gives null a meaning of its
        // own.
        w->ApplyItemList(framework::BodyOf(N::ItemList, notification));
    } else if (N::ItemsClaimed.Matches(notification)) {
        w->OnItemsClaimed();
    } else if (N::ExchangeRequest.Matches(notification)) {
        if (const auto* row = framework::BodyOf(N::ExchangeRequest, notification)) w->ConfirmExchange(*row);
    }
    // The no-op name changes nothing.
}

// Has to run before the window is first asked for: the class is registered under the same name
// that OpenWindow sends.
void RegisterModule98Window() {
    framework::WindowNames::Provide(n::kModule98Name, "Module98");
    Module98Window::RegisterType();
}

}  // namespace features
