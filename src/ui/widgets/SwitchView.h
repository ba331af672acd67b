// The code-built two-state button: a sliced face whose sprite follows the
// on/off state (LiteralTable's skin parts off, on and disabled), a centred
// label (only with the shared font) and a box collider. Alone it reports
// presses to its owner, which decides what they mean; in a group it is a
// radio button: clicking an off member turns the others off and itself on.
// Size, text, enabled state and collider are applied by the next update;
// state, depth and position at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/widgets/ImageStateButton.h"
#include "ui/widgets/ToggleGroup.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UILabel;
class UILegacySlicedSprite;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

class SwitchView : public UIBehaviourBase, public ToggleGroupMember {
public:
    static constexpr const char* kSkinName = "check";
    static constexpr const char* kFaceName = "SwitchFace";
    static constexpr const char* kLabelName = "SwitchLabel";
    static constexpr const char* kOffPart = "off";
    static constexpr const char* kOnPart = "on";
    static constexpr const char* kDisabledPart = "disabled";

    engine::Handle<uikit::UILegacySlicedSprite> sprite;
    engine::Handle<uikit::UILabel> label;
    // The face's look by pointer state (the face's sprite for all three).
    engine::Handle<ImageStateButton> imageState;
    std::string skinName = kSkinName;
    std::optional<std::string> group;
    uikit::UIObjectEventHandler pressHandler;
    bool enabled = true;
    bool on = false;
    engine::Handle<engine::BoxCollider> collider;
    uikit::UISpriteAtlas* atlas = nullptr;
    bool clickSound = true;
    int32_t labelY = -2;
    int32_t depth = 0;
    bool dirty = false;
    int32_t width = 1;
    int32_t height = 1;
    std::string text;
    engine::Vector3 offset{0, 0, 0};
    float colliderZ = 0;
    bool grayPending = false;
    bool gray = false;
    int32_t tintPending = 0;
    // 1 locked, 2 open, 0 never set.
    int32_t lockState = 0;

    SwitchView();

    void SetSize(int32_t w, int32_t h);
    void SetText(const std::string& value);
    void SetEnabled(bool value);
    void SetColliderZ(float z);
    void SetOffset(float x, float y, float z);
    void SetOn(bool value);
    // On, and alone on in its group, as a tap leaves it (without the tap's
    // sound or handler).
    void Select();
    bool IsOn() const { return on; }
    bool IsEnabled() const { return enabled; }
    void SetDepth(int32_t value);
    void SetPosition(int32_t x, int32_t y, int32_t z, int32_t labelLocalY);
    void SetGroup(const std::string& name);
    std::optional<std::string> GetGroup() const { return group; }
    const std::string& GetText() const { return text; }
    int32_t GetWidth() const override { return width; }
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }
    void SetLabelOutline(bool outline);
    void SetGray(bool value);
    void SetTint(bool highlight) { tintPending = highlight ? 1 : 2; }
    void SetLocked(bool locked) { lockState = locked ? 1 : 2; }
    void ApplyTint(bool highlight);
    static void PlayClickSound();

    void ApplyState();
    void Rebuild();
    void OnPress(engine::GameObject* go, bool pressed);
    void OnClick(engine::GameObject* go);

    // Turns every member of the group off (switch views and the other
    // kinds of the same ToggleGroup).
    static void ClearGroup(const std::string& name);
    void SwitchOffByGroup() override { SetOn(false); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPart(const char* part);
};

}  // namespace ui
