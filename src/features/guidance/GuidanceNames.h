// The ids, keys and names the guide session chose itself: its configuration
// table and keys, the entry bar's ids its scripts mark and the guides they
// lead to. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- the guide session's scripts and configuration
// The guide configuration table and its keys.
inline constexpr const char* kGuideConfigTable = "guide";
inline constexpr const char* kGuideFirstEquipPrefix = "firstEquip";
inline constexpr const char* kGuideClassTargetPrefix = "classTarget";
inline constexpr const char* kGuideTravelQuestBKey = "travelQuestB";
inline constexpr const char* kGuideTravelQuestAKey = "travelQuestA";
inline constexpr const char* kGuideNoticeQuestKey = "noticeQuest";
inline constexpr const char* kGuideQuestStepsKey = "questSteps";
inline constexpr const char* kGuideBlockerQuestKey = "blockerQuest";
inline constexpr const char* kGuideIntroQuestKey = "introQuest";
inline constexpr const char* kGuideStepItemKey = "stepItem";
inline constexpr const char* kGuideItemKey = "guideItem";
inline constexpr const char* kGuideUsableItemsKey = "usableItems";
// The entry bar's ids the scripts mark, and the guides they lead to.
inline constexpr const char* kGuideEntryModule53 = "Module53";
inline constexpr const char* kGuideEntryModule63 = "Module63";
inline constexpr const char* kGuideEntryModule93 = "Module93";
inline constexpr const char* kGuideModule63Window = "Module63Window";
inline constexpr const char* kNoticeGuideName = "NoticeGuide";
inline constexpr const char* kGuideNoRowLog = "guide: no bag row for the guide item ";

}  // namespace features::names
