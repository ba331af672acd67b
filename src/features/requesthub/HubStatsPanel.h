// The hub's stats panel: nine text lines showing Msg0773 (a duration and
// five values under fixed captions), under the UI root. Made and destroyed through
// SetHubStatsPanelShown (Module82's teardown hook calls it); a Msg0773 that
// comes before the lines are built is kept and shown by the build.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace net {
class Msg0773;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollBox;
}

namespace features {

class HubStatsPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kLines = 9;
    static inline engine::Handle<HubStatsPanel> Instance;

    std::array<engine::Handle<uikit::UILabel>, kLines> lines;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<engine::GameObject> content;
    engine::Handle<ui::ScrollBox> placer;
    int32_t remaining = 0;
    // The message that came before the lines, shown by BuildLabels.
    std::shared_ptr<const net::Msg0773> pending;

    // The nine line texts of a message.
    static std::array<std::string, kLines> LineTexts(const net::Msg0773& m);

    void Build();
    void BuildLabels(engine::GameObject*);
    void SetData(const net::Msg0773& m);
    void StartTimer();
    void TimerTick();

protected:
    void Start() override { Build(); }
    void OnEnable() override { StartTimer(); }
    void OnDestroy() override;
};

// True: the panel made (when none is alive) under the UI root and kept in
// HubStatsPanel::Instance; false: the live panel destroyed.
void SetHubStatsPanelShown(bool shown);

}  // namespace features
