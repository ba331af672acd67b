// The upgrade family that Module30's and Module31's windows share: the
// upgradable entry (two level tracks: A for Module31, B for Module30), its
// configuration (the upgrade table and the group table, the level texts,
// the score, the selected cell, the stages remembered across an upgrade
// request, the two level caps), the list cell of their entry grids and the
// upgrade panel they slide in beside the grid.
//
// The tables' paths, from an entry id and an entry's numbers (the key texts
// are in FeatureNames.h):
//
//   upgrade table  <id>.icon.<tier>              icon sprite of a tier (text)
//                  <id>.group                    group id (int)
//                  <id>.trackA / <id>.trackB     the track nodes
//                    stats.<key>.<level>         a stat's value at a level
//                    maxProgress                 the last level's progress maximum
//                    material.<level>.item|count the next level's material
//                    money.<level>               the next level's money
//                  <id>.model.<stage>            the model of a stage (text)
//                  <id>.pos.<stage>.x|y|z        the model view's position
//                  <id>.source                   the item the entry comes from
//                  <id>.attach.<stage>.name|child the attachment and its point
//                  <id>.showcase.model0..2, attach0..2, child0..2
//   group table    <group>.format                the group text (two placeholders)
//                  <group>.<rank>.a|b            the two values of a rank
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/windows/SubView.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class RebuildWidget;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class Module29UpgradeEntry {
public:
    int32_t Id = 0;
    std::string IconName;
    // The model of the entry's stage, written from the configuration by the
    // windows that show it.
    std::string ModelName;
    // 2 locked (overlay, greyed), 1 normal (owned), 0 greyed.
    int32_t State = 0;
    int32_t LevelA = 0, TierA = 0, StageA = 0, ProgressA = 0;
    int32_t LevelB = 0, TierB = 0, StageB = 0, ProgressB = 0;
    int32_t GroupId = 0;
    int32_t GroupRank = 0;
    bool UsesTrackA = false;

    // The tier of a level: 0 below 1, else level / 10 + 1.
    static int32_t TierOf(int32_t level) { return level >= 1 ? level / 10 + 1 : 0; }
};

using Module29EntryPtr = std::shared_ptr<Module29UpgradeEntry>;
// The body of a notification that carries several values, by fixed key texts
// (FeatureNames.h, kModule29Key...).
using Module29KeyTable = std::map<std::string, engine::Value>;

class Module29UpgradeCell;

// The notifications of the family. The cell announces its entry on being
// selected; the panel's upgrade goes to Module31 (track A) or Module30
// (track B) with the key table {id: entry id (int32), auto-buy: bool}.
struct Module29UpgradeNote {
    static constexpr framework::NotificationDef<Module29EntryPtr> Select{"Module29UpgradeNote.Select"};
    static constexpr framework::NotificationDef<Module29KeyTable> Module30Upgrade{"Module30Note.Upgrade"};
    static constexpr framework::NotificationDef<Module29KeyTable> Module31Upgrade{"Module31Note.Upgrade"};
};

class Module29UpgradeConfig {
public:
    static constexpr int32_t CapA = 70;
    static constexpr int32_t CapB = 20;
    static inline int32_t LastStageA = -1;
    static inline int32_t LastStageB = -1;
    // The selected cell. A handle: it reads as none once the cell is
    // released or destroyed with its window.
    static inline engine::Handle<engine::Object> SelectedCell;

    static const framework::JsonValue* GetTable();
    static const framework::JsonValue* GetGroupTable();
    static std::string LevelText(int32_t level, bool trackA);
    static int32_t Score(const Module29UpgradeEntry* entry);

    static Module29UpgradeCell* Selected();
    // Paths into the upgrade table.
    static std::string TrackPath(int32_t id, bool trackA);
    static const framework::JsonValue* TrackNode(int32_t id, bool trackA);
    // Reads that give the default for missing or malformed data.
    static int32_t IntAt(const framework::JsonValue* root, const std::string& path);
    static std::string TextAt(const framework::JsonValue* root, const std::string& path);
    static const framework::JsonValue* NodeAt(const framework::JsonValue* root, const std::string& path);
    // A stat's value at a level (element level of the key's list).
    static int32_t StatAt(const framework::JsonValue* stats, const std::string& key, int32_t level);
    // The keys of a stat node in its order; none when it is no object.
    static std::vector<std::string> StatKeysOf(const framework::JsonValue* stats);
    // Composite formatting ("{0}" takes the first argument): it never
    // throws, and a placeholder without an argument stays as it is.
    static std::string SafeFormat(const std::string& format, const std::vector<std::string>& args);

    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> table_, groupTable_;
};

class Module29UpgradeCell : public ui::ListCell {
public:
    engine::Handle<ui::GameSprite> background, icon, namePlate, lockOverlay, sideTag;
    engine::Handle<uikit::UILabel> sideLabel;
    Module29EntryPtr entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void HookA(bool selected) override { SetSelected(selected); }
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
    void HookC() override { Release(); }
    void Release();

protected:
    void OnDestroy() override;
};

class Module29UpgradePanel : public SubView {
public:
    static constexpr float kInX = 830, kOutX = 1275, kZ = -100;

    bool TrackA = false;
    engine::Handle<engine::GameObject> RestoreObject;

    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::BoxCollider> outsideCollider;
    engine::Handle<ui::GameSprite> background;
    engine::Handle<ui::GameSprite> titleBar2;
    engine::Handle<uikit::UILabel> title2, statsLabel, hintLabel, incrementsLabel, groupLabel, materialLabel, maxLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<ui::RebuildWidget> moneyCost, autoBuyCost;
    engine::Handle<ui::SpriteButton> upgradeButton;
    engine::Handle<ui::GroupedToggle> autoBuy;
    std::vector<engine::Handle<ui::GameSprite>> arrows;
    std::vector<engine::Handle<ui::GameSprite>> pips;

    Module29EntryPtr entry;
    const framework::JsonValue* trackNode = nullptr;
    bool autoBuyConfirmed = false;
    int32_t autoBuyCost_ = 0;
    int32_t level = 0;
    int32_t progress = 0;
    int32_t maxLevel = 0;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<engine::GameObject> entryCellObject;
    // Set while the panel is in (slid in and not yet sliding out).
    bool in = false;

    void OnInit() override;
    void Slide(bool show);
    void SlideOut(engine::GameObject*) { Slide(false); }
    void OnSlideOutDone();
    void OnCheckboxChanged(bool);
    void OnEffectLoaded(framework::LoadParam& result);
    void DestroyEffect();
    void OnClose() override;

    void Show(const engine::Value& entry, ui::ScrollGrid* grid);
    void ShowCost();
    void OnUpgradeClick(engine::GameObject*);
    void SendUpgrade();

    // The arrows of an entry of `keys` stats; one arrow for every stat.
    void EnsureArrows(size_t keys);
};

// The family's classes called by name (the panel's tween end and timer).
void RegisterModule29UpgradeTypes();

}  // namespace features
