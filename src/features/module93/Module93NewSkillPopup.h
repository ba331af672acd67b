// The full-screen popup that presents one skill: for a pushed skill-bar list
// that holds a skill the current bar lacks (a tap flies the icon into the
// main screen's bar and fixes the slot up when it landed elsewhere), and for
// a newly learned kind-2 skill (a tap only closes it). One popup of each
// kind may exist at a time. While a popup is up the scene takes no touches;
// the flight ends on arrival or after a time-out, so the scene is never
// blocked for good.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIRenderPanel;
}

namespace features {

class Module93SlotView;

class Module93NewSkillPopup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kBarSlots = 5;      // the default skill and four slots
    static constexpr int32_t kAloneDepth = 50;   // a popup with its own backdrop
    static constexpr int32_t kSecondDepth = 60;  // the second of two popups
    static constexpr float kWidenDelay = 0.5f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kPollStart = 1.0f;
    static constexpr float kPollEvery = 0.1f;
    // Polls after which a flight that has not arrived counts as arrived.
    static constexpr int32_t kPollLimit = 30;
    static constexpr float kFixUpRefreshDelay = 0.5f;
    static constexpr float kFixUpCloseDelay = 0.6f;

    static inline engine::Handle<Module93NewSkillPopup> BarInstance;
    static inline engine::Handle<Module93NewSkillPopup> LearnedInstance;

    engine::Handle<Module93SlotView> IconSlot;
    engine::Handle<engine::GameObject> IconHolder;
    engine::Handle<engine::GameObject> Effect;
    int32_t SkillId = 0;
    int32_t TargetSlot = 0;
    int32_t PreviousId = 0;
    int32_t SourceSlot = 0;
    bool NeedsFixUp = false;
    // The pushed list, stored as the bar's slots when the icon lands.
    std::vector<int32_t> Pushed;
    int32_t PanelDepth = 0;
    bool HasBackdrop = false;

    // A pushed bar list (Module102's reply): the popup for its first new
    // skill, or the list stored and shown at once. Lists shorter than the
    // bar read as empty beyond their end.
    static void OnSlotsPushed(const std::vector<int32_t>& pushed);
    // A newly learned kind-2 skill: the popup when it has a description.
    static void ShowLearned(int32_t skillId);

    void WidenTouch();
    void OnIconClick(engine::GameObject* clicked);
    void PollArrival();
    void RefreshMainBar();
    void Close();

    static void RegisterType();
    static void ResetForTests();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Module93NewSkillPopup* CreateOrReuse(engine::Handle<Module93NewSkillPopup>& instance);
    void Arrived();
    int32_t polls_ = 0;
};

}  // namespace features
