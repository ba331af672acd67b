// Module65's timed swipe contest: six contestant slots, the two sides'
// scores and the clock, a start countdown, and a model area the player
// swipes across (side to side or top to bottom) while the contest runs;
// each completed swipe counts, tilts the model and restarts its animation.
// The proxy's replies drive it through its statics; it is made on demand
// and forgotten when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "features/module65/Module65Records.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Animator;
class SphereCollider;
}  // namespace engine
namespace framework {
class LoadParam;
}
namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui

namespace features {

class Module65SwipeSlotCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, scoreLabel;
    engine::Handle<ui::GameSprite> frame;
    bool isLeft = true;
    int32_t style = 0;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetEntry(data); }
    void HookC() override { Release(); }
    void SetEntry(const engine::Value& data);
    void SetLook(bool left, int32_t lookStyle);
    void Release();
};

// The swipe area in screen pixels (y up).
struct Module65SwipeArea {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

class Module65SwipeWindow : public ui::WindowBase {
public:
    static constexpr int32_t kSlots = 6;
    static constexpr int32_t kReportTicks = 10;
    static constexpr int32_t kCloseFrames = 100;

    static Module65SwipeWindow* Instance();
    static inline bool IsOpen = false;

    static void Open();
    static void ShowEntries(const std::vector<Module69Entry>& list);
    static void StartCountdown(int32_t seconds);
    static void StartSwiping();
    static void ShowResult();
    static void ShowScores(int32_t secondsLeft, int32_t left, int32_t right);
    static void CloseLater();
    // The area of a model anchor: its corners at half the area's size each
    // way, through the camera that draws the anchor's layer (so the UI
    // root's scale counts).
    static Module65SwipeArea AreaOf(engine::GameObject* anchor, int32_t width, int32_t height);

    engine::Handle<uikit::UILabel> leftScoreLabel, timeLabel, rightScoreLabel, hintLabel, titleLabel, countdownLabel;
    engine::Handle<ui::SpriteButton> quitButton;
    engine::Handle<engine::GameObject> modelAnchor, countdownHolder, model;
    int32_t areaWidth = 300, areaHeight = 300;
    int32_t tickCount = 0;
    std::vector<engine::Handle<Module65SwipeSlotCell>> slots;
    std::vector<Module69Entry> entries;
    engine::Handle<engine::SphereCollider> areaCollider;
    engine::Handle<ui::GameSprite> versusSprite, modelArea, resultImageA, resultImageB;
    bool resultShown = false;
    engine::Handle<engine::Animator> modelAnimator;
    int32_t leftScore = 0, rightScore = 0;
    int32_t countdownValue = 0;

    Module65SwipeArea area;
    bool reachedLeft = false, reachedRight = false, reachedTop = false, reachedBottom = false;
    int32_t swipeCount = 0;
    bool tracking = false;
    bool busy = false;
    bool modelLoading = false;
    std::vector<float> samples;

    void BuildParts();
    void CountdownTick();
    void OnQuitClicked(engine::GameObject*);
    void OnCloseClicked(engine::GameObject* sender) override;
    void Close() override;
    void OnAreaPress(engine::GameObject*, bool pressed);
    void OnAreaClick(engine::GameObject*);
    void SwipeTick();
    // One tracked sample of the pointer (screen pixels).
    void Sample(const engine::Vector2& pointer);
    void CheckSwipe();
    void ResetSwipe();
    void PlayModel(bool show, bool horizontal);
    void OnModelLoaded(framework::LoadParam& loaded);

protected:
    void OnBuilt() override;
    // The base layout, then the frame and the content at their offsets.
    void Layout() override;

private:
    void RemoveSwipeTick();
    void ReportCount();
};

void RegisterModule65Swipe();

}  // namespace features
