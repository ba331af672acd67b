// The ids, keys and names Module52 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module52
inline constexpr const char* kModule52ProxyName = "Module52Proxy";
inline constexpr const char* kModule52MediatorName = "Module52Mediator";
inline constexpr const char* kModule52WindowName = "Module52Window";
inline constexpr const char* kModule52FormPageName = "Module52FormPage";
inline constexpr const char* kModule52EntryPageName = "Module52EntryPage";
inline constexpr int32_t kModule52FormCommand = 10100901;
inline constexpr int32_t kModule52EntriesCommand = 10100902;
// The two replies whose payload is not read (Module52Keys.ReplyA, ReplyB).
inline constexpr int32_t kModule52ReplyAId = 10100903;
inline constexpr int32_t kModule52ReplyBId = 10100904;
inline constexpr const char* kModule52ShortcutBarName = "Module52ShortcutBar";
// The window's art bundle: its registry name in this folder, with the entry
// page's picture; the window gives it back on close. The frames, title bars
// and badge are sprites of the shared atlases.
inline constexpr const char* kModule52BundleName = "module52";
inline constexpr const char* kModule52PictureSprite = "m52_picture";
inline constexpr const char* kModule52BadgeSprite = "dev_badge";
inline constexpr const char* kModule52FrameSprite = "dev_panel";
inline constexpr const char* kModule52TextFrameSprite = "dev_list_row";
inline constexpr const char* kModule52TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule52InfoTable = "module52info";
inline constexpr const char* kModule52InfoEntrySuffix = ".text";
inline constexpr const char* kModule52InfoDefaultPath = "default.text";
// A row's text key (the last part of the suffix and of the default path).
inline constexpr const char* kModule52InfoText = "text";
inline constexpr const char* kModule52CaptionName = "Module52Caption";
inline constexpr const char* kModule52CategoryName = "Module52Category";
inline constexpr const char* kModule52BackgroundName = "Module52Background";
inline constexpr const char* kModule52TitleLabelName = "Module52TitleLabel";
inline constexpr const char* kModule52BodyLabelName = "Module52BodyLabel";
inline constexpr const char* kModule52HintLabelName = "Module52HintLabel";
inline constexpr const char* kModule52SideLabelName = "Module52SideLabel";
inline constexpr const char* kModule52TitleInputName = "Module52TitleInput";
inline constexpr const char* kModule52BodyInputName = "Module52BodyInput";
inline constexpr const char* kModule52SendButtonName = "Module52SendButton";
inline constexpr const char* kModule52SubmitButtonName = "Module52SubmitButton";
inline constexpr const char* kModule52ListName = "Module52EntryList";
inline constexpr const char* kModule52ChoiceName = "Module52Choice";
inline constexpr const char* kModule52LeftPictureName = "Module52LeftPicture";
inline constexpr const char* kModule52RightPictureName = "Module52RightPicture";
inline constexpr const char* kModule52HeadingName = "Module52Heading";
inline constexpr const char* kModule52CategoryLabelName = "Module52CategoryLabel";
inline constexpr const char* kModule52TextFrameName = "Module52TextFrame";
inline constexpr const char* kModule52TextName = "Module52Text";
inline constexpr const char* kModule52ChoiceCaptionName = "Module52ChoiceCaption";
inline constexpr const char* kModule52CellFrameName = "Module52CellFrame";
inline constexpr const char* kModule52CellTitleBarName = "Module52CellTitleBar";
inline constexpr const char* kModule52CellDateName = "Module52CellDate";
inline constexpr const char* kModule52CellHeadingName = "Module52CellHeading";
inline constexpr const char* kModule52CellStatusName = "Module52CellStatus";
inline constexpr const char* kModule52ToggleGroup = "Module52Category";
inline constexpr const char* kModule52ChoiceGroup = "Module52Choice";
// The name dialog's kinds, texts and checks.
inline constexpr const char* kModule52NameKindA = "module52.kind_a";
inline constexpr const char* kModule52NameKindB = "module52.kind_b";
inline constexpr const char* kModule52TextNoGroup = "module52.no_group";
inline constexpr const char* kModule52TextStateMismatch = "module52.state_mismatch";
inline constexpr const char* kModule52TextTitleA = "module52.title_a";
inline constexpr const char* kModule52TextTitleB = "module52.title_b";
inline constexpr const char* kModule52NamePromptPrefix = "[ffe27a]";
inline constexpr const char* kModule52TextPrompt = "module52.prompt";
inline constexpr const char* kModule52NamePromptSuffix = "[-]";
inline constexpr const char* kModule52TextInitial = "module52.initial";
inline constexpr const char* kModule52TextConfirm = "module52.confirm";
inline constexpr const char* kModule52TextPlaceholder = "module52.placeholder";
inline constexpr const char* kModule52TextInvalid = "module52.invalid";
inline constexpr const char* kModule52NameRemoved = "\\n";
inline constexpr const char* kModule52NameForbiddenPart = "GM";
// The built-in text of the notice for a forbidden name.
inline constexpr const char* kModule52NameForbiddenNotice = "start.name_forbidden";
// The name dialog's background, inner frame and title bar (shared atlases).
inline constexpr const char* kModule52NameBackSprite = "dev_window_frame";
inline constexpr const char* kModule52NameFrameSprite = "dev_panel";
inline constexpr const char* kModule52NameTitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule52NameCloseSprite = "dev_close";

}  // namespace features::names
