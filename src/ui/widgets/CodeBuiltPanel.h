// The quantity picker: a small window above the others with three digit
// wheels (hundreds, tens, units) for a number from 0 up to a maximum (at
// most 999). It opens at the maximum; half a second after each drag the
// wheels are read into currentValue (never above the maximum); the confirm
// button runs the confirm callback, which reads currentValue. One picker at
// a time; every close destroys it.
//
//   CodeBuiltPanel::Instance()->Show(owned, 1, CodeBuiltPanelCallback(this, &Shop::OnAmount), nullptr);
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
}  // namespace uikit

namespace ui {

class SpriteButton;

class CodeBuiltPanel : public WindowBase {
public:
    // Several targets, called in the order added.
    using CodeBuiltPanelCallback = engine::Multicast<void()>;

    static constexpr const char* kInstanceName = "CodeBuiltPanelInstance";
    static constexpr const char* kWindowName = "CodeBuiltPanel";
    static constexpr const char* kFrameSprite = "dev_window_frame";
    static constexpr std::array<const char*, 3> kWheelNames = {"WheelHundreds", "WheelTens", "WheelUnits"};
    static constexpr const char* kGridName = "Digits";
    static constexpr const char* kDecorationSpriteA = "dev_backdrop";
    static constexpr const char* kDecorationSpriteB = "dev_list_row";
    static constexpr const char* kDecorationNameA = "DecorationA";
    static constexpr const char* kDecorationNameB = "DecorationB";
    static constexpr const char* kCellSprite = "dev_tab";
    static constexpr const char* kCellBackgroundName = "CellBackground";
    static constexpr const char* kConfirmCaption = "OK";
    static constexpr const char* kConfirmName = "Confirm";
    static constexpr const char* kReadMethod = "ReadValue";
    static constexpr int32_t kConfirmTextId = 11;
    // Wheel x when built and sprung back, and when showing and reset (the
    // hundreds wheel differs between the two).
    static constexpr std::array<float, 3> kBuildX = {35, 125, 215};
    static constexpr std::array<float, 3> kShowX = {30, 125, 215};
    static constexpr float kLastDigitY = 735;
    static constexpr float kReadSeconds = 0.5f;

    static inline int32_t currentValue = 0;
    static CodeBuiltPanelCallback confirmCallback;
    static CodeBuiltPanelCallback closeCallback;

    static CodeBuiltPanel* Instance();
    static bool Exists();

    void Show(int32_t max, int32_t extra, CodeBuiltPanelCallback onConfirm, CodeBuiltPanelCallback onClose);
    using RegisteredView::Show;
    void Layout() override;
    void Close() override;
    void OnCloseClicked(engine::GameObject* sender) override { OnCornerButton(sender); }
    void OnConfirm(engine::GameObject* clicked);
    void OnCornerButton(engine::GameObject* clicked);
    void OnDragFinished();
    void ReadValue();
    void ShowValue();
    void ResetWheels();

    int32_t maxValue = 0;
    int32_t extraValue = 0;
    std::array<engine::Handle<engine::GameObject>, 3> wheels;
    std::array<engine::Handle<engine::GameObject>, 3> grids;
    std::array<engine::Handle<uikit::UIRenderPanel>, 3> wheelPanels;
    engine::Handle<SpriteButton> confirmButton;
    engine::Handle<uikit::UIAtlasSprite> decoration;

protected:
    void OnBuilt() override;

private:
    void Build();
    void BuildWheel(std::size_t n);
    void AddDigitCell(const std::string& digit, std::size_t n);
};

}  // namespace ui
