// The names the main screen's battle bar, map panels, notice window and
// name entry window choose: object, sprite and class names, fixed texts
// and notification names. Shared with nothing outside Module82.
#pragma once

#include <cstdint>

namespace features::panelnames {

// ---- the battle bar
inline constexpr const char* kDuelRootName = "Module82CompactBar";
inline constexpr const char* kDuelHolderName = "Module82CompactBarParts";
inline constexpr const char* kDuelBackSprite = "dev_panel";
inline constexpr const char* kDuelBaseSprite = "dev_bar_bg";
inline constexpr const char* kDuelFrameSprite = "dev_window_frame";
inline constexpr const char* kDuelSmallBarSprite = "dev_bar_fill";
// The small bar and the main bar draw the same sprite, so replacing dev_bar_fill in the atlas
// changes both, while editing one of these two constants changes only its own bar.
inline constexpr const char* kDuelMainBarSprite = "dev_bar_fill";
// A prefix in spite of its name: it holds no placeholder, so the part that tells one portrait from
// another has to be appended, as with kDuelDigitPrefix.
inline constexpr const char* kDuelPortraitFormat = "dev_job_";
inline constexpr const char* kDuelDigitPrefix = "dev_digit_";
// Already carries its percent sign. kPercentSuffix is for numbers turned into text at run time;
// joining the two would read 100%%.
inline constexpr const char* kDuelPercentInitial = "100%";
inline constexpr const char* kDuelZeroText = "0";
inline constexpr const char* kPercentSuffix = "%";
inline constexpr const char* kDuelLevelPrefix = "Lv.";
inline constexpr const char* kDuelAtlasFolder = "ui";
inline constexpr const char* kDuelAtlasName = "module68";
inline constexpr const char* kDuelLeftPercent = "DuelLeftPercent";
inline constexpr const char* kDuelRightPercent = "DuelRightPercent";

// ---- the notice window
inline constexpr const char* kNoticeWindowName = "Module82NoticeWindow";
inline constexpr const char* kNoticeCloseName = "NoticeClose";
inline constexpr const char* kNoticeActionName = "NoticeAction";
inline constexpr const char* kNoticeCloseSprite = "dev_close";
inline constexpr const char* kNoticeActionSprite = "dev_button";
inline constexpr const char* kNoticeFrameSprite = "dev_title_bar";
inline constexpr const char* kNoticeStateSpriteA = "dev_badge";
inline constexpr const char* kNoticeStateSpriteB = "dev_check_on";
inline constexpr const char* kNoticeIconSprite = "dev_slot";
inline constexpr const char* kNoticePanelSprite = "dev_panel";
inline constexpr const char* kNoticeBackground = "dev_window_frame";
inline constexpr const char* kNoticeGradeKey = "grade";
inline constexpr const char* kNoticeTimeKey = "time";
inline constexpr const char* kNoticeModule20Window = "Module20Window";
inline constexpr const char* kNoticeFeatureWindow = "Module98Window";
inline constexpr const char* kNoticeModule21Window = "Module21Window";
// The colour codes by grade: 0; 100 or 101; 102; any other.
inline constexpr const char* kNoticeColours[4] = {"[ffffff]", "[3cb4ff]", "[c85aff]", "[ffd200]"};
// Closes the colour that an entry of kNoticeColours opens, so coloured text is built as code,
// text, end. Grade 101 takes entry 1 and gives [3cb4ff]text[-]; without the end the colour would
// run on into whatever follows in the same label.
inline constexpr const char* kNoticeColourEnd = "[-]";

// ---- the name entry window
inline constexpr const char* kTextEntryName = "TextEntryWindow";
inline constexpr const char* kTextEntryRenameKind = "rename";
// The ideographic space, U+3000, which a search for the ASCII space does not match. In UTF-8 it
// takes three bytes, so code that removes it must take out the whole string and not a single char.
inline constexpr const char* kTextEntryRemovedText = "\u3000";
inline constexpr const char* kTextEntryForbiddenText = "GM";
inline constexpr const char* kTextEntryBarSprite = "dev_bar_bg";
inline constexpr const char* kTextEntryRenameRequest = "TextEntryRenameRequest";
inline constexpr const char* kTextEntryOtherRequest = "TextEntryOtherRequest";
inline constexpr const char* kTextEntryNameChanged = "TextEntryNameChanged";

// ---- the map panels
inline constexpr const char* kMapPanelsRootName = "Module82MapPanels";
inline constexpr const char* kMapPanelsMenuVisible = "Module82MenuVisible";
inline constexpr const char* kMapPanelsMap40005 = "Module82Map40005Panel";
inline constexpr const char* kMapPanelsModule69Count = "Module69CountChanged";
inline constexpr const char* kMapPanelsFeatureB = "MenuFeatureB";

}  // namespace features::panelnames
