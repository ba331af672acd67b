// The stage map's chest popup: the chest's star total, its reward items for
// the chapter (from the stage table), a claim button and a close button.
// It shares the stage detail popup's look. One live popup at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/windows/SubView.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class StageRewardPreview : public SubView {
public:
    std::string titleText;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UIAtlasSprite> background, titleBar, frame;
    engine::Handle<ui::SpriteButton> claimButton, closeButton;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    int32_t chestIndex = 0;
    int32_t page = 0;
    bool notClaimable = false;

    static StageRewardPreview* Instance();
    static bool Alive() { return bool(instance_); }
    // The stars a chest (1-4) stands for: 12, 16, 20, 24.
    static int32_t StarTotal(int32_t chest) { return chest * 4 + 8; }

    void Build();
    void Show(int32_t chest, int32_t chapterPage, bool notClaimableFlag);
    void RefreshLabel();
    void OnClaimClicked(engine::GameObject*);
    void OnCloseClicked(engine::GameObject*);
    void OnClose() override;

protected:
    void OnInit() override { Build(); }

private:
    void ClearCells();
    static inline engine::Handle<StageRewardPreview> instance_;
};

}  // namespace features
