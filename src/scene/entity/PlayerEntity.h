// A player character's name colouring: camp colours and a camp badge on the
// camp maps, a title colour or an extra title label on two maps, an item
// quality colour elsewhere, else the default colour. The player kinds give
// the values (their data records), the name label and the part object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "scene/entity/ActorEntity.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace scene {

class PlayerEntity : public ActorEntity {
public:
    static inline const engine::Color kGreen{0, 1, 0, 1};
    static inline const engine::Color kRed{1, 0, 0, 1};

    bool IsPlayerKind() const override { return true; }
    framework::PlayerData* GetPlayerData() const { return dynamic_cast<framework::PlayerData*>(data.get()); }

    // The values the colouring reads.
    virtual int32_t Camp() const { return 0; }
    virtual int32_t PlayerMapId() const { return 0; }
    virtual int32_t BadgeOffsetFlag() const { return 0; }
    virtual std::string TitleText() const { return ""; }
    virtual std::string TitleSecondText() const { return ""; }
    virtual int32_t Quality() const { return 0; }

    void RefreshNameColor();
    virtual void SetNameColor(const engine::Color& colour, bool) { nameColor = colour; }
    virtual void ApplyDefaultNameColor() { nameColor = engine::Color(1, 1, 1, 1); }
    virtual void SetNameVisible(bool flag) { nameVisible = flag; }

    // Its part object (the badge's parent without a badge anchor on the model).
    engine::Handle<engine::GameObject> partObject;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<uikit::UILabel> titleLabel;
    std::optional<engine::Color> nameColor;
    bool nameVisible = true;

    // The quality colour table (98 to 102); none for other values.
    static std::optional<engine::Color> QualityColor(int32_t quality);

private:
    void ShowBadge(int32_t camp);
};

}  // namespace scene
