/*
 * Draws the hub's cards (stage, timer, score, item, waypoint and zone), a timed progress bar and
 * the handles of the numbers over entities. The cards built on HubEventPanel load one shared
 * atlas: LoadPrefab asks for it, OnPrefabLoaded calls the card's Build, and Release gives it back
 * under the same path. Messages may come before the art, so Refresh stores its values first and
 * touches widgets only if they exist. A tick each second then takes one off remaining and redraws
 * the countdown label and ring. The zone card builds itself in Start and runs its own repeating
 * Tick.
 */
#include "features/requesthub/HubPanels.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/EraseEach.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "features/messages/MessageCopy.h"
#include "features/module93/Module93SlotView.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0227.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0230.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0892.h"
#include "net/messages/Msg1050.h"
#include "scene/combat/SkillRules.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/notice/NamedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace n = names;
using framework::TextTable;
using scene::SceneState;

namespace {

const engine::Color kGreen{0.19215687f, 0.8666667f, 0.39607844f, 1};
const engine::Color kYellow{1.0f, 0.99215686f, 0.2901961f, 1};
const engine::Color kGrey{0.5647059f, 0.5647059f, 0.5647059f, 1};
// Width of the stage bar per stage: five stages at 36 make 180, the width of the track.
constexpr int32_t kStageStep = 36;

int32_t CurrentMapOrZero() {
    int32_t map = 0;
    return SceneState::TryCurrentMapId(map) ? map : 0;
}

std::string NameOf(const char* table, int32_t id) {
    auto root = framework::ConfigTables::Instance().Get(table);
    return ui::ConfigPath::GetString(root.get(), std::to_string(id) + n::kHubNameSuffix).value_or("");
}

// A sprite without an atlas, or whose atlas has no texture.
bool ArtMissing(const uikit::UIAtlasSprite* sprite) {
    // Reads through the pointer unchecked, so callers make sure first that the sprite exists. The
    // texture can go while the atlas stays, which is why both are tested.
    uikit::UISpriteAtlas* a = sprite->GetAtlas();
    return !a || !a->GetTexture();
}

// A sprite of the card's atlas at (x, y).
engine::Handle<uikit::UIAtlasSprite> ArtSprite(engine::GameObject* parent, const char* sprite, float x, float y,
                                               uikit::UISpriteAtlas* atlas) {
    return ui::UIFactory::CreateButton(parent, sprite, x, y, nullptr, atlas);
}

// The countdown ring's atlas, when the ring and its atlas are there.
uikit::UISpriteAtlas* CountdownAtlas() {
    CountdownWidget* ring = CountdownWidget::Instance();
    return ring && ring->atlas ? ring->atlas.get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the family

std::string HubEventPanel::CountdownText(int32_t seconds, bool padded) {
    // 125 seconds split into 2 and 5; with padded set the second part becomes the pad text
    // followed by 5, while 130 gives 2 and 10 unchanged.
    const int32_t m = seconds / 60, s = seconds % 60;
    std::string sec = std::to_string(s);
    if (padded && s < 10) sec = n::kHubPadText + sec;
    return framework::FormatIndexedSafe(TextTable::GetText(n::kHubCountdownFormat), {std::to_string(m), sec});
}

// Read through the list in one pass: the elements a received list has not
// made yet live only while its iterator stands on them.
std::string HubEventPanel::GoalText(const net::MessageList<net::Msg1050>& goals) {
    // Each line shows total minus count, then total: a total of 10 and a count of 3 give 7 and 10.
    // Null elements are skipped, and the separator follows every line, the last one too. An empty
    // list gives an empty text, which clears the label.
    std::string text;
    for (const auto& g : goals)
        if (g)
            text += framework::FormatIndexedSafe(TextTable::GetText(n::kHubGoalLine),
                                                 {NameOf(n::kHubTargetTable, g->itemId),
                                                  std::to_string(g->total - g->count), std::to_string(g->total)}) +
                    n::kHubGoalSeparator;
    return text;
}

std::string HubEventPanel::WaveText(int32_t a, int32_t b) {
    return TextTable::GetText(n::kHubWaveCaption) +
           framework::FormatIndexedSafe(n::kHubTwoNumberFormat, {std::to_string(a), std::to_string(b)});
}

std::string HubEventPanel::MapName() { return NameOf(n::kHubMapTable, CurrentMapOrZero()); }

// The stage, score, item and waypoint cards ask this before they count, so their remaining stands
// still for as long as the start overlay exists. Without a view service nothing holds them.
bool HubEventPanel::HeldStill() {
    IHubSceneViews* views = HubSceneViews();
    return views && views->StartOverlayExists();
}

// The division is done in float: 30 seconds left of 120 fill a quarter of the ring, where whole
// numbers would give 0.
void HubEventPanel::ResetRingFill() const {
    IHubSceneViews* views = HubSceneViews();
    if (!views || !views->CountdownExists()) return;
    // A total of 0 (no record yet) gives an empty ring, not a division by zero.
    views->CountdownResetFill(total != 0 ? float(remaining) / float(total) : 0.0f);
}

// The callback is built from the object and the method, and StopTick builds the same pair to take
// it off again. A change to one must be made in the other, or the card would go on being ticked.
void HubEventPanel::StartTick() {
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &HubEventPanel::Tick));
}

void HubEventPanel::StopTick() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubEventPanel::Tick));
}

void HubEventPanel::Suspend() { StopTick(); }

// Counting goes on from the value Suspend left, since no tick ran in between. A card whose time
// has run out stays stopped.
void HubEventPanel::Resume() {
    if (remaining >= 1) StartTick();
}

// A watch already running is cancelled first, so repeated suspends do not stack up checks. The
// first check comes after one second, the next ones every half second.
void HubEventPanel::StartAtlasWatch() {
    CancelInvoke(n::kHubCardWatchAtlasInvoke);
    InvokeRepeating(n::kHubCardWatchAtlasInvoke, 1, 0.5f);
}

// While the card has no art and the ring has no atlas to lend, the card is shrunk to a hundredth.
// Once the ring's atlas is there, the background borrows it, the card returns to full size and the
// watch ends. If the card's own art is present, the watch sets the scale to 1 and goes on.
void HubEventPanel::WatchAtlas() {
    uikit::UISpriteAtlas* ring = CountdownAtlas();
    if (ring && background && ArtMissing(background.get())) {
        transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        background->SetAtlas(ring);
        CancelInvoke();
        return;
    }
    const float scale = !background || ArtMissing(background.get()) ? 0.01f : 1.0f;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Ticks and invokes are stopped before the atlas is released, so that none of them runs on a card
// that is going away. The derived cards call this first and then clear their own Instance.
void HubEventPanel::OnDestroy() {
    StopTick();
    CancelInvoke();
    Release();
}

// LoadPrefab, Release and HubWaypointWindow all take the path from here, because a release has to
// name the address that was asked for.
std::string HubEventPanel::LoadPath() {
    return engine::EraseEach(framework::AssetPaths::BundlePathMapped(n::kHubCardBundle, "", n::kHubCardFolder),
                             n::kHubCardPathCut);
}

void HubEventPanel::LoadPrefab() {
    // requested_ marks that the card holds a request: it stops a second load here and tells
    // Release that there is something to give back.
    if (requested_) return;
    requested_ = true;
    framework::ResourceLoader::Instance().LoadAtlas(
        LoadPath(), framework::LoadCallback(this, &HubEventPanel::OnPrefabLoaded), {}, {}, {}, 2);
}

// Build sets background through BuildFrame, so a set background means that the card is built, and
// a repeated callback does nothing. A load without an atlas is logged and the card is built all
// the same; its labels are made, and the background can take the ring's atlas later.
void HubEventPanel::OnPrefabLoaded(framework::LoadParam& loaded) {
    // One request, one build.
    if (background) return;
    atlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    if (!atlas) engine::Debug::LogError("HubEventPanel: no atlas in " + loaded.path);
    Build();
}

void HubEventPanel::Release() {
    // A second call does nothing, so the loader gets one release per request.
    if (!requested_) return;
    requested_ = false;
    // The texture is taken first: the loader may drop the atlas with its
    // last reference.
    engine::Handle<engine::Object> texture;
    if (atlas)
        if (engine::Texture* t = atlas->GetTexture()) texture = engine::Handle<engine::Object>(t);
    // Released under the address it was asked for; a request that has not
    // come yet is cancelled, so no callback reaches the destroyed card.
    framework::ResourceLoader::Instance().ReleasePath(LoadPath(),
                                                      framework::LoadCallback(this, &HubEventPanel::OnPrefabLoaded));
    // Unloading takes the texture from other cards that share it, which is why cards test for
    // missing art later. KeepsTexture lets a card leave it loaded.
    if (texture && !KeepsTexture()) engine::Resources::UnloadAsset(texture);
}

// Each Build calls this first, since it sets background, by which OnPrefabLoaded and WatchAtlas
// tell whether the card is built. The title bar is made without the card's atlas and so is not
// among the sprites that later borrow the ring's. The title label is placed after its pivot has
// changed, at the height of the bar.
void HubEventPanel::BuildFrame(float x, float y, int32_t w, int32_t h, bool slicedTitle, const HubTitleBar& bar) {
    background = ArtSprite(gameObject(), n::kHubCardArtBackground, x, y, atlas.get());
    background->SetDimensions(w, h);
    background->SetDepth(-1);
    titleBar = ui::UIFactory::CreateButton(gameObject(), n::kHubCardTitleSprite, bar.x, bar.y);
    titleBar->SetDimensions(bar.width, bar.height);
    if (slicedTitle) titleBar->SetSpriteType(1);
    titleLabel = ui::UIFactory::CreateLabel(gameObject(), MapName(), 0, 0, 100, 30, 20);
    titleLabel->SetPivot(4);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(0, bar.y, 0));
}

engine::Handle<uikit::UILabel> HubEventPanel::Label(const std::string& text, int32_t x, int32_t y,
                                                    const engine::Color& colour) {
    auto label = ui::UIFactory::CreateLabel(gameObject(), text, x, y, 100, 30, 20);
    label->SetColor(colour);
    return label;
}

// ---------------------------------------------------------------- stage card

// A handle made in the constructor is dead (the object is not owned yet):
// the instance is taken once the engine has added the component.
void HubStagePanel::Awake() { Instance = engine::Handle<HubStagePanel>(this); }

// Instance is cleared only if it is still this card: a newer card may have put itself there in
// Awake before the old one was destroyed. The other cards do the same.
void HubStagePanel::OnDestroy() {
    HubEventPanel::OnDestroy();
    if (Instance.get() == this) Instance = {};
}

void HubStagePanel::Build() {
    BuildFrame(-10, 47, 220, 290, true);
    barTrack = ArtSprite(gameObject(), n::kHubCardArtBar, 0, 5, atlas.get());
    barTrack->SetDimensions(180, 5);
    barFill = ArtSprite(gameObject(), n::kHubCardArtFill, -90, 5, atlas.get());
    // Pivot 3 keeps the fill's left end at -90, the left end of the 180 wide track, so a larger
    // width makes it grow to the right. The position is set again because the pivot was changed
    // after the sprite was placed.
    barFill->SetPivot(3);
    barFill->SetDimensions(1, 5);
    barFill->transform()->SetLocalPosition(engine::Vector3(-90, 5, 0));
    // Five ticks, at -60, -24, 12, 48 and 84: one for each stage step of 36.
    for (int32_t x = -60; x < 120; x += kStageStep)
        ArtSprite(gameObject(), n::kHubCardArtTick, float(x), 4, atlas.get());
    countdownLabel = Label("", -81, 73, kGreen);
    waveLabel = Label("", -81, 44, kGreen);
    goalLabel = Label("", -81, -40, kYellow);
    goalLabel->SetPivot(0);
    // A record that came before the art is drawn now; until here it could only be stored.
    if (lastRecord) Refresh(*lastRecord);
}

// Map assets and the stage model are handled even before the card is built; the widgets wait for
// Build, which calls this again with the kept record.
void HubStagePanel::Refresh(const net::Msg0228& r) {
    if (&r != lastRecord.get()) lastRecord = CopyMessage(r);  // a redraw from the kept record keeps it
    remaining = r.remainingSeconds;
    total = r.totalSeconds;
    if (r.stage > highestStage) {
        // Raised before OnStage runs, so that OnStage does not load the same map assets a second
        // time. A stage equal to or below the highest is skipped, which keeps repeated records
        // from placing the model again.
        highestStage = r.stage;
        SceneState::LoadMapAssets(CurrentMapOrZero(), r.stage);
        net::Msg0241 step;
        step.stage = r.stage;
        OnStage(step);
    }
    if (!countdownLabel) return;
    // Draws the time at once by running a whole tick, which also takes one second off: a record of
    // 90 seconds shows 89. While the start overlay holds the card, the label is left as it is.
    Tick();
    // Stage 3 gives 108 of the track's 180; the clamp keeps stages below 0 or above 5 inside it.
    if (barFill) barFill->SetDimensions(std::clamp(r.stage, 0, 5) * kStageStep, 5);
    if (waveLabel) waveLabel->SetText(WaveText(r.wave, r.waves));
    SceneState::HubCounter = r.wave;
    if (goalLabel) goalLabel->SetText(GoalText(r.entries));
    const int32_t map = CurrentMapOrZero();
    if (map >= 20200 && map <= 20299) StartTick();
}

void HubStagePanel::ShowGoals(const net::Msg0229& m) {
    if (goalLabel) goalLabel->SetText(GoalText(m.entries));
}

void HubStagePanel::ShowWave(const net::Msg0230& m) {
    // The counter is shared scene state, so it is set even while the card has no labels yet.
    SceneState::HubCounter = m.wave;
    if (waveLabel) waveLabel->SetText(WaveText(m.wave, m.waves));
}

// Places the model of stage s and takes away the one before it. A stage's model has the entity id
// s + 99, so the previous one is s + 98: stage 3 is 102 and replaces 101.
void HubStagePanel::OnStage(const net::Msg0241& m) {
    const int32_t s = m.stage;
    if (s == 0) return;
    if (barFill) barFill->SetDimensions(std::clamp(s, 0, 5) * kStageStep, 5);
    const int32_t map = CurrentMapOrZero();
    if (s > highestStage) {
        highestStage = s;
        SceneState::LoadMapAssets(map, s);
    }
    const framework::JsonValue* node = ui::ConfigLookup::NodeByKey(map);
    const framework::JsonArray* stages = node ? node->TryArray() : nullptr;
    // The map's entry is either the list of stages itself or an object that holds the list under a
    // key. With neither, the count below is 0 and no model is placed.
    if (!stages && node)
        if (const framework::JsonValue* list = node->Find(n::kHubStageTable)) stages = list->TryArray();
    // MoveToStage runs five seconds later and reads this field then, so a newer stage in the
    // meantime changes the target. Stage 2 gives index 0; stage 1 gives -1, which MoveToStage
    // ignores. It is set before the check below, so a stage past the end of the list can still
    // cause a move.
    stageIndex = s - 2;
    if (framework::SceneContext::PeriodicActionRunning) Invoke("MoveToStage", 5);
    const int32_t count = stages ? int32_t(stages->size()) : 0;
    // Stages count from 1. With five in the list, stage 6 takes away entity 104, the model that
    // stage 5 placed as 5 + 99.
    if (s > count || s < 1) {
        // The stages have run out: the last stage's model goes.
        ui::EntityRegistry::Remove(int64_t(s) + 98);
        return;
    }
    const framework::JsonValue& stage = (*stages)[size_t(s - 1)];
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = int64_t(s) + 99;
    data->Kind = framework::EntityKind::Kind2049;
    data->KindText = n::kHubStageKindText;
    if (const framework::JsonValue* model = stage.Find(n::kHubStageModelKey)) data->ModelName = model->ToText();
    // Reads one whole number of the stage. A missing key leaves the target as it was; a text that
    // is no number within the 32-bit range is logged and leaves it too, so one bad value does not
    // stop the model from being placed.
    auto intOf = [&](const char* key, int32_t& out) {
        const framework::JsonValue* v = stage.Find(key);
        if (!v) return false;
        try {
            out = int32_t(ui::ConfigPath::ParseInteger(v->ToText(), INT32_MIN, INT32_MAX));
            return true;
        } catch (const std::exception&) {
            engine::Debug::LogError("HubStagePanel: stage " + std::to_string(s) + " has no whole number at " + key);
            return false;
        }
    };
    intOf(n::kHubStageXKey, data->MapX);
    intOf(n::kHubStageYKey, data->MapY);
    int32_t rotation = 0;
    if (intOf(n::kHubStageRotationKey, rotation)) data->Offset = engine::Vector3(0, float(rotation), 0);
    ui::EntityRegistry::CreatePlacedModel(data);
    // The id is worked out from highestStage when the call runs, once now and once more after two
    // seconds, which also catches a previous model that is registered only after the first call.
    RemovePreviousStageModel();
    Invoke("RemovePreviousStageModel", 2);
}

void HubStagePanel::RemovePreviousStageModel() {
    const int64_t id = int64_t(highestStage) + 98;
    if (ui::EntityRegistry::Get(id)) ui::EntityRegistry::Remove(id);
}

void HubStagePanel::MoveToStage() {
    if (stageIndex < 0 || stageIndex >= int32_t(kStagePositions.size())) return;
    if (auto* mover = engine::Service<ui::ITravelMover>::Find())
        mover->MoveToPoint(kStagePositions[size_t(stageIndex)], 6);
}

void HubStagePanel::Suspend() {
    HubEventPanel::Suspend();
    // Forgetting the highest stage makes the next record load its map assets and place its model
    // again, even for the same stage: stage 3 is greater than -1.
    highestStage = -1;
    StartAtlasWatch();
}

void HubStagePanel::Tick() {
    if (HeldStill() || !background) return;
    // The two effects appear once per card, on the first tick that finds the card built and the
    // start overlay gone.
    if (!effectsShown) {
        ui::NamedPopupEntry::Show(n::kHubStageFirstEffect, 150);
        ui::NamedPopupEntry::Show(n::kHubStageSecondEffect, 230);
        effectsShown = true;
    }
    // Without its art (another card's release unloaded the shared texture)
    // the card draws from the countdown ring's atlas.
    if (ArtMissing(background.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            if (barTrack) barTrack->SetAtlas(ring);
            if (barFill) barFill->SetAtlas(ring);
            background->SetAtlas(ring);
            transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
    remaining -= 1;
    if (!countdownLabel) return;
    countdownLabel->SetText(CountdownText(remaining, true));
    if (remaining < 1) StopTick();
    // Before a record has come total means nothing, so the ring is left alone.
    if (lastRecord) ResetRingFill();
}

// ---------------------------------------------------------------- timer card

void HubTimerPanel::Awake() { Instance = engine::Handle<HubTimerPanel>(this); }

void HubTimerPanel::OnDestroy() {
    HubEventPanel::OnDestroy();
    if (Instance.get() == this) Instance = {};
}

void HubTimerPanel::Build() {
    BuildFrame(-10, 47, 220, 290, false);
    countdownLabel = Label("", -81, 53, kGreen);
    Label(TextTable::GetTextById(n::kHubTimerCaptionTextId), -86, -22, kGreen);
}

void HubTimerPanel::Refresh(const net::Msg0228& r) {
    remaining = r.remainingSeconds;
    total = r.totalSeconds;
    // Once four seconds have passed, the start overlay is taken away: 296 left of 300 removes it,
    // 297 leaves it. This card does not wait for the overlay, as its Tick has no HeldStill test.
    if (total - remaining >= 4) {
        IHubSceneViews* views = HubSceneViews();
        if (views && views->StartOverlayExists()) views->DestroyStartOverlay();
    }
    StartTick();
}

void HubTimerPanel::Tick() {
    remaining -= 1;
    if (countdownLabel) countdownLabel->SetText(CountdownText(remaining, true));
    if (remaining < 1) StopTick();
    ResetRingFill();
}

// ---------------------------------------------------------------- score card

void HubScorePanel::Awake() { Instance = engine::Handle<HubScorePanel>(this); }

void HubScorePanel::OnDestroy() {
    HubEventPanel::OnDestroy();
    if (Instance.get() == this) Instance = {};
}

void HubScorePanel::Build() {
    BuildFrame(-4, 44, 216, 282, true);
    decorSprite = ArtSprite(gameObject(), n::kHubCardArtDecor, 0, -8, atlas.get());
    // The sprite is not drawn; Tick looks at its atlas to tell whether the card's art is still
    // there.
    decorSprite->SetEnabled(false);
    decorA = ArtSprite(gameObject(), n::kHubCardArtScoreDecorA, -35, -25, atlas.get());
    decorA->SetDepth(-1);
    decorB = ArtSprite(gameObject(), n::kHubCardArtScoreDecorB, -3, -58, atlas.get());
    decorB->SetDepth(-1);
    countdownLabel = Label("", -81, 62, kGreen);
    // Score text and number that came before the art were kept in the pending fields; a negative
    // pendingNumber_ leaves the digit row without a number.
    scoreLabel = Label(pendingScore_, -81, 42, kYellow);
    number = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(gameObject(), 0, -56, 0);
    number->prefix = n::kHubCardDigitPrefix;
    if (pendingNumber_ >= 0) number->SetNumber(pendingNumber_, "");
}

void HubScorePanel::Refresh(const net::Msg0228& r) {
    remaining = r.remainingSeconds;
    total = r.totalSeconds;
    // The pending fields are written whether the card is built or not, so that Build can show the
    // latest values.
    pendingScore_ = TextTable::GetText(n::kHubScoreCaption) + std::to_string(r.score) + n::kHubScoreSeparator +
                    std::to_string(r.scoreTotal);
    pendingNumber_ = r.scoreNumber;
    if (countdownLabel) {
        countdownLabel->SetText(CountdownText(remaining, false));
        if (scoreLabel) scoreLabel->SetText(pendingScore_);
        if (number) number->SetNumber(r.scoreNumber, "");
    }
    StartTick();
}

void HubScorePanel::ShowProgress(const net::Msg0229& m) {
    pendingScore_ = TextTable::GetText(n::kHubScoreCaption) + std::to_string(m.score) + n::kHubScoreSeparator +
                    std::to_string(m.scoreTotal);
    if (scoreLabel) scoreLabel->SetText(pendingScore_);
}

void HubScorePanel::ShowNumber(const net::Msg0227& m) {
    pendingNumber_ = m.scoreNumber;
    if (number) number->SetNumber(m.scoreNumber, "");
}

void HubScorePanel::Suspend() {
    HubEventPanel::Suspend();
    StartAtlasWatch();
}

void HubScorePanel::Tick() {
    if (HeldStill()) return;
    if (decorSprite && ArtMissing(decorSprite.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            // Only decorSprite is tested, but all four sprites change over together, since they
            // were made from the same atlas and lose their texture at the same time.
            for (auto* sprite : {background.get(), decorSprite.get(), decorA.get(), decorB.get()})
                if (sprite) sprite->SetAtlas(ring);
            transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
    remaining -= 1;
    if (countdownLabel) countdownLabel->SetText(CountdownText(remaining, true));
    if (remaining < 1) StopTick();
    ResetRingFill();
}

// ---------------------------------------------------------------- item card

void HubItemPanel::Awake() {
    Instance = engine::Handle<HubItemPanel>(this);
    // The card allows the automatic play on its map until an item comes.
    if (auto& excluded = ui::PeriodicActionService::Instance().excludedMaps)
        std::erase(*excluded, framework::SceneMath::MapIdText);
}

void HubItemPanel::OnDestroy() {
    HubEventPanel::OnDestroy();
    if (Instance.get() == this) Instance = {};
    // The slot hangs under a side panel, not under this card, so it would stay behind if it were
    // not destroyed here.
    if (itemSlot) engine::Object::Destroy(itemSlot->gameObject());
    itemSlot = {};
}

bool HubItemPanel::KeepsTexture() const {
    return ui::ComponentRegistry::Instance().Get(n::kHubControllerWindowName, false) != nullptr;
}

// A group without a start item gives 0, which Build reads as false and so makes no slot.
int32_t HubItemPanel::StartItemOf(int32_t groupValue) {
    switch (groupValue) {
        case 21001:
            return 410000001;
        case 21002:
            return 410000002;
        case 21003:
            return 410010001;
        default:
            return 0;
    }
}

void HubItemPanel::Build() {
    BuildFrame(-4, 44, 216, 282, true);
    decorSprite = ArtSprite(gameObject(), n::kHubCardArtDecor, 0, -8, atlas.get());
    decorSprite->SetEnabled(false);
    countdownLabel = Label("", -81, 62, kGreen);
    counterLabel = Label("", -81, 10, kYellow);
    helpButton = ui::UIFactory::CreateButton(gameObject(), n::kHubItemHelpSprite, -25, -56,
                                             uikit::UIObjectEventHandler::Callback(this, &HubItemPanel::ShowHelp));
    helpButton->SetDimensions(100, 35);
    ui::UIFactory::CreateLabelB(helpButton->gameObject(), TextTable::GetText(n::kHubItemHelpCaption), -40, 9, 100, 30,
                                20);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (own) {
        if (int32_t item = StartItemOf(int32_t(own->GroupId))) ShowItem(item);
    }
    InvokeRepeating(n::kHubItemMeetingWalkInvoke, kMeetingWalkSeconds, kMeetingWalkSeconds);
}

void HubItemPanel::Refresh(const net::Msg0228& r) {
    remaining = r.remainingSeconds;
    total = r.totalSeconds;
    if (countdownLabel) countdownLabel->SetText(CountdownText(remaining, false));
    StartTick();
}

void HubItemPanel::ShowCounts(const net::Msg0892& m) {
    // Counts that come before the card is built are dropped, not kept; Tick asks for them again
    // while the label is empty.
    if (!counterLabel) return;
    counterLabel->SetText(framework::FormatIndexedSafe(
        TextTable::GetText(n::kHubCounterFormat),
        {std::to_string(m.countA), std::to_string(m.totalA), std::to_string(m.countB), std::to_string(m.totalB)}));
}

void HubItemPanel::ShowItem(int32_t id) {
    // Only the first slot made counts; an item that finds no side panel to
    // hold its slot leaves the way open for a later one.
    if (itemSlot) return;
    auto* host = engine::Service<IHubItemSlotParent>::Find();
    engine::GameObject* parent = host ? host->ItemSlotParent() : nullptr;
    if (!parent) {
        engine::Debug::LogWarning("HubItemPanel: no side panel for the slot of item " + std::to_string(id));
        return;
    }
    itemId = id;
    itemSlot = ui::UIFactory::AddChildComponent<Module93SlotView>(parent, kItemSlotX, kItemSlotY, 0);
    itemSlot->ScaleOnPress = true;
    itemSlot->SlotIndex = 0;
    itemSlot->IconSize = 60;
    itemSlot->SetData(id);
    itemSlot->PressCallback = uikit::UIObjectEventHandler::Callback(this, &HubItemPanel::OnItemClicked);
    scene::ActionProgressBar::Instance().End(false, false);
    // Holding the item takes the map out of the automatic play again; a
    // running service starts anew so that it reads the list.
    ui::PeriodicActionService& autoplay = ui::PeriodicActionService::Instance();
    // An empty optional must be given a list before it is written through.
    if (!autoplay.excludedMaps) autoplay.excludedMaps.emplace();
    autoplay.excludedMaps->push_back(framework::SceneMath::MapIdText);
    if (framework::SceneContext::PeriodicActionRunning) {
        autoplay.Stop();
        autoplay.Start();
    }
}

// The item is used only if the slot is ready, the player is not locked in an animation and, for
// the targeted item, a fitting target is chosen. The cooldown starts before the route is asked
// for, and also when there is no route planner.
void HubItemPanel::OnItemClicked(engine::GameObject* clicked) {
    auto slot = clicked ? clicked->GetComponent<Module93SlotView>() : engine::Handle<Module93SlotView>();
    if (!slot || !slot->IsReady()) return;
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (player && player->IsAnimationLocked()) return;
    if (slot->SkillId == kTargetedItem) {
        // Without a player the lookup uses id 0. A missing entity, one that is not a scene entity
        // and one without data all end in the same notice as a target that is an object.
        auto target =
            std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(player ? player->targetId : 0));
        const framework::EntityData* data = target ? target->GetData() : nullptr;
        if (!data || scene::TextRules::IsObject(*data)) {
            framework::services::ShowNotice(TextTable::GetText(n::kHubItemNoTargetNotice));
            return;
        }
    }
    slot->StartCooldown(kItemCooldownSeconds);
    if (auto* route = engine::Service<ui::IAutoPlayScene>::Find())
        route->NavigateToEntity(slot->SkillId);
    else
        engine::Debug::LogWarning("HubItemPanel: no route planner for item " + std::to_string(slot->SkillId));
}

void HubItemPanel::Tick() {
    if (HeldStill()) return;
    if (decorSprite && ArtMissing(decorSprite.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            if (background) background->SetAtlas(ring);
            decorSprite->SetAtlas(ring);
            transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
    remaining -= 1;
    if (countdownLabel) countdownLabel->SetText(CountdownText(remaining, true));
    // Counting down from 125, the ticks at 120, 110 and so on ask; the first ShowCounts fills the
    // label and ends it.
    if (remaining > 0) {
        // Until the counters have come, ask for them every ten seconds.
        if (remaining % 10 == 0 && counterLabel && counterLabel->GetText().empty())
            framework::Send(framework::AppFacade::Instance(), HubNote::Command10400915);
    } else {
        StopTick();
    }
    ResetRingFill();
    // The grey state follows the animation lock once a second and can lag behind it, so
    // OnItemClicked tests the lock itself.
    if (itemSlot) {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        itemSlot->SetGreyed(player && player->IsAnimationLocked());
    }
}

void HubItemPanel::Suspend() {
    HubEventPanel::Suspend();
    StartAtlasWatch();
}

void HubItemPanel::ShowHelp(engine::GameObject*) {
    TextPopup* popup = TextPopup::Show(TextTable::GetText(n::kHubItemHelpText), -1);
    if (!popup) return;
    // The width goes into the popup's field as well as its label, because the label may not exist
    // yet.
    popup->labelWidth = kHelpTextWidth;
    if (popup->label) popup->label->SetWidth(kHelpTextWidth);
    popup->Show();
}

// Walks only in automatic play, and only when the player stands still and no action is in
// progress, so that neither is cut short.
void HubItemPanel::WalkToMeetingPoint() {
    if (!framework::SceneContext::PeriodicActionRunning) return;
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (!player || player->IsMoving() || scene::ActionProgressBar::Instance().IsRunning()) return;
    player->WalkTo(kMeetingPoint.x, kMeetingPoint.y);
}

// ---------------------------------------------------------------- waypoint card

void HubWaypointPanel::Awake() { Instance = engine::Handle<HubWaypointPanel>(this); }

void HubWaypointPanel::OnDestroy() {
    HubEventPanel::OnDestroy();
    if (Instance.get() == this) Instance = {};
}

void HubWaypointPanel::Build() {
    // The waypoint card's title bar is narrower and sits lower than the others'.
    BuildFrame(-5, 40, 210, 276, false, {0, 153, 200, 30});
    ArtSprite(gameObject(), n::kHubCardArtWaypointDecor, 0, -44, atlas.get());
    for (int32_t i = 0; i < 4; ++i) {
        auto button = WaypointButton(i, atlas.get());
        // unlocked is kept apart from the buttons, so a waypoint unlocked before the art came is
        // white from the start.
        button->SetColor(unlocked[size_t(i)] ? engine::Color{1, 1, 1, 1} : kGrey);
        // Built hidden; an unlock turns its collider on and whitens it.
        button->gameObject()->SetActive(false);
    }
    engine::Handle<uikit::UIRenderPanel> panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(10);
    waveLabel = Label(TextTable::GetText(n::kHubWaveCaption), -81, 51, kGreen);
    countdownLabel = Label(TextTable::GetText(n::kHubCountdownCaption), -81, 79, kGreen);
    Label(TextTable::GetText(n::kHubWaypointCaption), -80, 20, kYellow);
    number = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(gameObject(), 0, -16, 0);
    number->prefix = n::kHubCardDigitPrefix;
    if (lastRecord) Refresh(*lastRecord);
}

// Button i sits at 46 * i - 65, so the four stand at -65, -19, 27 and 73, and its sprite name ends
// in i + 1. A rebuild puts the new handle in waypointButtons and leaves the old object alone. The
// colour starts grey; Build whitens the unlocked ones afterwards.
engine::Handle<uikit::UIAtlasSprite> HubWaypointPanel::WaypointButton(int32_t i, uikit::UISpriteAtlas* from) {
    auto button = ui::UIFactory::CreateButton(
        gameObject(), n::kHubCardArtWaypointPrefix + std::to_string(i + 1), float(46 * i - 65), -89,
        uikit::UIObjectEventHandler::Callback(this, &HubWaypointPanel::OnWaypointClicked), from);
    button->SetDepth(1);
    button->SetColor(kGrey);
    button->gameObject()->SetName(std::to_string(i));
    waypointButtons[size_t(i)] = button;
    return button;
}

void HubWaypointPanel::Suspend() {
    // Suspending the card ends the automatic play too.
    ui::PeriodicActionService::Instance().Stop();
    HubEventPanel::Suspend();
    StartAtlasWatch();
}

void HubWaypointPanel::Refresh(const net::Msg0228& r) {
    if (&r != lastRecord.get()) lastRecord = CopyMessage(r);  // a redraw from the kept record keeps it
    remaining = r.remainingSeconds;
    total = r.totalSeconds;
    if (remaining >= 1) StartTick();
    if (waveLabel) {
        waveLabel->SetText(WaveText(r.wave, r.waves));
        if (number) number->SetNumber(r.number, "");
    }
}

void HubWaypointPanel::ShowWave(const net::Msg0230& m) {
    SceneState::HubCounter = m.wave;
    if (waveLabel) waveLabel->SetText(WaveText(m.wave, m.waves));
}

void HubWaypointPanel::ShowNumber(const net::Msg0229& m) {
    if (number) number->SetNumber(m.number, "");
}

// The index counts from 0, the number in the log from 1. The unlock is recorded before the button
// is touched, so it is not lost when the buttons do not exist yet.
void HubWaypointPanel::UnlockWaypoint(int32_t index) {
    if (index < 0 || index >= 4) {
        engine::Debug::LogWarning("HubWaypointPanel: no waypoint " + std::to_string(index + 1));
        return;
    }
    unlocked[size_t(index)] = true;
    if (auto& button = waypointButtons[size_t(index)]) {
        if (auto collider = button->gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
        button->SetColor(engine::Color{1, 1, 1, 1});
    }
}

void HubWaypointPanel::OnWaypointClicked(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    engine::GameObject* parent = ui::UIRoots::UIRoot();
    if (!parent) return;
    auto window = ui::UIFactory::AddChildComponent<HubWaypointWindow>(parent, 0, 0, 0);
    // The window takes over the button handles, from which it reads each icon's colour once its
    // art has loaded.
    window->waypointButtons = waypointButtons;
    window->Show();
}

void HubWaypointWindow::OnBuilt() {
    Init(kWidth, kHeight);
    auto back = ui::UIFactory::CreateButton(gameObject(), n::kHubCardBackgroundSprite, 296, -170);
    back->SetDimensions(559, 320);
    // The rows are drawn from the cards' bundle, asked for as the cards ask.
    requested_ = true;
    framework::ResourceLoader::Instance().LoadAtlas(
        HubEventPanel::LoadPath(), framework::LoadCallback(this, &HubWaypointWindow::OnPrefabLoaded), {}, {}, {}, 2);
}

void HubWaypointWindow::OnPrefabLoaded(framework::LoadParam& loaded) {
    // The first icon stands for the whole window: once it is made, a repeated callback does not
    // build the rows twice.
    if (icons[0]) return;
    auto* from = dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get());
    if (!from) engine::Debug::LogError("HubWaypointWindow: no atlas in " + loaded.path);
    engine::GameObject* self = gameObject();
    const engine::Color effect{0.0f, 0.25882354f, 0.49411765f, 1};
    const std::array<std::pair<const char*, int32_t>, 3> headers = {
        {{n::kHubWaypointHeaderA, 40}, {n::kHubWaypointHeaderB, 151}, {n::kHubWaypointHeaderC, 353}}};
    for (const auto& [key, x] : headers) {
        auto header = ui::UIFactory::CreateLabel(self, TextTable::GetText(key), x, -40, 150, 50, 20);
        header->SetEffectStyle(2);
        header->SetEffectColor(effect);
    }
    // Makes one text of a row, 10 above the row's y. A text that holds the line marker beyond its
    // first character is raised to y + 17, seven higher than the others.
    auto text = [&](const std::string& value, int32_t x, int32_t y, int32_t w) {
        auto label = ui::UIFactory::CreateLabelB(self, value, x, y + 10, w, 50, 20);
        label->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
        label->SetEffectStyle(2);
        label->SetSpacingY(3);
        const size_t marker = label->GetText().find(n::kHubWaypointLineMarker);
        if (marker != std::string::npos && marker >= 1)
            label->transform()->SetLocalPosition(engine::Vector3(float(x), float(y + 17), 0));
        return label;
    };
    for (int32_t i = 0; i < 4; ++i) {
        // Four rows, 68 apart: -85, -153, -221 and -289.
        const int32_t y = -85 - 68 * i;
        auto icon = ui::UIFactory::CreateButton(
            self, n::kHubCardArtWaypointPrefix + std::to_string(i + 1), 73, float(y),
            uikit::UIObjectEventHandler::Callback(this, &HubWaypointWindow::OnIconClicked), from);
        // The card's button as it is now: white once unlocked, grey before
        // and after its buttons were built again over borrowed art.
        const auto& button = waypointButtons[size_t(i)];
        icon->SetColor(button ? button->GetColor() : kGrey);
        icon->SetDepth(1);
        icons[size_t(i)] = icon;
        const std::string entry = TextTable::GetText(n::kHubWaypointTextPrefix + std::to_string(i + 1));
        // The entry is split at commas: "Gate,North,5" gives Gate for the first column and North
        // for the second, and the rest is dropped. Without a comma substr takes the whole text.
        const size_t comma = entry.find(',');
        firstTexts[size_t(i)] = text(entry.substr(0, comma), 155, y, 180);
        // A text without a comma has no second part.
        if (comma == std::string::npos) continue;
        // In that example comma is 4 and next is 10, so the length is 10 - 4 - 1 = 5.
        const size_t next = entry.find(',', comma + 1);
        secondTexts[size_t(i)] = text(
            entry.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1), 355, y, 200);
    }
}

// The window asked with a callback of its own, so it has to release that request itself; the cards
// release only theirs. This happens before the base class's own clean-up.
void HubWaypointWindow::OnDestroy() {
    if (requested_) {
        requested_ = false;
        framework::ResourceLoader::Instance().ReleasePath(
            HubEventPanel::LoadPath(), framework::LoadCallback(this, &HubWaypointWindow::OnPrefabLoaded));
    }
    ui::WindowBase::OnDestroy();
}

void HubWaypointPanel::Tick() {
    if (HeldStill() || !background) return;
    // Without its art the card draws from the countdown ring's atlas: the
    // background takes it and the four buttons are built anew over it,
    // shown; the old ones stay as they are. The buttons are rebuilt once
    // per loss of the art: a ring atlas without a texture leaves the art
    // missing on the next seconds too.
    if (ArtMissing(background.get())) {
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            background->SetAtlas(ring);
            transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            if (!buttonsRebuilt_)
                for (int32_t i = 0; i < 4; ++i) WaypointButton(i, background->GetAtlas());
            buttonsRebuilt_ = true;
        }
    } else {
        // The art is there again, so a later loss may rebuild the buttons once more.
        buttonsRebuilt_ = false;
    }
    remaining -= 1;
    if (countdownLabel)
        countdownLabel->SetText(TextTable::GetText(n::kHubCountdownCaption) + CountdownText(remaining, true));
    if (remaining <= 0) StopTick();
    ResetRingFill();
}

// ---------------------------------------------------------------- zone card

void HubZonePanel::Awake() { Instance = engine::Handle<HubZonePanel>(this); }

std::string HubZonePanel::IconLoadPath() {
    return framework::AssetPaths::BundlePathMapped(n::kHubZoneIconBundle, "", n::kHubZoneIconFolder);
}

// IconLoadPath is what the icon sprite is given; this path is the key by which OnDestroy finds the
// icon's request in the loader and releases it.
std::string HubZonePanel::IconBundlePath() {
    return framework::AssetPaths::BundlePath(n::kHubZoneIconBundle, n::kHubZoneIconFolder);
}

void HubZonePanel::OnDestroy() {
    CancelInvoke();
    if (Instance.get() == this) Instance = {};
    if (!iconRequested_) return;
    iconRequested_ = false;
    // The texture is taken first: the loader may drop the atlas with its
    // last reference.
    engine::Handle<engine::Object> texture;
    if (kindIcon)
        if (uikit::UISpriteAtlas* a = kindIcon->GetAtlas())
            if (engine::Texture* t = a->GetTexture()) texture = engine::Handle<engine::Object>(t);
    // A request that has not come yet is cancelled (the icon asks again on
    // each kind and on its first showing), so that nothing stays kept for a
    // card that went.
    auto& loader = framework::ResourceLoader::Instance();
    const std::string path = IconBundlePath();
    // A bundle that has loaded is released by path alone; one still waiting is cancelled by path
    // and callback.
    if (loader.Loaded(path)) {
        loader.Release(path);
    } else if (kindIcon) {
        const framework::LoadCallback callback(kindIcon.get(), &ui::GameSprite::OnAtlasLoaded);
        std::shared_ptr<framework::LoadRequest> waiting;
        if (auto it = loader.queued().find(path); it != loader.queued().end()) waiting = it->second;
        for (const auto& request : loader.loading())
            if (request->path() == path) waiting = request;
        // The icon may have registered more than once, and each registration gets its own
        // ReleasePath: three entries mean three calls. The count is taken first, so the loop does
        // not read the list while releases are going on.
        std::ptrdiff_t count = 0;
        if (waiting)
            count = std::count_if(waiting->registrations().begin(), waiting->registrations().end(),
                                  [&](const framework::LoadCallbackEntry& r) { return r.callback == callback; });
        for (; count > 0; --count) loader.ReleasePath(path, callback);
    }
    if (countdownLabel) engine::Object::Destroy(countdownLabel->gameObject());
    if (texture) engine::Resources::UnloadAsset(texture);
}

void HubZonePanel::Start() {
    engine::GameObject* self = gameObject();
    self->SetName(n::kHubZonePanelName);
    background = SizedSprite(self, n::kHubZoneBackgroundSprite, 137, -86, 260, 245, -1);
    titleBar = ui::UIFactory::CreateButton(self, n::kHubZoneTitleSprite, 137, 80);
    titleBar->SetDimensions(260, 27);
    titleBar->SetSpriteType(1);
    titleLabel = ui::UIFactory::CreateLabel(self, HubEventPanel::MapName(), 0, 0, 100, 30, 20);
    titleLabel->SetPivot(4);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(131, 79, 0));
    shortLabel = ui::UIFactory::CreateLabel(self, "", 15, -25, 150, 30, 20);
    shortLabel->SetDepth(3);
    shortLabel->SetColor(engine::Color{1, 0, 0, 1});
    // Creating the icon asks for its atlas, so iconRequested_ is set right after it. The icon
    // stays hidden until a record names a zone kind.
    kindIcon = ui::UIFactory::CreateSprite(self, IconLoadPath(), 50, -158, 0, 68, 68);
    iconRequested_ = true;
    kindIcon->gameObject()->SetName(n::kHubZoneIconName);
    kindIcon->gameObject()->SetActive(false);
    const engine::Color lightBlue{0.20784314f, 0.9019608f, 1.0f, 1};
    // The two texts keep to their boxes (clamped, not resized), whose top
    // left corners are placed after the pivot has changed.
    auto boxedText = [&](const std::string& text, const char* name, float x, float y, int32_t w, int32_t h,
                         int32_t fontSize) {
        auto label = ui::UIFactory::CreateLabel(self, text, 0, 0, w, h, fontSize);
        label->gameObject()->SetName(name);
        label->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
        label->SetPivot(0);
        label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        label->SetDimensions(w, h);
        label->SetColor(lightBlue);
        return label;
    };
    textLabel = boxedText(TextTable::GetText(n::kHubZoneText), n::kHubZoneTextLabelName, 15, -40, 252, 65, 18);
    kindLabel = boxedText("", n::kHubZoneKindLabelName, 85, -130, 183, 100, 19);
    countdownLabel = ui::UIFactory::CreateLabel(self, "", -205, -100, 100, 30, 20);
    countdownLabel->SetColor(kGreen);
    // Draws a record that came before Start. It only schedules Tick for a second later, so the
    // zone points filled in below are there before Tick looks for a zone.
    if (lastRecord) Refresh(*lastRecord);
    // The origin is zone 0, and the configured points follow as zones 1 onwards, in list order.
    // Without an entry for the map, zone 0 is the only one.
    zonePoints = {engine::Vector2(0, 0)};
    if (const framework::JsonValue* node = ui::ConfigLookup::NodeByKey(n::kHubZoneMapId))
        if (const framework::JsonArray* list = node->TryArray())
            for (const framework::JsonValue& p : *list)
                zonePoints.emplace_back(float(ui::ConfigPath::GetInt(&p, n::kHubStageXKey)),
                                        float(ui::ConfigPath::GetInt(&p, n::kHubStageYKey)));
}

void HubZonePanel::Refresh(const net::Msg0228& r) {
    if (&r != lastRecord.get()) lastRecord = CopyMessage(r);  // a redraw from the kept record keeps it
    // Two clocks run side by side: shortRemaining from remainingSeconds and remaining from
    // totalSeconds. With more than five markers the short one starts at 0.
    shortRemaining = r.markerCount <= 5 ? r.remainingSeconds : 0;
    remaining = r.totalSeconds;
    BuildMarkers(r.markerCount);
    // Kind 0 leaves the text and the icon as they were.
    if (r.zoneKind != 0) {
        auto zones = framework::ConfigTables::Instance().Get(n::kHubZoneTable);
        if (kindLabel)
            kindLabel->SetText(
                ui::ConfigPath::GetString(zones.get(), n::kHubZoneKindPrefix + std::to_string(r.zoneKind))
                    .value_or(""));
        if (kindIcon) {
            // Named with its bundle, so that the icon's own reload on its
            // first showing keeps it.
            kindIcon->SetSpriteName(framework::AssetPaths::BundlePathMapped(
                n::kHubZoneIconBundle, n::kHubZoneIconPrefix + std::to_string(r.zoneKind), n::kHubZoneIconFolder));
            kindIcon->gameObject()->SetActive(true);
        }
    }
    // Cancelling first keeps one Tick per second however many records come. The next one runs a
    // full second from now.
    CancelInvoke("Tick");
    InvokeRepeating("Tick", 1, 1);
}

// The old markers go in any case; new ones wait until Start has made the background, and its
// redraw of the kept record then builds them. A count of 3 puts them at 62, 84 and 106 and leaves
// nextMarkerX at 128; a count of 0 still makes one.
void HubZonePanel::BuildMarkers(int32_t count) {
    for (auto& m : markers)
        if (m) engine::Object::Destroy(m->gameObject());
    markers.clear();
    nextMarkerX = 62;
    if (!background) return;
    // Every marker of the count (one at least); a count past any real one is
    // not taken as an order for that many sprites.
    const int32_t shown = std::clamp(count, 1, n::kHubZoneMarkerLimit);
    for (int32_t i = 0; i < shown; ++i) {
        auto marker = ui::UIFactory::CreateButton(gameObject(), n::kHubZoneMarkerSprite, nextMarkerX, 0);
        marker->SetDimensions(22, 22);
        marker->SetSpriteType(1);
        markers.push_back(marker);
        nextMarkerX += 22;
    }
}

// Gives the first zone whose centre is nearer than kZoneRadius, so the earlier one wins where two
// overlap, and -1 outside all of them. Only the first six points count: the origin and up to five
// configured ones. Squared distances are compared, which saves the square root; a point exactly on
// the radius is outside.
int32_t HubZonePanel::ZoneAt(const engine::Vector2& point) const {
    const size_t count = std::min<size_t>(zonePoints.size(), 6);
    for (size_t i = 0; i < count; ++i) {
        const float dx = zonePoints[i].x - point.x, dy = zonePoints[i].y - point.y;
        if (dx * dx + dy * dy < kZoneRadius * kZoneRadius) return int32_t(i);
    }
    return -1;
}

void HubZonePanel::Tick() {
    // Goes on below 0, since its parity times the zone check further down; only the shown text
    // stops at 0.
    shortRemaining -= 1;
    remaining -= 1;
    if (shortLabel)
        shortLabel->SetText(TextTable::GetText(n::kHubZoneShortPrefix) + std::to_string(std::max(0, shortRemaining)) +
                            TextTable::GetText(n::kHubZoneShortSuffix));
    if (countdownLabel) countdownLabel->SetText(HubEventPanel::CountdownText(remaining, true));
    // The ring is measured against a fixed 1200, not the record's total: 600 seconds left fill
    // half of it.
    if (IHubSceneViews* views = HubSceneViews(); views && views->CountdownExists())
        views->CountdownResetFill(float(remaining) / 1200.0f);
    if (remaining <= 0) CancelInvoke();
    // The position is looked up on every second tick, when shortRemaining is even: from 10, on the
    // ticks that reach 8, 6 and so on, and later -2 and -4.
    if ((shortRemaining & 1) != 0) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    auto* entity = dynamic_cast<scene::SceneEntity*>(ui::EntityRegistry::Get(own->EntityId).get());
    if (!entity) return;
    const int32_t zone = ZoneAt(entity->GetPosition());
    // Only a change is sent. Leaving all zones keeps currentZone, so going out of zone 2 and back
    // into it sends nothing, while entering zone 3 does.
    if (zone < 0 || zone == currentZone) return;
    currentZone = zone;
    framework::Send(framework::AppFacade::Instance(), HubNote::Msg0998, zone);
}

// ---------------------------------------------------------------- timed progress bar

TimedProgressBar* TimedProgressBar::Show() {
    // One bar at a time: a bar that is still alive is returned as it is. Begin may be called on it
    // before or after Start has run.
    if (!Instance)
        Instance = ui::UIFactory::AddChildComponent<TimedProgressBar>(ui::GameObjectUtil::FindCached1(), 0, -150, 0);
    return Instance.get();
}

void TimedProgressBar::Start() {
    engine::Handle<uikit::UIRenderPanel> panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(20);
    background = ui::UIFactory::CreateButton(gameObject(), n::kHubCardBarSprite, 0, 0);
    fill = ui::UIFactory::CreateButton(gameObject(), n::kHubCardFillSprite, 0, 0);
    fill->SetPivot(3);
    fill->SetDimensions(kFullWidth, 8);
    fill->transform()->SetLocalPosition(engine::Vector3(-58, 9, 0));
    started = true;
    // Applies the mode and time that an earlier Begin could only store.
    Begin(mode, seconds);
}

// Fills the bar in one of two ways. A time other than 0 stretches the fill to kFullWidth over that
// many seconds; a time of 0 makes it grow by channel events instead. Before Start there is no
// fill, so the values are only stored.
void TimedProgressBar::Begin(int32_t m, int32_t s) {
    mode = m;
    seconds = s;
    if (!started) return;
    fill->SetWidth(1);
    if (s != 0) {
        if (auto* tween = uikit::UIWidthTween::Begin(fill.get(), float(s), kFullWidth))
            tween->SetOnFinished(uikit::EventCallback([this] { OnTweenFinished(); }, "OnTweenFinished"));
        return;
    }
    // Mode 10 listens to event 2 and grows by 1 each time, the other modes listen to event 1 and
    // grow by 2: from a width of 1, ten events lead to 11 or 21.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(m == 10 ? 2 : 1, -1, framework::ChannelListener(this, &TimedProgressBar::Grow));
}

void TimedProgressBar::Grow() {
    if (!fill) return;
    fill->SetWidth(fill->GetWidth() + (mode == 10 ? 1 : 2));
    if (fill->GetWidth() >= kFullWidth) Finish();
}

void TimedProgressBar::Finish() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &TimedProgressBar::Grow));
    // Cleared at once, so that a Show right after this makes a new bar instead of returning the
    // one on its way out.
    if (Instance.get() == this) Instance = {};
    engine::Object::Destroy(gameObject());
}

void TimedProgressBar::OnTweenFinished() {
    if (Instance.get() == this) Instance = {};
    engine::Object::Destroy(gameObject());
}

// Covers a bar that its tween ended or that was destroyed from outside. After Finish, Instance may
// already belong to a newer bar, hence the test.
void TimedProgressBar::OnDestroy() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &TimedProgressBar::Grow));
    if (Instance.get() == this) Instance = {};
}

// ---------------------------------------------------------------- number views over entities

void HubViewHandle::SetUp() {
    if (IHubSceneViews* views = HubSceneViews()) views->NumberViewSetUp(entityId_);
}

// A view can go with its entity while the handle lives on, so it is checked on each call; without
// a view the number is dropped.
void HubViewHandle::SetNumber(int32_t number) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->NumberViewAlive(entityId_)) views->NumberViewShow(entityId_, number);
}

void HubViewHandle::Destroy() {
    if (IHubSceneViews* views = HubSceneViews()) views->NumberViewDestroy(entityId_);
}

HubViewHandleRegistry& HubViewHandleRegistry::Instance() {
    static HubViewHandleRegistry registry;
    return registry;
}

// SetUp runs only when the handle is made; later calls return the same one without trying again.
// The handle sits behind a unique_ptr, so the reference stays valid while others are added and
// ends with Remove.
HubViewHandle& HubViewHandleRegistry::Get(int64_t entityId) {
    auto& slot = handles_[entityId];
    if (!slot) {
        slot = std::make_unique<HubViewHandle>(entityId);
        slot->SetUp();
    }
    return *slot;
}

void HubViewHandleRegistry::Remove(int64_t entityId) {
    auto it = handles_.find(entityId);
    if (it == handles_.end()) return;
    // Erasing the handle alone would leave its number in the scene, so the view is destroyed
    // first.
    it->second->Destroy();
    handles_.erase(it);
}

}  // namespace features
