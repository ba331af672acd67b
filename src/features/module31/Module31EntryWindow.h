// The window that Module30 (an entry's training, track B) and Module31 (an
// entry's main level, track A) build over the upgrade family's entry list:
// the entry list on the left, the selected entry's model with two level
// arrows and a grade label in the middle, the main button (activate, show
// or hide on the own character) below it, and on the right the entry's
// name, score, stats with the next level's gains, its skill and the upgrade
// button that slides the upgrade panel in. The two modules differ in the
// track, a few fixed texts and Module30's level-10 gates.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module29/Module29Upgrade.h"
#include "framework/mvc/Notifications.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module31ModelView;

// The notifications both windows share: the show request (key table {id,
// show}), executed by Module30's command for both; the shown state (the own
// character shows the entry or not).
struct Module29EntryNote {
    static constexpr framework::NotificationDef<Module29KeyTable> ShowRequest{"Module29EntryNote.ShowRequest"};
    static constexpr framework::NotificationDef<bool> Shown{"Module29EntryNote.Shown"};
};

class Module31EntryWindow : public ui::WindowBase {
public:
    static constexpr std::array<int32_t, 3> kTiers{60, 40, 20};
    // The shortcut bar's group that holds both windows.
    static constexpr int32_t kShortcutGroup = 17;

    // Set by the module's window before it builds.
    bool trackA = false;

    std::unique_ptr<ui::ScrollGrid> entryList;
    engine::Handle<ui::TextureView> background;
    engine::Handle<ui::IconCell> previousArrow, nextArrow;
    engine::Handle<ui::GameSprite> nameImage, titleImage, skillIcon, skillFrame;
    engine::Handle<uikit::UILabel> gradeLabel, scoreLabel, statsLabel, gainsLabel, skillLevelLabel, skillTextLabel,
        itemLink, maxLabel, lockedLabel, firstStageHint;
    engine::Handle<ui::SpriteButton> mainButton, upgradeButton;
    engine::Handle<engine::GameObject> rightColumn, notOwnedPanel;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> gainArrows;
    engine::Handle<Module29UpgradePanel> upgradePanel;
    engine::Handle<Module31ModelView> modelView;

    Module29EntryPtr current;
    int32_t previewedLevel = 0;
    std::string currentModelName;
    int32_t maxLevel = 0;
    std::vector<Module29EntryPtr> entries;

    Module31EntryWindow();
    ~Module31EntryWindow() override;

    void SetEntry(const Module29EntryPtr& entry);
    void UpdateEntry(const Module29EntryPtr& entry);
    void SetList(const std::vector<Module29EntryPtr>& list);
    void ApplyUpgrade(const Module29KeyTable& table);
    void SetShown(bool shown);
    void ShowLevel(engine::GameObject* clicked);
    void UpdateArrows();
    void OnActionClick(engine::GameObject* clicked);
    void OnItemClick(engine::GameObject* clicked);
    void OnUpgradeClick(engine::GameObject*);
    void OnModelClick(engine::GameObject*) {}

    // The entry's level on the window's track and its stage.
    int32_t LevelOf(const Module29UpgradeEntry& e) const { return trackA ? e.LevelA : e.LevelB; }
    // Snaps a previewed level down to its tier and steps it by an arrow
    // (-1 previous, +1 next, 0 none); none when the step is refused.
    static std::optional<int32_t> StepPreview(int32_t level, int32_t step);

    // Closes the window, tears down the list, the upgrade panel, the
    // family's selected cell and the model view, and removes the module's
    // mediator.
    void Close() override;

protected:
    void Build();
    // The module's parts.
    virtual const char* MediatorName() const = 0;
    virtual void SendActivate(int32_t id) = 0;
    virtual void ApplyResult(Module29UpgradeEntry& entry, const Module29KeyTable& table) = 0;
    virtual const char* WindowName() const = 0;
    virtual const char* BackgroundText() const = 0;
    virtual const char* BackgroundTexture() const = 0;
    virtual const char* HintText() const = 0;
    virtual const char* UpgradeText() const = 0;
    virtual void ApplyGates(const Module29UpgradeEntry& entry) = 0;
};

}  // namespace features
