// The board page of Module99's window: eighteen slot cells and the piece.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module99/Module99Names.h"
#include "features/windows/SubView.h"

namespace framework {
class ItemData;
class LoadParam;
}  // namespace framework
namespace ui {
class GameSprite;
class ItemIconCell;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// ---------------------------------------------------------------- board

struct Module99SlotReward {
    std::shared_ptr<framework::ItemData> item;
    int32_t slot = 0;
    int32_t extraA = -1, extraB = -1, extraC = -1;
};

class Module99SlotCell : public engine::MonoBehaviour {
public:
    // [0] the normal slot, [1] a passed slot, [2] the same as [0].
    static inline const std::array<std::string, 3> slotSprites{
        names::kModule99SlotSprite, names::kModule99SlotPassedSprite, names::kModule99SlotSprite};

    Module99SlotReward reward;
    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<uikit::UIAtlasSprite> slotBackground;
    engine::Handle<ui::GameSprite> numberSprite;
    engine::Handle<uikit::UIAtlasSprite> passedMark;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<uikit::UILabel> leftLabel, rightLabel;
    engine::Handle<ui::GameSprite> extraBack, extraSpriteA, extraSpriteB;
    bool effectRequested = false;

    void Build();
    void Refresh();
    void OnClick(engine::GameObject* clicked);
    void OnConfirm();
    void OnClaim();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void Clear();
    void SetLocalPosition(int32_t x, int32_t y, int32_t z);
    static int32_t LevelOffset(int32_t value) { return value < 100 ? 0 : value - 99; }
    // The path of a picture of the module's sprite bundle.
    static std::string PicturePath(const std::string& name);

protected:
    void Start() override { Build(); }
};

class Module99BoardPanel : public SubView {
public:
    int32_t slotPositions[18][2] = {};

    Module99BoardPanel();
    std::vector<engine::Handle<Module99SlotCell>> slotCells;
    engine::Handle<uikit::UILabel> counterLabel;
    const framework::JsonValue* stageTables = nullptr;
    const framework::JsonValue* stageNode = nullptr;
    const framework::JsonValue* slotEntries = nullptr;
    engine::Handle<engine::GameObject> piece;
    engine::Handle<Module99SlotCell> lastCell;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> topBar;
    engine::Handle<uikit::UILabel> topLabel;
    int32_t nextSlot = 0;

    void OnInit() override;
    // The refresh hook (its argument is not read): clears the slots built so
    // far, then builds the current stage's slots, one per tick.
    void Refresh(int32_t);
    void BuildNextSlot();
    void ShowCounter(int32_t count);
    void OnCounterClicked(engine::GameObject*);
    void OnSlotResult(int32_t result);
    void OnBoardValue(int32_t) {}
    void ShowPiece();
    void OnPieceLoaded(framework::LoadParam& loaded);
    void PlayClaimEffect();
    void OnClose() override;

private:
    void ClearSlots();
};

// On the flying copy of a claimed reward: the copy goes when its move ends.
class Module99FlyOut : public engine::Component {
public:
    void OnFlown();
};

}  // namespace features
