// Module65's upgrade window: the upgradable things of its upgrade table as
// a two-column list of cells (icon, name and level, the next level's cost
// and an upgrade button) and, beside it, the selected entry's levels and
// the requirements of its next level. The window is made on demand and
// forgotten when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module65/Module65Shop.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module65UpgradeWindow;

struct Module65UpgradeEntry {
    std::string Id;
    int32_t CostKind = -1;
    int32_t Cost = 0;
    std::string Name;
    int32_t PointsCost = 0;
    int32_t LevelRequired = 0;
    std::string LevelText;
    int32_t Level = 1;
    std::string PreviousLevelText;

    // Reads the level object of `level` (cost pair, points, required level, text).
    void ReadLevel(int32_t level);
};

// The configured maximum level L (an entry is at its end above 2 x L).
int32_t Module65UpgradeMaxLevel();

class Module65UpgradeCell : public ui::ListCell {
public:
    static inline int32_t Count = 0;

    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UILabel> nameLine, costLabel;
    engine::Handle<ui::SpriteButton> upgradeButton;
    std::shared_ptr<Module65UpgradeEntry> entry;
    engine::Handle<uikit::UIAtlasSprite> backdrop, frame;
    bool maxed = false;
    bool quiet = false;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Release(); }
    void SetData(const engine::Value& data);
    void Show();
    void SetLevel(int32_t level, bool reshow, bool beQuiet);
    bool HasId(const std::string& id) const { return entry && entry->Id == id; }
    void OnClick(engine::GameObject*);
    void OnUpgrade(engine::GameObject*);
    void Release();
};

class Module65UpgradeMediator : public WindowMediator<Module65UpgradeWindow> {
public:
    static constexpr const char* NAME = "Module65UpgradeMediator";
    explicit Module65UpgradeMediator(Module65UpgradeWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65UpgradeWindow : public ui::WindowBase {
public:
    static constexpr const char* kRequestMethod = "RequestState";

    // The window, made when there is none; Show then opens it.
    static Module65UpgradeWindow* Instance();
    static Module65UpgradeWindow* Existing();
    void ShowWindow();

    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, nextLabel, requirementLabel, pointsLabel;
    engine::Handle<uikit::UILabel> helpButton;
    engine::Handle<uikit::UIAtlasSprite> backdrop;
    std::vector<std::pair<int32_t, int32_t>> levels;
    bool hasLevels = false;
    int32_t levelCount = 0;

    ~Module65UpgradeWindow() override;
    void BuildParts();
    void LoadEntries();
    void RequestState();
    void ShowEntry(const Module65UpgradeEntry* entry);
    void ApplyLevels(const Module65KeyTable& body);
    void ApplyLevel(const Module65KeyTable& body);
    void RefreshEntry(const std::string& id);
    void UpdateCell(int32_t id, int32_t level, bool reshow, bool quiet);
    void OnHelpClicked(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
    // The base layout, then the frame and the content at their offsets.
    void Layout() override;

private:
    void ShowPoints();
};

void RegisterModule65Upgrade();

}  // namespace features
