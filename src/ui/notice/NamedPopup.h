// Two small popups of the game. NamedPopupEntry shows the picture of a name
// (the loose file kPathPrefix + name + kPathSuffix) at a height and fades it
// out over 20 steps of 6 main-channel ticks;
// a name is shown at most once at a time, and showing the replacing name
// ends the replaced one. TimedClosePopup is a framed picture with a text
// whose close button appears after three seconds; closing it lets the
// guided sequence go on.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "ui/window/RegisteredView.h"

namespace ui {

class CellGroupView;
class SpriteButton;

class NamedPopupEntry : public std::enable_shared_from_this<NamedPopupEntry> {
public:
    static constexpr const char* kPathPrefix = "effect/popup_";
    static constexpr const char* kPathSuffix = "";
    static constexpr const char* kReplacingName = "levelup";
    static constexpr const char* kReplacedName = "upgrade";
    static constexpr int32_t kFadeInterval = 6;
    static constexpr int32_t kPanelDepth = 20;

    std::string name;
    engine::Handle<CellGroupView> view;
    float alpha = 1;
    bool active = false;
    int32_t y = 0;

    static void Show(const std::string& name, int32_t y);
    void Open(const std::string& popupName, int32_t atY);
    void FadeStep();
    void Close();

    static const std::map<std::string, std::shared_ptr<NamedPopupEntry>>& Popups();
    static void ResetForTests();
};

class TimedClosePopup : public RegisteredView {
public:
    static constexpr const char* kObjectName = "TimedClosePopup";
    static constexpr const char* kOuterFrame = "dev_window_frame";
    static constexpr const char* kInnerFrame = "dev_list_row";
    static constexpr const char* kTitleBar = "dev_title_bar";
    // The close button's object (taps find it by this name).
    static constexpr const char* kCloseButtonName = "dev_close";
    static constexpr const char* kPictureFolder = "guide";
    static constexpr const char* kPictureName = "guide_picture";
    static constexpr const char* kShowMethod = "ShowCloseButton";
    static constexpr int32_t kBodyTextId = 110217;
    static constexpr int32_t kTitleTextId = 110218;
    static constexpr float kCloseDelay = 3.0f;
    // Where the guide goes on after the close: the gained item, found in the
    // bag behind the entry bar's bag entry.
    static constexpr const char* kGuideItem = "100301";
    static constexpr const char* kGuideEntry = "Module88";

    engine::Handle<SpriteButton> closeButton;
    std::string picturePath;

    // Made, opened and built on first use.
    static TimedClosePopup* Instance();
    void Build();
    void ShowCloseButton();
    void OnCloseClicked(engine::GameObject*);
    // Releases the picture, closes the view, drops the instance and lets
    // the guide go on to the gained item's entry.
    void Close() override;

protected:
    void Start() override;
};

}  // namespace ui
