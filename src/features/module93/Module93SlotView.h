// One skill icon: on the main screen's skill bar, in the skill list cells,
// the detail panel and other features' views. It shows the icon of a skill
// id with an optional frame, greys it when the skill is not affordable,
// runs a cooldown display (a filled mask with the remaining whole seconds),
// reports presses to its owner and remembers what its trigger collider
// touches while an icon is dragged. The owner sets the fields before the
// engine starts the view, then drives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
}

namespace features {

class Module93SlotView : public ui::UIBehaviourBase {
public:
    static constexpr int32_t kCooldownMaskSize = 80;
    static constexpr int32_t kHoldRepeatTicks = 5;

    int32_t SlotIndex = 0;
    int32_t Depth = 1;
    int32_t SkillId = -1;
    std::optional<std::string> FrameSpriteName;  // none: no frame, no overlay
    int32_t IconSize = 0;
    bool ScaleOnPress = false;
    bool Greyed = false;
    bool Dimmed = false;
    uikit::UIEventRelay* Relay = nullptr;
    engine::Handle<engine::BoxCollider> Collider;
    uikit::UIObjectEventHandler PressCallback;
    engine::Callback<void()> BuiltCallback;
    engine::Handle<engine::GameObject> Touching;
    engine::Handle<ui::GameSprite> Icon, Frame, Overlay;
    float CooldownDuration = 0, CooldownEnd = 0;
    engine::Handle<uikit::UIAtlasSprite> CooldownMask;
    engine::Handle<uikit::UILabel> CooldownLabel;
    bool Ready = false;

    Module93SlotView();

    // The engine's trigger contacts reach the three contact operations by
    // name (the drag and drop of the skill cells reads Touching).
    static void RegisterType();

    // The icon of a skill id (the skill icon folder's bundle of that id).
    static std::string SkillIconPath(int32_t skillId);
    // Any other sprite of the icon folder (frames, marks): its bundle's name.
    static std::string IconFolderPath(const std::string& name);

    void Build();
    void SetData(int32_t id);
    bool IsReady() const { return Ready; }
    void SetReadyFlag(bool ready) { Ready = ready; }
    int32_t GetDepth() const { return Depth; }
    void SetDepth(int32_t depth);
    bool IsGreyed() const { return Greyed; }
    void SetGreyed(bool grey);
    bool IsDimmed() const { return Dimmed; }
    void SetDimmed(bool dim);
    void SetReady(bool ready);
    void StartCooldown(float seconds);
    void ShowCooldown(bool show);
    void OnCooldownTick();
    void OnPress(engine::GameObject* go, bool pressed);
    void OnHoldPress(bool pressed);
    void OnClick();
    void OnContactEnter(engine::Collider* other);
    void OnContactStay(engine::Collider* other) { OnContactEnter(other); }
    void OnContactExit(engine::Collider*) { Touching = {}; }

    int32_t GetWidth() const override;
    void SetWidth(int32_t) override {}
    int32_t GetHeight() const override;
    void SetHeight(int32_t) override {}
    engine::GameObject* GetGameObject() override { return gameObject(); }

protected:
    void Start() override { Build(); }
    void OnDestroy() override;

private:
    void Colour(bool grey);
    void StopCooldownTicks();
};

}  // namespace features
