// Module98's window: the own level with its progress at the top, the grid
// of all levels on the left (level cells), the selected level's number and
// description in the middle and its rewards with the claim button on the
// right (reward panel); its mediator binds it to the module's notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UIGridLayout;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class ScrollBox;
class ScrollGrid;
class SpriteButton;
class TextSlot;
class ValueBar;
}  // namespace ui

namespace features {

// A row of the level grid: the level id and the level's value.
struct Module98LevelRow {
    int32_t LevelId = 0;
    int32_t Value = 0;
};

// The two digits of a level's number: the first digit's sprite and whether
// the second (the zero of 10) shows.
struct Module98Digits {
    std::string First;
    bool SecondShown = false;
    bool operator==(const Module98Digits&) const = default;
};
Module98Digits Module98DigitsOf(int32_t levelId);

// The hint line under the progress bar for a status record.
std::string Module98HintText(const Module98Record& record);
// The level the window shows first: the first level up to the own one whose
// rewards wait to be claimed (scrolled to), else the own level.
struct Module98Focus {
    int32_t Level = 0;
    bool Scroll = false;
    bool operator==(const Module98Focus&) const = default;
};
Module98Focus Module98InitialFocus(const Module98Record& record);
// The grid's scroll position for a level, and the grid index of a level
// (none when the grid has no such cell).
int32_t Module98ScrollY(int32_t levelId);
std::optional<size_t> Module98CellIndex(int32_t levelId, size_t cellCount);
// The level id in a marker's object name (prefix, underscore, id).
std::optional<int32_t> Module98MarkerLevel(const std::string& objectName);

// ---------------------------------------------------------------- level cell

class Module98LevelCell : public ui::ListCell {
public:
    engine::Handle<ui::TextSlot> marker;
    engine::Handle<uikit::UIAtlasSprite> highlight;
    engine::Handle<uikit::UIAtlasSprite> frame;
    bool built = false;
    const framework::JsonValue* table = nullptr;
    int32_t levelId = 0;
    int32_t value = 0;
    engine::Handle<uikit::UIAtlasSprite> numberIcon;
    engine::Handle<uikit::UIAtlasSprite> digit1, digit2;
    std::vector<Module98Item> itemList;

    void OnBuild() override { Refresh(); }
    void Refresh();
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& row);
    void SetValues(int32_t level, int32_t levelValue);
    void SetItemList(const std::vector<Module98Item>& list);
    bool MarkerShown() const;
    void OnClick(engine::GameObject*);
    void OnMarkerClick(engine::GameObject* tapped);
    void HookC() override { Clear(); }
    void Clear();
};

// ---------------------------------------------------------------- reward panel

class Module98RewardPanel : public engine::MonoBehaviour {
public:
    engine::Handle<ui::ScrollBox> scrollPanel;
    bool ready = false;
    bool levelPending = false;
    int32_t level = 0;
    engine::Handle<ui::SpriteButton> claimButton;
    const framework::JsonValue* table = nullptr;
    engine::Handle<uikit::UIGridLayout> grid;
    std::vector<engine::Handle<engine::GameObject>> items;
    engine::Handle<engine::GameObject> gridObject;
    engine::Handle<uikit::UIAtlasSprite> background;
    bool claimed = true;

    void Build();
    void OnPanelReady(engine::GameObject*);
    void SetLevel(int32_t levelId);
    void ClearItems();
    void FillRewards();
    void OnClaimClick(engine::GameObject*);
    void SetClaimable();
    void SetClaimed();
    void Teardown();

protected:
    void Start() override { Build(); }
    void OnDestroy() override;

private:
    void ShowClaimState(bool isClaimed);
};

// ---------------------------------------------------------------- window

class Module98Mediator;

class Module98Window : public ui::WindowBase {
public:
    // The pause of the focus while the grid fills, and while a cell builds.
    static constexpr float kGridWait = 0.3f, kCellWait = 0.2f;

    const framework::JsonValue* table = nullptr;
    std::unique_ptr<ui::ScrollGrid> levelGrid;
    engine::Handle<engine::GameObject> descriptionPanel;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<Module98LevelCell> selectedCell;
    bool built = false;
    bool showPending = false;
    std::optional<std::vector<Module98Item>> itemList;
    engine::Handle<uikit::UIRenderPanel> descriptionClip;
    engine::Handle<Module98RewardPanel> rewardPanel;
    engine::Handle<engine::BoxCollider> descriptionCollider;
    engine::Handle<uikit::UIAtlasSprite> headerBack, bodyBack;
    engine::Handle<uikit::UIAtlasSprite> levelTag, levelFrame, levelIcon;
    engine::Handle<uikit::UIAtlasSprite> levelDigit1, levelDigit2;
    engine::Handle<uikit::UIAtlasSprite> progressBack;
    engine::Handle<uikit::UIAtlasSprite> selectedTag, selectedBack, selectedIcon;
    engine::Handle<uikit::UIAtlasSprite> selectedDigit1, selectedDigit2;
    engine::Handle<uikit::UIAtlasSprite> gridBack, descriptionBack;
    engine::Handle<ui::SpriteButton> topUpButton;
    // The window's own close button (the base's is hidden).
    engine::Handle<ui::IconCell> ownCloseButton;
    engine::Handle<ui::ValueBar> progressBar;
    std::string hintText;
    engine::Handle<uikit::UILabel> hintLabel;
    int32_t levelCount = 0;
    int32_t exchangeValue = 0;
    // The level the last selection showed (after 0 became 100).
    int32_t selectedLevel = 0;
    std::shared_ptr<Module98Mediator> mediator;

    Module98Window();
    ~Module98Window() override;
    static void RegisterType();

    void OnBuilt() override;
    void Build();
    void Show() override;
    void RequestClose(engine::GameObject*);
    void Close() override;
    void LayoutGrid();
    void ResetDescriptionClip();
    void OnTopUpClick(engine::GameObject*);

    // ---- what the mediator shows
    void Refresh();
    void SelectInitialLevel();
    void SelectLevel(int32_t level, bool scroll);
    engine::IEnumerator StartFocus(int32_t level, bool scroll);
    void SelectCell(Module98LevelCell* cell);
    void SetRewardsClaimable();
    void SetRewardsClaimed();
    void ApplyItemList(const std::vector<Module98Item>* list);
    void OnItemsClaimed();
    void GrantPendingItems();
    void ConfirmExchange(const Module98ExchangeRow& row);
    void OnShortConfirm();
    void OnExchangeConfirm();

    // The grid's level cells in index order.
    std::vector<Module98LevelCell*> LevelCells() const;

private:
    void ShowDigits(uikit::UIAtlasSprite* first, uikit::UIAtlasSprite* second, int32_t levelId);
    void FitDescriptionCollider();
};

class Module98Mediator : public WindowMediator<Module98Window> {
public:
    static constexpr const char* NAME = names::kModule98MediatorName;
    explicit Module98Mediator(Module98Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The window's name and class with the component registry.
void RegisterModule98Window();

}  // namespace features
