// The ids, keys and names the debug window chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- packet log console
inline constexpr const char* kPacketLogTitle = "Packets";
inline constexpr const char* kPacketLogKey = "DebugPage";
inline constexpr const char* kPacketLogIdText = " id ";
inline constexpr const char* kPacketLogCodeText = " code ";
inline constexpr const char* kPacketLogLineSeparator = "\n";
inline constexpr const char* kPacketLogHexSeparator = "-";
inline constexpr const char* kPacketLogClearCaption = "Clear";
inline constexpr const char* kPacketLogToggleName = "PacketLogToggle";
inline constexpr const char* kPacketLogClipName = "PacketLogClip";
inline constexpr const char* kPacketLogOpenAreaName = "PacketLogOpen";
inline constexpr const char* kPacketLogContentsName = "PacketLogContents";
// The filter the page starts with: the heartbeat request and its clock reply.
inline constexpr const char* kPacketLogFilterOption = "10999999,440";

// ---------------------------------------------------------------- log catcher
// The log file's name, joined to the persistent data path as it is.
inline constexpr const char* kLogCatcherFileName = "/client_log.txt";
inline constexpr const char* kLogCatcherSeparator = " ";
inline constexpr const char* kLogCatcherTitle = "Log";
inline constexpr const char* kLogCatcherWaiting = "Errors!";
inline constexpr const char* kLogCatcherClear = "Clear";
inline constexpr const char* kLogCatcherClose = "Close";

// ---------------------------------------------------------------- Module100
// The developer's debug window: its registry name, title, the command
// word that opens a feature and that feature, the test object's texts,
// the test list's text and the nine button labels.
inline constexpr const char* kDebugWindowName = "DebugWindow";
inline constexpr const char* kDebugWindowTitle = "Debug";
inline constexpr const char* kDebugSpecialCommand = "openfeature";
inline constexpr const char* kDebugSpecialFeature = "debug";
inline constexpr const char* kDebugLabelSend = "发送";
inline constexpr const char* kDebugLabelSpawn = "生成";
inline constexpr const char* kDebugLabelCollect = "回收";
inline constexpr const char* kDebugLabelWalk = "寻路";
inline constexpr const char* kDebugLabelIndicator = "指示";
inline constexpr const char* kDebugLabelFilter1 = "过滤1";
inline constexpr const char* kDebugLabelFilter2 = "过滤2";
inline constexpr const char* kDebugLabelTestList = "列表";
inline constexpr const char* kDebugLabelOpenAll = "全开";
inline constexpr const char* kDebugLabelOpenAllDone = "已全开";
// The test object's kind text and model, and the test list's entry text.
inline constexpr const char* kDebugSpawnKindText = "debug";
inline constexpr const char* kDebugSpawnModel = "model_debug";
inline constexpr const char* kDebugTestListText = "debug entry";

}  // namespace features::names
