// The hub result window shown when the player finishes a hub map instance:
// RequestHubController, a full-screen code-built view with two pages under
// one root. The result page shows the time used, the reward items fading in
// one after another, the level with its experience bar, three numbers that
// count up, the earned stars (revealed one by one by StarRevealRoutine) with
// the time limits of the two better ratings, and a leave button with a
// 10-second countdown. The reward-card page shows four face-down cards
// (StageRewardCard) with a glow hopping between them until the player picks
// one (or one is picked at random when the countdown runs out), and on some
// maps a next-stage button.
//
// The proxy opens the window by its registry name and then posts the
// result record; StageResultMediator hands the record, the card rewards
// (Msg0399) and the stage flags (Msg0478) to the window. Everything runs on
// the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/window/RegisteredView.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0280;
class Msg0399;
class Msg0478;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class ScrollBox;
}

namespace features {

class StageRewardCard;
class RequestHubController;

// The window's mediator: the result record, the card rewards and the stage
// flags, each passed on as its message (null for a body of another class).
class StageResultMediator : public WindowMediator<RequestHubController> {
public:
    static constexpr const char* NAME = names::kHubResultMediatorName;
    explicit StageResultMediator(RequestHubController* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The star reveal: one second's wait, then each earned star (at most three)
// under the window's star holder, scaled in from ten times its size, with a
// sound and half a second's wait; then the window builds its result page.
// On the special maps the page follows the first wait without stars.
class StarRevealRoutine {
public:
    static constexpr int32_t kMaxStars = 3;
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kStarWait = 0.5f;

    std::array<engine::Vector2, kMaxStars> positions{};
    std::array<int32_t, kMaxStars> rotations{};
    std::array<int32_t, kMaxStars> sizes{};
    int32_t index = 0;
    int32_t state = 0;
    // The seconds of the last yielded wait.
    float current = 0;
    RequestHubController* window = nullptr;

    // True while there is more to do (then wait `current` seconds).
    bool MoveNext();
    float Current() const { return current; }
    void Dispose() { state = -1; }

private:
    bool StarStep();
    int32_t count_ = 0;
};

class RequestHubController : public ui::RegisteredView {
public:
    static constexpr int32_t kWidth = 1136, kHeight = 640;
    static constexpr float kMaskAlpha = 185.0f / 255.0f;
    static constexpr float kRootZ = -50;
    static constexpr int32_t kRootRenderQueue = 3300;
    static constexpr int32_t kScrollWidth = 825, kScrollHeight = 150;
    static constexpr float kScrollX = -340, kScrollY = -71;
    static constexpr int32_t kCellStep = 150;
    static constexpr int32_t kStartCountdown = 10;
    static constexpr int32_t kAfterRandomPickCountdown = 7;
    // The count-up runs kCountFrames ticks; each adds the thirtieth of the
    // total (the event channel reckons 30 ticks to the second), so it goes
    // past the total until the finish shows the exact value.
    static constexpr int32_t kCountFrames = 60;
    static constexpr int32_t kCountDivisor = 30;
    static constexpr float kFadeStep = 0.06f;
    static constexpr int32_t kCardCount = 4;
    static constexpr float kCardY = -70, kCardZ = -1;
    static constexpr int32_t kHopPauseTicks = 30;
    // The leave poll after the next-stage request gives up after this many
    // calls (ten seconds at 0.01 s) and closes the window.
    static constexpr int32_t kLeavePollLimit = 1000;
    static constexpr float kLeavePollSeconds = 0.01f;
    static constexpr const char* kCloseWhenLeavingMethod = "CloseWhenLeaving";

    // The card's local position in the row.
    static engine::Vector3 CardPosition(int32_t i) { return {float(190 * i - 285), kCardY, kCardZ}; }
    static engine::Vector3 HopMarkerPosition(int32_t i) { return {float(190 * i - 450), 80, -1}; }

    // ---- rules the window applies (pure, for its tests too)
    // The step of a count-up to `total`: its integer thirtieth.
    static float CountStep(int32_t total) { return float(total / kCountDivisor); }
    // A running counter's text.
    static std::string CounterText(float value);
    // The countdown label: the caption, the separator, the seconds and the closing text.
    static std::string CountdownText(const std::string& caption, int32_t seconds);
    // What the result page's leave button does.
    struct LeaveStep {
        bool sendLeave = false;   // post HubCommand10400902
        bool cardPage = false;    // build the card page (the window stays)
        bool setReenter = false;  // the proxy's re-entry flag is set to true
    };
    static LeaveStep DecideLeave(bool reenterOnAck, int32_t mapId, bool controllerOpen, bool stageMapListed);
    // The next-stage request list: [20300, stage, step] on maps 20300-20399,
    // [(map / 10) * 10, 0, 0] elsewhere.
    static std::vector<int32_t> NextStageList(int32_t mapId, int32_t guideStage, int32_t guideStep,
                                              int32_t nextOpenStep);
    // The 1-based next open step of the guide's stage row (8 when none is open).
    static int32_t NextOpenStep();
    // The experience percent, 0-100 (100 when nothing is needed).
    static int32_t ExperiencePercent(int64_t have, int64_t need);
    // The item id a reward's kind stands for on the result page.
    static int32_t ResultItemId(int32_t kind) { return kind == 102 ? 207000003 : kind; }
    // Maps whose page has no stars (the title sprite instead).
    static bool IsSpecialMap();

    // ---- the window's state
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::GameObject> effectObject;
    engine::Handle<uikit::UIAtlasSprite> starHolder;
    engine::Handle<uikit::UILabel> counterLabel3, counterLabel4, counterLabel8;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> stars;
    std::vector<engine::Handle<uikit::UIRenderPanel>> cellPanels;
    engine::Handle<ui::ScrollBox> scrollArea;
    bool fadeActive = false;
    int32_t fadeIndex = 0;
    std::shared_ptr<StageResultMediator> mediator;
    engine::Handle<uikit::UIAtlasSprite> nextStageButton;
    engine::Handle<uikit::UIAtlasSprite> timerButton;
    engine::Handle<uikit::UILabel> timerLabel;
    bool built = false;
    std::shared_ptr<const net::Msg0280> result;
    std::vector<engine::Handle<StageRewardCard>> cards;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    std::shared_ptr<const framework::JsonValue> mapConfig;
    bool cardPicked = false;
    bool bonusPending = false;
    bool atlasRetried = false;
    bool hopArmed = false;
    int32_t hopIndex = 0;
    int32_t hopDirection = 1;
    float hopSpeed = 0.05f;
    float hopTop = -50;
    float counterStep3 = 1, counter3 = 0;
    float counterStep4 = 1, counter4 = 0;
    float counterStep8 = 1, counter8 = 0;
    int32_t countdown = kStartCountdown;
    std::string timerCaption;
    bool resultPageBuilt = false;
    int32_t leavePolls = 0;

    RequestHubController();

    void Open(int32_t openArgument) override;
    void Close() override;
    void OnAtlasLoaded(framework::LoadParam& loaded);
    // The frame over an atlas (the load's callback, and tests).
    void BuildFrame(uikit::UISpriteAtlas* loadedAtlas);
    void SetResult(const std::shared_ptr<const net::Msg0280>& record);
    engine::IEnumerator RevealStars();
    // The star sprite at a star position under the star holder (the routine's step).
    void CreateStar(int32_t i, engine::Vector2 position, int32_t rotation, int32_t size);
    int32_t StarCount() const;
    void BuildResultPage();
    void AddStarRow(int32_t count, float x, float y, float step, const std::string& text);
    void TickCounters();
    void FinishCounters();
    void OnButton(engine::GameObject* clicked);
    void TickCountdown();
    void CloseWhenLeaving();

    // ---- the card page
    void BuildCardPage();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void PlaceEffect(engine::Handle<engine::GameObject> effect, const std::string& name);
    void PlaceHopMarker();
    void RearmHop() { hopArmed = true; }
    void StopHop();
    void OnCardPicked(engine::GameObject* card);
    void OnCardTimer();
    void FlipAllCards();
    void RevealCards(const std::shared_ptr<const net::Msg0399>& m);
    void ApplyStageFlags(const std::shared_ptr<const net::Msg0478>& m);
    void OnNextStage();

    static std::string AtlasBundlePath();
    static std::string EffectBundlePath(const char* effect);

protected:
    void Start() override;
    void Update() override;

private:
    void RequestAtlas();
    void AddCountdown();
    void RemoveCountdown();
    engine::Handle<uikit::UILabel> AddTimerButton(const char* objectName, const std::string& caption);
};

// The window's class and registry name.
void RegisterHubResultWindow();

}  // namespace features
