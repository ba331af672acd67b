// The second code-built check box: a pixel-perfect box and check mark, a
// caption to the right of the box and a hit area that, once the caption is
// applied, covers box and caption together, so that tapping the caption
// toggles the box too. It can join a toggle group by name, which makes it a
// choice of a radio group.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/widgets/ToggleGroup.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacyCheckbox;
}  // namespace uikit

namespace ui {

class CaptionCheckbox : public engine::MonoBehaviour, public ToggleGroupMember {
public:
    engine::Callback<void(bool)> stateHandler;
    uikit::UIObjectEventHandler::Callback clickHandler;
    std::string styleKey;
    std::string groupName;  // empty: no group
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UILegacyCheckbox> checkBox;
    bool state = false;
    engine::Handle<uikit::UIAtlasSprite> boxSprite;
    bool styleDirty = false;
    std::string captionText;
    engine::Color captionColor = engine::Color(1, 1, 1, 1);

    CaptionCheckbox();

    void Build();
    void OnClick(engine::GameObject* sender);
    void LeaveGroup();
    bool GetState() const;
    void SetState(bool value);
    // A group clearing its members switches the box off.
    void SwitchOffByGroup() override { SetState(false); }
    const std::string& GetGroupName() const { return groupName; }
    void SetGroupName(const std::string& name);
    void SetText(const std::string& text);
    void SetColor(float r, float g, float b, float a);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void ApplyStyle();

protected:
    void Start() override { Build(); }
    void Update() override {
        if (styleDirty) ApplyStyle();
    }
    void OnDestroy() override { LeaveGroup(); }
};

}  // namespace ui
