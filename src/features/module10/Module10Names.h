// The ids, keys and names Module10 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module10
inline constexpr const char* kModule10ProxyName = "Module10Proxy";
inline constexpr const char* kModule10MediatorName = "Module10Mediator";
inline constexpr const char* kModule10PreviewName = "PreviewView";
inline constexpr const char* kModule10ListName = "ListView";
inline constexpr const char* kModule10GridName = "CandidateGrid";
inline constexpr const char* kModule10NameLabelName = "ItemName";
inline constexpr const char* kModule10ActionName = "ChooseButton";
inline constexpr const char* kModule10ItemCellPrefix = "ItemCell";
inline constexpr const char* kModule10NamePlaceholder = "item";
// Sprites (the development skin's).
inline constexpr const char* kModule10PreviewBackSprite = "dev_window_frame";
inline constexpr const char* kModule10PreviewGroundSprite = "dev_bar_bg";
inline constexpr const char* kModule10ListBackSprite = "dev_menu_bg";
inline constexpr const char* kModule10FrameSprite = "dev_list_row";
inline constexpr const char* kModule10BadgeSprite = "dev_badge";
inline constexpr const char* kModule10MarkerSprite = "dev_button_selected";
inline constexpr const char* kModule10ActionSprite = "dev_button_normal";
// Texts.
inline constexpr const char* kModule10TextCaption = "module10.caption";
inline constexpr const char* kModule10TextFirstQuestion = "module10.first_question";
inline constexpr const char* kModule10TextSecondQuestion = "module10.second_question";

}  // namespace features::names
