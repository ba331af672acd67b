/*
 * Shows the state of the instance map the player is in: title, time left, goal and a number, or a
 * wave and a result line on maps 28000-28999. Start requests the atlas and Build makes the widgets
 * when it arrives; progress that came earlier waits in lastProgress and is applied at the end of
 * Build. ApplyProgress sets secondsLeft and subscribes OnSecond, which counts down and
 * unsubscribes at zero. Separate delayed steps repair a lost atlas and walk the player to the
 * guide's target, and OnDestroy ends ticks and steps.
 */
#include "features/instance/InstanceTimerPanel.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// Keys for Text(), resolved when a line is written. The goal format takes the goal's number and
// one of the three suffixes, chosen by map range; the progress format takes the wave and the
// number of waves.
constexpr const char* kTimerCaption = "instance.timer.caption";
constexpr const char* kGoalFormat = "instance.timer.goal";
constexpr const char* kGoalSuffixA = "instance.timer.goal.a";
constexpr const char* kGoalSuffixB = "instance.timer.goal.b";
constexpr const char* kGoalSuffixC = "instance.timer.goal.c";
constexpr const char* kProgressFormat = "instance.timer.progress";
constexpr const char* kResultA = "instance.timer.result.a";
constexpr const char* kResultB = "instance.timer.result.b";

// The current panel, held as a plain Object and cast back in Instance, which gives null when there
// is none. The newest panel takes it over.
engine::Handle<engine::Object> gTimer;
}  // namespace

// ---------------------------------------------------------------- timer panel

InstanceTimerPanel* InstanceTimerPanel::Instance() { return dynamic_cast<InstanceTimerPanel*>(gTimer.get()); }

InstanceTimerPanel::InstanceTimerPanel() { gTimer = engine::Handle<engine::Object>(this); }

// The engine knows the component from its Awake on.
void InstanceTimerPanel::Awake() { gTimer = engine::Handle<engine::Object>(this); }

// Nothing is released here; the clean-up is in OnDestroy.
InstanceTimerPanel::~InstanceTimerPanel() = default;

// Gives 0 without a local player. That lies outside the map ranges tested here, so the panel then
// takes its plain form.
int32_t InstanceTimerPanel::MapId() const {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// Pads the seconds but not the minutes: 65 seconds, split into 1 and 5, fill the format with "1"
// and "05".
std::string InstanceTimerPanel::TimeText(int32_t seconds) {
    const auto [minutes, rest] = InstanceRules::MinutesSeconds(seconds);
    return Text(kTimerCaption) +
           FormatIndexedSafe(Text(n::kInstanceTextProgressTime),
                             {std::to_string(minutes), (rest < 10 ? "0" : "") + std::to_string(rest)});
}

// Start loads and OnDestroy releases by this path, so both must get the same one.
std::string InstanceTimerPanel::AtlasPath() { return OwnArtPath(n::kInstanceTimerBundle); }

void InstanceTimerPanel::Start() {
    // Scheduled before the load is requested, so the check comes after half a second whether or
    // not the atlas has arrived.
    Invoke(kCheckAtlasStep, 0.5f);
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &InstanceTimerPanel::Build), {}, {}, {}, 2);
}

// The frame and the title's bar from the shared atlases.
void InstanceTimerPanel::BuildFrame() {
    engine::GameObject* go = gameObject();
    // This handle doubles as the sign that the panel is built: Build returns early once it is set.
    // Depth -1 keeps it under the labels at depth 2.
    background = SizedSprite(go, n::kInstanceMenuSprite, -10, 39, 220, 274, -1);
    titleBar = UIFactory::CreateButton(go, n::kInstanceStripSprite, -1, 158);
    titleBar->SetSize(216, 31);
}

// The load can end after the panel was destroyed, hence the test. Until this has run the widget
// handles are empty, which is why the methods below test them before use.
void InstanceTimerPanel::Build(framework::LoadParam& loaded) {
    // One load, one build.
    if (background || IsDestroyed()) return;
    atlas = AtlasOf(loaded, "InstanceTimerPanel");
    BuildFrame();
    engine::GameObject* go = gameObject();
    titleLabel =
        Label(go, ConfigPath::GetString(InstanceTable::Node(std::to_string(MapId())), n::kInstanceKeyName).value_or(""),
              0, 157, 2);
    const engine::Color green(0.19215687f, 0.8666667f, 0.39607844f, 1), yellow(1.0f, 0.99215686f, 0.2901961f, 1);
    timeLabel = Label(go, Text(kTimerCaption), -81, 38, 2, Pivot::Left);
    timeLabel->SetColor(green.r, green.g, green.b, green.a);
    goalLabel = Label(go, "", -81, 71, 2, Pivot::Left);
    goalLabel->SetColor(yellow.r, yellow.g, yellow.b, yellow.a);
    noteLabel = Label(go, Text(n::kInstanceTextProgressNote), -80, -20, 2, Pivot::TopLeft);
    noteLabel->SetColor(yellow.r, yellow.g, yellow.b, yellow.a);
    number = UIFactory::AddChildComponent<ui::SpriteNumber>(go, 0, -56, 0);
    number->prefix = n::kInstanceTimerDigitPrefix;
    const int32_t map = MapId();
    // On these maps the wave and result lines replace the number and the note. The number is still
    // made and only switched off, because ApplyProgress takes it as the sign that the panel is
    // built. Elsewhere progressLabel and resultLabel stay empty, and their setters do nothing.
    if (map >= 28000 && map <= 28999) {
        progressLabel = Label(go, "", -80, 9, 2, Pivot::Left);
        progressLabel->SetColor(green.r, green.g, green.b, green.a);
        number->gameObject()->SetActive(false);
        noteLabel->gameObject()->SetActive(false);
        resultLabel = Label(go, "", -80, -25, 2, Pivot::Left);
    }
    // The local copy keeps the message alive while ApplyProgress replaces lastProgress, from which
    // its argument comes.
    if (auto m = lastProgress) ApplyProgress(*m);
    // The result label did not exist before now, so the value held so far is written here.
    SetResultText(LastValue);
}

// The message is stored before the test for the widgets, so one that comes ahead of the atlas is
// not lost: Build passes it in again. Until then neither the countdown nor the SceneState values
// change.
void InstanceTimerPanel::ApplyProgress(const net::Msg0228& m) {
    lastProgress = CopyMessage(m);
    if (!number) return;
    titleLabel->SetText(
        ConfigPath::GetString(InstanceTable::Node(std::to_string(MapId())), n::kInstanceKeyName).value_or(""));
    secondsLeft = m.remainingSeconds;
    // The number shown is the sum of the entries' itemId fields with null entries skipped: 2, null
    // and 3 give 5.
    int32_t sum = 0;
    for (const auto& e : m.entries)
        if (e) sum += e->itemId;
    shownNumber = sum;
    number->SetNumber(sum, "");
    const int32_t map = MapId();
    // Map 20835 takes suffix A, 28100 takes B, and a map outside both ranges, 0 included, takes C.
    const char* suffix = map >= 20830 && map <= 20839   ? kGoalSuffixA
                         : map >= 28000 && map <= 28999 ? kGoalSuffixB
                                                        : kGoalSuffixC;
    goalLabel->SetText(FormatIndexedSafe(Text(kGoalFormat), {std::to_string(m.goal), Text(suffix)}));
    if (map >= 28000 && map <= 28999) ShowWave(m.wave, m.waves);
    SceneState::HubCounter = m.wave;
    // With no time left there is nothing to count, so no tick is requested and the time line keeps
    // its text.
    if (secondsLeft >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
    // Goals from maps outside 20700-20899 leave the remembered value as it is.
    if (m.goal != lastGoalValue && map >= 20700 && map <= 20899) lastGoalValue = m.goal;
    // The hub's stage maps: the stage and the step the guide reads, and the
    // stage's name (the table's row of the step, its entry of the stage) on
    // the goal line.
    if (map >= 20300 && map <= 20399 && goalLabel) {
        SceneState::HubValue1 = m.stageNumber;
        SceneState::HubValue2 = m.stageStep;
        auto table = framework::ConfigTables::Instance().Get(n::kInstanceStageTable);
        // Stages count from 1 in the message and from 0 in the table: step 3 of stage 2 reads row
        // 3, entry 1. Without the table or the entry the line shows just the caption, and either
        // way it replaces the goal text set above.
        const std::string key = std::to_string(m.stageStep) + n::kInstanceStageSeparator +
                                std::to_string(m.stageNumber - 1) + n::kInstanceStageNameSuffix;
        goalLabel->SetText(Text(n::kInstanceTextTimerStage) +
                           (table ? ConfigPath::GetString(table.get(), key).value_or("") : std::string()));
    }
}

// A value of 1 or more shows result A, 0 or less shows B. Outside maps 28000-28999, or before
// Build has made the label, the call has no effect.
void InstanceTimerPanel::SetResultText(int32_t v) {
    const int32_t map = MapId();
    if (map < 28000 || map > 28999 || !resultLabel) return;
    resultLabel->SetText(Text(v < 1 ? kResultB : kResultA));
}

void InstanceTimerPanel::ShowWave(int32_t wave, int32_t waves) {
    if (progressLabel)
        progressLabel->SetText(FormatIndexedSafe(Text(kProgressFormat), {std::to_string(wave), std::to_string(waves)}));
}

// Overrides the sum shown by ApplyProgress until the next progress message sets a new one.
void InstanceTimerPanel::SetNumber(const net::Msg0229& m) {
    shownNumber = m.number;
    if (number) number->SetNumber(m.number, "");
}

// One tick of the countdown. While the start countdown is on screen no second is taken off;
// clearing ticking makes the first tick after it count as a new start.
void InstanceTimerPanel::OnSecond() {
    if (StartCountdownShown()) {
        ticking = false;
        return;
    }
    // A lost atlas is replaced by the countdown's as soon as there is one. The scale goes back to
    // 1 because CheckAtlas may have hidden the panel with scale 0.
    if (background && AtlasLost(background.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            background->SetAtlas(ring);
            transform()->SetLocalScale(Vector3(1, 1, 1));
        }
    // Runs on the first tick of a run, so the map record is reset once and not each second.
    if (!ticking) {
        ticking = true;
        scene::SceneMapRecord::Reset();
    }
    // From 3 left, the ticks show 2, 1 and 0, and the one that shows 0 also unsubscribes. The test
    // on the old value catches a tick that comes with nothing left and leaves the text alone.
    const int32_t t = secondsLeft;
    secondsLeft = t - 1;
    if (t < 1) {
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
        return;
    }
    if (timeLabel) timeLabel->SetText(TimeText(secondsLeft));
    if (secondsLeft <= 0)
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
    const int32_t map = MapId();
    // The fill needs the total from the last progress message. Its second range, 28100-28740, is
    // narrower than the wave maps' 28000-28999.
    if (lastProgress && ((map >= 20300 && map <= 20399) || (map >= 28100 && map <= 28740)))
        ResetCountdownFill(secondsLeft, lastProgress->totalSeconds);
}

// Stops the ticks but keeps secondsLeft, so Resume goes on from the same value: 40 left stays 40
// however long the pause. The callback is built afresh from the same object and method to name the
// one to remove.
void InstanceTimerPanel::Suspend() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
}

void InstanceTimerPanel::Resume() {
    // The same condition as in ApplyProgress: a countdown that has run out is not started again.
    if (secondsLeft >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
}

void InstanceTimerPanel::RestartGuideCheck() {
    // The running check is cancelled first, so repeated calls do not stack several; the new one
    // starts after a second and repeats each second.
    CancelInvoke(kGuideCheckStep);
    InvokeRepeating(kGuideCheckStep, 1, 1);
}

void InstanceTimerPanel::CheckAtlas() {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->CountdownExists()) {
        // A lost atlas comes from the countdown ring; the check is done.
        if (background && AtlasLost(background.get())) {
            transform()->SetLocalScale(Vector3(1, 1, 1));
            background->SetAtlas(views->CountdownAtlas());
            // Without a step's name this drops the pending steps of the whole component, not just
            // this check.
            CancelInvoke();
        }
        return;
    }
    // Without the ring a panel without its art stays hidden.
    const float scale = AtlasLost(background.get()) ? 0.0f : 1.0f;
    // Hiding by scale leaves the object active, so its ticks go on and OnSecond can show it again
    // once the countdown's atlas is there.
    transform()->SetLocalScale(Vector3(scale, scale, scale));
}

// An entity that is missing, of another type, without a root object or with an inactive one counts
// as gone.
void InstanceTimerPanel::CheckGuideTarget() {
    auto* entity = dynamic_cast<scene::SceneEntity*>(ui::EntityRegistry::Get(kGuideEntity).get());
    if (!entity || !entity->rootObject || !entity->rootObject->activeInHierarchy()) {
        // The target is gone: the check ends.
        CancelInvoke(kGuideCheckStep);
        return;
    }
    // Not while the local player is on its way.
    const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    const bool moving = player && player->IsMoving();
    // The walk starts three seconds later, and only while the periodic action runs. IsInvoking
    // keeps a single walk pending; without it the checks made during those three seconds would
    // each queue another.
    if (framework::SceneContext::PeriodicActionRunning && !moving && !IsInvoking(kWalkStep)) Invoke(kWalkStep, 3.0f);
}

// The entity is looked up again because it or the player may have gone since the check queued this
// step.
void InstanceTimerPanel::WalkToGuideTarget() {
    auto shared = ui::EntityRegistry::Get(kGuideEntity);
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(shared);
    if (!entity || !scene::LocalPlayer::Instance()) return;
    // The target holds a weak pointer, so the walk does not keep the entity alive.
    scene::LocalPlayer::Instance()->MoveTo(scene::LocalPlayer::Target(std::weak_ptr<scene::SceneEntity>(entity)), 6);
}

void InstanceTimerPanel::OnDestroy() {
    // A newer panel may already have taken the handle, so it is cleared only while it still points
    // to this one.
    if (gTimer.get() == this) gTimer = {};
    CancelInvoke();
    // The ticker must not keep a callback into a destroyed panel; OnSecond may still be subscribed
    // if time was left.
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
    ReleaseOwnArt(this, AtlasPath(), atlas, &InstanceTimerPanel::Build, false);
}

}  // namespace features
