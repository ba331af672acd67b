// The hub's spot timer panel: the current map's name, the whole countdown in
// minutes and seconds, a line with the own character's level, up to four
// rows of map spots with their own countdowns, and a button that opens the
// hub's spot window. A click on a spot's name walks the own character to
// the spot's configured map position. Fed with Msg0958 by the hub's reply
// handler (at once, or 30 ticks later when the panel came after the reply).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace net {
class Msg0958;
class Msg1029;
}  // namespace net
namespace uikit {
class UILabel;
}
namespace framework {
class JsonValue;
}

namespace features {

class HubSpotTimerRow : public engine::MonoBehaviour {
public:
    static constexpr const char* kRefreshMethod = "Refresh";

    engine::Handle<uikit::UILabel> nameLabel, timeLabel;
    // The row's spot (id, seconds left); the row counts its seconds down.
    std::shared_ptr<net::Msg1029> record;
    std::shared_ptr<const framework::JsonValue> spotNames;

    // The spot's time as the row shows it: white "m:ss" while seconds are
    // left, the zero text or the negative text in green otherwise.
    static std::string TimeText(int32_t seconds);

    void SetRecord(const net::Msg1029& spot);
    void Refresh();
    void GoToSpot(engine::GameObject*);

protected:
    void Start() override;
};

class HubSpotTimerPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kRows = 4;
    static constexpr const char* kTickMethod = "Tick";
    static inline engine::Handle<HubSpotTimerPanel> Instance;

    engine::Handle<uikit::UILabel> titleLabel, valueLabel, countdownLabel;
    int32_t seconds = -1;
    std::shared_ptr<const net::Msg0958> record;

    HubSpotTimerPanel();
    // The countdown line for the seconds left ("caption m:ss").
    static std::string CountdownText(int32_t seconds);

    void Build();
    // A null message changes nothing.
    void SetData(const std::shared_ptr<const net::Msg0958>& m);
    void Tick();
    void OnWindowButton(engine::GameObject*);

protected:
    void Awake() override { Instance = engine::Handle<HubSpotTimerPanel>(this); }
    void Start() override { Build(); }
    void OnDestroy() override;
};

void RegisterHubSpotTimerTypes();

}  // namespace features
