// The ids, keys and names Module58B chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module58B (four-item combination)
inline constexpr const char* kModule58BWindowName = "Module58BWindow";
inline constexpr const char* kModule58BProxyName = "Module58BProxy";
inline constexpr const char* kModule58BMediatorName = "Module58BMediator";
inline constexpr const char* kModule58BRequestNote = "Module58BRequest";
inline constexpr const char* kModule58BReplyNote = "Module58BReply";
inline constexpr const char* kModule58BConfigPrefix = "module58b.entries.";
inline constexpr const char* kModule58BInfoKey = "module58b.info";
inline constexpr const char* kModule58BBundleFolder = "module58b";
inline constexpr const char* kModule58BPicture = "module58b_bg";
// The slots' remove button, from the window's own atlas in the UI atlas folder.
inline constexpr const char* kModule58BAtlasFolder = "ui/atlas";
inline constexpr const char* kModule58BRemoveSprite = "dev_close";
inline constexpr const char* kModule58BEffectA = "module58b_effect_a";
inline constexpr const char* kModule58BEffectB = "module58b_effect_b";
inline constexpr const char* kModule58BShortcutBarName = "ShortcutBar";
inline constexpr const char* kModule58BPanelName = "Panel";
inline constexpr const char* kModule58BSlotPrefix = "slot_";
inline constexpr const char* kModule58BResultName = "ResultSlot";
inline constexpr const char* kModule58BResultLabelName = "ResultLabel";
inline constexpr const char* kModule58BListName = "ItemList";
inline constexpr const char* kModule58BFillName = "FillButton";
inline constexpr const char* kModule58BCombineName = "CombineButton";
inline constexpr const char* kModule58BInfoName = "InfoLabel";
inline constexpr const char* kModule58BTextFill = "module58b.fill";
inline constexpr const char* kModule58BTextCombine = "module58b.combine";
inline constexpr const char* kModule58BTextLevelConfirm = "module58b.confirm_level";
inline constexpr const char* kModule58BTextUpgradedConfirm = "module58b.confirm_upgraded";
inline constexpr const char* kModule58BTextFlaggedConfirm = "module58b.confirm_flagged";
inline constexpr const char* kModule58BTextMarkedConfirm = "module58b.confirm_marked";

}  // namespace features::names
