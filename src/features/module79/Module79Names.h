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

// The equipment view's pictures: the slot placeholders (the prefix and the
// slot number from 0) in their bundle, the shade in a bundle of its own, the
// object names of placeholders, shades, background and decorations, the
// decorations' sprites of the shared atlases, and the player's effect (the
// prefix and the effect level; its object takes the child prefix too).
inline constexpr const char* kModule79PictureFolder = "ui";
inline constexpr const char* kModule79SlotBundle = "module79_slots";
inline constexpr const char* kModule79SlotPicturePrefix = "m79_slot_";
inline constexpr const char* kModule79ShadeBundle = "module79_shade";
inline constexpr const char* kModule79ShadePicture = "m79_shade";
inline constexpr const char* kModule79CellPrefix = "Module79Slot";
inline constexpr const char* kModule79SlotPictureName = "Module79SlotPicture";
inline constexpr const char* kModule79ShadeName = "Module79SlotShade";
inline constexpr const char* kModule79BackgroundName = "Module79ModelBack";
inline constexpr const char* kModule79ModelBackSprite = "dev_window_frame";
inline constexpr const char* kModule79DecorationAName = "Module79DecorationA";
inline constexpr const char* kModule79DecorationASprite = "dev_line";
inline constexpr const char* kModule79DecorationBSprite = "dev_badge";
inline constexpr const char* kModule79DecorationCSprite = "dev_header_strip";
inline constexpr const char* kModule79EffectPrefix = "m79_effect_";
inline constexpr const char* kModule79EffectChildPrefix = "Module79Effect_";
inline constexpr const char* kModule79EffectFolder = "effect";
// The information page's pictures: the banner in the page's bundle, the
// entries' frame and two markers (bundles of the skill icons' folder, each
// holding the folder's one picture) and the widgets' object names.
inline constexpr const char* kModule79PageBundle = "module79_page";
inline constexpr const char* kModule79BannerPicture = "m79_banner";
inline constexpr const char* kModule79EntryFrame = "m79_entry_frame";
inline constexpr const char* kModule79EntryMarkerA = "m79_entry_marker_a";
inline constexpr const char* kModule79EntryMarkerB = "m79_entry_marker_b";
inline constexpr const char* kModule79HeaderName = "Module79Header";
inline constexpr const char* kModule79BannerName = "Module79Banner";
inline constexpr const char* kModule79FrameName = "Module79Frame";
inline constexpr const char* kModule79PlateName = "Module79Plate";
inline constexpr const char* kModule79BackRootName = "Module79BackRoot";
inline constexpr const char* kModule79ContentName = "Module79Content";
inline constexpr const char* kModule79LevelName = "Module79Level";
inline constexpr const char* kModule79SpareName = "Module79Spare";
inline constexpr const char* kModule79PlayerName = "Module79Name";
inline constexpr const char* kModule79LinePrefix = "Module79Line";
inline constexpr const char* kModule79ScoreName = "Module79Score";
inline constexpr const char* kModule79EquipViewName = "Module79EquipView";
inline constexpr const char* kModule79RatingName = "Module79Rating";

// The extra page's sprites of the shared atlases (one name a letter of its
// layout: a header, b back, c divider, d strip, e model frame, f model plate,
// g caption bar, h list frame, i name bar), its two picture bundles (the
// list's two side pictures; the back picture) and object names.
inline constexpr const char* kModule79SpriteA = "dev_header_strip";
inline constexpr const char* kModule79SpriteB = "dev_panel";
inline constexpr const char* kModule79SpriteC = "dev_bar_bg";
inline constexpr const char* kModule79SpriteD = "dev_title_frame";
inline constexpr const char* kModule79SpriteE = "dev_window_frame";
inline constexpr const char* kModule79SpriteF = "dev_panel_inner";
inline constexpr const char* kModule79SpriteG = "dev_combo_bg";
inline constexpr const char* kModule79SpriteH = "dev_list_row";
inline constexpr const char* kModule79SpriteI = "dev_title_bar";
inline constexpr const char* kModule79ExtraBundleA = "module79_extra_a";
inline constexpr const char* kModule79ExtraPictureLeft = "m79_side_left";
inline constexpr const char* kModule79ExtraPictureRight = "m79_side_right";
inline constexpr const char* kModule79ExtraBundleB = "module79_extra_b";
inline constexpr const char* kModule79ExtraPictureBack = "m79_extra_back";
inline constexpr const char* kModule79FrameRootName = "Module79FrameRoot";
inline constexpr const char* kModule79ExtraPrefix = "Module79Extra";
inline constexpr const char* kModule79PlaceholderB = "0";

}  // namespace features::names
