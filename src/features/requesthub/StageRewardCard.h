// One reward card of the hub result window's card page. The card shows its
// back until it is turned: a pick (or the window turning every card) turns
// it about its vertical axis by 8 degrees a tick, and when it stands
// edge-on it shows its face and the reward's item cell. A picked card whose
// reward is doubled shows the doubling mark and, two timer seconds later,
// twice the count. While any card lives the item cells show counts above
// 999 in full.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "uikit/input/UIEventRelay.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg1014;
}
namespace uikit {
class UIAtlasSprite;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class ItemIconCell;
}

namespace features {

class StageRewardCard : public engine::MonoBehaviour {
public:
    static constexpr int32_t kAngleStep = 8;
    static constexpr int32_t kEdgeAngle = 88;
    static constexpr int32_t kBackAngle = 270;
    static constexpr int32_t kLastAngle = 360;
    static constexpr int32_t kRaisedCountCap = 999999;
    static constexpr int32_t kDoublingSeconds = 2;

    // The live cards (the displayed-count cap stays raised while one lives).
    static int32_t LiveCards();
    // The item id a reward kind stands for (kinds 1 and 3-9 have none: -1).
    static int32_t ItemIdOfKind(int32_t kind);

    uikit::UIObjectEventHandler pickHandler;
    engine::Handle<uikit::UISpriteAtlas> cardAtlas;
    engine::Handle<uikit::UIAtlasSprite> cardSprite;
    engine::Handle<ui::ItemIconCell> itemCell;
    std::string faceName;
    int32_t doubling = 0;
    engine::Handle<uikit::UIAtlasSprite> doublingEffect;
    int32_t angle = 0;
    int32_t mode = 0;
    std::string stateText;
    // The reward's text path for kinds without an item (the cell's text).
    std::string iconText;

    StageRewardCard();
    ~StageRewardCard() override;

    void OnAtlasLoaded(framework::LoadParam& loaded);
    // The sprite and the hidden item cell over an atlas (the load's callback, and tests).
    void BuildFace(uikit::UISpriteAtlas* atlas);
    void SetReward(const net::Msg1014& reward, int32_t doublingFlag);
    void Flip();
    void DisableClick();
    void OnClicked(engine::GameObject*) { OnPicked(); }
    void OnPicked();
    void FlipStep();
    void EndDoubling();
    bool Picked() const;
    bool Turning() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool started_ = false;
    bool counted_ = false;
    void Forget();
};

}  // namespace features
