// Module87's ring draw window: twelve prize cells around a rectangle, the
// pawn and the running highlight, the header, price, info and cooldown
// texts, the digit clock and the big number, the single and batch draw
// controls, and the 3D models of the board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module87/Module87Names.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace net {
class Msg0647;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class GroupedToggle;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module87Records;
class Module87Mediator;
class RewardListPopup;

class Module87Window : public ui::WindowBase {
public:
    static constexpr const char* kStepMethod = names::kModule87StepMethod;
    static constexpr int32_t kWidth = 960, kHeight = 540, kRingCells = 12;
    static constexpr int32_t kBatchText = 107553, kNoBatchText = 107554, kCostText = 110454, kShortfallText = 101305,
                             kShortfallCaption = 100614, kClosedText = 102219;
    static constexpr float kStepSeconds = 0.03f;
    static constexpr const char* kRewardsMethod = names::kModule87RewardsMethod;
    static constexpr float kRewardsDelay = 0.1f;
    static constexpr int32_t kShortfallQueue = 3600;

    enum class Run { None, Single, Batch };

    engine::Handle<ui::GroupedToggle> toggle10, toggle50;
    engine::Handle<ui::SpriteButton> rulesButton, singleButton, drawButton;
    // Labels in the layout's order: title, pool, hint, records, header,
    // price, info 7-9, info 10, cooldown, cost.
    std::vector<engine::Handle<uikit::UILabel>> labels;
    engine::Handle<engine::GameObject> boardModel, sceneModel, pawn, highlight;
    // The side panels (and their inner panels), title bar, title text,
    // board background, badge and badge text, the divider lines and the
    // two kind icons.
    engine::Handle<uikit::UIAtlasSprite> panelA, innerA, panelB, innerB, panelC, panelD, innerD;
    engine::Handle<uikit::UIAtlasSprite> titleBar, titleText, boardBack, badge, badgeText;
    engine::Handle<uikit::UIAtlasSprite> line1, line2, line3, line4, iconA, iconB;
    // The window's own atlas, once its bundle is in.
    engine::Handle<uikit::UISpriteAtlas> ownAtlas;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> sprites, bigDigits, clockDigits;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    std::vector<engine::Vector3> ringPositions;
    int32_t shownBigNumber = 0;
    bool ready = true;
    int32_t currentCell = 0;
    bool singleMode = true;
    int32_t lastPrice = 20;
    std::shared_ptr<Module87Mediator> mediator;
    // The animation under way: the ring indexes still to visit.
    Run run = Run::None;
    std::vector<int32_t> pending;
    std::shared_ptr<net::Msg0647> batch;
    engine::Handle<RewardListPopup> rewardPopup;

    std::unique_ptr<ui::ScrollGrid> records;
    int32_t recordsKind = 0;

    Module87Window();
    ~Module87Window() override;

    uikit::UILabel* Label(size_t i) const;
    void SetPosition(float x, float y, float z) override;
    // The base layout, then the close button at the window's top right.
    void Layout() override;
    void OnStateChanged();
    void OnDrawResult();
    void OnBatchResult(const std::shared_ptr<net::Msg0647>& msg);
    void TickCooldown();
    void TickClock();
    void OnSingleClick(engine::GameObject*);
    void OnDrawClick(engine::GameObject*);
    void OnToggle10(bool on);
    void OnToggle50(bool on);
    void OnRulesClick(engine::GameObject*);
    void RequestRecords(int32_t page);
    void OnRecords(const Module87Records& table);
    void OnRecordsScrolledToEnd();
    void AnimationStep();
    // After a batch: the main screen view and the info window close and
    // the batch's prizes are listed.
    void ShowRewards();
    void Close() override;

    // The clock's sprites for t seconds, as (digit or -1 for a colon, slot).
    static std::vector<std::pair<int32_t, int32_t>> ClockLayout(int32_t t);

protected:
    void OnBuilt() override;

private:
    void BuildLayout();
    void LoadModels();
    // The bundle path of the window's own atlas.
    static std::string AtlasPath();
    // The path of a model bundle by its name and folder.
    static std::string ModelPath(const char* name, const char* folder);
    void OnAtlasLoaded(framework::LoadParam& loaded);
    // Gives back a bundle this window loaded (once).
    void ReleaseHeld(const std::string& path);
    void OnBoardModelLoaded(framework::LoadParam& loaded);
    void OnSceneModelLoaded(framework::LoadParam& loaded);
    void OnHighlightLoaded(framework::LoadParam& loaded);
    void OnPawnLoaded(framework::LoadParam& loaded);
    void PlaceModel(framework::LoadParam& loaded, const char* asset, engine::Handle<engine::GameObject>& field,
                    engine::Vector3 position, bool hidden);
    void DrawBigNumber();
    void BuildCells();
    void OnToggle(bool on, int32_t size, float factor, int32_t choice);
    void StartRun(Run kind, std::vector<int32_t> indexes);
    void FinishRun();
    void SendResultShown();
    void RemoveTimers();
    void DestroyAll(std::vector<engine::Handle<uikit::UIAtlasSprite>>& list);

    // The bundles loaded and not given back yet, with their callbacks.
    std::vector<std::pair<std::string, framework::LoadCallback>> held_;
};

}  // namespace features
