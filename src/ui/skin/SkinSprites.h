// The sprite names of the development skin that the window framework draws
// with. They must be rows of data/dev/src/res/ui/devskin/devskin.skin.json
// (a test checks each against the built skin).
#pragma once

#include <array>

namespace ui::skin {

inline constexpr const char* kWindowFrame = "dev_window_frame";
inline constexpr const char* kTitleBar = "dev_title_bar";
inline constexpr const char* kBackdrop = "dev_backdrop";
inline constexpr const char* kClose = "dev_close";
inline constexpr const char* kNoticeFrame = "dev_notice_frame";
inline constexpr const char* kButtonNormal = "dev_button_normal";
inline constexpr const char* kButtonPressed = "dev_button_pressed";
inline constexpr const char* kButtonSelected = "dev_button_selected";
inline constexpr const char* kButtonDisabled = "dev_button_disabled";
inline constexpr const char* kTab = "dev_tab";
// The face of a tab not chosen, under its black caption: a light plate.
inline constexpr const char* kTabFace = "dev_tab_face";
inline constexpr const char* kTabSelected = "dev_tab_selected";
inline constexpr const char* kListRow = "dev_list_row";
inline constexpr const char* kBarBackground = "dev_bar_bg";
inline constexpr const char* kBarFill = "dev_bar_fill";
inline constexpr const char* kCheckOff = "dev_check_off";
inline constexpr const char* kCheckOn = "dev_check_on";
inline constexpr const char* kIconGold = "dev_icon_gold";
inline constexpr const char* kIconGem = "dev_icon_gem";
inline constexpr const char* kIconPotion = "dev_icon_potion";
inline constexpr const char* kMissing = "dev_missing";

inline constexpr std::array kAll = {kWindowFrame,  kTitleBar,      kBackdrop,       kClose,          kNoticeFrame,
                                    kButtonNormal, kButtonPressed, kButtonSelected, kButtonDisabled, kTab,
                                    kTabSelected,  kListRow,       kBarBackground,  kBarFill,        kCheckOff,
                                    kCheckOn,      kIconGold,      kIconGem,        kIconPotion,     kMissing};

}  // namespace ui::skin
