/*
 * Runs a result window with two pages and the countdowns that press its buttons when nobody does.
 * The first page needs both the loaded atlas and a result record, which may come in either order;
 * a coroutine then drops the stars in one by one and builds the page with rewards, counters and a
 * leave button. That button sends the leave command, swaps in the card page, or sets a shared flag
 * and closes, depending on the map and HubViewState. On the card page a pick, by hand or by
 * timeout, flips the cards and may show the next-stage button, whose request is followed by a poll
 * that closes the window. Listeners on the shared channels point at this object, so Close takes
 * them off before the base class closes.
 */
#include "features/requesthub/RequestHubController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module01/Module01Data.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageRewardCard.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0399.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1086.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/notice/NamedPopup.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using scene::SceneState;

framework::AppFacade& Facade() { return framework::AppFacade::Instance(); }

std::shared_ptr<framework::TimerChannel> Timer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}
std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// The result stays 0 when no current map is written, and 0 lies outside the map ranges tested
// here, so such a state takes the default branches.
int32_t MapId() {
    int32_t map = 0;
    SceneState::TryCurrentMapId(map);
    return map;
}

// Both ends belong to the range.
bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// A null table and an unreadable value both give 0, so callers cannot tell a missing entry from a
// real zero. NextOpenStep and the level check in OnCardPicked build on that.
int32_t ConfigInt(const framework::JsonValue* table, const std::string& path) {
    if (!table) return 0;
    try {
        return ui::ConfigPath::GetInt(table, path);
    } catch (const std::exception&) {
        return 0;  // a value that does not read counts as none
    }
}

// The 64-bit counterpart, used for the experience a level needs; a 0 from here makes
// ExperiencePercent report a full bar.
int64_t ConfigLong(const framework::JsonValue* table, const std::string& path) {
    if (!table) return 0;
    try {
        return ui::ConfigPath::GetLong(table, path);
    } catch (const std::exception&) {
        return 0;
    }
}

// A table whose root is not an object is reported as missing, so one null check covers both cases.
// Callers hold the returned pointer for as long as they use raw pointers taken from it.
std::shared_ptr<const framework::JsonValue> Table(const char* name) {
    auto t = framework::ConfigTables::Instance().Get(name);
    return t && t->IsObject() ? t : nullptr;
}

// The result style of the page's labels.
void ResultStyle(uikit::UILabel* label, int32_t fontSize) {
    if (!label) return;
    label->SetFontSize(fontSize);
    label->SetColor(engine::Color(1, 1, 1, 1));
    label->SetEffectStyle(0);
    label->SetEffectColor(engine::Color(67 / 255.0f, 9 / 255.0f, 139 / 255.0f, 1));
    label->SetEffectDistance(engine::Vector2(2, 1));
}

}  // namespace

// ---------------------------------------------------------------- mediator

StageResultMediator::StageResultMediator(RequestHubController* window) : WindowMediator(NAME, window) {}

// These names have to match the branches in HandleNotification: a name listed without a branch is
// ignored there, and a branch without a listed name is not asked for.
std::vector<std::string> StageResultMediator::ListNotificationInterests() {
    return {HubReplyNote::EntryReady.Name(), HubReplyNote::StageResultMsg0399.Name(),
            HubReplyNote::StageResultMsg0478.Name()};
}

void StageResultMediator::HandleNotification(framework::INotification& notification) {
    RequestHubController* w = Window();
    if (!w) return;
    const std::string& name = notification.Name();
    if (name == HubReplyNote::EntryReady.Name()) {
        // TryAs gives null for a body of another type. Each of the three branches then passes
        // nullptr on, and the window methods return at once on it.
        const auto* body = notification.Body().TryAs<std::shared_ptr<const net::Msg0280>>();
        w->SetResult(body ? *body : nullptr);
    } else if (name == HubReplyNote::StageResultMsg0399.Name()) {
        const auto* body = notification.Body().TryAs<std::shared_ptr<const net::Msg0399>>();
        w->RevealCards(body ? *body : nullptr);
    } else if (name == HubReplyNote::StageResultMsg0478.Name()) {
        const auto* body = notification.Body().TryAs<std::shared_ptr<const net::Msg0478>>();
        w->ApplyStageFlags(body ? *body : nullptr);
    }
}

// ---------------------------------------------------------------- star reveal

bool StarRevealRoutine::MoveNext() {
    // A hand-written state machine: 0 is the first wait, 1 prepares the stars, 2 follows each
    // star's wait. With two stars the calls give first wait, star 0, star 1, and then the page, so
    // the page comes one star wait after the last star.
    const int32_t s = state;
    // Marked as finished up front; just the paths that go on set a new state, so a call after the
    // end falls to the default case and returns false.
    state = -1;
    switch (s) {
        case 0:
            current = kFirstWait;
            state = 1;
            return true;
        case 1:
            // Gone, or its page built meanwhile: nothing left to reveal.
            if (!window || window->resultPageBuilt) return false;
            if (RequestHubController::IsSpecialMap()) {
                window->BuildResultPage();
                return false;
            }
            positions = {engine::Vector2(-112, -50), engine::Vector2(7, -50), engine::Vector2(122, -50)};
            rotations = {0, 0, 0};
            sizes = {95, 95, 95};
            // More stars than the three positions show as three.
            count_ = std::clamp(window->StarCount(), 0, kMaxStars);
            // CreateStar refuses an index outside this vector, so it gets its full size before the
            // first star is made.
            window->stars.assign(size_t(count_), {});
            index = 0;
            return StarStep();
        case 2:
            ++index;
            return StarStep();
        default:
            return false;
    }
}

// Makes the star at index and asks for another wait, or builds the page once the stars are used
// up. With a count of 0 the page follows straight after the first wait.
bool StarRevealRoutine::StarStep() {
    if (!window) return false;
    if (index >= count_) {
        window->BuildResultPage();
        return false;
    }
    window->CreateStar(index, positions[size_t(index)], rotations[size_t(index)], sizes[size_t(index)]);
    current = kStarWait;
    state = 2;
    return true;
}

// ---------------------------------------------------------------- rules

std::string RequestHubController::CounterText(float value) { return std::to_string(int64_t(value)); }

// Puts the seconds between the separator and the closing text. AddTimerButton and TickCountdown
// both use it, so the label keeps one form from its first display on.
std::string RequestHubController::CountdownText(const std::string& caption, int32_t seconds) {
    return caption + n::kHubResultCountdownSeparator + std::to_string(seconds) + n::kHubResultCountdownClosing;
}

// Picks what the leave button does from its arguments alone, without touching any state. The
// caller carries out the flags; sendLeave and setReenter can be set together, while cardPage comes
// alone.
RequestHubController::LeaveStep RequestHubController::DecideLeave(bool reenterOnAck, int32_t map, bool controllerOpen,
                                                                  bool stageMapListed) {
    LeaveStep step;
    if (reenterOnAck) {
        // With the flag already set, these maps leave directly and get no card page.
        if (stageMapListed || In(map, 22000, 22099) || In(map, 24000, 24041) || In(map, 23000, 23041) || map == 40101 ||
            map == 40104 || In(map, 21101, 21107)) {
            // Reached for example by map 22050.
            step.sendLeave = true;
        } else if (!In(map, 28100, 28740) || controllerOpen) {
            // Map 20105, if not listed, gets the card page; map 28200 gets it only while
            // controllerOpen is true and otherwise sends the leave command.
            step.cardPage = true;
        } else {
            step.sendLeave = true;
        }
        return step;
    }
    // With the flag not yet set there is no card page. Map 24010 sends the leave command and sets
    // the flag, map 20105 only sets the flag, and OnButton closes the window in both cases.
    step.sendLeave = In(map, 24000, 24041) || In(map, 23000, 23041) || In(map, 22000, 22099);
    step.setReenter = true;
    return step;
}

// Builds the three numbers of the next-stage request: a map base, a stage and a step. Outside
// 20300 to 20399 the last two are 0 and the guide arguments are ignored.
std::vector<int32_t> RequestHubController::NextStageList(int32_t map, int32_t guideStage, int32_t guideStep,
                                                         int32_t nextOpenStep) {
    if (In(map, 20300, 20399)) {
        // With stage 2 and step 3, and 5 as the next open step, the list is 20300, 2, 5. With step
        // 8 the stage is finished and the list is 20300, 3, 1.
        if (guideStep <= 7) return {20300, guideStage, nextOpenStep};
        return {20300, guideStage + 1, 1};
    }
    // Integer division clears the last digit: 20437 becomes 20430.
    return {map / 10 * 10, 0, 0};
}

// Looks from the current step up to 7 for the first entry that reads 0 and returns its index plus
// one. If step 3 reads 1 and step 4 reads 0, the result is 5. Without such an entry, or with a
// current step above 7, the result is 8.
int32_t RequestHubController::NextOpenStep() {
    auto table = Table(n::kHubResultStageTable);
    // The row is a raw pointer obtained from the table, so the table is kept in a local for the
    // whole loop. A missing row makes each entry read 0, and the first step tried is then taken.
    const framework::JsonValue* row =
        table ? ui::ConfigPath::GetNode(table.get(), std::to_string(SceneState::HubValue1)) : nullptr;
    for (int32_t i = SceneState::HubValue2; i <= 7; ++i) {
        if (i < 0) continue;
        if (ConfigInt(row, std::to_string(i) + "." + n::kHubResultStageOpenKey) == 0) return i + 1;
    }
    return 8;
}

// Whole percent, cut off and held within 0 to 100: 250 of 400 gives 62. A need of 0 counts as
// full, which also avoids the division by zero when the level has no table entry.
int32_t RequestHubController::ExperiencePercent(int64_t have, int64_t need) {
    if (need == 0) return 100;
    return int32_t(std::clamp<int64_t>(have * 100 / need, 0, 100));
}

// On these maps the window has a title in place of the star holder, skips the star reveal and
// leaves out the two rating rows.
bool RequestHubController::IsSpecialMap() {
    return SceneState::IsMap40101or40104or21101to21107() || In(MapId(), 22000, 22099);
}

std::string RequestHubController::AtlasBundlePath() {
    return HubAtlasBundlePath(n::kHubResultAtlas, n::kHubResultBundleSuffix, n::kHubResultPathCut);
}

std::string RequestHubController::EffectBundlePath(const char* effect) {
    return framework::AssetPaths::BundlePath(effect, n::kHubResultEffectFolder);
}

// ---------------------------------------------------------------- life cycle

RequestHubController::RequestHubController() = default;

// The mediator is registered once per opening; the null check lets a repeated call pass without a
// second one, and Close resets the pointer. It holds this window, so it has to be removed before
// the window goes.
void RequestHubController::Open(int32_t openArgument) {
    RegisteredView::Open(openArgument);
    if (!mediator) {
        mediator = std::make_shared<StageResultMediator>(this);
        Facade().RegisterMediator(mediator);
    }
}

void RequestHubController::Start() {
    ui::WindowManager::SetBackdropAlpha(kMaskAlpha);
    RequestAtlas();
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    SetWidth(kWidth);
    SetHeight(kHeight);
    Layout();
    if (engine::Transform* parent = transform()->parent())
        if (auto collider = parent->gameObject()->GetComponent<engine::BoxCollider>())
            collider->SetSize(
                engine::Vector3(framework::SceneContext::HudWidth, framework::SceneContext::HudHeight, 0));
}

void RequestHubController::RequestAtlas() {
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasBundlePath(), framework::LoadCallback(this, &RequestHubController::OnAtlasLoaded), {}, {}, {}, 2);
}

// Accepts the atlas only if it also has its texture, and gives a failed load one second chance.
void RequestHubController::OnAtlasLoaded(framework::LoadParam& loaded) {
    auto* loadedAtlas = dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get());
    if ((!loadedAtlas || !loadedAtlas->GetTexture()) && !atlasRetried) {
        // Set before the new request, so a callback running inside RequestAtlas would already see
        // it and could not retry without end. Close reads the same flag to decide on unloading the
        // texture and releasing the bundle.
        atlasRetried = true;
        framework::ResourceLoader::Instance().ForceRelease(loaded.path);
        RequestAtlas();
        return;
    }
    if (!loadedAtlas || !loadedAtlas->GetTexture()) return;  // the window stays empty until closed
    BuildFrame(loadedAtlas);
}

// Builds the parts that need the atlas but no result: the root, the scroll area, and the title or
// star holder. The guard keeps a second atlas callback from stacking another root on the first.
void RequestHubController::BuildFrame(uikit::UISpriteAtlas* loadedAtlas) {
    if (built) return;
    atlas = engine::Handle<uikit::UISpriteAtlas>(loadedAtlas);
    root = ui::UIFactory::AddChildAt(gameObject(), 0, 0, kRootZ);
    root->SetName(n::kHubResultRootName);
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kRootRenderQueue;
    // The scroll area sits at the window's own depth, the root panel one above it, and the reward
    // cells, each with a panel of its own, two above it.
    panel->SetDepth(GetPanelDepth() + 1);
    scrollArea = ui::UIFactory::CreatePartPlacer(root.get());
    scrollArea->SetSize(kScrollWidth, kScrollHeight);
    scrollArea->SetPosition(kScrollX, kScrollY, 0);
    scrollArea->colliderEnabled = true;
    scrollArea->SetDepth(GetPanelDepth());
    if (IsSpecialMap()) {
        ui::UIFactory::CreateButton(root.get(), n::kHubResultTitleSprite, 0, 225, nullptr, loadedAtlas);
    } else {
        starHolder =
            ui::UIFactory::CreateButton(root.get(), n::kHubResultStarHolderSprite, 17, 175, nullptr, loadedAtlas);
    }
    framework::ResourceLoader::Instance().LoadBundle(
        EffectBundlePath(n::kHubResultEffect), framework::LoadCallback(this, &RequestHubController::OnEffectLoaded),
        engine::Value(std::string(n::kHubResultEffect)), {}, {}, 2);
    // Has to be set before the call below, because SetResult starts the reveal only in a built
    // window.
    built = true;
    // Picks up a record that came before the atlas. The argument is the field itself, and
    // assigning a shared_ptr to itself leaves it unchanged.
    if (result) SetResult(result);
}

void RequestHubController::SetResult(const std::shared_ptr<const net::Msg0280>& record) {
    if (!record) return;  // a body of another class: nothing to show
    // Stored even when the frame is not there yet; BuildFrame then hands it in again.
    result = record;
    // Also a result without stars gets its page and its leave button
    // (after the reveal's first wait).
    if (built && !resultPageBuilt) StartCoroutine(RevealStars());
}

// Turns the state machine into a coroutine: each value it offers is a wait in seconds. The routine
// object lives in the coroutine's frame and so keeps its state between the waits.
engine::IEnumerator RequestHubController::RevealStars() {
    StarRevealRoutine routine;
    routine.window = this;
    while (routine.MoveNext()) co_yield engine::WaitForSeconds(routine.Current());
}

int32_t RequestHubController::StarCount() const { return result ? result->stars : 0; }

// Adds one star under the star holder. On special maps there is no holder, and the call then does
// nothing.
void RequestHubController::CreateStar(int32_t i, engine::Vector2 position, int32_t rotation, int32_t size) {
    if (i < 0 || size_t(i) >= stars.size() || !starHolder) return;
    auto star = ui::UIFactory::CreateButton(starHolder->gameObject(), n::kHubResultStarSprite, position.x, position.y,
                                            nullptr, atlas.get());
    stars[size_t(i)] = star;
    if (!star) return;
    star->SetDepth(3);
    star->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, float(rotation)));
    star->SetDimensions(size, size);
    // The star starts at ten times its size and shrinks to its normal scale in 0.6 seconds.
    tween::TweenEngine::StartScaleFrom(engine::Handle<engine::GameObject>(star->gameObject()),
                                       engine::Vector3(10, 10, 10), 0.6f);
    framework::SoundFacade::Play(n::kHubResultStarSound, false);
}

// ---------------------------------------------------------------- result page

void RequestHubController::BuildResultPage() {
    // Needs the root and the record. The flag set next also ends a reveal still in its first wait,
    // since StarRevealRoutine checks it before making stars.
    if (resultPageBuilt || !root || !result) return;
    resultPageBuilt = true;
    const net::Msg0280& r = *result;
    engine::GameObject* page = root.get();
    uikit::UISpriteAtlas* a = atlas.get();
    const int32_t map = MapId();
    const bool special = IsSpecialMap();
    if (!special)
        for (auto& star : stars)
            if (star) star->transform()->SetLocalScale(engine::Vector3(1, 1, 1));

    auto timeLabel = ui::UIFactory::CreateLabel(page, framework::DateTimeText::Instance().FormatMinSec(r.seconds), -178,
                                                26, 100, 30, 20);
    ResultStyle(timeLabel.get(), 30);
    ui::UIFactory::CreateButton(page, n::kHubResultTimeSprite, -246, 28, nullptr, a);
    if (auto frame = ui::UIFactory::CreateButton(page, n::kHubResultRewardFrameSprite, 0, -63, nullptr, a))
        frame->SetDimensions(600, 130);

    // The reward row: centred when it fits, dragged sideways otherwise.
    const int32_t count = int32_t(r.rewards.size());
    // Cells go under the clip panel when there is one, so that they are cut at the edge of the
    // scroll area; the scroll area and the page itself are the fallbacks.
    engine::GameObject* cellParent = scrollArea ? scrollArea->gameObject() : page;
    if (scrollArea) {
        if (scrollArea->clipPanel) {
            scrollArea->clipPanel->SetBaseClipRegion(engine::Vector4(335, 0, kScrollWidth, kScrollHeight));
            cellParent = scrollArea->clipPanel->gameObject();
        }
        // Only the horizontal axis is left, so a drag cannot move the row up or down.
        if (scrollArea->dragPanel) scrollArea->dragPanel->axisScale = engine::Vector3(1, 0, 0);
        // From six rewards on, the row keeps its start and the drag collider grows instead. Seven
        // rewards give a width of 1050 and a centre at 52, since 105 / 2 is an integer division.
        if (count > 5) {
            if (scrollArea->dragCollider) {
                scrollArea->dragCollider->SetCenter(engine::Vector3(float(15 * count / 2), 0, 0));
                scrollArea->dragCollider->SetSize(engine::Vector3(float(150 * count), 150, 0));
            }
        } else {
            // Each reward moves the start 75 to the left: one reward puts the area at -5, four put
            // it at -230.
            scrollArea->SetPosition(float(70 - 75 * count), kScrollY, 0);
        }
    }
    // One slot per reward, empty at first. A null reward leaves its slot empty, and the fade in
    // Update steps over it.
    cellPanels.assign(size_t(count), {});
    fadeActive = true;
    fadeIndex = 0;
    for (int32_t i = 0; i < count; ++i) {
        const auto& reward = r.rewards[size_t(i)];
        if (!reward) continue;
        const int32_t id = ResultItemId(reward->itemId), state = reward->state, amount = reward->amount;
        std::shared_ptr<framework::ItemData> item;
        // An id that cannot be resolved throws; the cell is then still built, without item data
        // and without a name below it.
        try {
            item = ui::ItemUtil::GetItemData(std::to_string(id));
        } catch (const std::exception&) {
            item = nullptr;
        }
        if (item) {
            // A reward state of 0 is kept and any other value becomes 2.
            item->State = state == 0 ? 0 : 2;
            item->count = amount;
        }
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(cellParent, 0, 0, 0);
        cell->SetOrClearData(item);
        cell->SetContextKind(12);
        cell->SetSize(70, 70);
        // Placed by the reward's index, so a skipped null reward leaves a gap in the row.
        cell->SetPosition(float(kCellStep * i), 20, 0);
        auto cellPanel = cell->gameObject()->AddComponent<uikit::UIRenderPanel>();
        // Cells start invisible; Update fades them in one after another through these panels.
        cellPanel->SetAlpha(0);
        cellPanel->SetDepth(GetPanelDepth() + 2);
        cellPanels[size_t(i)] = cellPanel;
        if (item) {
            // The quality indexes the colour table, so a value from outside is pulled to the
            // nearest end: 9 uses entry 6 and -1 uses entry 0.
            const int32_t quality = std::clamp(item->quality, 0, 6);
            const std::string name = std::string(n::kHubResultCellNameOpening) +
                                     ui::ItemUtil::QualityColorCodes()[size_t(quality)] + n::kHubResultCellNameMiddle +
                                     item->itemName + n::kHubResultCellNameClosing;
            if (auto label = ui::UIFactory::CreateLabel(cell->gameObject(), name, 0, 0, 100, 30, 20)) {
                label->SetPivot(4);
                label->transform()->SetLocalPosition(engine::Vector3(0, -55, 0));
            }
        }
    }

    // Level and experience bar.
    auto own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the level counts as 0 and so does the experience; the page is built
    // all the same.
    int32_t level = own ? own->Level : 0;
    auto levelLabel = ui::UIFactory::CreateLabel(
        page, n::kHubResultLevelPrefix + std::to_string(level) + n::kHubResultLevelClosing, -250, -157, 100, 30, 20);
    if (levelLabel) levelLabel->SetFontSize(25);
    // Levels above 1000 hold two numbers in one: 1234 is shown through a text with 1 and 234.
    // Level 1000 itself keeps the plain form.
    if (level > 1000) {
        if (levelLabel) {
            levelLabel->SetText(FormatIndexedSafe(framework::TextTable::GetTextById(n::kHubResultLevelTextId),
                                                  {std::to_string(level / 1000), std::to_string(level % 1000)}));
            levelLabel->transform()->SetLocalPosition(engine::Vector3(-319, -157, 0));
        }
        // The experience table is read with the remainder, so level 1234 looks up row 234. This
        // has to come after the label, which needs the full number.
        level %= 1000;
    }
    auto levels = Table(n::kHubResultLevelTable);
    const int64_t need = ConfigLong(levels.get(), std::to_string(level) + n::kHubResultLevelNeedSuffix);
    const int32_t percent = ExperiencePercent(own ? own->Field18 : 0, need);
    if (auto bar = ui::UIFactory::AddChildComponent<ui::ValueBar>(page, -170, -157, 0)) {
        bar->SetMax(need);
        bar->SetValue(own ? own->Field18 : 0);
        bar->SetText(std::to_string(percent) + n::kHubResultPercentSuffix);
        bar->SetSize(350, 25);
    }

    // The three counting numbers.
    auto counterSprite = [&](const char* sprite) {
        // Sprites B and C share this one position, as do their labels further down; the arena flag
        // decides which pair is visible.
        auto s = ui::UIFactory::CreateButton(page, sprite, 187, 28, nullptr, a);
        if (s) s->SetDimensions(64, 28);
        return s;
    };
    auto spriteA = ui::UIFactory::CreateButton(page, n::kHubResultCounterASprite, -43, 28, nullptr, a);
    if (spriteA) spriteA->SetDimensions(64, 28);
    counterLabel3 = ui::UIFactory::CreateLabel(page, n::kHubResultCounterInitial, -4, 26, 100, 30, 20);
    ResultStyle(counterLabel3.get(), 30);
    auto spriteB = counterSprite(n::kHubResultCounterBSprite);
    counterLabel4 = ui::UIFactory::CreateLabel(page, std::to_string(r.counterB), 223, 26, 100, 30, 20);
    ResultStyle(counterLabel4.get(), 30);
    auto spriteC = counterSprite(n::kHubResultCounterCSprite);
    counterLabel8 = ui::UIFactory::CreateLabel(page, std::to_string(r.counterC), 223, 26, 100, 30, 20);
    ResultStyle(counterLabel8.get(), 30);
    // In this map range only counter C is shown, elsewhere only A and B. All of them are created
    // either way, so the tick methods need no map check.
    const bool arena = In(map, 28100, 28740);
    for (uikit::UIElement* e :
         {static_cast<uikit::UIElement*>(spriteA.get()), static_cast<uikit::UIElement*>(spriteB.get()),
          static_cast<uikit::UIElement*>(counterLabel3.get()), static_cast<uikit::UIElement*>(counterLabel4.get())})
        if (e) e->gameObject()->SetActive(!arena);
    for (uikit::UIElement* e :
         {static_cast<uikit::UIElement*>(spriteC.get()), static_cast<uikit::UIElement*>(counterLabel8.get())})
        if (e) e->gameObject()->SetActive(arena);
    // The amounts added on each tick. The running sums are floats and need not land on the target,
    // which is why FinishCounters writes the exact values at the end.
    counterStep3 = CountStep(r.counterA);
    counterStep4 = CountStep(r.counterB);
    counterStep8 = CountStep(r.counterC);
    counter3 = counter4 = counter8 = 0;
    // With counter A below 1 nothing counts up: its label keeps the initial text, while B and C
    // were created with their final values.
    if (r.counterA >= 1)
        MainChannel()->AddListener(1, kCountFrames,
                                   framework::ChannelListener(this, &RequestHubController::TickCounters),
                                   framework::ActionCallback(this, &RequestHubController::FinishCounters));

    // The time limits of the two better ratings.
    const std::string band = std::to_string(map / 100 * 100);
    // Kept in a field because the card page reads the next-stage entry from the same table.
    mapConfig = Table(n::kHubCountdownTable);
    const int32_t t3 = ConfigInt(mapConfig.get(), band + n::kHubResultStarTime3Suffix);
    const int32_t t2 = ConfigInt(mapConfig.get(), band + n::kHubResultStarTime2Suffix);
    if (!special) {
        AddStarRow(2, -200, -203, 35, framework::DateTimeText::Instance().FormatMinSec(t2));
        AddStarRow(3, 70, -203, 35, framework::DateTimeText::Instance().FormatMinSec(t3));
    }
    if (SceneState::IsMapBand204(map)) {
        const std::string note = r.noteValue != 0
                                     ? FormatIndexedSafe(framework::TextTable::GetTextById(n::kHubResultNoteTextId),
                                                         {std::to_string(r.noteValue)})
                                     : framework::TextTable::GetTextById(n::kHubResultNoNoteTextId);
        ui::UIFactory::CreateLabelB(gameObject(), note, -177, -241, 300, 30, 20);
    }

    // The leave button and its countdown.
    timerLabel = AddTimerButton(n::kHubResultLeaveButtonName, framework::TextTable::GetText(n::kHubResultLeaveCaption));
    AddCountdown();
}

// Creates the button shared by the countdowns of both pages and returns its label, which the
// caller stores as timerLabel. The countdown must already hold its start value, since the first
// text shows it.
engine::Handle<uikit::UILabel> RequestHubController::AddTimerButton(const char* objectName,
                                                                    const std::string& caption) {
    timerButton = ui::UIFactory::CreateButton(
        root.get(), n::kHubResultButtonSprite, 447, -245,
        uikit::UIObjectEventHandler::Callback(this, &RequestHubController::OnButton), atlas.get());
    // TickCountdown rebuilds the label from this plain caption each second.
    timerCaption = caption;
    if (!timerButton) return {};
    timerButton->gameObject()->SetName(objectName);
    timerButton->SetDepth(1);
    auto label =
        ui::UIFactory::CreateLabel(timerButton->gameObject(), CountdownText(caption, countdown), 0, 0, 100, 30, 20);
    if (label) {
        label->SetPivot(4);
        label->SetDepth(2);
        label->SetFontSize(25);
        label->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    return label;
}

// Draws the stars of one rating with its time limit behind them. A count of 2 from x -200 with
// step 35 puts stars at -200 and -165 and the text at -130.
void RequestHubController::AddStarRow(int32_t count, float x, float y, float step, const std::string& text) {
    for (int32_t k = 0; k < count; ++k)
        if (auto star = ui::UIFactory::CreateButton(root.get(), n::kHubResultStarSprite, x + float(k) * step, y,
                                                    nullptr, atlas.get()))
            star->SetDimensions(40, 40);
    auto label = ui::UIFactory::CreateLabel(root.get(), text, int(x + float(count) * step), int(y), 100, 30, 20);
    ResultStyle(label.get(), 25);
}

// Advances all three sums, also for counters that are hidden on this map. CounterText drops the
// fraction, so 12.9 shows as 12.
void RequestHubController::TickCounters() {
    counter3 += counterStep3;
    counter4 += counterStep4;
    counter8 += counterStep8;
    if (counterLabel3) counterLabel3->SetText(CounterText(counter3));
    if (counterLabel4) counterLabel4->SetText(CounterText(counter4));
    if (counterLabel8) counterLabel8->SetText(CounterText(counter8));
}

void RequestHubController::FinishCounters() {
    // Reads the targets from the stored record again, independent of the rounding of the sums.
    if (!result) return;
    if (counterLabel3) counterLabel3->SetText(std::to_string(result->counterA));
    if (counterLabel4) counterLabel4->SetText(std::to_string(result->counterB));
    if (counterLabel8) counterLabel8->SetText(std::to_string(result->counterC));
}

// Runs two independent animations each frame: the fade of the reward cells on the first page and
// the hop of the cards on the second. Both move by a fixed amount per call, so their speed follows
// the frame rate.
void RequestHubController::Update() {
    if (fadeActive) {
        if (fadeIndex < int32_t(cellPanels.size())) {
            // Only the cell at fadeIndex changes; the next one starts once this one is fully
            // opaque. An empty slot costs one frame.
            auto& panel = cellPanels[size_t(fadeIndex)];
            if (!panel) {
                ++fadeIndex;
            } else {
                panel->SetAlpha(panel->GetAlpha() + kFadeStep);
                if (panel->GetAlpha() >= 1) ++fadeIndex;
            }
        } else {
            fadeActive = false;
            if (scrollArea && scrollArea->dragCollider) {
                scrollArea->dragCollider->SetEnabled(false);
                scrollArea->dragCollider->SetEnabled(true);
            }
        }
    }
    // The current card rises until it passes hopTop, turns, and falls until it is below its row.
    // The bounds check matters because the card list is empty until the card page is built.
    if (hopArmed && hopIndex >= 0 && size_t(hopIndex) < cards.size() && cards[size_t(hopIndex)]) {
        engine::Transform* t = cards[size_t(hopIndex)]->transform();
        engine::Vector3 p = t->localPosition();
        p.y += float(hopDirection) * hopSpeed;
        t->SetLocalPosition(p);
        if (hopDirection == 1 && p.y > hopTop) hopDirection = -1;
        if (hopDirection != 1 && p.y < kCardY) {
            hopArmed = false;
            hopDirection = 1;
            // The last step ends below the row by up to one step, so the card is put back at its
            // exact place; otherwise the offset would remain.
            t->SetLocalPosition(CardPosition(hopIndex));
            // After the last card the hop goes back to the first.
            hopIndex = hopIndex >= kCardCount - 1 ? 0 : hopIndex + 1;
            PlaceHopMarker();
        }
    }
}

// ---------------------------------------------------------------- buttons and countdown

void RequestHubController::AddCountdown() {
    Timer()->Add(1, 0, framework::ChannelListener(this, &RequestHubController::TickCountdown));
}

void RequestHubController::RemoveCountdown() {
    // Removal names the same object and method as AddCountdown, which is how the channel finds the
    // listener.
    Timer()->Remove(framework::ChannelListener(this, &RequestHubController::TickCountdown));
}

// Shows each remaining second and at 0 acts as if the button had been clicked. From a countdown of
// 1 the next tick reaches 0 and presses it.
void RequestHubController::TickCountdown() {
    countdown -= 1;
    if (timerLabel) timerLabel->SetText(CountdownText(timerCaption, countdown));
    if (countdown < 1) {
        if (timerLabel) timerLabel->SetText(timerCaption);
        // Must come before OnButton: that call may start a new countdown with this very listener,
        // which a later removal would take off again.
        RemoveCountdown();
        // If the button could not be created this passes null, and OnButton then does no more than
        // stop the countdown.
        OnButton(timerButton ? timerButton->gameObject() : nullptr);
    }
}

// Serves clicks as well as timeouts. The countdown stops first, so it cannot fire a second time
// while the branch runs; branches that need one start it anew.
void RequestHubController::OnButton(engine::GameObject* clicked) {
    RemoveCountdown();
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kHubResultNextStageButtonName) {
        OnNextStage();
    } else if (name == n::kHubResultCardTimerButtonName) {
        OnCardTimer();
    } else if (name == n::kHubResultLeaveButtonName) {
        const int32_t map = MapId();
        const LeaveStep step =
            DecideLeave(HubViewState::ReenterOnAck, map, HubViewState::ControllerOpen, Module01IdList::Contains(map));
        if (step.sendLeave) framework::Send(Facade(), HubNote::Command10400902);
        if (step.cardPage) {
            BuildCardPage();
            // The window stays open for the card page, so neither the flag nor Close below
            // applies.
            return;
        }
        if (step.setReenter) HubViewState::ReenterOnAck = true;
        Close();
    }
}

// Called repeatedly after OnNextStage. The count goes up only when the two other signs are absent,
// as the conditions are tried from left to right.
void RequestHubController::CloseWhenLeaving() {
    IHubSceneViews* views = HubSceneViews();
    // The poll ends: the window goes when the next map starts loading, and
    // at the latest after kLeavePollLimit calls.
    if (ui::LoadingOverlay::showing || (views && views->BadgeExists()) || ++leavePolls >= kLeavePollLimit) {
        CancelInvoke();
        Close();
    }
}

// Undoes what the window set up elsewhere: channel listeners, repeated calls, loaded bundles and
// the mediator. The base class comes last, after the steps that still use this object's fields.
void RequestHubController::Close() {
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = {};
    // Also takes the pending RearmHop listener off the main channel. The effect is already gone at
    // this point, so StopHop only puts the card back and disarms.
    StopHop();
    RemoveCountdown();
    MainChannel()->RemoveListener(framework::ChannelListener(this, &RequestHubController::TickCounters));
    CancelInvoke();
    auto& loader = framework::ResourceLoader::Instance();
    if (atlasRetried) {
        // A second request's texture is unloaded before the bundle goes.
        if (atlas)
            if (engine::Texture* texture = atlas->GetTexture())
                engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
        loader.Release(AtlasBundlePath());
    }
    loader.Release(EffectBundlePath(n::kHubResultEffect));
    loader.Release(EffectBundlePath(n::kHubResultCardEffect));
    if (mediator) Facade().RemoveMediator(StageResultMediator::NAME);
    mediator.reset();
    RegisteredView::Close();
}

// ---------------------------------------------------------------- card page

void RequestHubController::BuildCardPage() {
    // The effect hangs on the window and not on the root, so destroying the root would leave it in
    // place; it is removed separately.
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = {};
    if (root) engine::Object::Destroy(root.get());
    // The cells, labels and stars go with the old root. The fade is switched off and the
    // references are cleared so that Update and the counter ticks do not work on them.
    // resultPageBuilt stays true, which keeps a late record from starting the reveal over the
    // cards.
    fadeActive = false;
    cellPanels.clear();
    counterLabel3 = counterLabel4 = counterLabel8 = {};
    MainChannel()->RemoveListener(framework::ChannelListener(this, &RequestHubController::TickCounters));
    root = ui::UIFactory::AddChildAt(gameObject(), 0, 0, kRootZ);
    root->SetName(n::kHubResultRootName);
    engine::GameObject* page = root.get();
    uikit::UISpriteAtlas* a = atlas.get();
    framework::ResourceLoader::Instance().LoadBundle(
        EffectBundlePath(n::kHubResultCardEffect), framework::LoadCallback(this, &RequestHubController::OnEffectLoaded),
        engine::Value(std::string(n::kHubResultCardEffect)), {}, {}, 2);
    ui::UIFactory::CreateButton(page, n::kHubResultCardTitleSprite, 0, 150, nullptr, a);
    if (auto back = ui::UIFactory::CreateButton(page, n::kHubResultCardBackdropSprite, 0, -65, nullptr, a))
        back->SetDimensions(1000, 300);
    ui::UIFactory::CreateButton(page, n::kHubResultCardBannerSprite, 0, 253, nullptr, a);
    cards.clear();
    for (int32_t i = 0; i < kCardCount; ++i) {
        const engine::Vector3 at = CardPosition(i);
        auto card = ui::UIFactory::AddChildComponent<StageRewardCard>(page, at.x, at.y, at.z);
        card->pickHandler = uikit::UIObjectEventHandler::Callback(this, &RequestHubController::OnCardPicked);
        cards.push_back(card);
    }

    const int32_t map = MapId();
    const std::string band = std::to_string(map / 100 * 100);
    if (!mapConfig) mapConfig = Table(n::kHubCountdownTable);
    const auto offered = ui::ConfigPath::GetString(mapConfig.get(), band + n::kHubResultNextStageSuffix);
    // The button is offered where the band's entry equals the mark text, and in 20300 to 20399
    // whatever the table says. Maps 20131 and 20531 are left out even with a matching entry.
    const bool nextStage =
        (offered && *offered == framework::TextTable::GetText(n::kHubResultNextStageMark)) || In(map, 20300, 20399);
    if (nextStage && map != 20131 && map != 20531) {
        nextStageButton = ui::UIFactory::CreateButton(
            page, n::kHubResultButtonSprite, 470, -75,
            uikit::UIObjectEventHandler::Callback(this, &RequestHubController::OnButton), a);
        if (nextStageButton) {
            nextStageButton->gameObject()->SetName(n::kHubResultNextStageButtonName);
            nextStageButton->SetDepth(1);
            auto label = ui::UIFactory::CreateLabel(nextStageButton->gameObject(),
                                                    framework::TextTable::GetText(n::kHubResultNextStageCaption), 0, 0,
                                                    100, 30, 20);
            // Outside 20300 to 20399 the button gets the other caption and a command is sent
            // along; inside that range OnCardPicked checks the player's level instead.
            if (!In(map, 20300, 20399)) {
                if (label) label->SetText(framework::TextTable::GetText(n::kHubResultNextStageCaptionB));
                framework::Send(Facade(), HubNote::Command10400918);
            }
            if (label) {
                label->SetDepth(2);
                label->SetPivot(4);
                label->SetFontSize(25);
                label->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            }
            // Hidden until a card is picked. ApplyStageFlags can already tint it in the meantime.
            nextStageButton->gameObject()->SetActive(false);
        }
    }

    // Set before the button is made, since AddTimerButton writes this number into the first label;
    // the value left from the first page would show otherwise.
    countdown = kStartCountdown;
    timerLabel =
        AddTimerButton(n::kHubResultCardTimerButtonName, framework::TextTable::GetText(n::kHubResultCardCaption));
    if (timerButton) timerButton->transform()->SetLocalPosition(engine::Vector3(470, -256, 0));
    AddCountdown();
}

// Serves both pages. The effect's name travels with the request as user data, so it picks the
// asset from the bundle and tells PlaceEffect which page it belongs to.
void RequestHubController::OnEffectLoaded(framework::LoadParam& loaded) {
    const std::string* name = loaded.userData.TryAs<std::string>();
    if (!name) return;
    PlaceEffect(scene::InstantiateAsset(loaded.bundle, *name), *name);
}

// Keeps one effect at a time: a new one destroys the one before it. A failed load returns before
// that and leaves the old effect standing.
void RequestHubController::PlaceEffect(engine::Handle<engine::GameObject> effect, const std::string& name) {
    if (!effect) return;
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = effect;
    effectObject->transform()->SetParent(transform(), false);
    effectObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    effectObject->transform()->SetLocalPosition(engine::Vector3(19, 157, 0));
    effectObject->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    // The card page's effect starts the hop, unless a card was picked before
    // it arrived: a late effect would otherwise set the picked, flipped cards
    // hopping again.
    if (name == n::kHubResultCardEffect && !cardPicked) hopArmed = true;
}

// Moves the marker to the card that hops next and schedules RearmHop after a pause. The schedule
// does not depend on the effect, so the rhythm goes on without it.
void RequestHubController::PlaceHopMarker() {
    if (effectObject) {
        effectObject->transform()->SetLocalPosition(HopMarkerPosition(hopIndex));
        effectObject->SetActive(false);
        effectObject->SetActive(true);
    }
    MainChannel()->AddListener(kHopPauseTicks, 1, framework::ChannelListener(this, &RequestHubController::RearmHop));
}

// Can be called at any time, also without cards: it puts the hopping card back in its row, cancels
// the pending restart and hides the marker.
void RequestHubController::StopHop() {
    if (hopIndex >= 0 && size_t(hopIndex) < cards.size() && cards[size_t(hopIndex)])
        cards[size_t(hopIndex)]->transform()->SetLocalPosition(CardPosition(hopIndex));
    MainChannel()->RemoveListener(framework::ChannelListener(this, &RequestHubController::RearmHop));
    hopArmed = false;
    if (effectObject) effectObject->SetActive(false);
}

// Ends the choice: the hop stops, the pick is reported, all cards flip and none can be clicked
// again. From here on cardPicked makes the timer button leave and keeps a late effect from arming
// the hop.
void RequestHubController::OnCardPicked(engine::GameObject* card) {
    StopHop();
    cardPicked = true;
    int32_t index = -1;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->gameObject() == card) index = int32_t(i);
    // The message counts cards from 1, so the third card, index 2, sends 3. An object that is not
    // among the cards sends nothing.
    if (index >= 0) framework::Send(Facade(), HubNote::Msg0398, index + 1);
    FlipAllCards();
    for (auto& c : cards)
        if (c) c->DisableClick();
    if (!nextStageButton) return;
    // Shown first and, in 20300 to 20399 only, hidden again below if the next stage is out of
    // reach.
    nextStageButton->gameObject()->SetActive(true);
    const int32_t map = MapId();
    if (!In(map, 20300, 20399)) return;
    auto table = Table(n::kHubResultStageTable);
    const int32_t stage = SceneState::HubValue1, step = SceneState::HubValue2;
    // NextOpenStep returns the index plus one, so the subtraction gives the table index back:
    // stage 2 with result 5 reads entry 4 of row 2. From step 16 on, the need comes from the
    // following stage's row.
    const std::string key = step < 16 ? std::to_string(stage) + n::kHubResultStageSeparator +
                                            std::to_string(NextOpenStep() - 1) + n::kHubResultStageNeedSuffix
                                      : std::to_string(stage + 1) + n::kHubResultNextRowNeedSuffix;
    const int32_t need = ConfigInt(table.get(), key);
    auto own = framework::DataManager::Instance().LocalPlayer;
    // A missing entry reads as a need of 0, which any level from 0 up meets. Stage 7 with step 8
    // hides the button whatever the level.
    if ((stage == 7 && step == 8) || (own ? own->Level : 0) < need) nextStageButton->gameObject()->SetActive(false);
}

void RequestHubController::FlipAllCards() {
    for (auto& c : cards)
        if (c) c->Flip();
    // Set by RevealCards from the reply, so the popup waits for the flip instead of showing when
    // the message comes in.
    if (bonusPending) ui::NamedPopupEntry::Show(n::kHubResultBonusPopup, 150);
}

// The button has two meanings: after a pick it sends the leave command and closes, before a pick
// it chooses a random card for the player.
void RequestHubController::OnCardTimer() {
    if (cardPicked) {
        framework::Send(Facade(), HubNote::Command10400902);
        Close();
        return;
    }
    StopHop();
    const int32_t r = engine::Random::Range(0, kCardCount);
    if (size_t(r) < cards.size() && cards[size_t(r)]) cards[size_t(r)]->OnPicked();
    // OnButton stopped the countdown before calling this, so it is started again with its own
    // length. When it runs out with cardPicked set, the branch above leaves.
    AddCountdown();
    countdown = kAfterRandomPickCountdown;
}

// Hands the rewards to the cards in order. The loop ends with the shorter of the two lists, so a
// reply before the card page exists sets no card.
void RequestHubController::RevealCards(const std::shared_ptr<const net::Msg0399>& m) {
    if (!m) return;
    for (size_t i = 0; i < m->items.size() && i < cards.size(); ++i) {
        if (m->items[i] && cards[i]) cards[i]->SetReward(*m->items[i], m->mode);
    }
    if (m->mode == 1 && root)
        if (auto mark = ui::UIFactory::CreateButton(root.get(), n::kHubResultModeSprite, 0, -250, nullptr, atlas.get()))
            mark->SetEnabled(false);
    bonusPending = m->bonus == 1;
}

// Looks for the record of the current map band, so map 20437 matches an entry with mapId 20400.
// The first match decides and later ones are not read.
void RequestHubController::ApplyStageFlags(const std::shared_ptr<const net::Msg0478>& m) {
    if (!m || !nextStageButton) return;
    const int32_t band = MapId() / 100 * 100;
    for (size_t i = 0; i < m->records.size(); ++i) {
        const auto& entry = m->records[i];
        if (!entry || entry->mapId != band) continue;
        // The tint is also the stored state: OnNextStage reads the colour back to see that the
        // stage is closed.
        if (entry->remaining == 0) nextStageButton->SetColor(engine::Color(0, 1, 1, 1));
        return;
    }
}

void RequestHubController::OnNextStage() {
    if (!nextStageButton) return;
    const engine::Color c = nextStageButton->GetColor();
    // A tinted button marks a closed stage (its alpha is the sprite's own).
    const float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1);
    if (d >= 1e-10f) return;
    if (auto* widget = CountdownWidget::Instance()) engine::Object::Destroy(widget->gameObject());
    const int32_t map = MapId();
    const int32_t step = SceneState::HubValue2;
    // Only the 20300 range uses this value, and only up to step 7; NextStageList ignores the 1 in
    // the other cases.
    const int32_t open = In(map, 20300, 20399) && step <= 7 ? NextOpenStep() : 1;
    // The band's cached configuration row stays as loaded: the request
    // carries the next stage.
    framework::Send(Facade(), HubNote::Msg0225, NextStageList(map, SceneState::HubValue1, step, open));
    if (IHubSceneViews* views = HubSceneViews()) views->ResultLeftForNextStage();
    // The limit counts from this request, so the counter is reset before the poll starts.
    leavePolls = 0;
    // The poll finds its method by name, which works because RegisterHubResultWindow registers
    // CloseWhenLeaving under the same constant.
    InvokeRepeating(kCloseWhenLeavingMethod, kLeavePollSeconds, kLeavePollSeconds);
}

// ---------------------------------------------------------------- registration

void RegisterHubResultWindow() {
    // Ties the window name to its class and has to run before the window is opened by that name.
    framework::WindowNames::Provide(n::kHubControllerWindowName, "RequestHub");
    engine::Class<RequestHubController>(n::kHubControllerWindowName)
        .Base<ui::RegisteredView>()
        .Method(RequestHubController::kCloseWhenLeavingMethod, &RequestHubController::CloseWhenLeaving);
    engine::Class<StageRewardCard>("StageRewardCard").Base<engine::MonoBehaviour>();
}

}  // namespace features
