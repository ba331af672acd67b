// The own character's frame at the top left of the main screen: portrait,
// level, name, both bars, the power figure, the rating and the PK mode
// selector under it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "scene/entity/BarPairWidget.h"

namespace framework {
class LoadParam;
}  // namespace framework
namespace scene {
class PkModePanel;
}  // namespace scene
namespace ui {
class CellGroupView;
class RatingView;
class SpriteNumber;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

// The own character's values the player frame shows.
struct OwnFrameValues {
    int32_t level = 0;
    std::string name;
    int32_t portrait = 1;
    int64_t valueOne = 0, maximumOne = 0;
    int64_t valueTwo = 0, maximumTwo = 0;
    int64_t power = 0;
};
// From the own character's record and its scene actor (values 0 without one).
OwnFrameValues ReadOwnFrameValues();

class Module82PlayerFrame : public engine::MonoBehaviour {
public:
    void Build();
    void Refresh();
    void RefreshBarOne();
    void RefreshBarTwo(int64_t value);
    void ApplyRating(bool flag);
    // Shows the effect over the frame, loading its bundle the first time.
    void ShowEffect();
    void OnEffectLoaded(framework::LoadParam& request);
    // A minute after it showed, the effect goes again.
    void OnEffectTimer();
    // The count button's tint, made when missing; -1 keeps a positive count.
    void SetCountState(int32_t count);
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void SetActive(bool active);
    void Slide(bool show);
    void ShowRatingVisible(bool visible);
    // A 15 x 15 mark on the rating view.
    void ShowRatingMark(bool shown);
    // A 15 x 15 mark on the frame itself (an entry of the entry bar shows
    // its badge).
    void ShowRootMark(bool shown);
    // The tip with the expiry moment (Unix seconds; below 1 none).
    void ShowExpiryTip();
    // The moment as local date and time, taken with the time zone's offset
    // at that moment, not at 1970 (which would be an hour off under daylight
    // saving): "2026-03-29 12:00".
    static std::string ExpiryDate(int64_t unixSeconds);
    // Module98's window, unless the scene keeps the frame's buttons idle or
    // forbids leaving (a notice says so).
    void OnWindowButton(engine::GameObject* clicked);
    // Whether the frame's buttons act here; false also shows the blocked
    // notice while the scene forbids leaving.
    static bool FrameButtonsAct();
    // The tip with the own points and their limit (styled from 11 points;
    // "unlimited" by the flag) and the level's figure level x 90 + 500.
    static void ShowPointsTip();
    static std::string PointsTipText();
    // The effect over the anchor: its bundle loaded, the copy shown for two
    // seconds (60 frames of the main channel), the bundle released.
    void LoadEffect();
    void OnAnchorEffectLoaded(framework::LoadParam& loaded);
    void HideEffect();
    void SetAnchorHidden(bool hidden);
    engine::Handle<engine::GameObject> anchor, effectObject;
    int64_t expirySeconds = 0;
    // The portrait cell (the frame's first child view).
    engine::GameObject* PortraitObject() const;

    engine::Handle<uikit::UIRenderPanel> panel;
    // The frame and both bars, driven by the gauge on the holder.
    engine::Handle<engine::GameObject> barHolder;
    engine::Handle<scene::BarPairWidget> barGauge;
    engine::Handle<uikit::UIAtlasSprite> frame, barOne, barTwo, portraitFrame;
    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<uikit::UILabel> levelLabel, nameLabel, barOneLabel, barTwoLabel, powerCaption;
    engine::Handle<ui::SpriteNumber> powerNumber;
    engine::Handle<ui::RatingView> rating;
    // The count button's object (its sprite goes below level 20 and on the
    // maps 60000-69999).
    engine::Handle<engine::GameObject> countButton;
    int32_t countState = 0;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<uikit::UIAtlasSprite> ratingMark, rootMark;
    // The PK mode selector under the frame.
    engine::Handle<scene::PkModePanel> routeMarker;
    int32_t x = 0, y = 0, z = 0;
    int64_t lastPower = 0;
    int64_t powerChange = 0;
    int64_t barTwoValue = 0;
    bool pending = false;
    bool built = true;
    bool ratingFlag = false;
};

}  // namespace features
