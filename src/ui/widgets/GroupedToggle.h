// A check box built in code: a box, a check mark, an optional label, a hit
// area and the kit's check box for the state. With a group name it is a
// radio button of that toggle group (every toggle with the name, in any
// window); without one a free check box. Setters called before the build
// are kept and applied by it; label changes are applied once a frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/widgets/ToggleGroup.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIToggleSwitch.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class GroupedToggle;
// Called after each click with the toggle and its state after the click.
using ToggleCallback = engine::Multicast<void(GroupedToggle*, bool)>;

class GroupedToggle : public engine::MonoBehaviour, public ToggleGroupMember {
public:
    // The owner's handlers, chained after the check box's and the relay's.
    engine::Callback<void(bool)> stateHandler;
    uikit::UIObjectEventHandler::Callback clickHandler;
    ToggleCallback toggleCallback;
    std::string styleKey;   // the check skin of the literal table by default
    std::string groupName;  // empty: no group
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> boxSprite;
    engine::Handle<uikit::UIAtlasSprite> checkSprite;
    int32_t labelFontSize = 0;  // 0 keeps the label creator's size
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UILegacyCheckbox> checkBox;
    bool state = false;
    bool leftLabel = false;
    engine::Color labelColor = engine::Color(1, 1, 1, 1);
    int32_t depth = 3;
    engine::Callback<void()> builtCallback;
    int32_t labelEffect = 1;
    bool effectDirty = false;
    bool styleDirty = false;
    std::string labelText;
    bool greyed = false;
    int32_t labelWidth = 0;
    int32_t labelHeight = 0;

    GroupedToggle();

    void Build();
    void OnClick(engine::GameObject* sender);
    void LeaveGroup();
    bool GetState() const;
    void SetState(bool value);
    // A group clearing its members switches the box off.
    void SwitchOffByGroup() override { SetState(false); }
    const std::string& GetGroupName() const { return groupName; }
    // Moves the toggle from its old group to the group of the name (which
    // must not be empty).
    void SetGroupName(const std::string& name);
    void SetText(const std::string& text);
    void SetColor(float r, float g, float b, float a);
    void SetOption(int32_t effectStyle);
    void SetDepth(int32_t value);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetGreyed(bool value);
    void SetLabelSize(int32_t w, int32_t h);
    void ApplyStyle();
    void RefreshLabelColour();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { LeaveGroup(); }
};

}  // namespace ui
