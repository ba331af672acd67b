// The stage map window: one chapter of the hub's staged challenge (seven
// chapters), its picture with eight stage nodes, four star-total reward
// chests (12, 16, 20 and 24 stars), arrows to the chapters beside it and the
// challenge button. The server decides the chapter; the window asks through
// the hub's notifications and StageMapMediator hands it the replies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace net {
class Msg0396;
class Msg0551;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class CellGroupView;
class GameSprite;
class IconCell;
class ScalableView;
class SpriteButton;
}  // namespace ui

namespace features {

class StageMapNode;

// One node's record of a chapter reply, copied out of the message.
struct StageRecord {
    int32_t marked = 0;
    int32_t stars = 0;
    int64_t value = 0;
    std::string text;
    int32_t open = 0;
    int32_t timeLimit = 0;
};

// The chapter map's rules, apart from the widgets.
struct StageMapRules {
    static constexpr int32_t kPages = 7;
    static constexpr int32_t kNodes = 8;
    static constexpr int32_t kChests = 4;

    static bool ValidPage(int32_t page) { return page >= 1 && page <= kPages; }
    // The chest of a claimed threshold (12 -> 0 ... 24 -> 3); -1 for any other value.
    static int32_t ChestOf(int32_t threshold);
    // Bit k set for every chest the star total reaches.
    static int32_t ReachedMask(int32_t total);
    static int32_t ClaimedMask(const std::vector<int32_t>& thresholds);
    // Reached and not yet claimed.
    static int32_t ClaimableMask(int32_t total, const std::vector<int32_t>& thresholds);
    // The node's look: -1 locked, else its stars (0-3).
    static int32_t NodeState(const StageRecord& r);
    enum class Step { Draw, Back, Forward };
    // What a chapter reply leads to (a request for the chapter before or
    // after instead of a drawing); clears the flags it uses up.
    static Step PageStep(const std::vector<StageRecord>& records, int32_t page, bool& firstOpen, bool& stepForward);
    // The node that gets the highlight, or -1.
    static int32_t HighlightOf(const std::vector<StageRecord>& records);
    static bool LastNodeHasStars(const std::vector<StageRecord>& records);
};

class StageMapWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kChallengeMapId = 20300;
    static constexpr int32_t kChallengeLevel = 1045, kChallengeValue = 101;

    bool firstOpen = true;
    bool stepForward = false;
    int32_t page = 0;
    std::array<int32_t, 7> titleTextIds{};
    engine::Handle<uikit::UILabel> totalLabel;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<ui::GameSprite> backPicture;
    engine::Handle<ui::CellGroupView> chapterPicture;
    engine::Handle<ui::IconCell> prevArrow, nextArrow;
    engine::Handle<ui::SpriteButton> challengeButton;
    std::vector<engine::Handle<ui::IconCell>> chests;
    std::vector<engine::Handle<ui::GameSprite>> joints;
    std::vector<engine::Handle<StageMapNode>> nodes;
    std::vector<StageRecord> records;
    std::vector<engine::Handle<ui::ScalableView>> chestEffects;
    int32_t claimable = 0;
    std::shared_ptr<class StageMapMediator> mediator;

    StageMapWindow();

    // The stage table, read once.
    // The window's own copy of the stage table: node clicks write their
    // record into its rows.
    static framework::JsonValue* GetConfig();
    static void ResetConfigForTests();

    // The window keeps no follow-up name of the configuration.
    void Show() override;
    void Close() override;
    void ShowPage(const net::Msg0396* msg);
    void RequestPage(int32_t value);
    void ShowRewards(const net::Msg0551* msg);

    void OnPrevPage(engine::GameObject*);
    void OnNextPage(engine::GameObject*);
    void OnChallenge(engine::GameObject*);
    void OnRewardClicked(engine::GameObject* clicked);
    void OnNodeClicked(engine::GameObject* clicked);
    // The node row the stage detail popup shows: a copy of the node's
    // configuration row with the record's values written into it.
    framework::JsonObject NodeRow(size_t index);

protected:
    void OnBuilt() override;

private:
    void Build();
    void GuideHook();
    void SetChestLook(size_t index, bool open);

    static inline std::shared_ptr<framework::JsonValue> config_;
    static inline bool configRead_ = false;
};

class StageMapMediator : public WindowMediator<StageMapWindow> {
public:
    static constexpr const char* NAME = names::kHubStageMapMediatorName;
    explicit StageMapMediator(StageMapWindow* window);
    StageMapWindow* GetWindow() { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterStageMap();

}  // namespace features
