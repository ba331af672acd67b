// The code-built button of every window: a background sprite whose look
// follows the button's state, a caption, a box collider and the kit's event
// relay on one object. Windows make it with UIFactory::CreateWidget, then
// set fields (style, callbacks, group) before the engine starts it:
//
//   auto buy = UIFactory::CreateWidget(root, "购买", 0, -200, 125, 60, 24);
//   buy->spriteName = LiteralTable::kButtonSkin;
//   buy->onClick = uikit::UIObjectEventHandler::Callback(this, &Shop::OnBuy);
//   hold->onPress = uikit::UIObjectEventHandler::Callback(this, &Shop::OnHold);
//
// The look is a style, not a sprite: spriteName is a skin of the
// LiteralTable, which gives the sprite for each state (normal, pressed,
// hover, selected, disabled). The children are built on start; the caption,
// font size, size, enabled state and collider are applied once a frame
// after a change, so a window can set many of them without rebuilding.
// In a ToggleGroup (groupName) one member at a time shows the selected look.
// Held with repeatPress, onPress runs at the press and, after 15 ticks of
// the shared channel, every 10 ticks until release.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacySlicedSprite;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

class SpriteStateSwitch;

class SpriteButton : public UIBehaviourBase, public ToggleGroupMember {
public:
    // The fixed names the button uses.
    static constexpr const char* kDefaultStyle = "button";
    static constexpr const char* kBackgroundName = "Background";
    static constexpr const char* kLabelName = "Label";
    static constexpr const char* kLabelPlaceholder = "Button";
    static constexpr const char* kBadgeName = "Badge";
    static constexpr const char* kEffectFolder = "effect";
    static constexpr const char* kEffectBundle = "ui_button_highlight";
    static constexpr const char* kEffectAsset = "ui_button_highlight";
    static const char* const kBadgeSprite;
    static constexpr int32_t kRepeatDelayTicks = 15;
    static constexpr int32_t kRepeatIntervalTicks = 10;
    static constexpr int32_t kBadgeSize = 15;

    engine::Handle<uikit::UILegacySlicedSprite> background;
    engine::Handle<uikit::UILabel> label;
    std::string spriteName = kDefaultStyle;
    std::string groupName;
    uikit::UIObjectEventHandler onPress;
    // The caller's click handler: runs on the relay's click, which comes on
    // release only when the touch did not turn into a drag, after the
    // button's own click handling (group, click sound).
    uikit::UIObjectEventHandler onClick;
    bool isEnabled = true;
    bool singleSprite = false;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    bool clickSound = true;
    int32_t depth = 0;
    bool greyed = false;
    engine::Color labelColor{1, 1, 1, 1};
    int32_t labelEffect = 1;
    engine::Color labelEffectColor{0, 0, 0, 1};
    float labelZ = 0;
    engine::Vector3 labelPosition{0, 0, 0};
    int32_t labelSpacingY = 0;
    engine::Handle<uikit::UIAtlasSprite> badge;
    bool effectShown = false;
    bool effectMirrored = false;
    bool badgeShown = false;
    engine::Handle<engine::GameObject> ownObject;
    engine::Handle<engine::GameObject> effect;
    engine::Handle<engine::GameObject> pressedObject;
    int32_t repeatTicks = 0;
    bool repeatPress = false;
    bool dirty = false;
    int32_t width = 1;
    int32_t height = 1;
    std::string text;
    engine::Vector3 auxVector{0, 0, 0};
    int32_t colliderWidth = 0;
    int32_t colliderHeight = 0;
    float colliderCenterZ = 0;
    int32_t fontSize = 24;
    bool hoverTint = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Deferred: applied by the next frame's refresh.
    void SetText(const std::string& value);
    void SetSize(int32_t w, int32_t h);
    void SetFontSize(int32_t value);
    void SetEnabled(bool value);
    void SetAuxVector(float x, float y, float z);
    void SetColliderCenterZ(float z);

    const std::string& GetText() const { return text; }
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetDepth(int32_t value);
    void SetTintFlag(bool value);
    void SetLabelEffect(int32_t style, float r, float g, float b, float a);
    void SetLabelColor(float r, float g, float b, float a);
    void SetLabelZ(float z);
    void SetLabelPosition(float x, float y, float z);
    void SetSingleSprite(bool value);
    bool GetSingleSprite() const { return singleSprite; }
    bool IsEnabled() const { return isEnabled; }
    void SetGroupName(const std::string& name);
    const std::string& GetGroupName() const { return groupName; }
    uikit::UILegacySlicedSprite* GetBackground() const;
    void ApplyStateSprites();
    void ApplyNormalSprite();
    void SetColliderSize(int32_t w, int32_t h);
    void SetHoverTint(bool value);
    void ShowBadge(bool show);
    void ShowEffect(bool show, bool mirrored);
    void ReleaseEffect();
    // The state sprites from a loaded atlas bundle instead of the shared
    // atlases; the bundle is released with the effect's, or by an empty name.
    void LoadAtlas(const std::string& bundleName);

    int32_t GetWidth() const override { return width; }
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }

    // The sprite of a state of the current style; empty when the style has
    // none for it.
    std::string StateSprite(const char* part) const;

    void OnPress(engine::GameObject* go, bool pressed);
    void OnClick(engine::GameObject* go);
    void OnRepeatDelayTick();
    void OnRepeatTick();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnAtlasLoaded(framework::LoadParam& loaded);
    void StartRepeat();
    void StopRepeat();
    static void PlayClickSound();

    void SwitchOffByGroup() override { SetSingleSprite(false); }

    // The effect bundle's address.
    static std::string EffectBundlePath();

private:
    void Build();
    void Refresh();
    void PickAtlas(const std::string& normal);
    engine::Handle<SpriteStateSwitch> stateSwitch_;
    std::string atlasBundle_;
};

}  // namespace ui
