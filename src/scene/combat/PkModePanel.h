// The main screen's PK mode selector: collapsed, a tappable area with the
// icon of the current mode; expanded, five mode rows on a background. A
// tapped row asks the server for that mode (after a confirmation unless the
// player switched it off for the run); the server's answer refreshes the
// panel. The attack rules read the mode through GetShared.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "scene/combat/CombatNames.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace scene {

struct PkMode {
    static constexpr int32_t None = 0;
    static constexpr int32_t All = 1;
    static constexpr int32_t AllButTeam = 2;
    static constexpr int32_t AllButGuild = 3;
    static constexpr int32_t Marked = 4;
    // The constants' names (the rows' object names).
    static constexpr std::array<const char*, 7> kNames = {"PkNone",   "PkAll",   "PkTeam",   "PkGuild",
                                                          "PkMarked", "PkSixth", "PkSeventh"};
    // The constant of the name (ignoring case); -1 when none.
    static int32_t FromName(const std::string& name);
};

// The guide session as the panel's guide step drives it: its step counter,
// its current step key, its marker and its continuation. Fallback: no guide.
class IPkModeGuide {
public:
    static constexpr const char* kServiceName = "scene::IPkModeGuide";
    virtual ~IPkModeGuide() = default;
    virtual int32_t StepCounter() const = 0;
    virtual void SetStepCounter(int32_t value) = 0;
    virtual void SetStepKey(const std::string& key) = 0;
    // GuideSession.MarkTarget; with `callback` the marker's delegate runs
    // the panel's guide step again. The region's height grows by
    // `extraHeight`, its x by `extraX`, and a width above 0 replaces its width.
    virtual void MarkTarget(engine::GameObject* target, bool callback, float delay, int32_t extraHeight, int32_t extraX,
                            int32_t width) = 0;
    // The delay the guides' markers wait before they show.
    virtual float MarkerDelay() const = 0;
    // Invokes the continuation callback when it is set.
    virtual void Continue() = 0;
};

class PkModePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kBundleName = "pkmode";
    static constexpr const char* kBundleFolder = "uiatlas";
    // Removed from the mapped path: the asset separator left by the empty asset name.
    static constexpr const char* kPathRemoved = "?";
    static constexpr const char* kLabelName = "PkModeLabel";
    static constexpr const char* kCurrentIconSprite = "pk_icon_current";
    static constexpr const char* kBackgroundSprite = "pk_bg";
    static constexpr const char* kIconPrefix = "pk_icon_";
    static constexpr const char* kRowPrefix = "pk_row_";
    static constexpr const char* kSeparatorSprite = "dev_line";
    static constexpr const char* kGuideKey = "guide_pkmode";
    // The configuration table of the maps where the mode stays as it is.
    static constexpr const char* kConfigTable = "pkmode";
    static constexpr const char* kFixedMapsPath = "fixedMaps";
    static constexpr const char* kFixedMapsTextPath = "fixedMapsText";
    static constexpr const char* kAskOpening = "";
    static constexpr const char* kAskJoining = "";
    static constexpr int32_t kAskTextId = 107456;
    static constexpr int32_t kAskAgainTextId = 100205;
    static constexpr int32_t kLowLevelTextId = 107461;
    static constexpr int32_t kMinLevel = 25;
    static constexpr std::array<int32_t, 4> kModeTextIds = {110013, 110014, 110015, 110016};

    static inline bool askBeforeChange = true;

    static PkModePanel* GetShared();
    // Forgets the shared panel (tests, a new main screen).
    static void ClearShared();

    void Start() override;
    void OnAtlasLoaded(framework::LoadParam& asset);
    // Builds the widgets with that atlas (also when the bundle gave none).
    void Build(engine::Component* atlas);
    void Refresh(int32_t mode);
    void Toggle(engine::GameObject*) { SetExpanded(!expanded_); }
    void SetExpanded(bool expanded);
    void Collapse() { SetExpanded(false); }
    void OnModeClick(engine::GameObject* clicked);
    bool CanChangeMode();
    std::string GetModeText() const;
    void SendModeChange();
    void OnAskAgainToggle(engine::GameObject* clicked);
    void GuideStep();

    int32_t GetMode() const { return mode_; }
    int32_t GetPendingMode() const { return pendingMode_; }
    bool IsExpanded() const { return expanded_; }
    bool IsBuilt() const;
    engine::Handle<uikit::UIAtlasSprite> Row(int i) const { return modeRows_[std::size_t(i)]; }
    engine::Handle<uikit::UIAtlasSprite> CurrentIcon() const { return currentIcon_; }
    engine::Handle<uikit::UILabel> Label() const { return label_; }

private:
    void Ask();

    int32_t mode_ = 0;
    int32_t pendingMode_ = 0;
    bool expanded_ = false;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 5> modeIcons_;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 5> modeRows_;
    engine::Vector3 rowOrigin_{100, -163, -1};
    float rowSpacing_ = 47;
    engine::Handle<uikit::UILabel> label_;
    engine::Handle<uikit::UIAtlasSprite> background_;
    engine::Handle<uikit::UIAtlasSprite> currentIcon_;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> separators_;
};

}  // namespace scene
