// A small card listing three bonuses beside the slot panel's three slot
// sprites, one row a slot, each with a configured bonus text. It comes to
// life where a scene or prefab carries it (it is registered by name).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "net/messages/Msg1012.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

class HubSlotBonusCard : public engine::MonoBehaviour {
public:
    std::array<engine::Handle<uikit::UILabel>, 3> bonusLabels;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> slotIcons;
    // Three slot records of the hub's slot list, at their defaults: the
    // card keeps them and reads nothing from them.
    std::vector<net::Msg1012> records = std::vector<net::Msg1012>(3);

    void LoadArt();
    void OnArtLoaded(framework::LoadParam& loaded);
    // Builds the rows over an atlas (the load's callback, and tests).
    void BuildOver(uikit::UISpriteAtlas* atlas);
    // Kind 34, 35, 36 write rows 1, 2, 3; value 0 or a card not built yet writes nothing.
    void SetBonus(int32_t kind, int32_t value);

protected:
    void Start() override { LoadArt(); }
};

}  // namespace features
