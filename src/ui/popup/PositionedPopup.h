// A title and a longer body text in a window whose size, font size and
// place the caller chooses (explanations, rules). The body scrolls
// vertically in a clipped area; a tap outside the popup (on its holder)
// closes it. One popup at a time, under a fixed object name by which other
// code closes it too.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
class UILegacyDragPanel;
class UIRenderPanel;
class UIEventRelay;
}  // namespace uikit

namespace ui {

class PositionedPopup : public WindowBase {
public:
    static inline engine::Handle<PositionedPopup> instance;
    static PositionedPopup* Instance();

    using WindowBase::Show;
    void Show(const std::string& body, const std::string& title, int32_t width, int32_t height, int32_t fontSize,
              int32_t x, int32_t y, bool blackText);
    void OnBuilt() override;
    void Layout() override;
    void Close() override { Dismiss(); }
    void Dismiss();
    // Puts the holder at (0, 0, -800); scheduled three times after the set-up.
    void PlaceParent();
    void OnParentClick(engine::GameObject* sender);

    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UILabel> bodyLabel;
    std::string title;
    std::string body;
    engine::Handle<uikit::UIEventRelay> parentRelay;
    int32_t popupWidth = 0;
    int32_t popupHeight = 0;
    int32_t fontSize = 0;
    engine::Vector3 position{0, 0, 0};
    bool blackText = false;
    int32_t bodyEffect = 1;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;

private:
    void BuildParts();
};

}  // namespace ui
