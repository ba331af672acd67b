// The ids, keys and names Module79 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module100
// Module79/Module80 (the player view): proxy, mediator, the two request
// and reply notifications (the detail request is the one Module22 already
// sends, with the player id as an optional body), the close notification,
// the page keys and the pages' object and sprite names.
inline constexpr const char* kModule79MediatorName = "Module79Mediator";
inline constexpr const char* kPlayerExtraRequestNote = "Module80Note.RequestExtra";
inline constexpr const char* kModule79InfoPageKey = "PlayerInfoPage";
inline constexpr const char* kModule79ExtraPageKey = "PlayerExtraPage";
inline constexpr const char* kModule79HideMethod = "HideModule89View";
inline constexpr const char* kModule79NameColour = "[ffd700]";
inline constexpr const char* kModule79NameFormat = "module79.name_format";
inline constexpr const char* kModule79Placeholder = "-";
inline constexpr const char* kModule79EntryPrefix = "Module93Entry";
inline constexpr const char* kModule79EntryNameSuffix = ".name";
inline constexpr const char* kModule79EntryCountPrefix = "x";
inline constexpr const char* kModule79TierSpritePrefix = "dev_kind_";
inline constexpr const char* kModule79TierPlaceholder = "dev_check_off";
inline constexpr const char* kModule79GradeListKey = "grades";
inline constexpr const char* kModule79GradeThresholdPrefix = "grade.";
inline constexpr const char* kModule79CapSuffix1 = ".cap1";
inline constexpr const char* kModule79CapSuffix2 = ".cap2";
inline constexpr const char* kModule79CapSuffix3 = ".cap3";
inline constexpr const char* kModule79RowTextKey = "text";
inline constexpr const char* kModule79AttrListKey = "attributes";
inline constexpr const char* kModule79UnitSuffix = "%";
inline constexpr const char* kModule79LinkedTextSuffix = ".linked";
inline constexpr const char* kModule79ModelKeySuffix = ".model";
// The extra page's two models: their bundles' folder and the animator
// parameter set to 0 when a record names the model already shown.
inline constexpr const char* kModule79ModelFolder = "model";
inline constexpr const char* kModule79AnimationParameter = "state";
// The second models that get attachments (the decimal texts of their
// bundles), the attachments (bundle and object names) and their folder, and
// the two points of the second model that hold them.
inline constexpr const char* kModule79SpecialModelA = "418200001";
inline constexpr const char* kModule79SpecialModelB = "418200002";
inline constexpr const char* kModule79SpecialModelC = "418200003";
inline constexpr const char* kModule79Attachment1 = "m79_attach_1";
inline constexpr const char* kModule79Attachment2 = "m79_attach_2";
inline constexpr const char* kModule79Attachment3 = "m79_attach_3";
inline constexpr const char* kModule79Attachment4 = "m79_attach_4";
inline constexpr const char* kModule79AttachmentFolder = "effect";
inline constexpr const char* kModule79AttachPoint1 = "top";
inline constexpr const char* kModule79AttachPoint2 = "body";
// The keys of an entry cell's data: the entry, the record's field 5, the index.
inline constexpr const char* kModule79EntryKey = "entry";
inline constexpr const char* kModule79EntryValueKey = "value";
inline constexpr const char* kModule79EntryIndexKey = "index";
inline constexpr const char* kModule79GradePrefix0 = "[ffffff]";
inline constexpr const char* kModule79GradePrefix1 = "[a0a0a0]";
inline constexpr const char* kModule79GradePrefix2 = "[30c030]";
inline constexpr const char* kModule79GradePrefix3 = "[3090ff]";
inline constexpr const char* kModule79GradePrefix4 = "[c040ff]";
inline constexpr const char* kModule79GradePrefix5 = "[ff9020]";

}  // namespace features::names
