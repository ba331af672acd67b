// The ids, keys and names Module90 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module90 (one event) and the countdown list
inline constexpr const char* kModule90ProxyName = "Module90Proxy";
inline constexpr const char* kModule90MediatorName = "Module90Mediator";
inline constexpr const char* kModule90WindowName = "Module90Window";
inline constexpr const char* kModule90RequestNote = "Module90Note.Request";
inline constexpr const char* kModule90InfoReadyNote = "Module90Note.InfoReady";
inline constexpr const char* kModule90UnusedNote = "Module90Note.Unused";
inline constexpr const char* kModule90Picture = "module90_back";
inline constexpr const char* kModule90CloseName = "CloseButton";
inline constexpr const char* kModule90CloseSprite = "dev_close";
inline constexpr const char* kModule90ActionName = "Module90Action";
// The action button's sprite style (a skin of the literal table).
inline constexpr const char* kModule90ActionStyle = "button";
inline constexpr const char* kModule90DateName = "Module90Date";
inline constexpr const char* kModule90DescriptionName = "Module90Description";
inline constexpr const char* kModule90CountName = "Module90Count";
inline constexpr const char* kModule90Placeholder = "--";
inline constexpr const char* kModule90UnitSprite = "num_yellow_unit";
inline constexpr const char* kModule90DigitPattern = "num_yellow_{0}";
inline constexpr const char* kModule90DateSeparator = ":";
inline constexpr const char* kModule90TargetWindow = "Module21PayWindow";
inline constexpr const char* kModule90TextClosed = "module90.closed";
inline constexpr const char* kCountdownListDotPrefix = "CountdownListDot";

}  // namespace features::names
