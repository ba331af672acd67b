// The request hub's scene-side singletons that its reply handlers drive:
// the scene runner (the record and stage of a running scene instance, and
// its start, which halts the countdown ring and sets its two repeating
// steps going), the hub overlay (made on the server's show reply; while it
// is shown the server may open the enter window) and the scene tag (the
// text that says the guide's drop-item watch applies to the scene).
//
//   if (HubSceneRunner* runner = HubSceneRunner::Instance()) runner->StartRun();
//   HubOverlay::Instance()->Show();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace net {
class Msg0228;
}

namespace features {

class HubSceneRunner : public engine::MonoBehaviour {
public:
    // The two steps its start sets repeating, the first after a second.
    static constexpr const char* kStepMethod = "StepScene";
    static constexpr const char* kTickMethod = "TickScene";
    static constexpr float kFirstDelay = 1.0f, kStepPeriod = 0.5f, kTickPeriod = 1.0f;

    // The runner stage of the last full record, also while no runner lives.
    static inline int32_t Stage = 0;

    // The live runner, or none.
    static HubSceneRunner* Instance();

    std::shared_ptr<const net::Msg0228> record;
    int32_t stage = 0;

    void ApplyRecord(const net::Msg0228& m);
    void SetStage(int32_t value);
    // The server's start reply: the countdown ring stops its tick, the
    // runner leaves the second ticker and its two steps start repeating.
    void StartRun();
    void StepScene();
    void TickScene();
    // The runner's own once-a-second callback, which its start takes out.
    void OnSecond();

protected:
    void Awake() override;
    void OnDestroy() override;
};

class HubOverlay : public engine::MonoBehaviour {
public:
    // Set while the overlay is shown; the enter window opens only then.
    static inline bool Active = false;

    // The live overlay; made (on its own named object) when there is none.
    static HubOverlay* Instance();
    // The live overlay or none, without making one.
    static HubOverlay* Find();

    // Shows the overlay's object and marks the overlay active.
    void Show();

protected:
    void OnDestroy() override;
};

// The text the scene sets for the guide's drop-item watch to apply.
struct HubSceneTag {
    static inline std::string Text;
};

}  // namespace features
