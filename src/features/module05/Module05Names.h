// The ids, keys and names Module05 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module05
// The feature name: the configuration table, the main-screen entry and the
// window's bundle. The table: a task list of rows (id, page, name,
// description, rewards: an object keyed by the stage target whose values
// end in the reward suffix: [item id, count, state]).
inline constexpr const char* kModule05FeatureName = "Module05Window";
inline constexpr const char* kModule05TaskListPath = "tasks";
inline constexpr const char* kModule05IdKey = "id";
inline constexpr const char* kModule05PageKey = "page";
inline constexpr const char* kModule05NameKey = "name";
inline constexpr const char* kModule05DescriptionKey = "description";
inline constexpr const char* kModule05RewardsKey = "rewards";
inline constexpr const char* kModule05RewardSuffix = ".item";
inline constexpr int32_t kModule05ListCommand = 11401460;
inline constexpr const char* kModule05WindowName = "Module05Window";
inline constexpr const char* kModule05MediatorName = "Module05Mediator";
inline constexpr const char* kModule05GridName = "TaskGrid";
// Texts: the claim button, the claimed button, the progress formats A
// (the description) and B (description, colour code, count, target, unit);
// the two colour codes.
// A task row's go link: the prefix and the task's id.
inline constexpr const char* kModule05GoLinkPrefix = "Module05Go";
inline constexpr const char* kModule05TextClaim = "module05.claim";
inline constexpr const char* kModule05TextClaimed = "module05.claimed";
inline constexpr const char* kModule05TextProgressA = "module05.progress_a";
inline constexpr const char* kModule05TextProgressB = "module05.progress_b";
inline constexpr const char* kModule05ProgressColour = "[ff6060]";
inline constexpr const char* kModule05DoneColour = "[60ff60]";
// Sprites: the row, the icon frame, the scroll bar of the list widgets and
// the task icons A-U (the development skin has fewer pictures than icons).
inline constexpr const char* kModule05CellBackgroundSprite = "dev_list_row";
inline constexpr const char* kModule05IconFrameSprite = "dev_option";
inline constexpr const char* kModule05BarBackgroundSprite = "dev_bar_bg";
inline constexpr const char* kModule05BarThumbSprite = "dev_bar_fill";
inline constexpr const char* kModule05IconA = "dev_icon_gold";
inline constexpr const char* kModule05IconB = "dev_icon_gem";
inline constexpr const char* kModule05IconC = "dev_icon_potion";
inline constexpr const char* kModule05IconD = "dev_action_a";
inline constexpr const char* kModule05IconE = "dev_action_b";
inline constexpr const char* kModule05IconF = "dev_action_c";
inline constexpr const char* kModule05IconG = "dev_action_d";
inline constexpr const char* kModule05IconH = "dev_action_e";
inline constexpr const char* kModule05IconI = "dev_action_chat";
inline constexpr const char* kModule05IconJ = "dev_kind_1";
inline constexpr const char* kModule05IconK = "dev_kind_2";
inline constexpr const char* kModule05IconL = "dev_kind_3";
inline constexpr const char* kModule05IconM = "dev_job_1";
inline constexpr const char* kModule05IconN = "dev_job_2";
inline constexpr const char* kModule05IconO = "dev_job_3";
inline constexpr const char* kModule05IconP = "dev_job_4";
inline constexpr const char* kModule05IconQ = "dev_badge";
inline constexpr const char* kModule05IconR = "dev_status_0";
inline constexpr const char* kModule05IconS = "dev_status_1";
inline constexpr const char* kModule05IconT = "dev_status_2";
inline constexpr const char* kModule05IconU = "dev_prompt_mark";
// The windows and feature gates the task jumps lead to.
inline constexpr const char* kModule05Module62Window = "Module62Window";
inline constexpr const char* kModule05Module59Window = "Module59Window";
inline constexpr const char* kModule05Module64Window = "Module64Window";
inline constexpr const char* kModule05Module53Window = "Module53Window";
inline constexpr const char* kModule05Module53Gate6 = "Module53Page1";
inline constexpr const char* kModule05Module53Gate7 = "Module53Page2";
inline constexpr const char* kModule05Module53Gate8 = "Module53Page3";
inline constexpr const char* kModule05Module36Window = "Module36Window";
inline constexpr const char* kModule05Module20Window = "Module20Window";
inline constexpr const char* kModule05Module46Window = "Module46Window";
inline constexpr const char* kModule05Module91Window = "Module91Window";
inline constexpr const char* kModule05Module94WindowA = "Module94WindowA";
inline constexpr const char* kModule05Module94WindowB = "Module94WindowB";
inline constexpr const char* kModule05MapGate17 = "SceneMap17";
inline constexpr const char* kModule05MapGate18 = "SceneMap18";
inline constexpr const char* kModule05MapGate20 = "SceneMap20";
inline constexpr const char* kModule05MapGate22 = "SceneMap22";
inline constexpr const char* kModule05MapGate23 = "SceneMap23";
inline constexpr const char* kModule05RequestHubWindow = "RequestHubWindow";
inline constexpr const char* kModule05Module42Window = "Module42Window";

}  // namespace features::names
