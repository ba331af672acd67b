// Module84's window: the stage viewer (the stage's model, two arrows over
// stages 1-7, the choose button, the stage label and the touch area that
// opens the preview), the detail panel (the level pips and progress, the
// stats with the score, the next level's gains, the cost and the advance
// button with the shortfall checkbox), the spelled level and the button
// that opens the reward window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/items/PowerScore.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace framework {
class LoadParam;
}
namespace net {
class Msg0904;
class Msg1140;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class IconCell;
class RebuildWidget;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class Module84Mediator;

// The seven stats of a level by key order (StatKeyOne .. StatKeySeven).
using Module84Stats = PowerStats;

class Module84StageViewer : public engine::MonoBehaviour {
public:
    static constexpr int32_t kLastStage = 7;
    static constexpr int32_t kLockedText = 110961, kReachedText = 110960, kStageNameBase = 108430;

    engine::Handle<engine::GameObject> model;
    engine::Handle<ui::IconCell> leftArrow, rightArrow;
    engine::Handle<ui::SpriteButton> chooseButton;
    int32_t stage = 1;
    int32_t appliedStage = 0;
    engine::Handle<ui::GameSprite> stageSprite;
    // The sprites made from bundles (the stage-name sprite).
    std::vector<engine::Handle<uikit::UIAtlasSprite>> bundleSprites;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<engine::BoxCollider> touchArea;
    // The stage whose model load is the latest asked for.
    int32_t loadingStage = 0;

    void Build();
    void ShowStage(int32_t given);
    void RefreshTexts();
    void RefreshArrows();
    void ShowModel();
    void LoadModel();
    void OnArrowClick(engine::GameObject* clicked);
    void OnChooseClick(engine::GameObject*);
    void OnModelClick(engine::GameObject*);
    void OnModelLoaded(framework::LoadParam& result);
    void OnEffectLoaded(framework::LoadParam& result);
    void ReleaseSprites();
    void OnDestroy() override { ReleaseSprites(); }
    // The stage and applied flag the choose button sends.
    bool ApplyFlag() const { return stage != appliedStage; }
};

class Module84DetailPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kMaxText = 110957, kMaxReachedText = 110959, kRequirementText = 110391,
                             kShortfallText = 110958, kTipConfirmText = 107426, kTipCancelText = 107427;
    static constexpr int32_t kFirstStatName = 104902;
    static constexpr const char* kHideFlyerMethod = "HideFlyer";

    engine::Handle<uikit::UILabel> scoreLabel, statsLabel, gainsLabel, requirementLabel, maximumLabel;
    engine::Handle<ui::RebuildWidget> coinCost, currencyCost;
    engine::Handle<ui::SpriteButton> advanceButton;
    engine::Handle<ui::ValueBar> progress;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pips, statMarkers;
    engine::Handle<ui::GroupedToggle> checkbox;
    std::shared_ptr<net::Msg1140> currentEntry;
    engine::Handle<engine::GameObject> flyer;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> bundleSprites;
    int32_t lastShownLevel = 0;

    // The stat keys in the panel's display order.
    static const std::vector<std::string>& StatKeys();
    static Module84Stats StatsForLevel(int32_t level);
    static Module84Stats CurrentStats(int32_t level);
    static std::string FormatStats(const Module84Stats& stats, bool withNames);
    int32_t ShortfallCost() const;

    void Build();
    void ShowEntry(const std::shared_ptr<net::Msg1140>& entry, bool animate);
    void RefreshStats();
    void OnAdvanceClick(engine::GameObject*);
    void OnTipConfirm();
    void SendAdvance();
    void OnCheckboxChanged(bool on);
    void OnItemClick(engine::GameObject*);
    void HideFlyer();
    void ReleaseSprites();
    void OnDestroy() override { ReleaseSprites(); }
};

class Module84Window : public ui::WindowBase {
public:
    static inline engine::Handle<Module84Window> Instance;

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<Module84DetailPanel> upgradePanel;
    engine::Handle<Module84StageViewer> modelPanel;
    engine::Handle<uikit::UIAtlasSprite> advanceButton;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UIAtlasSprite> hint;
    std::shared_ptr<Module84Mediator> mediator;

    void Build();
    void RefreshHint();
    void ShowAll(const std::shared_ptr<net::Msg0904>& data);
    void ShowEntry(const std::shared_ptr<net::Msg1140>& entry);
    void SetPanelValue(int32_t value);
    // The stage viewer's arrows follow its stage again.
    void RefreshPanel();
    void SetField4(int32_t value);
    void ShowStageModel();
    void OnAdvanceClick(engine::GameObject*);
    void Close() override;
    static bool IsOpenInstance();

protected:
    void OnBuilt() override;
};

}  // namespace features
