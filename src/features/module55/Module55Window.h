// Module55's window and its sub-views: the item cell, the item grid of the
// single layout, the prize ring with its moving highlight, the cost panel
// with its three icons, the winners board, the reward panel, and the small
// confirm window with its opt-out box. Each sub-view builds on its start
// (OnInit), refreshes from Module55Data (Refresh) and tears down in OnClose.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module55/Module55.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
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
class IconCell;
class ItemIconCell;
class RebuildWidget;
class SpriteButton;
}  // namespace ui

namespace features {

using Module55Positions = std::vector<std::array<int32_t, 2>>;

// One item through an item icon; the grid, the ring and the reward panel
// place it.
class Module55ItemCell : public ui::ListCell {
public:
    Module55Item item;
    float gridX = 0, gridY = 0;
    engine::Handle<ui::ItemIconCell> icon;

    // Makes the icon when missing (standard size, mode 2, context 7).
    void BuildIcon();
    // A fresh item of the source's id: its count the source's with the flag,
    // else 1; its index and state copied. Returns the source's count (0
    // without one, which still builds the icon).
    int32_t SetItem(const Module55Item& source, bool withCount);
    // The object itself as the cell's item.
    void SetItemObject(const Module55Item& object);
    void ShowSimple();
};

class Module55ItemGrid : public SubView {
public:
    static const Module55Positions& CellPositions();
    std::vector<engine::Handle<Module55ItemCell>> cells;
    // Every cell object made so far (refreshes add sixteen each).
    int32_t cellObjects = 0;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<ui::SpriteButton> startButton, extraButton;

    void OnInit() override;
    void Refresh(bool flag);
    void OnStart(engine::GameObject*);
    void OnExtra(engine::GameObject*);
};

class Module55PrizeRing : public SubView {
public:
    static constexpr int32_t kRingSize = 16;
    static constexpr int32_t kResultSlots = 5;
    static constexpr size_t kMaxTrackedEffects = 5;
    static const Module55Positions& RingPositions();
    static const Module55Positions& ResultPositions();
    // The item's ring index (its index value), or -1 outside 0-15.
    static int32_t RingIndexOf(const Module55Item& item);

    std::map<int32_t, engine::Handle<Module55ItemCell>> ringCells, resultCells;
    std::map<int32_t, engine::Handle<engine::GameObject>> effects;
    engine::Handle<engine::GameObject> highlight;
    int32_t step = 0;
    int32_t lastIndex = 0;
    // Where the highlight stands (-1 before its first step).
    int32_t highlightIndex = -1;

    void OnInit() override;
    void OnClose() override;
    void Refresh(bool flag);
    void MarkDrawn();
    void StartDraw();
    void OnStep();
    bool Running() const;
    void MoveHighlight(int32_t index);
    static bool IsReward(const std::string& idText);
    void OnHighlightLoaded(framework::LoadParam& loaded);
    void OnEffectLoaded(framework::LoadParam& loaded);

private:
    engine::Handle<Module55ItemCell> MakeCell(const std::array<int32_t, 2>& at, const std::string& name);
    void Stop();
};

class Module55CostPanel : public SubView {
public:
    engine::Handle<ui::IconCell> costIconB, costIconA, drawIcon;
    engine::Handle<uikit::UILabel> limitLabel, prizeLabel;
    engine::Handle<ui::RebuildWidget> costSlotLeft, costSlotMiddle, costSlotRight, holdingA, holdingB;
    engine::Handle<uikit::UIAtlasSprite> frame;

    void OnInit() override;
    void OnClose() override;
    void Refresh(bool flag);
    void SetSelected(bool selected);
    void OnCostIconB(engine::GameObject*);
    void OnCostIconA(engine::GameObject*);
    void OnDraw(engine::GameObject*);
};

class Module55WinnersBoard : public SubView {
public:
    engine::Handle<uikit::UILabel> boardLabel, titleLabel;
    engine::Handle<uikit::UIAtlasSprite> panel;

    void OnInit() override;
    void Refresh(bool flag);
    // The board's text for the records, oldest first.
    static std::string BoardText();
};

class Module55RewardPanel : public SubView {
public:
    static const Module55Positions& CellPositions();
    std::vector<engine::Handle<Module55ItemCell>> cells;
    engine::Handle<uikit::UIAtlasSprite> panel;
    engine::Handle<uikit::UILabel> titleLabel;

    void OnInit() override;
    void Refresh(bool flag);
};

class Module55ConfirmWindow : public ui::WindowBase {
public:
    static Module55ConfirmWindow* Instance();
    engine::Handle<ui::SpriteButton> confirmButton, cancelButton;
    engine::Handle<ui::GroupedToggle> optOutBox;
    engine::Handle<uikit::UILabel> messageLabel;
    std::string messageText;

    void OnConfirm(engine::GameObject*);
    void OnCancel(engine::GameObject*);
    void OnOptOut(bool state);

protected:
    void OnBuilt() override;
};

class Module55Window : public ui::WindowBase {
public:
    std::shared_ptr<Module55Mediator> windowMediator;
    engine::Handle<Module55RewardPanel> rewardPanel;
    engine::Handle<Module55PrizeRing> prizeRing;
    engine::Handle<Module55CostPanel> costPanel;
    engine::Handle<Module55WinnersBoard> winnersBoard;
    engine::Handle<Module55ItemGrid> itemGrid;
    engine::Handle<ui::GameSprite> backgroundPicture;

    void Build();
    void BuildSingle();
    void Refresh();
    void Close() override;

    // The mediator's forwarders; each does nothing without its sub-view.
    void RefreshRingAndBoard();
    void RefreshCost();
    void RefreshGrid();
    void RefreshBoard();
    void RefreshRewards();
    void StartDraw();
    void SetCostSelected(bool selected);

protected:
    void OnBuilt() override;

private:
    template <class V>
    engine::Handle<V> AddSubView(const char* name);
};

}  // namespace features
