// The revive panel of the maps whose fallen characters wait to rise again
// where they fell (map 30201 and the maps 22000-22099): a title, a line of
// text and the seconds of the wait, counted down once a second. The own
// character's death opens it, its revival closes it again.
//
//   RevivePanel* panel = RevivePanel::Instance();
//   panel->Open(15);            // shown, the class's sound, 15 seconds
//   panel->SetMode(0);          // the mode kept, title and text hidden
//   panel->SetOffset(150, -56); // where its content sits
#pragma once

#include <cstdint>

#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}

namespace ui {

class RevivePanel : public WindowBase {
public:
    static constexpr const char* kObjectName = "RevivePanel";
    static constexpr const char* kTickMethod = "Tick";
    static constexpr int32_t kWidth = 300;
    static constexpr int32_t kHeight = 120;

    static inline engine::Handle<RevivePanel> instance;
    // The panel, made on first use.
    static RevivePanel* Instance();

    // Shown with the own class's sound, counting the seconds down.
    void Open(int32_t seconds) override;
    // The mode kept; the title and the text line hidden.
    void SetMode(int32_t value);
    // The content's place.
    void SetOffset(float x, float y);
    void Tick();
    void OnBuilt() override;
    void Close() override;

    int32_t mode = 0;
    bool partsHidden = false;
    int32_t seconds = 0;
    engine::Vector2 offset{0, 0};
    engine::Handle<uikit::UILabel> titleText;
    engine::Handle<uikit::UILabel> lineText;
    engine::Handle<uikit::UILabel> secondsLabel;

private:
    void ShowSeconds();
    void ApplyLayout();
};

}  // namespace ui
