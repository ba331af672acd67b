// Module28's second collection: its window (the state from the server, the
// automatic choice at every tenth level, the level text), the upgrade panel
// on its right (ten pips, progress, costs, stats and score; the upgrade
// request with the top-up switch), the model panel on its left (the entry's
// model replayed every 1.5 s, arrows, the use button) and the model viewer
// (the own character wearing the entry, turnable).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0959;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class IconCell;
class RebuildWidget;
class ScalableView;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class ModelPreview;

using Module28Stats = std::map<std::string, int32_t>;

class Module28UpgradePanel : public engine::MonoBehaviour {
public:
    // The eight stat keys the tables hold (the last is never shown).
    static const std::vector<std::string>& StatKeys();
    // The score of a stat table with the own character's two factors.
    static int32_t Score(const Module28Stats& stats, double r1, double r2);
    // Missing currency counts in started thousands.
    static int32_t ShortfallUnits(int64_t missingCurrency);

    std::shared_ptr<net::Msg0959> state;
    int32_t previousLevel = 0;
    std::vector<engine::Handle<ui::GameSprite>> pictures;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pips, gainMarkers;
    engine::Handle<uikit::UILabel> scoreLabel, statsLabel, gainsLabel, itemLabel, hintLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<ui::RebuildWidget> currencyCost, shortfallCost;
    engine::Handle<ui::SpriteButton> upgradeButton;
    engine::Handle<ui::GroupedToggle> toggle;
    engine::Handle<ui::ScalableView> effect;
    bool built = false;

    void Build();
    Module28Stats StatsForLevel(int32_t level) const;
    Module28Stats NextLevelGain() const;
    std::string StatsText(const Module28Stats& t, bool withNames) const;
    std::string StatName(int32_t index, bool withNames) const;
    int32_t NeedItems(int32_t level) const;
    int32_t ShortfallCost() const;
    void Show(const std::shared_ptr<net::Msg0959>& m, bool animate);
    void OnUpgradeClick(engine::GameObject*);
    void SendSwitch();
    void OnConfirm();
    void OnToggleChanged(bool on);
    void OnItemClick(engine::GameObject*);
    void HideEffect();

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module28ModelPanel : public engine::MonoBehaviour {
public:
    int32_t shownEntry = 1;
    int32_t entryInUse = 0;
    engine::Handle<engine::GameObject> model;
    bool visible = true;
    engine::Handle<ui::IconCell> leftArrow, rightArrow;
    engine::Handle<ui::SpriteButton> useButton;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<uikit::UILabel> stageLabel;
    std::vector<engine::Handle<ui::GameSprite>> pictures;
    bool built = false;

    // Whether an entry's position (id mod 10) is unlocked at the level.
    static bool Unlocked(int32_t id, int32_t level);
    // The stage whose entry is shown without one in use.
    static int32_t StageOf(int32_t level, int32_t maxLevel);

    void Build();
    void Load(int32_t inUse);
    void RequestModel();
    void OnModelLoaded(framework::LoadParam& loaded);
    void Replay();
    void HideModel();
    void ShowModel();
    void UpdateArrows();
    void RefreshTexts();
    // The stage label's text of a position, unlocked or not.
    static std::string StageText(bool unlocked, int32_t position);
    void OnArrowClick(engine::GameObject* clicked);
    void OnUseClick(engine::GameObject*);
    void OnPictureClick(engine::GameObject*);
    int32_t Level() const;

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module28SecondWindow : public ui::WindowBase {
public:
    std::vector<engine::Handle<ui::GameSprite>> objects;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<Module28UpgradePanel> upgradePanel;
    engine::Handle<Module28ModelPanel> modelPanel;
    engine::Handle<uikit::UILabel> levelLabel;
    bool firstShowing = true;
    int32_t previousLevel = 0;

    Module28SecondWindow();
    ~Module28SecondWindow() override;

    void OnSecondState(const std::shared_ptr<net::Msg0959>& m);
    void OnSecondChoice(int32_t id);
    void OnMainClosed();
    void OnSwitchClick(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void Build();
};

class Module28ModelViewer : public ui::WindowBase {
public:
    static inline engine::Handle<Module28ModelViewer> instance;
    static Module28ModelViewer* Instance();

    int32_t entryId = 0;
    std::unique_ptr<ModelPreview> preview;
    engine::Handle<uikit::UIAtlasSprite> outerPanel;
    engine::Handle<uikit::UILabel> nameLabel;
    // The parent's click relay while the outside-click closer is on it.
    engine::Handle<engine::GameObject> closerTarget;
    float previewY = 0;

    Module28ModelViewer();
    ~Module28ModelViewer() override;

    void Open(int32_t id) override;
    void Close() override;
    // The click closer: off the parent's relay, then the window closes.
    void OnOutsideClick(engine::GameObject*);

protected:
    void Start() override;
    void OnBuilt() override;
};

void RegisterModule28Second();

}  // namespace features
