// The request hub's event cards: one small framed panel on the maps of the
// hub's events with the map's name, the event's countdown and its progress.
// Each kind is a component with a single instance; the code that shows an
// event map attaches it under the screen's UI, the hub's reply handlers
// feed it, the action bar suspends (mode 1) and resumes it. Every card but
// the zone card asks for the cards' atlas bundle when it starts and builds
// its widgets when the atlas arrives; records that come earlier are kept
// and drawn then. A destroyed card gives its bundle reference back and
// unloads the atlas's texture, which the cards share. The countdown runs on
// the once-a-second ticker and also drives the countdown ring's fill when
// one is on screen. The zone card builds at once; its kind icon comes from
// an icon bundle of its own.
//
// Also here: the registry of the number views over scene entities.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "net/MessageList.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/WindowBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace net {
class Msg0227;
class Msg0228;
class Msg0229;
class Msg0230;
class Msg0241;
class Msg0892;
class Msg1050;
}  // namespace net

namespace framework {
class LoadParam;
}

namespace features {

class Module93SlotView;

// A card's title bar: its place and size; the title stands centred at its height.
struct HubTitleBar {
    float x = -1, y = 158;
    int32_t width = 216, height = 31;
};

// What every card shares: the frame, the title with the map's name, the
// countdown label and the countdown state.
class HubEventPanel : public engine::MonoBehaviour {
public:
    // The cards' atlas, from the loaded bundle.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIAtlasSprite> background, titleBar;
    engine::Handle<uikit::UILabel> titleLabel, countdownLabel;
    int32_t remaining = 0;
    int32_t total = 1;

    // The action bar's mode 1 takes the tick off; the other modes put it back
    // (those the bar resumes). Every state record puts it back too: the
    // countdown comes back with the next record whatever held it.
    virtual void Suspend();
    virtual void Resume();
    virtual void Tick() {}
    bool Built() const { return static_cast<bool>(countdownLabel); }
    // The art watch of a suspended card: without the background's art the
    // card is hidden (1% scale) until the countdown ring's atlas is there to
    // borrow; borrowing it ends all of the card's invokes.
    void WatchAtlas();

    // The address the cards' bundle is asked for (the mapped bundle path
    // without the asset separator).
    static std::string LoadPath();
    // Asks for the cards' bundle (once per card).
    void LoadPrefab();
    // The bundle has come: the atlas is taken and the widgets are built.
    void OnPrefabLoaded(framework::LoadParam& loaded);

    // "minutes:seconds" by the countdown format, the seconds after the pad
    // text below 10 when padded.
    static std::string CountdownText(int32_t seconds, bool padded);
    // The goal lines of a goal list: per goal its target's name, the count
    // still to do and the count required.
    static std::string GoalText(const net::MessageList<net::Msg1050>& goals);
    // The wave caption and the two numbers.
    static std::string WaveText(int32_t a, int32_t b);
    // The current map's name (the title).
    static std::string MapName();

protected:
    void Start() override { LoadPrefab(); }
    void OnDestroy() override;
    // The widgets, drawn from the card's atlas.
    virtual void Build() = 0;
    // The bundle reference goes back (a request still waiting is cancelled)
    // and the atlas's texture is unloaded unless the card keeps it.
    void Release();
    virtual bool KeepsTexture() const { return false; }
    void StartTick();
    void StopTick();
    // The frame sprite (of the card's atlas) with its size and depth, and the
    // title bar (of the shared atlases) and label.
    void BuildFrame(float x, float y, int32_t w, int32_t h, bool slicedTitle, const HubTitleBar& bar = {});
    engine::Handle<uikit::UILabel> Label(const std::string& text, int32_t x, int32_t y, const engine::Color& colour);
    // The countdown ring's fill: remaining / total.
    void ResetRingFill() const;
    static bool HeldStill();
    // Starts the art watch: first after 1 second, then every half second.
    void StartAtlasWatch();

private:
    bool requested_ = false;
};

// The staged event's card: countdown, a five-step stage bar, the wave line,
// the goal list, the stage model and the walk to the stage point.
class HubStagePanel : public HubEventPanel {
public:
    static inline engine::Handle<HubStagePanel> Instance;
    static constexpr std::array<engine::Vector2, 4> kStagePositions = {
        {{2469, 547}, {4080, 547}, {5730, 547}, {7410, 547}}};

    engine::Handle<uikit::UILabel> waveLabel, goalLabel;
    engine::Handle<uikit::UIAtlasSprite> barTrack, barFill;
    std::shared_ptr<const net::Msg0228> lastRecord;
    int32_t highestStage = -1;
    int32_t stageIndex = 0;
    bool effectsShown = false;

    void Awake() override;
    void Refresh(const net::Msg0228& r);
    void ShowGoals(const net::Msg0229& m);
    void ShowWave(const net::Msg0230& m);
    void OnStage(const net::Msg0241& m);
    void RemovePreviousStageModel();
    void MoveToStage();
    // Takes the tick off, lets the next record run the stage step again and
    // watches the art.
    void Suspend() override;
    void Tick() override;

protected:
    void Build() override;
    void OnDestroy() override;
};

// The timed event's card: the countdown only.
class HubTimerPanel : public HubEventPanel {
public:
    static inline engine::Handle<HubTimerPanel> Instance;
    void Awake() override;
    void Refresh(const net::Msg0228& r);
    void Resume() override {}
    void Tick() override;

protected:
    void Build() override;
    void OnDestroy() override;
};

// The scored event's card: countdown, the score line and a sprite number.
class HubScorePanel : public HubEventPanel {
public:
    static inline engine::Handle<HubScorePanel> Instance;
    engine::Handle<uikit::UILabel> scoreLabel;
    engine::Handle<ui::SpriteNumber> number;
    // The frame's art sprites besides the background: the first is not
    // drawn, it is the tick's test whether the card's art is there.
    engine::Handle<uikit::UIAtlasSprite> decorSprite, decorA, decorB;
    void Awake() override;
    void Refresh(const net::Msg0228& r);
    void ShowProgress(const net::Msg0229& m);
    void ShowNumber(const net::Msg0227& m);
    void Tick() override;
    // Takes the tick off and watches the art.
    void Suspend() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    std::string pendingScore_;
    int32_t pendingNumber_ = -1;
};

// The carried-item event's card: countdown, the counter line and the item
// the server hands the player, shown in a slot on the main screen's side
// panel. Tapping the slot walks the player to the item's target and cools
// the slot down; the slot is greyed while the player is animation-locked.
// While the card lives the current map is allowed for the automatic play;
// from the first item on it is excluded again. From the card's build on,
// every 5 seconds, a running automatic play walks the player to the
// meeting point.
class HubItemPanel : public HubEventPanel {
public:
    static constexpr float kItemSlotX = -250, kItemSlotY = 60;
    static constexpr float kItemCooldownSeconds = 30;
    // The item that needs a target that is no fixed object.
    static constexpr int32_t kTargetedItem = 410000001;
    static constexpr engine::Vector2 kMeetingPoint{2074, 2582};
    static constexpr float kMeetingWalkSeconds = 5;
    static constexpr int32_t kHelpTextWidth = 390;

    static inline engine::Handle<HubItemPanel> Instance;
    engine::Handle<uikit::UILabel> counterLabel;
    engine::Handle<uikit::UIAtlasSprite> helpButton;
    // Not drawn: the tick's test whether the card's art is there.
    engine::Handle<uikit::UIAtlasSprite> decorSprite;
    // The item shown, 0 before the first; it never changes afterwards.
    int32_t itemId = 0;
    engine::Handle<Module93SlotView> itemSlot;
    void Awake() override;
    void Refresh(const net::Msg0228& r);
    void ShowCounts(const net::Msg0892& m);
    // The first call makes the slot; later calls, with any id, change nothing.
    void ShowItem(int32_t id);
    void OnItemClicked(engine::GameObject* clicked);
    // The help text in the text popup, 390 wide.
    void ShowHelp(engine::GameObject* clicked);
    void Tick() override;
    // Takes the tick off and watches the art.
    void Suspend() override;
    // Only while the automatic play runs, the player stands still and no
    // action progress bar runs.
    void WalkToMeetingPoint();
    // The item of the own character's group value (0 for none).
    static int32_t StartItemOf(int32_t groupValue);

protected:
    void Build() override;
    void OnDestroy() override;
    // While the stage result window is open its sprites still use the texture.
    bool KeepsTexture() const override;
};

// The waypoint event's card: four waypoint buttons, unlocked by the server,
// the wave line and a sprite number.
class HubWaypointPanel : public HubEventPanel {
public:
    static inline engine::Handle<HubWaypointPanel> Instance;
    engine::Handle<uikit::UILabel> waveLabel;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> waypointButtons;
    std::array<bool, 4> unlocked{};
    engine::Handle<ui::SpriteNumber> number;
    std::shared_ptr<const net::Msg0228> lastRecord;
    void Awake() override;
    void Refresh(const net::Msg0228& r);
    void ShowWave(const net::Msg0230& m);
    void ShowNumber(const net::Msg0229& m);
    // Index 0-3 (the waypoint number minus 1); others are ignored.
    void UnlockWaypoint(int32_t index);
    // Any waypoint button: the waypoint window over the UI root.
    void OnWaypointClicked(engine::GameObject* sender);
    // Ends the automatic play, takes the tick off and watches the art.
    void Suspend() override;
    void Tick() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    // Waypoint button i (grey, over the given atlas), made entry i.
    engine::Handle<uikit::UIAtlasSprite> WaypointButton(int32_t i, uikit::UISpriteAtlas* from);
    // The buttons were built over the ring's atlas since the art went.
    bool buttonsRebuilt_ = false;
};

// The list of the event's four waypoints that a waypoint button opens: per
// waypoint its icon, tinted as the card's button (white once unlocked), and
// the two texts of its text-table entry ("first,second"). Its background
// is of the shared atlases; the headers and rows are drawn from the cards'
// bundle, asked for when the window is built and given back when it goes.
class HubWaypointWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 585, kHeight = 340;
    // The card's buttons, handed over when the window opens; their colours
    // are read when the art arrives.
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> waypointButtons;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> icons;
    std::array<engine::Handle<uikit::UILabel>, 4> firstTexts, secondTexts;

    void OnBuilt() override;
    void OnPrefabLoaded(framework::LoadParam& loaded);
    void OnIconClicked(engine::GameObject*) {}

protected:
    void OnDestroy() override;

private:
    bool requested_ = false;
};

// The zone event's card: the marker row (field 30), the kind icon and text
// (field 31), a short countdown and the event's countdown, run by a
// repeating invoke; every second second the zone the own character stands
// in (within 218 units of a zone point) is told to the server when it changed.
// The kind icons come from the card's own icon bundle, asked for when the
// card is built and given back (its texture unloaded) when it goes.
class HubZonePanel : public engine::MonoBehaviour {
public:
    static inline engine::Handle<HubZonePanel> Instance;
    static constexpr float kZoneRadius = 218;

    // The icon bundle's address as the kind icon asks for it (no sprite
    // named) and as it is given back.
    static std::string IconLoadPath();
    static std::string IconBundlePath();

    engine::Handle<uikit::UIAtlasSprite> background, titleBar;
    // Hidden until a kind arrives.
    engine::Handle<ui::GameSprite> kindIcon;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> markers;
    engine::Handle<uikit::UILabel> titleLabel, shortLabel, textLabel, kindLabel, countdownLabel;
    int32_t shortRemaining = 0;
    int32_t remaining = 0;
    std::vector<engine::Vector2> zonePoints;
    float nextMarkerX = 62;
    std::shared_ptr<const net::Msg0228> lastRecord;
    int32_t currentZone = -1;

    void Awake() override;
    void Refresh(const net::Msg0228& r);
    void BuildMarkers(int32_t count);
    void Tick();
    // The zone of a map point: the first zone point nearer than the radius, or -1.
    int32_t ZoneAt(const engine::Vector2& point) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The icon bundle is given back once, by the card that asked for it.
    bool iconRequested_ = false;
};

// One progress bar 150 units below the screen's centre that fills from
// empty to full and then goes: by frames (2 units a frame; mode 10: 1 unit
// every second frame) or, with a number of seconds, as a width tween.
class TimedProgressBar : public engine::MonoBehaviour {
public:
    static constexpr int32_t kFullWidth = 166;
    static inline engine::Handle<TimedProgressBar> Instance;

    engine::Handle<uikit::UIAtlasSprite> background, fill;
    int32_t mode = 3;
    int32_t seconds = 0;
    bool started = false;

    // The bar on screen, made under the screen UI root when there is none.
    static TimedProgressBar* Show();
    // Stores the mode and seconds; once started, the fill begins (again) at width 1.
    void Begin(int32_t mode, int32_t seconds);
    // Ends the bar at once.
    void Finish();
    void Grow();
    void OnTweenFinished();

protected:
    void Start() override;
    void OnDestroy() override;
};

// The number view over one scene entity (its widget is the scene view's,
// behind IHubSceneViews).
class HubViewHandle {
public:
    explicit HubViewHandle(int64_t entityId) : entityId_(entityId) {}
    void SetUp();
    // Shown only while the handle's number view is alive.
    void SetNumber(int32_t number);
    void Destroy();

private:
    int64_t entityId_;
};

// At most one handle per entity id.
class HubViewHandleRegistry {
public:
    static HubViewHandleRegistry& Instance();
    // The id's handle, made (and set up) when there is none.
    HubViewHandle& Get(int64_t entityId);
    void Remove(int64_t entityId);
    bool Has(int64_t entityId) const { return handles_.count(entityId) != 0; }
    void Clear() { handles_.clear(); }

private:
    std::unordered_map<int64_t, std::unique_ptr<HubViewHandle>> handles_;
};

}  // namespace features
