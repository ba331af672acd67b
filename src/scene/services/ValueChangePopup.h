// The main screen's value change popup: the old value with a gain or loss
// sign and the amount of the change; 60 ticks of the shared channel later
// the number rolls over to the new value, 30 ticks after that the popup
// hides and reports its close. Requests go through the panel show queue,
// which hands the popup one change at a time. At most one popup exists
// (GetOrCreate); it builds its widgets in code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class SpriteNumber;
}

namespace scene {

// One change waiting for the popup: the old value and the change.
struct PanelShowRequest {
    int32_t first = 0;
    int32_t second = 0;
};

using PanelClosedCallback = engine::Callback<void()>;

class ValueChangePopup : public engine::MonoBehaviour {
public:
    // --- fixed texts
    static constexpr const char* kObjectName = "ValueChangePopup";
    // The plate left of the number names the value the main screen shows
    // changing (the power); it comes from the shared atlases.
    static constexpr const char* kBackgroundSprite = "dev_power_change_bg";
    // The digits, the signs and the change's digits come from the slot-8
    // atlas (the sign's atlas and every number's own).
    static constexpr const char* kValuePrefix = "dev_num_";
    static constexpr const char* kGainPrefix = "dev_num_gain_";
    static constexpr const char* kLossPrefix = "dev_num_loss_";
    static constexpr const char* kGainSprite = "dev_change_up";
    static constexpr const char* kLossSprite = "dev_change_down";
    static constexpr std::array<const char*, 2> kPrefabNames = {"ValueChangeGlow", "ValueChangeFrame"};
    static constexpr const char* kPrefabFolder = "uiprefab";
    static constexpr int32_t kApplyTicks = 60;
    static constexpr int32_t kCloseTicks = 30;
    static constexpr int32_t kDigitSpacing = 27;

    ValueChangePopup();

    static ValueChangePopup* GetOrCreate();
    // Queues the change (old value, change) for the popup.
    void RequestShow(int32_t first, int32_t second);
    void Show(int32_t oldValue, int32_t change);
    void ApplyChange();
    void Close();
    void OnPrefabLoaded(framework::LoadParam& asset);
    static void RaiseDepth();

    static inline engine::Handle<ValueChangePopup> current;
    static inline engine::Handle<uikit::UIRenderPanel> panel;
    static inline PanelClosedCallback closedCallback;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> sign;
    engine::Handle<ui::SpriteNumber> valueNumber;
    engine::Handle<ui::SpriteNumber> changeNumber;
    int32_t result = 0;
    std::array<engine::Handle<engine::GameObject>, 2> prefabObjects;
    bool prefabsRequested = false;
    std::array<std::string, 2> prefabNames;

protected:
    void OnDestroy() override;

private:
    static std::string PrefabPath(int index);
    void SetPrefab0Active(bool active);
};

// Keeps the popup's requests in arrival order and shows the next one when
// the previous one has closed.
class PanelShowQueue {
public:
    // The queue; each call also makes it the popup's close handler.
    static PanelShowQueue& Instance();
    void Enqueue(const PanelShowRequest& request);
    static void OnPanelClosed();
    static bool Ready() { return ready_; }
    static std::size_t Waiting() { return waiting_.size(); }
    // Forgets the waiting requests and is ready again (tests).
    static void ResetForTests();

private:
    static void ShowOldest();
    static inline std::vector<PanelShowRequest> waiting_;
    static inline bool ready_ = true;
};

}  // namespace scene
