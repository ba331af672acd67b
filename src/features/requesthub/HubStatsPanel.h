// The hub's stats panel: nine text lines showing Msg0773 (a duration and
// five values under fixed captions), in the place of the main screen's side
// view, which is hidden when data arrives. Made and destroyed through
// SetHubStatsPanelShown (Module82's teardown hook calls it); a Msg0773 that
// comes before the lines are built is kept and shown by the build.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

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

// The main screen's side view, which the panel takes the place of: the
// object the panel is made under (none: the UI root) and its hiding.
class IHubStatsHost {
public:
    static constexpr const char* kServiceName = "features::IHubStatsHost";
    virtual ~IHubStatsHost() = default;
    virtual engine::GameObject* SideViewParent() { return nullptr; }
    virtual void HideSideView() {}
};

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

// True: the panel made (when none is alive) under the side view's parent and
// kept in HubStatsPanel::Instance; false: the live panel destroyed.
void SetHubStatsPanelShown(bool shown);

}  // namespace features
