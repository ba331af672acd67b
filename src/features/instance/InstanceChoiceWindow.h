// The timed choice window of an instance and its mediator.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/instance/InstanceNames.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace framework {
class LoadParam;
}  // namespace framework
namespace net {
class Msg0984;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

class InstanceChoiceWindow;

class Feature52MediatorB : public WindowMediator<InstanceChoiceWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorB;
    explicit Feature52MediatorB(InstanceChoiceWindow* window);
    InstanceChoiceWindow* View() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Five options on a pentagon, three result slots and a seconds countdown.
class InstanceChoiceWindow : public ui::WindowBase {
public:
    static InstanceChoiceWindow* Instance();
    static constexpr int32_t kStartSeconds = 15;
    static constexpr int32_t kSlots = 3;

    InstanceChoiceWindow();
    void Awake() override;
    ~InstanceChoiceWindow() override;

    std::shared_ptr<Feature52MediatorB> mediator;
    // The window's own atlas (its bundle), the centre picture and the five
    // options drawn from it.
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIAtlasSprite> picture;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 5> options;
    std::array<engine::Handle<uikit::UIAtlasSprite>, kSlots> slots, badges;
    std::array<engine::Handle<uikit::UILabel>, kSlots> slotLabels;
    std::array<engine::Handle<uikit::UILabel>, 10> texts;
    engine::Handle<uikit::UILabel> countdownLabel;
    std::array<int32_t, kSlots> slotPictures{0, 0, 0};
    std::array<int32_t, kSlots> slotBadges{0, 0, 0};
    int32_t secondsLeft = kStartSeconds;
    bool pickPending = true;
    bool closed = false;
    std::shared_ptr<const net::Msg0984> state;

    void OnOptionClicked(engine::GameObject* button);
    void Pick(int32_t index);  // 0-4
    void ApplyState(std::shared_ptr<const net::Msg0984> m);
    void StartCountdown(int32_t seconds);
    void Tick();
    // Cancels every invocation (for the engine to call by name).
    void StopInvokes();
    void Close() override;
    static std::string AtlasPath();
    void OnAtlasLoaded(framework::LoadParam& loaded);

protected:
    void OnBuilt() override;
    void OnDestroy() override;
};

}  // namespace features
