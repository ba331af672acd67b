// A developer page that lists the packets the client sends and receives: a
// switch for the framework's packet log, a field of message ids to leave
// out, a clear button and, once its area is tapped, the log itself. The log
// text is kept class-wide (at most kMaxLogLength characters, the newest),
// so it outlives the page. It is a page of the developer's debug window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "ui/widgets/TabBar.h"

namespace uikit {
class UIInput;
class UILabel;
class UILegacyDragPanel;
class UIRenderPanel;
}  // namespace uikit

namespace ui {
class GroupedToggle;
class InputField;
class SpriteButton;
}  // namespace ui

namespace features {

class PacketLogConsole : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr size_t kMaxLogLength = 2500;

    static inline bool loggingOn = false;
    static inline std::string logText;

    engine::Handle<uikit::UILabel> logLabel;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    // Drags on the log's contents scroll the clipped panel.
    engine::Handle<uikit::UILegacyDragPanel> scrollView;
    engine::Handle<ui::InputField> filterInput;
    engine::Handle<engine::GameObject> openArea;
    // Bound to logLabel, fed with the log text.
    engine::Handle<uikit::UIInput> logInput;
    engine::Handle<ui::GroupedToggle> toggle;
    bool focusDone = false;

    // The packet log's handler: one entry per packet not left out.
    void OnPacket(const engine::Value& packet, const std::string& label, const std::string& hex);
    void ShowLog(engine::GameObject*);
    void Clear(engine::GameObject*);
    void OnToggle(bool on);

    // ui::ITabPage
    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    bool LeftOut(int32_t id) const;
};

}  // namespace features
