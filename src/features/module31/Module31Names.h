// The ids, keys and names Module31 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module29
// The upgrade family's tables and their path keys.
inline constexpr const char* kModule29ModelInfix = ".model.";
inline constexpr const char* kModule29PositionInfix = ".pos.";
inline constexpr const char* kModule29SourceSuffix = ".source";
inline constexpr const char* kModule29AttachInfix = ".attach.";
inline constexpr const char* kModule29AttachNameSuffix = ".name";
inline constexpr const char* kModule29AttachChildSuffix = ".child";
inline constexpr const char* kModule29ShowcaseInfix = ".showcase.";
// Text keys (features.txt).
inline constexpr const char* kModule29ModelFolder = "model";
inline constexpr const char* kModule29AttachFolder = "model";
inline constexpr const char* kModule29AttachPathPrefix = "";
inline constexpr const char* kModule29AttachPathSuffix = "";
inline constexpr const char* kModule29ReachedColour = "[ffd700]";
inline constexpr const char* kModule29UnreachedColour = "[a0a0a0]";
inline constexpr const char* kModule29ClosingCode = "[-]";
inline constexpr const char* kModule29TextGrade = "module29.grade";
inline constexpr const char* kModule29TextStage = "module29.stage";
inline constexpr const char* kModule29EntryListName = "EntryList";
// The windows' own pictures: the family's image bundle (the entries' name
// images, a prefix and the entry id, and the title image) and the arrow
// cells' frame bundle (each arrow named after its sprite), both in the
// image folder (the icon cells' atlas folder); the skill frame in the
// skill icon bundle.
inline constexpr const char* kModule29ImageFolder = "ui/atlas";
inline constexpr const char* kModule29ImageBundle = "module29images";
inline constexpr const char* kModule29NameImagePrefix = "m29_name_";
inline constexpr const char* kModule29TitleImage = "m29_title";
inline constexpr const char* kModule29ArrowBundle = "module29arrows";
inline constexpr const char* kModule29PreviousArrowSprite = "m29_arrow_previous";
inline constexpr const char* kModule29NextArrowSprite = "m29_arrow_next";
inline constexpr const char* kModule29SkillFrameSprite = "m29_skill_frame";
// The stats lines' gain arrows: the shared skin's upward mark of a rise.
inline constexpr const char* kModule29GainArrowSprite = "dev_gain_up";
// The windows' fixed object names.
inline constexpr const char* kModule29TouchAreaName = "ModelTouch";
inline constexpr const char* kModule29GradeLabelName = "GradeLabel";
inline constexpr const char* kModule29ModelViewName = "ModelView";
inline constexpr const char* kModule29HintName = "Hint";
inline constexpr const char* kModule29LockedLabelName = "LockedLabel";
inline constexpr const char* kModule29RightColumnName = "RightColumn";
inline constexpr const char* kModule29NameImageName = "NameImage";
inline constexpr const char* kModule29TitleImageName = "TitleImage";
inline constexpr const char* kModule29ScoreLabelName = "Score";
inline constexpr const char* kModule29HeaderBarPrefix = "HeaderBar";
inline constexpr const char* kModule29HeaderLabelPrefix = "HeaderLabel";
inline constexpr const char* kModule29StatsLabelName = "Stats";
inline constexpr const char* kModule29GainsLabelName = "Gains";
inline constexpr const char* kModule29SkillFrameName = "SkillFrame";
inline constexpr const char* kModule29SkillIconName = "SkillIcon";
inline constexpr const char* kModule29SkillLevelName = "SkillLevel";
inline constexpr const char* kModule29SkillTextName = "SkillText";
inline constexpr const char* kModule29FirstStageHintName = "FirstStageHint";
inline constexpr const char* kModule29NotOwnedPanelName = "NotOwnedPanel";
inline constexpr const char* kModule29SourceLabelName = "Source";
inline constexpr const char* kModule29UpgradeButtonName = "UpgradeButton";
inline constexpr const char* kModule29MaxLabelName = "MaxLabel";
inline constexpr const char* kModule29UpgradePanelName = "UpgradePanel";
inline constexpr const char* kModule29ActivateState = "ActivateState";
inline constexpr const char* kModule29ShowState = "ShowState";
inline constexpr const char* kModule29HideState = "HideState";
inline constexpr const char* kModule29SkillLevelPrefix = "Lv.";
// The own character's shown entry and stage among its values.
inline constexpr int32_t kModule29OwnShownEntryKey = 2901;
inline constexpr int32_t kModule29OwnShownStageKey = 2902;
// The skill icons, one sprite a skill id.
inline constexpr const char* kModule29SkillIconBundle = "module29skillicons";
inline constexpr const char* kModule29SkillIconFolder = "ui";
inline constexpr const char* kModule29ScoreColour = "[ffffff]";
inline constexpr const char* kModule29LinkColour = "[00ff00]";
inline constexpr const char* kModule29TextActivate = "module29.activate";
inline constexpr const char* kModule29TextShow = "module29.show";
inline constexpr const char* kModule29TextHide = "module29.hide";
inline constexpr const char* kModule29TextLocked = "module29.locked";
inline constexpr const char* kModule29TextFirstStage = "module29.first_stage";
inline constexpr const char* kModule29TextSourceTitle = "module29.source_title";
inline constexpr const char* kModule29TextSource = "module29.source";

// ---------------------------------------------------------------- Module30 and Module31
inline constexpr const char* kModule31WindowName = "Module31Window";
inline constexpr const char* kModule31MediatorName = "Module31Mediator";
inline constexpr const char* kModule31BackgroundName = "Module31Background";
inline constexpr const char* kModule31BackgroundTexture = "module31_background";
inline constexpr const char* kModule31ShowcaseName = "Module31Showcase";
inline constexpr const char* kModule31AnchorPrefix = "Anchor";
inline constexpr const char* kModule31TextHint = "module31.hint";
inline constexpr const char* kModule31TextUpgrade = "module31.upgrade";
inline constexpr const char* kModule31TextShowcaseTitle = "module31.showcase_title";
inline constexpr const char* kModule31TextColumnA = "module31.column_a";
inline constexpr const char* kModule31TextColumnB = "module31.column_b";
inline constexpr const char* kModule31TextColumnC = "module31.column_c";
inline constexpr const char* kModule31CloseSprite = "dev_close";

}  // namespace features::names
