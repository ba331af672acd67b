// Module65's shared data: the state record of one participant (the own
// character's, held on its record, and the rows of a received ranking
// list), and the class-wide store that the Module65 family's reply
// handlers write and its windows read: configuration, state-id tests,
// pending opening, remaining and total counts, options, the received rows
// and the entities whose labels follow a server-time sync; and what the
// family shows in the scene: its configured models and the puzzle map's
// target model, a shared selection frame, the replayed effect of a fixed
// entity and a countdown banner. Names shared by the family: Module65Names.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "framework/data/EntityTable.h"
#include "framework/resources/Json.h"

namespace framework {
class PlayerData;
}
namespace scene {
class SceneEntity;
}
namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
}

namespace features {

struct Module65State {
    bool Flag = false;
    int64_t Id = 0;
    std::string Name;
    int32_t Points = 0;
    int32_t Number = 0;
    std::string GroupName;
    int32_t Level = 0;
    int32_t LevelProgress = 0;
    int32_t LevelProgressMax = 0;
    std::string Motto;
    int32_t StateId = 0;
    int32_t RowValue = 0;
    int32_t Rank = 0;
    int32_t RowValue2 = 0;
    int32_t Cooldown = 0;

    void SetFlag(bool value) { Flag = value; }
    bool GetFlag() const { return Flag; }
    bool operator==(const Module65State&) const = default;
};

// The state on a player's record (an empty one until something fills it).
Module65State& Module65StateOf(framework::PlayerData& player);

// An entity whose label Module65 refreshes.
class IModule65Entity {
public:
    virtual ~IModule65Entity() = default;
    virtual void Refresh() = 0;
};

// What the store needs of the windows not built yet; none installed: the
// ranking list goes out as a notification only.
class IModule65Views {
public:
    static constexpr const char* kServiceName = "features::IModule65Views";
    virtual ~IModule65Views() = default;
    // The list view's show (while the own state's flag is set): false when
    // no popup list is there to take the page (the page is then the
    // filtered list's, which asked for it).
    virtual bool ShowRankList(const engine::Value& body) = 0;
};

class Module65Data {
public:
    static inline int32_t StateIdA = 40;
    static inline int32_t StateIdB = 30;
    static inline int32_t StateIdC = 0;
    static inline std::shared_ptr<const framework::JsonValue> ViewTable;
    static inline std::shared_ptr<const framework::JsonValue> Table;
    static inline int32_t SharedCount = 0;
    static inline bool OpenPending = false;
    static inline int32_t SelectedId = 0;
    static inline bool TargetWatchEnabled = false;
    static inline engine::Vector2 TargetPoint{0, 0};
    static inline int64_t TargetModelId = 13234659132;
    static inline int32_t InputLimit = 88;
    static inline int32_t WindowPanelDepth = 0;
    static inline bool ModeIsZero = false;
    static inline std::optional<engine::Vector3> OpenPosition;
    static inline int32_t RemainingA = 0, RemainingB = 0, TotalA = 0, TotalB = 0;
    static inline bool OptionFlag = false;
    static inline int32_t OptionValue = 0;
    static inline int32_t DetailMode = -1;
    static inline bool SecondMode = false;
    // Every received ranking row; only grows.
    static inline std::vector<Module65State> StateList;
    // The entities whose labels follow a server-time sync on the module's map.
    static inline std::optional<std::vector<std::shared_ptr<IModule65Entity>>> LabelledEntities;
    // The one selection frame that every caller moves to its parent.
    static inline engine::Handle<ui::GameSprite> SelectionFrame;
    // The ids of the configured models on the map (10000 + row).
    static inline std::vector<int64_t> SceneModelIds;
    // The timed entities whose countdown shows. Held weakly: an entity that
    // leaves the map drops out of the list instead of living on in it.
    static inline std::vector<std::weak_ptr<scene::SceneEntity>> CountdownEntities;
    // The fixed entity whose effect child replays.
    static inline framework::EntityPtr EffectEntity;
    // The countdown banner under the HUD's screen anchor.
    static inline engine::Handle<uikit::UILabel> BannerLabel;
    static inline int32_t BannerSeconds = 0;
    static inline engine::Handle<ui::GameSprite> BannerSprite;

    // The configuration table (the one named as Module65's window), kept
    // once found; null (and asked again next time) while it is missing.
    static const framework::JsonValue* GetTable();
    // The whole number at the configured prefix and n - 1; 0 when missing.
    static int32_t GetConfigInt(int32_t n);
    // The own state's StateId against StateIdA, StateIdB, either.
    static bool MatchesStateId();
    static bool MatchesSecondStateId();
    static bool MatchesEitherStateId();
    // Asks the server for the own state unless the own map is the one
    // without; the answer opens the pending window.
    static void RequestOutsideMap();
    static void OpenPendingWindow();
    static void ToggleWindow();
    static void DeliverRankList(engine::Value body);
    static void ShowConfirmFirst();
    static void ShowConfirmSecond();
    static void OnConfirmedFirst();
    static void OnConfirmedSecond();
    // Appends the entity unless it is listed; refreshes every listed one.
    static void AddLabelledEntity(std::shared_ptr<IModule65Entity> entity);
    static void RefreshLabelledEntities();

    // Moves the shared frame under the parent (made on first use or after
    // it was destroyed), shows or hides it, and sizes and places it; a size
    // of 1 x 1 is the sprite's own.
    static void ShowSelectionFrame(engine::GameObject* parent, bool visible, int32_t x, int32_t y, int32_t z,
                                   int32_t width, int32_t height, int32_t depth);
    // With a = 1: b = 1 places the configured models, anything else removes them.
    static void ApplySceneModelSwitch(int32_t a, int32_t b);
    // One model a row of the models' table; nothing while some are placed.
    // A missing table, list or row stops there (earlier rows stay placed).
    static void SpawnSceneModels();
    static void RemoveSceneModels();
    // Keeps the point; with the watch enabled, checks every 30 ticks how
    // near the own character is on the puzzle map.
    static void SetTargetPoint(int32_t x, int32_t y);
    // Closer than 500 on the puzzle map: the watch ends and the target
    // model is placed at the point.
    static void WatchTargetPoint();
    static void SpawnTargetModel();
    static void RemoveTargetModel();
    // Replays the fixed entity's effect child and hides it 60 ticks later.
    static void PlayEntityEffect();
    static void StopEntityEffect();
    // show false: the ticks stop and the banner goes (its seconds stay).
    // show true: the banner (made when missing) shows the remaining time and
    // counts down once a second while seconds >= 1, else the final text.
    static void SetCountdownBanner(int32_t seconds, bool show);
    static void TickCountdownBanner();
    // Lists the entity unless it is listed (entities gone meanwhile are
    // dropped on the way).
    static void AddCountdownEntity(const std::shared_ptr<scene::SceneEntity>& entity);

    // Every static back at its start value (tests).
    static void ResetForTests();
};

}  // namespace features
