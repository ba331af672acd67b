// The ids, keys and names Module95 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module95 choice window
// The three-option window (its registry name is in the shared names table,
// Module96 opens it too): its bundles (header strip and
// tab in one, the options' panel in another, the cards' pictures in a
// third), sprites, object names and the text keys of its option records
// and notices.
inline constexpr const char* kModule95HeaderBundle = "module95header";
inline constexpr const char* kModule95PanelBundle = "module95panel";
inline constexpr const char* kModule95CardBundle = "module95cards";
inline constexpr const char* kModule95BundleFolder = "ui";
inline constexpr const char* kModule95HeaderImage = "m95_header";
inline constexpr const char* kModule95HeaderTabImage = "m95_header_tab";
inline constexpr const char* kModule95PanelImage = "m95_panel";
inline constexpr const char* kModule95CardFrameImage = "m95_card_frame";
inline constexpr const char* kModule95DefaultPicture = "m95_picture";
inline constexpr const char* kModule95OptionPicture1 = "m95_option_1";
inline constexpr const char* kModule95OptionPicture2 = "m95_option_2";
inline constexpr const char* kModule95OptionPicture3 = "m95_option_3";
inline constexpr const char* kModule95FrameSprite = "dev_window_frame";
inline constexpr const char* kModule95SelectionSprite = "dev_notice_frame";
inline constexpr const char* kModule95ConfirmSprite = "module95_confirm";
inline constexpr const char* kModule95ConfirmPressedSprite = "module95_confirm_pressed";
inline constexpr const char* kModule95CloseSprite = "dev_close";
inline constexpr const char* kModule95ConfirmButtonName = "Module95Confirm";
inline constexpr const char* kModule95CloseButtonName = "Module95Close";
inline constexpr const char* kModule95DescriptionName = "Module95Description";
inline constexpr const char* kModule95OptionName = "Module95Option";
inline constexpr const char* kModule95CardFrameName = "Module95CardFrame";
inline constexpr const char* kModule95CardTitleName = "Module95CardTitle";
inline constexpr const char* kModule95CardTextName = "Module95CardText";
inline constexpr const char* kModule95CardIconName = "Module95CardIcon";

// ---------------------------------------------------------------- Module95 and Module96
// Module95's status window: registry and mediator names, its requests and
// the end reply (no payload), its notifications, its panel's bundle and
// configuration tables; the gift window and the item cells' texts.
inline constexpr const char* kModule95MediatorName = "Module95Mediator";
inline constexpr int32_t kModule95StatusCommand = 10101407;
inline constexpr int32_t kModule95ActionOneCommand = 10101404;
inline constexpr int32_t kModule95ActionTwoCommand = 10101405;
inline constexpr int32_t kModule95EndReplyId = 10109501;
inline constexpr const char* kModule95StatusNote = "Module95Note.Status";
inline constexpr const char* kModule95ActionOneNote = "Module95Note.ActionOne";
inline constexpr const char* kModule95ActionTwoNote = "Module95Note.ActionTwo";
// The value notification is the choice window's confirmed option.
inline constexpr const char* kModule95ValueNote = "Module95OptionConfirmed";
inline constexpr const char* kModule95RecordNote = "Module95Note.Record";
// Module96: the invitation's answer, the item gift, the open request and the
// choice; the three replies without payload; the popup's labels and the
// guide window's argument; the model prefix of the two-model scene.
inline constexpr const char* kModule96SingleCount = "1";
// Module95's status window: the shortcut bar, the page and its panel, the
// panel's atlas bundle (and the text its mapped path loses) with its
// sprites, object names, fixed texts and formats, the level table's keys;
// the gift window with its item cells; the two-model scene's bundles,
// objects and clips.
inline constexpr const char* kModule95ShortcutBarName = "Module95ShortcutBar";
inline constexpr const char* kModule95PanelObjectName = "Module95Panel";
inline constexpr const char* kModule95PageKey = "Module95Page";
inline constexpr const char* kModule95StatusAtlas = "module95status";
inline constexpr const char* kModule95RemovedPathText = "?";
inline constexpr const char* kModule95LeftFrameName = "Module95LeftFrame";
inline constexpr const char* kModule95RightFrameName = "Module95RightFrame";
inline constexpr const char* kModule95HeaderName = "Module95Header";
inline constexpr const char* kModule95PictureName = "Module95Picture";
inline constexpr const char* kModule95ValueBarName = "Module95ValueBar";
inline constexpr const char* kModule95AmountName = "Module95Amount";
inline constexpr const char* kModule95EmptyLabelName = "Module95EmptyText";
inline constexpr const char* kModule95MiddleIconName = "Module95MiddleIcon";
inline constexpr const char* kModule95ActionTwoName = "Module95ActionTwo";
inline constexpr const char* kModule95PipPrefix = "Module95Pip";
inline constexpr const char* kModule95PanelFrameSprite = "dev_panel";
inline constexpr const char* kModule95SecondFrameSprite = "dev_panel";
inline constexpr const char* kModule95IconFrameSprite = "dev_notice_frame";
inline constexpr const char* kModule95StripSprite = "dev_list_row";
inline constexpr const char* kModule95MiddleSprite = "m95_middle";
inline constexpr const char* kModule95MiddleSecondSprite = "m95_middle_off";
inline constexpr const char* kModule95ItemPictureSprite = "m95_item_picture";
inline constexpr const char* kModule95PipBackSprite = "m95_pip_back";
inline constexpr const char* kModule95PipFillSprite = "m95_pip_fill";
inline constexpr const char* kModule95TitleFrameSprite = "m95_title_frame";
inline constexpr const char* kModule95CharacterIconPrefix = "face_0";
inline constexpr const char* kModule95CharacterIconSuffix = "";
inline constexpr const char* kModule95MiddleNumberText = "0";
inline constexpr const char* kModule95LevelPrefix = "Lv.";
inline constexpr const char* kModule95ValueBarText = "0";
inline constexpr const char* kModule95ValueSuffix = "点";
inline constexpr const char* kModule95RequirementShort = "（[ff0000]{0}[-]/{1}）";
inline constexpr const char* kModule95RequirementMet = "（[00ff00]{0}[-]/{1}）";
inline constexpr const char* kModule95AmountSeparator = "/";
inline constexpr const char* kModule95LevelTable = "module95levels";
// The item attribute table: a node per item id, the three attribute texts
// under each level.
inline constexpr const char* kModule95AttributeTable = "module95attributes";
inline constexpr const char* kModule95ItemKey = "item";
inline constexpr const char* kModule95CountKey = "count";
inline constexpr const char* kModule95AmountKey = "amount";
inline constexpr const char* kModule95TitleListKey = "titles";
inline constexpr const char* kModule95TitleTextPrefix = "title_";
inline constexpr const char* kModule95AttributeKeyA = "attackText";
inline constexpr const char* kModule95AttributeKeyB = "defenceText";
inline constexpr const char* kModule95AttributeKeyC = "lifeText";
inline constexpr const char* kModule95GiftWindowName = "Module95GiftWindow";
inline constexpr const char* kModule95GiftTitleSprite = "dev_title_bar";
inline constexpr const char* kModule95GiftBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kModule95CellFrameName = "Module95CellFrame";
inline constexpr const char* kModule95RefreshMethod = "RefreshCount";
inline constexpr const char* kModule95StageBundle = "m95_stage";
inline constexpr const char* kModule95PropBundle = "m95_prop";
inline constexpr const char* kModule95ModelB = "m95_partner_b";
inline constexpr const char* kModule95AttachmentBundle = "m95_attachment";
inline constexpr const char* kModule95PreloadBundle = "m95_preload";
inline constexpr const char* kModule95StageFolder = "scene";
inline constexpr const char* kModule95ModelFolder = "model";
inline constexpr const char* kModule95AttachmentFolder = "effect";
inline constexpr const char* kModule95HiddenA = "SceneRoot";
inline constexpr const char* kModule95HiddenB = "SceneEntities";
inline constexpr const char* kModule95HiddenC = "SceneEffects";
inline constexpr const char* kModule95PropAnchor = "anchors/prop";
inline constexpr const char* kModule95ModelAnchor = "anchors/models";
inline constexpr const char* kModule95LightPath = "light";
inline constexpr const char* kModule95FirstClip = "m95_dance";
inline constexpr const char* kModule95AttachmentClip = "m95_carry";

}  // namespace features::names
