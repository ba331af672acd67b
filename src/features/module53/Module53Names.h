// The ids, keys and names Module53 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module53
inline constexpr const char* kModule53ProxyName = "Module53Proxy";
// These constants are plain character pointers, so comparing two of them with == compares
// addresses and not letters. Several names further down hold equal text, and whether the compiler
// gives those literals one address is left open by the language. Compare through std::string,
// std::string_view or strcmp.
inline constexpr const char* kModule53MediatorName = "Module53Mediator";
inline constexpr const char* kModule53WindowName = "Module53Window";
// The digits in the constant's name are the last two digits of the id: Command02 is 11400502, and
// the next two lines follow the same pattern with 17 and 13. They stand out of numeric order, so
// look an id up by value and not by its place in the list.
inline constexpr int32_t kModule53Command02 = 11400502;
inline constexpr int32_t kModule53Command17 = 11400517;
inline constexpr int32_t kModule53Command13 = 11400513;
// The ten replies whose payload is not read (Module53Keys.ReplyA ... ReplyJ).
inline constexpr int32_t kModule53ReplyAId = 11400520;
// The reply ids run without a gap, one step a letter: the id is 11400520 plus the letter's
// distance from A, so B is 11400521 and J is 11400529. The following number, 11400530, is already
// taken by kModule53PickDoneId far below, so an eleventh letter cannot simply continue the run.
inline constexpr int32_t kModule53ReplyBId = 11400521;
inline constexpr int32_t kModule53ReplyCId = 11400522;
inline constexpr int32_t kModule53ReplyDId = 11400523;
inline constexpr int32_t kModule53ReplyEId = 11400524;
inline constexpr int32_t kModule53ReplyFId = 11400525;
inline constexpr int32_t kModule53ReplyGId = 11400526;
inline constexpr int32_t kModule53ReplyHId = 11400527;
inline constexpr int32_t kModule53ReplyIId = 11400528;
inline constexpr int32_t kModule53ReplyJId = 11400529;
// The four page notifications: selection, deploy, slot open, slot action.
inline constexpr const char* kModule53NoteSelection = "Module53Notes.PageSelection";
// A notification is matched by its text, so sender and receiver must both go through the constant.
// A literal with a typing error would still compile and simply equal no registered name. The part
// before the dot keeps these names apart from those of the panel set, which begin with
// "PanelSetNotes.".
inline constexpr const char* kModule53NoteDeploy = "Module53Notes.PageDeploy";
inline constexpr const char* kModule53NoteSlotOpen = "Module53Notes.PageSlotOpen";
inline constexpr const char* kModule53NoteSlotAction = "Module53Notes.PageSlotAction";
// The leading dot marks a piece that is joined to the end of an id or path, as with .avatar,
// .model and .icon below. The dot belongs to the constant, so the code that joins the two must not
// add another: "7" and this suffix give "7.display".
inline constexpr const char* kModule53DisplayIdKey = ".display";
inline constexpr const char* kModule53RowGuideStep = "Module53Rows";
// This id is a number, while the special model ids further down (70000011 to 70000015) are text.
// Comparing one with the other needs a conversion first.
inline constexpr int32_t kModule53DefaultDisplayId = 70000001;
inline constexpr const char* kModule53ShortcutBarName = "Module53ShortcutBar";
inline constexpr const char* kModule53BlockerName = "Module53Blocker";
inline constexpr const char* kModule53BlockerSprite = "dev_window_frame";
inline constexpr const char* kModule53ViewObjectName = "Module53PageHost";
inline constexpr const char* kModule53PanelBundle = "module53panel";
// The bundle names here are written without an underscore or a dot, unlike the effect bundles
// (module53_slot_b) and the text keys (module53.hint). The three spellings are different strings,
// so a name copied from one group to another finds nothing.
inline constexpr const char* kModule53AtlasBundle = "module53atlas";
inline constexpr const char* kModule53BundleFolder = "ui";
inline constexpr const char* kModule53GuideStepA = "Module53ShortcutA";
inline constexpr const char* kModule53GuideStepB = "Module53ShortcutB";
inline constexpr int32_t kModule53ShortcutGroup = 16;
// The page host's six pages, in tab order.
inline constexpr const char* kModule53PageMember = "Module53MemberPage";
// The tab index counts from 0: the member page is 0, this page 1, tab 2 is 2, the pair page 3, the
// detail page 4 and the equip page 5. This page's registered name is "Module53View" and does not
// end in "Page" like the other five, so a page name cannot be derived from a common ending.
inline constexpr const char* kModule53PageUpgrade = "Module53View";
// The text equals kModule53SlotPanelName below, which names the same page from the page's own
// side. Change both together, or the host asks for a page under a name that the page does not
// carry.
inline constexpr const char* kModule53PageTab2 = "Module53Tab2Page";
inline constexpr const char* kModule53PagePair = "Module53PairPage";
inline constexpr const char* kModule53PageDetail = "Module53DetailPage";
inline constexpr const char* kModule53PageEquip = "Module53EquipPage";
inline constexpr const char* kModule53TabSprite = "dev_list_row";
inline constexpr const char* kModule53TabBackSprite = "dev_panel";
inline constexpr const char* kModule53BadgeSprite = "dev_badge";
// The three badge keys the main screen's badge states name (tabs 1, 2, 3).
inline constexpr const char* kModule53BadgeKeyUpgrade = "module53_upgrade";
// The badge keys use an underscore where the text keys use a dot. They must equal the keys in the
// main screen's badge states letter for letter, because a key that differs matches no tab. With
// tabs counted from 0, this one belongs to index 2.
inline constexpr const char* kModule53BadgeKeyTab2 = "module53_tab2";
inline constexpr const char* kModule53BadgeKeyPair = "module53_pair";
inline constexpr const char* kModule53TextHostCaption = "module53.host";
// The tab-2 page (the three level slots).
inline constexpr const char* kModule53SlotPanelName = "Module53Tab2Page";
// This name and kModule53SlotPanelName differ in role: one is the page, the other an object named
// for its content. There is also kModule53SlotPanelPage further down, whose text is
// "Module53SlotPanel" and not the name of the tab-2 page, in spite of the similar constant.
inline constexpr const char* kModule53SlotContentName = "Module53SlotContent";
inline constexpr const char* kModule53SlotNameA = "Module53SlotA";
// The letters A, B and C run in parallel through the slot names, the icon sprites, the title texts
// and the bundles. Reordering one group without the others would give a slot another slot's icon,
// title or indicator.
inline constexpr const char* kModule53SlotNameB = "Module53SlotB";
inline constexpr const char* kModule53SlotNameC = "Module53SlotC";
inline constexpr const char* kModule53SlotFrameSprite = "dev_panel";
inline constexpr const char* kModule53SlotButtonSprite = "dev_list_row";
// Empty and full pips use the two page-dot pictures, which the panel set names again as
// kModule53PipUnlit and kModule53PipLit. Replacing the picture for one place therefore means
// changing its own constant, while replacing the sprite itself changes both.
inline constexpr const char* kModule53PipSpriteEmpty = "dev_page_dot";
inline constexpr const char* kModule53PipSpriteFull = "dev_page_dot_on";
// A pip's sprite is the prefix and its tier (the level's eighths).
inline constexpr const char* kModule53PipSpritePrefix = "dev_pip_";
// This is the prefix of the pip objects and not of their sprites: objects start with
// "Module53SlotPip", sprites with "dev_pip_". The other pages' pips use the shorter "Module53Pip",
// so pips of the two kinds do not share a name even at the same index.
inline constexpr const char* kModule53PipNamePrefix = "Module53SlotPip";
inline constexpr const char* kModule53SlotInnerName = "Module53SlotInner";
inline constexpr const char* kModule53SlotTitleName = "Module53SlotTitle";
inline constexpr const char* kModule53SlotActionButtonName = "Module53SlotActionButton";
// The sprite is called plain "button", without the dev_ prefix that the neighbouring sprites
// carry. Code that picks out development sprites by that prefix would pass it over.
inline constexpr const char* kModule53SlotActionSprite = "button";
// The slot's icon follows its title (texts 110249-110251).
inline constexpr const char* kModule53SlotIconSpriteA = "dev_icon_gold";
// Icon B uses the same gem sprite as kModule53CurrencySprite and kModule53TicketSprite. A new
// picture under that sprite name changes all of these places at once; a new value here changes the
// slot alone.
inline constexpr const char* kModule53SlotIconSpriteB = "dev_icon_gem";
inline constexpr const char* kModule53SlotIconSpriteC = "dev_icon_potion";
inline constexpr const char* kModule53SlotPanelFrameSprite = "dev_window_frame";
// The configuration table the tab-2 page reads its costs and the slots
// their maximums from (the feature configuration's third table).
inline constexpr const char* kModule53SlotTable = "shop";
// The value found at this path is itself a key, the item that the cost is paid in, and is held as
// text. That is why its default below is the text "0" and not the number 0. The count and the
// currency amount have paths of their own.
inline constexpr const char* kModule53CostItemKeyPath = "module53.cost_item";
inline constexpr const char* kModule53CostCountPath = "module53.cost_count";
inline constexpr const char* kModule53CurrencyCostPath = "module53.cost_currency";
inline constexpr const char* kModule53CostItemDefault = "0";
// The three maximum suffixes are numbered from 1, while the slots' other constants are lettered
// from A. An index that counts slots from 0 needs one added before it matches the digit in the
// suffix: index 0 goes with ".max1", index 2 with ".max3".
inline constexpr const char* kModule53MaxPathKey1 = ".max1";
inline constexpr const char* kModule53MaxPathKey2 = ".max2";
inline constexpr const char* kModule53MaxPathKey3 = ".max3";
// The separator stands between an amount and its maximum without spaces, so 3 of 10 reads "3/10".
// The label's starting text, kModule53RatioInitialText, has the same shape as a literal. If the
// separator changes, change that literal as well, or the label switches style at its first
// refresh.
inline constexpr const char* kModule53RatioSeparator = "/";
// Colour markup is six hexadecimal digits in square brackets, two each for red, green and blue:
// ffe27a is red 255, green 226, blue 122. The tag stays in force until a closing "[-]", so a
// caption reads "[ffe27a]Level[-]". Without the closing tag the colour runs on into whatever text
// is joined after it.
inline constexpr const char* kModule53CaptionColour = "[ffe27a]";
inline constexpr const char* kModule53ColourEnd = "[-]";
// Constants with Text in their name hold mostly lookup keys, not the words on the screen. Putting
// one straight into a label would show "module53.hint" itself; the wording is found by looking the
// key up.
inline constexpr const char* kModule53TextHint = "module53.hint";
inline constexpr const char* kModule53TextSlotTitleA = "module53.slot_a";
inline constexpr const char* kModule53TextSlotTitleB = "module53.slot_b";
inline constexpr const char* kModule53TextSlotTitleC = "module53.slot_c";
inline constexpr const char* kModule53TextOwned = "module53.owned";
inline constexpr const char* kModule53TextToggle = "module53.toggle";
inline constexpr const char* kModule53TextCost = "module53.cost";
inline constexpr const char* kModule53TextClosed = "module53.closed";
inline constexpr const char* kModule53TextDefaultAction = "module53.action";
inline constexpr const char* kModule53TextFail1 = "module53.fail1";
inline constexpr const char* kModule53TextFail2 = "module53.fail2";
inline constexpr const char* kModule53TextFail3 = "module53.fail3";
inline constexpr const char* kModule53TextDone = "module53.done";
inline constexpr const char* kModule53TextNoRow = "module53.no_row";
// Two confirm questions exist. This pair is module53.confirm and module53.confirm_title; the
// member slots have module53.slot_confirm and module53.slot_confirm_title further down. The
// constants differ only by the word Slot, so check which dialog is meant before reusing one.
inline constexpr const char* kModule53TextConfirm = "module53.confirm";
inline constexpr const char* kModule53TextConfirmTitle = "module53.confirm_title";
inline constexpr const char* kModule53TextCaption1 = "module53.caption1";
inline constexpr const char* kModule53TextCaption2 = "module53.caption2";
inline constexpr const char* kModule53TextCaption3 = "module53.caption3";
inline constexpr const char* kModule53ToggleGroup = "Module53Option";
inline constexpr const char* kModule53ToggleName = "Module53OptionToggle";
// The separator joins parts of a store key, so it takes part in what is looked up later. Changing
// it means that keys written with the old character are no longer matched by keys built with the
// new one.
inline constexpr const char* kModule53RecordStoreSeparator = "_";
// The level slots' bundles, all in the effect folder: each slot's
// indicator (an asset named like its bundle), the model on its action
// button, the level-up effect, the three progress effects and the ten tier
// effects (tiers 0-4 moving, then their marks).
inline constexpr const char* kModule53SlotBundleA = "module53_slot_a";
// For these slot bundles one constant serves twice, as the bundle's name and as the name of the
// asset inside it. Renaming only the bundle or only the asset breaks the second lookup. The level,
// progress and tier effects below differ: their assets have names of their own that end in _fx.
inline constexpr const char* kModule53SlotBundleB = "module53_slot_b";
inline constexpr const char* kModule53SlotBundleC = "module53_slot_c";
inline constexpr const char* kModule53SlotModelBundle = "module53_slot_model";
// The model needs three names to be drawn: the bundle it is loaded from, the child part inside it
// and the shader for that part. The part name must match the object inside the bundle exactly,
// since a lookup by name does not fall back to a similar one.
inline constexpr const char* kModule53SlotModelPart = "body";
inline constexpr const char* kModule53SlotModelShader = "Unlit/Transparent";
inline constexpr const char* kModule53LevelBundle = "module53_level";
// The asset inside the level bundle is "module53_level_fx", not the bundle's own name. The bundle
// name "module53_level" is also the text of kModule53LevelSound, so the same word means a bundle
// in one call and a sound in another.
inline constexpr const char* kModule53LevelEffectName = "module53_level_fx";
inline constexpr const char* kModule53ProgressBundle1 = "module53_progress_1";
inline constexpr const char* kModule53ProgressBundle2 = "module53_progress_2";
inline constexpr const char* kModule53ProgressBundle3 = "module53_progress_3";
// One asset name serves all three progress bundles, so the bundle decides which effect appears.
// Loading two of them and then searching by asset name alone would not tell them apart; keep the
// bundle name with the loaded object.
inline constexpr const char* kModule53ProgressEffectName = "module53_progress_fx";
inline constexpr const char* kModule53TierBundle0 = "module53_tier_0";
inline constexpr const char* kModule53TierBundle1 = "module53_tier_1";
inline constexpr const char* kModule53TierBundle2 = "module53_tier_2";
inline constexpr const char* kModule53TierBundle3 = "module53_tier_3";
inline constexpr const char* kModule53TierBundle4 = "module53_tier_4";
inline constexpr const char* kModule53TierBundle5 = "module53_tier_5";
// The tier bundles' digits go from 5 straight to 7, and no constant stands for 6. Do not build
// these names by counting in a loop: such a loop would ask for "module53_tier_6". The number in a
// bundle name is also not the tier, because tiers run from 0 to 4 and digits above that occur
// here.
inline constexpr const char* kModule53TierBundle7 = "module53_tier_7";
inline constexpr const char* kModule53TierBundle8 = "module53_tier_8";
// The shared bundles count from 1, while the tier bundles above count from 0. Renumbering them to
// match would change the names that are asked for, and bundles stored under the present names
// would no longer be found.
inline constexpr const char* kModule53SharedBundle1 = "module53_shared_1";
inline constexpr const char* kModule53SharedBundle2 = "module53_shared_2";
inline constexpr const char* kModule53SharedBundle3 = "module53_shared_3";
inline constexpr const char* kModule53TierEffectName = "module53_tier_fx";
// The tier bundles hold one of two asset names: the moving effect, "module53_tier_fx", or the
// mark, "module53_tier_mark". Asking for the wrong one of the two in a given bundle finds nothing,
// so bundle and asset name have to be chosen as a pair.
inline constexpr const char* kModule53TierMarkName = "module53_tier_mark";
// The sound is "module53_progress" without a number, while the progress bundles end in _1 to _3.
// One sound therefore covers the three effects, and it cannot be derived from a bundle name
// without cutting off the ending.
inline constexpr const char* kModule53ProgressSound = "module53_progress";
inline constexpr const char* kModule53LevelSound = "module53_level";
inline constexpr const char* kModule53TierSound = "module53_tier";
// The level slots' timed steps (their methods' registered names).
inline constexpr const char* kModule53SlotStepA = "StepA";
// These texts name methods, and the compiler does not connect the two. Renaming a method without
// its registered name and this text leaves the timer calling a name that leads nowhere, with no
// error at build time.
inline constexpr const char* kModule53SlotStepB = "StepB";
// The constant is called StepC but the method is registered as "FinishEffects", and
// kModule53SlotFinish stands for "ClearBusy", not for this one. Go by the text when following the
// sequence, because the two constants are easily taken for each other.
inline constexpr const char* kModule53SlotStepC = "FinishEffects";
inline constexpr const char* kModule53SlotFinish = "ClearBusy";
inline constexpr const char* kModule53SlotRefreshName = "Refresh";
inline constexpr const char* kModule53RatioInitialText = "0/0";
// This is the pip sprite prefix "dev_pip_" already joined with tier 0, the picture a pip starts
// with before a level is known. It has to follow any change of the prefix, or the first picture
// comes from a different set than the later ones.
inline constexpr const char* kModule53PipSpriteInitial = "dev_pip_0";

// ---------------------------------------------------------------- Module53 member pages and windows
inline constexpr const char* kModule53AnimatorParameter = "state";
inline constexpr const char* kModule53ArrowPicture = "module53_arrow";
inline constexpr const char* kModule53AvatarFolder = "avatar";
inline constexpr const char* kModule53AvatarFrameSprite = "dev_window_frame";
// The suffix, the folder and the mapping all speak of avatars but are used in different places of
// a lookup: ".avatar" ends a configuration key, "avatar" names the folder and the mapping. Only
// the suffix has a dot.
inline constexpr const char* kModule53AvatarKeySuffix = ".avatar";
inline constexpr const char* kModule53AvatarMapping = "avatar";
// The avatar pictures of the development world's two member kinds.
inline constexpr const char* kModule53AvatarPicture1 = "1";
// The picture name is a digit held as text. Passing the number 2 instead needs a conversion, and a
// padded form such as "02" would be a different name.
inline constexpr const char* kModule53AvatarPicture2 = "2";
inline constexpr const char* kModule53BarEffect = "module53_bar_fx";
inline constexpr const char* kModule53ButtonSprite = "dev_button_normal";
// Pressed has its own sprite here, but the start button's pressed state,
// kModule53StartPressedSprite, uses "dev_button_selected", the third sprite of this group. The two
// pressed looks therefore differ although both normal looks are "dev_button_normal".
inline constexpr const char* kModule53ButtonPressedSprite = "dev_button_pressed";
inline constexpr const char* kModule53ButtonThirdSprite = "dev_button_selected";
// The text is plain "ChoiceButton". The very similar kModule53ChoiceButton below is
// "Module53ChoiceButton", the equip page's button that opens a window. Exchanging the two
// constants compiles, but a search by name then finds the other button or none.
inline constexpr const char* kModule53ChoiceButtonName = "ChoiceButton";
inline constexpr const char* kModule53AutoFillButtonName = "AutoFillButton";
// A frame's name is this prefix and an ending. The underscore is part of the prefix, so joining
// "3" gives "Frame_3"; adding an underscore of your own would give "Frame__3".
inline constexpr const char* kModule53FramePrefix = "Frame_";
inline constexpr const char* kModule53RowLockLabelName = "LockLabel";
inline constexpr const char* kModule53RowTotalLabelName = "TotalLabel";
inline constexpr const char* kModule53RowRemainLabelName = "RemainLabel";
inline constexpr const char* kModule53TenButtonName = "TenButton";
inline constexpr const char* kModule53OneButtonName = "OneButton";
inline constexpr const char* kModule53CardArtPicture1 = "module53_card_left";
inline constexpr const char* kModule53CardArtPicture2 = "module53_card_right";
inline constexpr const char* kModule53CardBadgeName = "Module53CardBadge";
inline constexpr const char* kModule53CardFrameSprite = "dev_panel";
inline constexpr const char* kModule53CardItemButton = "Module53CardItem";
// The row's name begins with the whole of the button's name, "Module53CardItem". Compare complete
// names here: a test that only checks the beginning accepts the row as the button as well. The
// offer button and its row have the same relation.
inline constexpr const char* kModule53CardItemRow = "Module53CardItemRow";
inline constexpr const char* kModule53CardName1 = "Module53CardLeft";
inline constexpr const char* kModule53CardName2 = "Module53CardRight";
// The part names carry no mark for left or right; only the two card names above do. Where both
// cards hold a part of this name, look it up below its own card, since a search over the whole
// page could return the other card's part.
inline constexpr const char* kModule53CardNameLabel = "Module53CardName";
inline constexpr const char* kModule53CardOfferButton = "Module53CardOffer";
// The equip page's three window buttons and the combine window's target cell.
inline constexpr const char* kModule53ChoiceButton = "Module53ChoiceButton";
// The same text is declared again as kModule53CombineButtonName in the panel set's section. Both
// must change together, or the page that creates the button and the code that looks for it part
// ways.
inline constexpr const char* kModule53CombineButton = "Module53CombineButton";
inline constexpr const char* kModule53CatalogButton = "Module53CatalogButton";
inline constexpr const char* kModule53CombineTargetCell = "Module53CombineTarget";
inline constexpr const char* kModule53CardOfferRow = "Module53CardOfferRow";
inline constexpr const char* kModule53CardScoreLabel = "Module53CardScore";
inline constexpr const char* kModule53CardStatA = "Module53CardStatA";
inline constexpr const char* kModule53CardStatB = "Module53CardStatB";
inline constexpr const char* kModule53CardStatC = "Module53CardStatC";
inline constexpr const char* kModule53CardValueLabel = "Module53CardValue";
// The plate of a member slot's picture: a card whose near-black band across
// its middle carries the entry's name, so that every grade's colour reads.
inline constexpr const char* kModule53CellPictureSprite = "module53_cell";
// The prefix is two hyphens and a space, which sets it off from the entry text after it. Do not
// confuse it with kModule53Placeholder, two hyphens without the space, or kModule53UpgradeNoCost,
// a single hyphen; an exact comparison tells all three apart.
inline constexpr const char* kModule53ClearPrefix = "-- ";
inline constexpr const char* kModule53CurrencyGroupName = "Module53Currency";
inline constexpr const char* kModule53CurrencySprite = "dev_icon_gem";
inline constexpr const char* kModule53DeployButton = "Module53Deploy";
inline constexpr const char* kModule53DetailAttrName = "Module53DetailAttr";
// The total's name starts with the full text of kModule53DetailAttrName. If attribute labels are
// gathered by their beginning, the total is caught with them, so match the exact name or exclude
// the total.
inline constexpr const char* kModule53DetailAttrTotalName = "Module53DetailAttrTotal";
inline constexpr const char* kModule53DetailBonusName = "Module53DetailBonus";
// This bound lies one below kModule53FirstCurrentModel, 418100051. The two differ for exactly one
// id: 418100050 passes a "greater or equal" test against this constant and fails it against the
// other. Keep them as two values, because merging them moves that id to the other side of one of
// the tests.
inline constexpr int32_t kModule53DetailEntryMin = 418100050;
inline constexpr const char* kModule53DetailFormat1 = "module53.detail_format1";
// These are keys of format texts, so two steps lie between the constant and the label: look the
// text up, then fill in its values. The number and kind of values passed must fit the text that is
// found, which the compiler cannot check through a key.
inline constexpr const char* kModule53DetailFormat2 = "module53.detail_format2";
inline constexpr const char* kModule53DetailFormat3 = "module53.detail_format3";
inline constexpr const char* kModule53DetailFormat4 = "module53.detail_format4";
inline constexpr const char* kModule53DetailGridName = "Module53DetailGrid";
inline constexpr const char* kModule53DetailHintName = "Module53DetailHint";
inline constexpr const char* kModule53DetailRootName = "Module53DetailRoot";
inline constexpr const char* kModule53DetailScoreName = "Module53DetailScore";
inline constexpr const char* kModule53DigitAnchorPrefix = "digit";
inline constexpr const char* kModule53DigitEffect = "module53_digit";
inline constexpr const char* kModule53DividerSprite = "module53_divider";
inline constexpr const char* kModule53EffectFolder = "effect";
// Three effect pieces stand close together. ".effect" and ".effects" are both suffixes and differ
// by one letter, so they lead to two different configuration entries; "fx_" is a prefix and goes
// in front of a name.
inline constexpr const char* kModule53EffectKeySuffix = ".effect";
inline constexpr const char* kModule53EffectPrefix = "fx_";
inline constexpr const char* kModule53EffectSuffix = ".effects";
inline constexpr const char* kModule53EmptyPictureSprite = "dev_check_off";
inline constexpr const char* kModule53FinishEffect = "module53_finish";
// The finish sound has the same text as the finish effect. That works because sounds and effects
// are asked for separately, but a rename of one asset must touch only its own constant. The result
// sound and result effect below are paired in the same way.
inline constexpr const char* kModule53FinishSound = "module53_finish";
inline constexpr const char* kModule53FrameSprite = "dev_panel";
inline constexpr const char* kModule53GlowEffect = "module53_glow";
inline constexpr const char* kModule53GradeKey = "module53.grade";
// The grade's number picks the colour: 0 white, 1 green, 2 blue, 3 purple, 4 orange, 5 red. Each
// prefix opens a tag that "[-]" closes, so a grade 2 name reads "[0096ff]Name[-]". Six prefixes
// exist, so a grade below 0 or above 5 needs a decision before one is chosen.
inline constexpr const char* kModule53GradePrefix0 = "[ffffff]";
inline constexpr const char* kModule53GradePrefix1 = "[00ff00]";
inline constexpr const char* kModule53GradePrefix2 = "[0096ff]";
inline constexpr const char* kModule53GradePrefix3 = "[c800ff]";
inline constexpr const char* kModule53GradePrefix4 = "[ff9600]";
inline constexpr const char* kModule53GradePrefix5 = "[ff0000]";
inline constexpr const char* kModule53IconPicture = "module53_icon";
inline constexpr const char* kModule53InnerFrameSprite = "dev_menu_bg";
// The item and offer popups' two frames: borders only, so that the item
// cells they frame (drawn at the cells' own lower depths) show through.
inline constexpr const char* kModule53PopupFrameSprite = "module53_popup_frame";
inline constexpr const char* kModule53PopupInnerSprite = "module53_popup_inner";
inline constexpr const char* kModule53ItemBarName = "Module53ItemBar";
inline constexpr const char* kModule53ItemGridName = "Module53ItemGrid";
inline constexpr const char* kModule53ItemRootName = "Module53ItemRoot";
// Most windows of the module are registered by an ordinal, and the constant tells the purpose:
// Second is the offer window, Third the item window, Fourth the catalogue, Fifth the choice
// window, Sixth the combine window and Seventh its target window. The ordinal is only a name and
// says nothing about the order of opening.
inline constexpr const char* kModule53ItemWindowName = "Module53ThirdWindow";
// Underlining has its own closing tag, "[/u]". The "[-]" that ends a colour does not end it, so a
// coloured link needs both closings: "[ffe27a][u]Map[/u][-]", with the inner tag closed first.
inline constexpr const char* kModule53LinkPrefix = "[u]";
inline constexpr const char* kModule53LinkSuffix = "[/u]";
// The link label of kind 2 opens the instance window on this map.
inline constexpr int32_t kModule53LinkedMap = 20400;
// The module has two lock pictures: "dev_close" here and "dev_check_off" in
// kModule53PanelLockSprite for the panel set. The first is also the pick window's close sprite, so
// redrawing it as a padlock would change that close button too.
inline constexpr const char* kModule53LockSprite = "dev_close";
inline constexpr const char* kModule53MarkerEffect = "module53_marker";
inline constexpr const char* kModule53MarkerFolder = "effect";
inline constexpr const char* kModule53ModelCellName = "Module53ModelCell";
inline constexpr const char* kModule53ModelFolder = "model";
inline constexpr const char* kModule53ModelKeySuffix = ".model";
// The pick window's opener hides this object through kModule53PickHiddenObject, which repeats the
// text. If the layer is renamed here alone, the opener looks for an object that no longer exists
// under that name and the models draw over the pick window.
inline constexpr const char* kModule53ModelLayerName = "Module53ModelLayer";
inline constexpr const char* kModule53MountPrefix = "mount_";
// Bytes and characters are not the same measure. In UTF-8, 12 bytes hold twelve plain Latin
// letters but only four characters of three bytes each. A check against this limit must therefore
// use the encoded length, and cutting a longer name at byte 12 can split a character in the
// middle.
inline constexpr int32_t kModule53NameMaxBytes = 12;
inline constexpr const char* kModule53NamePlateSprite = "dev_title_bar";
// The constant is called a name suffix but is the closing colour tag, to be put after a name that
// a grade prefix has opened. The suffix for a configuration key that ends in name is another
// constant, kModule53PanelNameSuffix, with the text ".name".
inline constexpr const char* kModule53NameSuffix = "[-]";
inline constexpr const char* kModule53NoticeBadName = "module53.notice_bad_name";
inline constexpr const char* kModule53NoticeCardsFull = "module53.notice_cards_full";
inline constexpr const char* kModule53NoticeChosen = "module53.notice_chosen";
inline constexpr const char* kModule53NoticeNoDeploy = "module53.notice_no_deploy";
inline constexpr const char* kModule53NoticeNoMember = "module53.notice_no_member";
inline constexpr const char* kModule53NoticeNoName = "module53.notice_no_name";
inline constexpr const char* kModule53NoticeTooLong = "module53.notice_too_long";
inline constexpr const char* kModule53OfferBarName = "Module53OfferBar";
// The offer's keys are bare words without a dot, unlike the suffixes ".item", ".count" and
// ".price" of the level table. They name fields within an entry, so joining them straight to
// "module53.offer" would give "module53.offercount" and not a path.
inline constexpr const char* kModule53OfferCountKey = "count";
inline constexpr const char* kModule53OfferItemKey = "item";
inline constexpr const char* kModule53OfferKey = "module53.offer";
inline constexpr const char* kModule53OfferPriceKey = "price";
inline constexpr const char* kModule53OfferRootName = "Module53OfferRoot";
inline constexpr const char* kModule53OfferTextKey = "text";
inline constexpr const char* kModule53OfferWindowName = "Module53SecondWindow";
inline constexpr const char* kModule53PairBarName = "Module53PairBar";
inline constexpr const char* kModule53PairHintName = "Module53PairHint";
inline constexpr const char* kModule53PairOverlayName = "Module53PairOverlay";
inline constexpr const char* kModule53PairRootName = "Module53PairRoot";
inline constexpr const char* kModule53Pedestal = "module53_pedestal";
inline constexpr const char* kModule53PictureFolder = "picture";
// The picture mapping is "ui" while the folder beside it is "picture". For avatars and icons the
// folder and the mapping have the same text, so do not assume from those that one value can stand
// in for the other here.
inline constexpr const char* kModule53PictureMapping = "ui";
inline constexpr const char* kModule53EquipTitlePictureA = "module53_equip_title_a";
inline constexpr const char* kModule53EquipTitlePictureB = "module53_equip_title_b";
inline constexpr const char* kModule53HelpPicture = "module53_help";
inline constexpr const char* kModule53TicketPicture = "module53_ticket";
inline constexpr const char* kModule53TicketIconAName = "TicketIconA";
inline constexpr const char* kModule53TicketIconBName = "TicketIconB";
inline constexpr const char* kModule53ChoiceAutoName = "AutoToggle";
inline constexpr const char* kModule53TicketLabelAName = "TicketLabelA";
inline constexpr const char* kModule53TicketLabelBName = "TicketLabelB";
inline constexpr const char* kModule53ChoiceTitleBarName = "TitleBar";
inline constexpr const char* kModule53ChoiceCurrencyName = "CurrencyLabel";
inline constexpr const char* kModule53PipEmptySprite = "dev_page_dot";
inline constexpr const char* kModule53PipObjectPrefix = "Module53Pip";
// Despite the short constant name this is a sprite prefix, "dev_kind_", and a different one from
// kModule53PipSpritePrefix, "dev_pip_". The first ends in a kind, the second in a tier. The object
// prefix one line up is for naming the pips, not for their pictures.
inline constexpr const char* kModule53PipPrefix = "dev_kind_";
inline constexpr const char* kModule53Placeholder = "--";
inline constexpr const char* kModule53ReleaseButton = "Module53Release";
inline constexpr const char* kModule53RenameButton = "Module53Rename";
inline constexpr const char* kModule53ResultChannel = "main";
inline constexpr const char* kModule53ResultClip = "show";
inline constexpr const char* kModule53ResultEffect = "module53_result";
// The five result effects are numbered from 1, so a list filled from them holds number 1 at index
// 0. An index used directly as the digit would ask for "module53_fx0", which has no constant.
inline constexpr const char* kModule53ResultEffect1 = "module53_fx1";
inline constexpr const char* kModule53ResultEffect2 = "module53_fx2";
inline constexpr const char* kModule53ResultEffect3 = "module53_fx3";
inline constexpr const char* kModule53ResultEffect4 = "module53_fx4";
inline constexpr const char* kModule53ResultEffect5 = "module53_fx5";
inline constexpr const char* kModule53ResultSound = "module53_result";
inline constexpr const char* kModule53RowSprite = "dev_list_row";
inline constexpr const char* kModule53SeparatorSprite = "dev_header_strip";
// "Module53SlotAction" is also the beginning of kModule53SlotActionButtonName,
// "Module53SlotActionButton", on the level slots. An exact comparison keeps the two apart; a
// comparison of beginnings does not.
inline constexpr const char* kModule53SlotActionName = "Module53SlotAction";
inline constexpr const char* kModule53SlotAmountPath = "module53.slot_amount";
inline constexpr const char* kModule53SlotCellPrefix = "Module53SlotCell";
// The key "count" is a field's name, while kModule53SlotCountPath on the next line is a full path,
// "module53.slot_count". The field names count, level and max need an entry to be read from; the
// paths with the module's name stand by themselves.
inline constexpr const char* kModule53SlotCountKey = "count";
inline constexpr const char* kModule53SlotCountPath = "module53.slot_count";
inline constexpr const char* kModule53SlotGridName = "Module53SlotStrip";
inline constexpr const char* kModule53SlotItemDefault = "0";
inline constexpr const char* kModule53SlotItemPath = "module53.slot_item";
inline constexpr const char* kModule53SlotLevelKey = "level";
// This is the beginning of a path and ends without a dot or underscore. Whatever is joined follows
// directly: with a 2 the result is "module53.slot_level2". A separator, if one is wanted, has to
// be supplied by the joining code.
inline constexpr const char* kModule53SlotLevelPrefix = "module53.slot_level";
// The linked window is "Module53FifthWindow", the same registered name as kModule53ChoiceWindow in
// the panel set's section. The slot page therefore opens the choice window, and a new name for
// that window has to be entered in both constants.
inline constexpr const char* kModule53SlotLinkedWindow = "Module53FifthWindow";
inline constexpr const char* kModule53SlotListGridName = "Module53SlotListGrid";
inline constexpr const char* kModule53SlotListName = "Module53SlotList";
inline constexpr const char* kModule53SlotMaxKey = "max";
inline constexpr const char* kModule53SlotPanelPage = "Module53SlotPanel";
inline constexpr const char* kModule53SlotRootName = "Module53SlotRoot";
inline constexpr const char* kModule53SlotRowRootName = "Module53SlotRows";
// This is the full-width colon U+FF1A, not the ASCII one, and it brings its own spacing, so no
// blank follows it. In UTF-8 it takes three bytes; save the file in an encoding that keeps it, and
// do not split text at the single character ':' to undo the join.
inline constexpr const char* kModule53SlotSeparator = "：";
inline constexpr const char* kModule53SlotStepsPath = "module53.slot_steps";
inline constexpr const char* kModule53SlotTablePath = "module53.slots";
inline constexpr const char* kModule53SlotToggleName = "Module53AutoToggle";
inline constexpr const char* kModule53SlotWindowName = "Module53SlotWindow";
inline constexpr const char* kModule53SpecialModel1 = "70000011";
// The ids are text because they are compared with or used as names, and their last digit runs from
// 1 to 5. They are listed one by one instead of as a range, so a sixth special model needs a
// constant and a place wherever these five are tested.
inline constexpr const char* kModule53SpecialModel2 = "70000012";
inline constexpr const char* kModule53SpecialModel3 = "70000013";
inline constexpr const char* kModule53SpecialModel4 = "70000014";
inline constexpr const char* kModule53SpecialModel5 = "70000015";
inline constexpr const char* kModule53StageA = "module53_stage_a";
inline constexpr const char* kModule53StageB = "module53_stage_b";
inline constexpr const char* kModule53StageEffect = "module53_stages";
// Folder and asset belong together by letter: stage A, "module53_stage_a", lies in the effect
// folder and stage B in the model folder. Loading B from A's folder asks for an asset under a path
// where it is not kept.
inline constexpr const char* kModule53StageFolderA = "effect";
inline constexpr const char* kModule53StageFolderB = "model";
inline constexpr const char* kModule53StagePrefix = "stage";
inline constexpr const char* kModule53StartPressedSprite = "dev_button_selected";
inline constexpr const char* kModule53StartSprite = "dev_button_normal";
// The pair page's start button pictures (127 x 128), in the module's atlas
// of the UI atlas folder.
inline constexpr const char* kModule53AtlasFolder = "ui/atlas";
// The atlas is "module53start", written as one word, while the pictures in it are "module53_start"
// and "module53_start_pressed". The atlas name completes the folder path and the picture names are
// then looked up inside the atlas, so the two levels must not be exchanged.
inline constexpr const char* kModule53StartAtlas = "module53start";
inline constexpr const char* kModule53StartPicture = "module53_start";
inline constexpr const char* kModule53StartPressedPicture = "module53_start_pressed";
inline constexpr const char* kModule53StatsPicture = "module53_stats";
// A single arrow sprite serves the strip's buttons, and kModule53ArrowSpriteLeft and
// kModule53ArrowSpriteRight hold the same name too. The sprite name therefore gives no direction;
// if two buttons are to point apart, the code that places them has to turn or mirror one.
inline constexpr const char* kModule53StripButtonSprite = "dev_arrow";
inline constexpr const char* kModule53StripNextName = "Module53StripNext";
inline constexpr const char* kModule53StripPrevName = "Module53StripPrev";
inline constexpr const char* kModule53StripePicture = "module53_stripe";
inline constexpr const char* kModule53TextActionButton = "module53.action_button";
inline constexpr const char* kModule53TextAutoToggle = "module53.auto_toggle";
inline constexpr const char* kModule53TextCardItem = "module53.card_item";
inline constexpr const char* kModule53TextCardOffer = "module53.card_offer";
inline constexpr const char* kModule53TextCardScore = "module53.card_score";
inline constexpr const char* kModule53TextCardValue = "module53.card_value";
inline constexpr const char* kModule53TextColumn1 = "module53.column1";
inline constexpr const char* kModule53TextColumn2 = "module53.column2";
inline constexpr const char* kModule53TextColumn3 = "module53.column3";
// Off comes before On here and for the toggle texts further down. Choose by the constant's name
// and not by position, because reading the pair as first on, then off would show each state with
// the other's caption.
inline constexpr const char* kModule53TextDeployOff = "module53.deploy_off";
inline constexpr const char* kModule53TextDeployOn = "module53.deploy_on";
inline constexpr const char* kModule53TextDetailHint = "module53.detail_hint";
inline constexpr const char* kModule53TextDetailTitle = "module53.detail_title";
inline constexpr const char* kModule53TextHintShared = "module53.hint_shared";
inline constexpr const char* kModule53TextItemHint = "module53.item_hint";
inline constexpr const char* kModule53TextLabel1 = "module53.label1";
inline constexpr const char* kModule53TextLabel2 = "module53.label2";
inline constexpr const char* kModule53TextLabel3 = "module53.label3";
inline constexpr const char* kModule53TextLink = "module53.link";
inline constexpr const char* kModule53TextLinkLevel = "module53.link_level";
inline constexpr const char* kModule53TextMemberTitle = "module53.member_title";
// The upgrade page's caption.
inline constexpr const char* kModule53TextViewTitle = "module53.view_title";
inline constexpr const char* kModule53TextModelsButton = "module53.models_button";
inline constexpr const char* kModule53TextPairAsk = "module53.pair_ask";
inline constexpr const char* kModule53TextPairHint = "module53.pair_hint";
inline constexpr const char* kModule53TextPairTitle = "module53.pair_title";
inline constexpr const char* kModule53TextRelease = "module53.release";
inline constexpr const char* kModule53TextReleaseAsk1 = "module53.release_ask1";
inline constexpr const char* kModule53TextReleaseAsk2 = "module53.release_ask2";
inline constexpr const char* kModule53TextRename = "module53.rename";
inline constexpr const char* kModule53TextRow1 = "module53.row1";
inline constexpr const char* kModule53TextRow2 = "module53.row2";
inline constexpr const char* kModule53TextRow3 = "module53.row3";
inline constexpr const char* kModule53TextRow4 = "module53.row4";
inline constexpr const char* kModule53TextRow5 = "module53.row5";
inline constexpr const char* kModule53TextRow6 = "module53.row6";
inline constexpr const char* kModule53TextSecondButton = "module53.second_button";
// The member slots' closed text is module53.slot_closed; the level slots have the shorter
// module53.closed. They are separate entries, so an edit to one wording does not reach the other.
inline constexpr const char* kModule53TextSlotClosed = "module53.slot_closed";
inline constexpr const char* kModule53TextSlotConfirm = "module53.slot_confirm";
inline constexpr const char* kModule53TextSlotConfirmTitle = "module53.slot_confirm_title";
inline constexpr const char* kModule53TextSlotDescription = "module53.slot_description";
inline constexpr const char* kModule53TextSlotPanelTitle = "module53.slot_panel_title";
inline constexpr const char* kModule53TextSlotsFull = "module53.slots_full";
inline constexpr const char* kModule53TextSummary1 = "module53.summary1";
inline constexpr const char* kModule53TextSummary2 = "module53.summary2";
inline constexpr const char* kModule53TextSummary3 = "module53.summary3";
inline constexpr const char* kModule53TextTableHeader = "module53.table_header";
inline constexpr const char* kModule53TextToggleOff = "module53.toggle_off";
inline constexpr const char* kModule53TextToggleOn = "module53.toggle_on";
inline constexpr const char* kModule53TextVertical = "module53.vertical";
inline constexpr const char* kModule53TextWindowButton = "module53.window_button";
// The tick channel and kModule53ResultChannel are both "main". Anything that stops or clears a
// channel by its name cannot tell the ticking use from the result use when both go to the same
// owner.
inline constexpr const char* kModule53TickChannel = "main";
inline constexpr const char* kModule53TipWindowName = "PanelSetWindow";
inline constexpr const char* kModule53TweenLocal = "local";
inline constexpr const char* kModule53TweenPosition = "position";
// The constant says Time but the key is the word "duration". The code that reads the tween's
// values must ask for exactly that word, because a value stored under one key is not found under
// another of the same meaning.
inline constexpr const char* kModule53TweenTime = "duration";
inline constexpr const char* kModule53UseButton = "Module53Use";
// Module53's panel set: cells, catalogue, choice, combine and equipment.
inline constexpr const char* kModule53PanelTable = "module53panels";
inline constexpr const char* kModule53EmptyPicture = "dev_panel";
// This picture is "dev_list_row", for the panel set's cells. The member slots' plate is
// kModule53CellPictureSprite, "module53_cell". In the same way kModule53EmptyPicture is
// "dev_panel" while kModule53EmptyPictureSprite is "dev_check_off", so the ending Sprite changes
// the picture and is not just a longer name.
inline constexpr const char* kModule53CellPicture = "dev_list_row";
// The candidate list's row back: its edge alone, so the row's item (drawn at
// the row back's depth) shows through.
inline constexpr const char* kModule53ListRowSprite = "module53_list_row";
inline constexpr const char* kModule53MarkSprite = "dev_badge";
inline constexpr const char* kModule53PanelLockSprite = "dev_check_off";
inline constexpr const char* kModule53PictureName = "Module53Picture";
inline constexpr const char* kModule53NameLabelName = "Module53Name";
inline constexpr const char* kModule53LevelLabelName = "Module53Level";
// The key's text is "chapter" although the constant speaks of quality. Data has to carry the word
// chapter for this lookup, while kModule53QualitySuffix further down looks for ".quality".
// Correcting the text to fit the constant's name would stop the lookup from matching.
inline constexpr const char* kModule53QualityKey = "chapter";
inline constexpr const char* kModule53PanelNameSuffix = ".name";
// The prefix is followed directly by the number, so level 12 reads "Lv.12". kModule53LockPrefix
// holds the same text for the lock label, kept apart so that either wording can change alone. This
// text is fixed and does not pass through a text key.
inline constexpr const char* kModule53LevelPrefix = "Lv.";
inline constexpr int32_t kModule53FirstCurrentModel = 418100051;
inline constexpr const char* kModule53Module85ModelWindow = "Module85Window";
inline constexpr const char* kModule53ModelChildName = "Module53Model";
inline constexpr const char* kModule53InfoRootName = "Module53Info";
inline constexpr const char* kModule53RowLevelKey = "rowLevel";
// The suffix ".levels" is joined to an entry's id, and the pick window has its own list under
// ".pickLevels". Each ends in a different key of the configuration, so filling one list does not
// supply the other.
inline constexpr const char* kModule53LevelListSuffix = ".levels";
inline constexpr const char* kModule53TextLock = "module53.lock";
inline constexpr const char* kModule53TextRemain = "module53.remain";
inline constexpr const char* kModule53TextTotal = "module53.total";
inline constexpr const char* kModule53TextFull = "module53.full";
inline constexpr const char* kModule53LockPrefix = "Lv.";
inline constexpr const char* kModule53NoteSlotToggle = "Module53Notes.SlotToggle";
inline constexpr const char* kModule53RecordDetailWindow = "PanelSetWindow";
// The number equals kPanelSetKindAnswer, and the window two steps above is the panel set's own
// name. An entry sent with this kind is therefore one for the answer panel. If the answer kind is
// ever renumbered, this copy must follow, or the window receives a kind that it no longer routes
// there.
inline constexpr int32_t kModule53PanelSetKind = 70001;
inline constexpr const char* kModule53GridRootName = "Module53Grid";
inline constexpr const char* kModule53GridCellPrefix = "Module53GridCell";
inline constexpr const char* kModule53CatalogWindow = "Module53FourthWindow";
// These paths start with "catalog." and not with the module's name, as do the choice, combine and
// target paths with their own words. They are complete as they stand; putting "module53." in front
// would address a different entry.
inline constexpr const char* kModule53CatalogRowsPath = "catalog.rows";
inline constexpr const char* kModule53CatalogTitlesPath = "catalog.titles";
inline constexpr const char* kModule53QualitySuffix = ".quality";
inline constexpr const char* kModule53PanelSprite = "dev_panel";
inline constexpr const char* kModule53InnerSprite = "dev_menu_bg";
inline constexpr const char* kModule53TitleBarSprite = "dev_title_bar";
// The module's popups stand on an opaque back: nothing of the window
// beneath shows through them.
inline constexpr const char* kModule53BackgroundSprite = "module53_window_back";
inline constexpr const char* kModule53RowPrefix = "Module53Row";
inline constexpr const char* kModule53CellPrefix = "Module53Cell";
inline constexpr const char* kModule53TextCatalogTitle = "module53.catalog_title";
inline constexpr const char* kModule53ChoiceWindow = "Module53FifthWindow";
inline constexpr const char* kModule53ChoiceThresholdsPath = "choice.thresholds";
inline constexpr const char* kModule53PipLit = "dev_page_dot_on";
inline constexpr const char* kModule53PipUnlit = "dev_page_dot";
inline constexpr const char* kModule53PanelPipPrefix = "Module53Pip";
// Within the panel set, currency is the gold icon and tickets are the gem icon. Elsewhere in the
// module kModule53CurrencySprite is the gem icon. Taking the constant from the other section would
// therefore show currency with the picture that stands for tickets here.
inline constexpr const char* kModule53PanelCurrencySprite = "dev_icon_gold";
inline constexpr const char* kModule53TicketSprite = "dev_icon_gem";
// The ticket's item id is held as text, ready to be used as a lookup key. To compare it with a
// numeric item id, convert one of the two first.
inline constexpr const char* kModule53TicketId = "200001019";
inline constexpr const char* kModule53ChoiceGuide = "Module53ChoiceGuide";
// The choice window's open notification is the command's request 11400513.
inline constexpr const char* kModule53NoteChoiceOpen = "Module53Notes.RequestCommand13";
inline constexpr const char* kModule53TextChoiceTitle = "module53.choice_title";
inline constexpr const char* kModule53TextChoiceHint = "module53.choice_hint";
inline constexpr const char* kModule53TextChoiceMode = "module53.choice_mode";
inline constexpr const char* kModule53TextAuto = "module53.auto";
inline constexpr const char* kModule53TextTen = "module53.ten";
inline constexpr const char* kModule53TextOne = "module53.one";
inline constexpr const char* kModule53TextTickets = "module53.tickets";
inline constexpr const char* kModule53TextCostAsk = "module53.cost_ask";
inline constexpr const char* kModule53TextRareWarning = "module53.rare_warning";
inline constexpr const char* kModule53TextChoiceAsk = "module53.choice_ask";
inline constexpr const char* kModule53TextChoose = "module53.choose";
inline constexpr const char* kModule53TextChosen = "module53.chosen";
// A cell's name is this prefix and its index, such as "Module53Choice0". The choice button and the
// choice guide step also begin with these letters, so finding the cells by prefix alone could pick
// those up; check that a number follows.
inline constexpr const char* kModule53ChoiceCellPrefix = "Module53Choice";
inline constexpr const char* kModule53ChoiceEffect = "choice_glow";
inline constexpr const char* kModule53CombineWindow = "Module53SixthWindow";
// The equip page's button that opens the combine window.
inline constexpr const char* kModule53CombineButtonName = "Module53CombineButton";
inline constexpr const char* kModule53CombineTargetWindow = "Module53SeventhWindow";
inline constexpr const char* kModule53CombineResultWindow = "Module53CombineResultWindow";
inline constexpr const char* kModule53CombineGroupsPath = "combine.groups";
// The prefix already ends in a dot, so only the number or id is joined: 5 gives
// "combine.capacity.5". The display keys after it, combine.displayA and combine.displayB, are
// whole paths and take nothing more.
inline constexpr const char* kModule53CombineCapacityPrefix = "combine.capacity.";
inline constexpr const char* kModule53CombineDisplayA = "combine.displayA";
inline constexpr const char* kModule53CombineDisplayB = "combine.displayB";
inline constexpr const char* kModule53RequirementPrefix = "combine.require.";
// A requirement's path is made of three pieces: prefix, id and suffix. Both outer pieces bring
// their dot, so id 7 gives "combine.require.7.pair" and "combine.require.7.text". The id must be
// the same in both, since the pair and its text describe one requirement.
inline constexpr const char* kModule53RequirementPairSuffix = ".pair";
inline constexpr const char* kModule53RequirementTextSuffix = ".text";
inline constexpr const char* kModule53TargetRowsPath = "target.rows";
inline constexpr const char* kModule53TargetTitlesPath = "target.titles";
inline constexpr const char* kModule53EmptyMarker = "#empty";
// The two markers can stand where an id in text form is otherwise expected. The leading # keeps
// them from ever equaling an id made of digits. Test for a marker before turning the text into a
// number, because "#locked" holds no number to read.
inline constexpr const char* kModule53LockedMarker = "#locked";
inline constexpr const char* kModule53TextFillAll = "module53.fill_all";
inline constexpr const char* kModule53TextSlotHint = "module53.slot_hint";
inline constexpr const char* kModule53TextMaterial = "module53.material";
inline constexpr const char* kModule53TextTier = "module53.tier";
inline constexpr const char* kModule53TextCombineCaption1 = "module53.combine_caption1";
inline constexpr const char* kModule53TextCombineCaption2 = "module53.combine_caption2";
inline constexpr const char* kModule53TextCombineCaption3 = "module53.combine_caption3";
inline constexpr const char* kModule53TextAutoFill = "module53.auto_fill";
// The key is simply "module53.combine", although the constant speaks of confirming. The fill texts
// nearby are also two separate keys, module53.fill_all and module53.auto_fill, so take the
// constant and do not guess the key from the button's wording.
inline constexpr const char* kModule53TextConfirmCombine = "module53.combine";
inline constexpr const char* kModule53TextTargetTitle = "module53.target_title";
inline constexpr const char* kModule53TextResultTitle = "module53.result_title";
inline constexpr const char* kModule53TextClose = "module53.close";
inline constexpr const char* kModule53HelpSprite = "dev_prompt_mark";
inline constexpr const char* kModule53SlotEffect = "combine_slot";
// The effect names of the panel set (choice_glow, combine_slot, combine_result and equip_glow)
// have no module prefix, in contrast to the module53_ effects above. Adding one for the sake of
// uniformity would ask for an asset of another name.
inline constexpr const char* kModule53CombineResultEffect = "combine_result";
inline constexpr const char* kModule53SlotPrefix = "Module53CombineSlot";
inline constexpr const char* kModule53ResultObjectName = "Module53CombineResult";
inline constexpr const char* kModule53EquipSlotPrefix = "Module53EquipSlot";
inline constexpr const char* kModule53EquipStripName = "Module53EquipStrip";
inline constexpr const char* kModule53CombineListName = "Module53CombineList";
inline constexpr const char* kModule53EquipEffect = "equip_glow";
inline constexpr const char* kModule53EquipGuideStep = "Module53EquipGuide";
inline constexpr const char* kModule53EquipAfterBuild = "AfterBuild";
inline constexpr const char* kModule53TextEquipTitle = "module53.equip_title";
inline constexpr const char* kModule53TextEquipAsk = "module53.equip_ask";
inline constexpr const char* kModule53TextWindowA = "module53.window_a";
inline constexpr const char* kModule53TextWindowB = "module53.window_b";
inline constexpr const char* kModule53TextWindowC = "module53.window_c";
inline constexpr const char* kModule53ColourOpen = "[";
// These pieces build a colour tag around a value known only at run time: "[", then "ffe27a", then
// "]" gives the same text as kModule53CaptionColour. The value must be bare digits. One that
// already has its brackets would end up as "[[ffe27a]]" and no longer be a valid tag.
inline constexpr const char* kModule53ColourClose = "]";
inline constexpr const char* kModule53ColourEndTag = "[-]";

// ---------------------------------------------------------------- Module53 pick window
// The window that hands Module53 entries over to the current one: its
// registry and mediator names, the payload-less reply that reports the
// hand-over done, the request body's keys, its object, sprite, model and
// text names and the entry configuration's path pieces (table 4).
inline constexpr const char* kModule53PickWindowName = "Module53PickWindow";
inline constexpr const char* kModule53PickMediatorName = "Module53PickMediator";
// This id follows directly on reply J, 11400529, and is kept apart from the lettered replies
// because it has its own meaning. It says that the hand-over is done and carries no data, so
// whatever the window needs to show afterwards has to come from elsewhere.
inline constexpr int32_t kModule53PickDoneId = 11400530;
inline constexpr const char* kModule53PickTargetKey = "targetId";
// The request's keys are part of the agreement with the receiver: spelling and capital letters
// must agree on both sides. This key names one record, while the next one, chosenRecordIds, is
// plural and stands for the entries handed over; the current record is the one that receives them.
inline constexpr const char* kModule53PickCurrentKey = "currentRecordId";
inline constexpr const char* kModule53PickChosenKey = "chosenRecordIds";
// The object the pick window's opener hides: the Module53 window's model
// layer, whose models would draw over the pick window.
inline constexpr const char* kModule53PickHiddenObject = "Module53ModelLayer";
inline constexpr const char* kModule53PickPanelObject = "Module53PickPanel";
inline constexpr const char* kModule53PickGridName = "Module53PickGrid";
// The pick window's inner objects have names without the module prefix, such as "PickDesc" and
// "PickButton". Look them up below the pick panel, where the short names are enough to tell them
// apart.
inline constexpr const char* kModule53PickDescObject = "PickDesc";
inline constexpr const char* kModule53PickStatObject = "PickStat";
inline constexpr const char* kModule53PickRemainObject = "PickRemain";
inline constexpr const char* kModule53PickButtonObject = "PickButton";
inline constexpr const char* kModule53PickFlyingModel = "PickFlyingModel";
inline constexpr const char* kModule53PickCloseSprite = "dev_close";
inline constexpr const char* kModule53PickCellBackSprite = "dev_panel";
inline constexpr const char* kModule53PickDividerSprite = "dev_bar_bg";
inline constexpr const char* kModule53PickFrameSprite = "module53_pick_frame";
// The in-use mark: a sprite of the pick atlas (in the atlas folder).
inline constexpr const char* kModule53PickAtlas = "module53pick";
// The sprite is found inside the pick atlas, "module53pick", so the atlas has to be available
// before the mark can be drawn. The other pictures of the window, such as dev_close and dev_panel,
// do not carry this atlas's module prefix.
inline constexpr const char* kModule53PickInUseSprite = "module53_in_use";
inline constexpr const char* kModule53PickCardMarkSprite = "dev_prompt_mark";
inline constexpr const char* kModule53PickModel1 = "record_model1";
inline constexpr const char* kModule53PickModel2 = "record_model2";
inline constexpr const char* kModule53PickModel3 = "record_model3";
inline constexpr const char* kModule53PickModel4 = "record_model4";
inline constexpr const char* kModule53PickModel5 = "record_model5";
inline constexpr const char* kModule53PickRecordFolder = "model";
inline constexpr const char* kModule53PickTextButton = "module53.pick_button";
inline constexpr const char* kModule53PickTextSelectAll = "module53.pick_select_all";
inline constexpr const char* kModule53PickTextStat = "module53.pick_stat";
inline constexpr const char* kModule53PickTextRemaining = "module53.pick_remaining";
// The key ends in "pick_nothing", shorter than the constant suggests. It is the text for a press
// with no entry selected, a case to be dealt with before the request is built, as the list of
// chosen records would otherwise be empty.
inline constexpr const char* kModule53PickTextNothingChosen = "module53.pick_nothing";
inline constexpr const char* kModule53PickArgsA = ".pickArgsA";
// Each of these suffixes follows an entry's id, so entry 7 has "7.pickArgsA", "7.pickArgsB" and
// "7.pickFormat". The format and the two argument lists belong together: a placeholder added to
// the format needs a matching argument.
inline constexpr const char* kModule53PickArgsB = ".pickArgsB";
inline constexpr const char* kModule53PickFormat = ".pickFormat";
inline constexpr const char* kModule53PickLevels = ".pickLevels";
inline constexpr const char* kModule53PickNeed = ".pickNeed";
// Module53's upgrade page (tab 1): the level table's keys (table 2), the
// stat panels, the stage strip and the stage-change show.
inline constexpr const char* kModule53UpgradeNoCost = "-";
inline constexpr const char* kModule53StageLevelPrefix = "module53.stage";
// The value prefix begins with the whole level prefix, "module53.stage". Sorting keys by the
// shorter one also catches the value keys, so test for "module53.stage_value" first. The shorter
// text is used once more as the text key kModule53TextStage, which is looked up in the texts and
// not in the configuration.
inline constexpr const char* kModule53StageValuePrefix = "module53.stage_value";
inline constexpr const char* kModule53MaxLevelKey = "module53.max_level";
inline constexpr const char* kModule53ExpSuffix = ".exp";
inline constexpr const char* kModule53LevelItemSuffix = ".item";
// The level table's suffixes each lead to one column of the same row: with a row key of "12" the
// item is at "12.item" and how many are needed at "12.count". Both have to be read with the same
// row key, or the page shows one level's item with another level's amount.
inline constexpr const char* kModule53LevelCountSuffix = ".count";
inline constexpr const char* kModule53LevelPriceSuffix = ".price";
inline constexpr const char* kModule53StatsSuffix = ".stats";
inline constexpr const char* kModule53IconKeySuffix = ".icon";
inline constexpr const char* kModule53IconFolder = "icon";
inline constexpr const char* kModule53IconMapping = "icon";
// The word "empty" is the name of a real icon to ask for, not a sign for having none. A test for
// an empty string does not recognise it.
inline constexpr const char* kModule53EmptyIcon = "empty";
inline constexpr const char* kModule53SlotKindCurrent = "current";
inline constexpr const char* kModule53SlotKindNext = "next";
inline constexpr const char* kModule53UpgradeFront = "Module53UpgradeFront";
inline constexpr const char* kModule53UpgradeBack = "Module53UpgradeBack";
inline constexpr const char* kModule53UpgradeButton = "Module53UpgradeButton";
inline constexpr const char* kModule53UpgradeCostName = "Module53UpgradeCost";
inline constexpr const char* kModule53UpgradeExtraName = "Module53UpgradeExtra";
inline constexpr const char* kModule53UpgradeExtraLabelName = "Module53UpgradeExtraLabel";
inline constexpr const char* kModule53UpgradeStatFrameName = "Module53StatFrame";
inline constexpr const char* kModule53UpgradeStatIconFrameName = "Module53StatIconFrame";
inline constexpr const char* kModule53UpgradeStatLevelName = "Module53StatLevel";
// A label's name is this prefix and an ending, but "Module53StatFrame", "Module53StatIconFrame"
// and "Module53StatLevel" begin with the same letters. Choose endings that do not spell out one of
// those names, and find labels by their full name.
inline constexpr const char* kModule53UpgradeStatLabelPrefix = "Module53Stat";
inline constexpr const char* kModule53UpgradeToggleName = "Module53UpgradeAuto";
inline constexpr const char* kModule53UpgradeBarName = "Module53UpgradeBar";
inline constexpr const char* kModule53UpgradeSlotNow = "Module53SlotNow";
// Two slots stand side by side, one for now and one for next, and kModule53SlotKindCurrent and
// kModule53SlotKindNext tell them apart as "current" and "next". The object says Now where the
// kind says current, so one text cannot be made from the other.
inline constexpr const char* kModule53UpgradeSlotNext = "Module53SlotNext";
inline constexpr const char* kModule53UpgradePrev = "Module53StagePrev";
inline constexpr const char* kModule53UpgradeNext = "Module53StageNext";
inline constexpr const char* kModule53StageStripName = "Module53StageStrip";
// The list panel's fixed objects, its hint, the bar's two sprites and the
// page dots (a sprite-button style of the literal table).
inline constexpr const char* kModule53ListContentName = "Module53ListContent";
inline constexpr const char* kModule53ListScrollName = "Module53ListScroll";
inline constexpr const char* kModule53ListItemsName = "Module53ListItems";
inline constexpr const char* kModule53ListBarName = "Module53ListBar";
// The bar's name is the beginning of both its back's and its thumb's name, so only an exact
// comparison finds the bar itself. Back and thumb take the sprites dev_bar_bg and dev_bar_fill,
// which the item panels also use as separator lines.
inline constexpr const char* kModule53ListBarBackName = "Module53ListBarBack";
inline constexpr const char* kModule53ListBarThumbName = "Module53ListBarThumb";
inline constexpr const char* kModule53ListHintName = "Module53ListHint";
inline constexpr const char* kModule53ListHintPlaceholder = "...";
inline constexpr const char* kModule53TextListHint = "module53.list_hint";
inline constexpr const char* kModule53ListBarBackSprite = "dev_bar_bg";
inline constexpr const char* kModule53ListBarThumbSprite = "dev_bar_fill";
inline constexpr const char* kModule53ListDotsName = "Module53ListDots";
inline constexpr const char* kModule53ListDotCaption = "dot";
// This text picks a style from the literal table, so the name must exist there. The caption above,
// "dot", is a separate value handed to the button and does not choose its look.
inline constexpr const char* kModule53ListDotStyle = "pagedot";
inline constexpr const char* kModule53StageBannerName = "Module53StageBanner";
inline constexpr const char* kModule53UpgradeIconFrame = "dev_option";
inline constexpr const char* kModule53UpgradeNamePlate = "dev_header_strip";
inline constexpr const char* kModule53UpgradeEdgeSprite = "dev_list_row";
inline constexpr const char* kModule53ArrowSpriteLeft = "dev_arrow";
inline constexpr const char* kModule53ArrowSpriteRight = "dev_arrow";
inline constexpr const char* kModule53StagePicture = "module53_stage";
// The four stage pictures (the prefix above, the stage 1-4, the suffix).
inline constexpr const char* kModule53StagePicture1 = "module53_stage1";
// The stage pictures count from 1 to 4, but the stage models below count from 0 to 3. Stage 2 is
// "module53_stage2" as a picture, while a zero-based position for the same stage is 1. Convert at
// one place, or picture and model show different stages.
inline constexpr const char* kModule53StagePicture2 = "module53_stage2";
inline constexpr const char* kModule53StagePicture3 = "module53_stage3";
inline constexpr const char* kModule53StagePicture4 = "module53_stage4";
// The upgrade page's background art: the decorative button, the strip's
// background and its two edges.
inline constexpr const char* kModule53UpgradeButtonPicture = "module53_upgrade_button";
inline constexpr const char* kModule53UpgradeStripPicture = "module53_upgrade_strip";
inline constexpr const char* kModule53UpgradeEdgePicture = "module53_upgrade_edge";
// The text equals kModule53StagePicture, and many other names begin with it as well, among them
// module53_stage_a and module53_stage_model0. It is meant for building a picture's name, not for
// recognising one.
inline constexpr const char* kModule53StagePicturePrefix = "module53_stage";
inline constexpr const char* kModule53StagePictureSuffix = "";
inline constexpr const char* kModule53StageBannerPrefix = "module53_banner";
inline constexpr const char* kModule53StageBannerSuffix = "";
inline constexpr const char* kModule53StageModel0 = "module53_stage_model0";
inline constexpr const char* kModule53StageModel1 = "module53_stage_model1";
inline constexpr const char* kModule53StageModel2 = "module53_stage_model2";
inline constexpr const char* kModule53StageModel3 = "module53_stage_model3";
// There are five bases, 0 to 4, but four models, 0 to 3. An index that is valid for a base may
// therefore have no model: 4 is the case. Check the range against the group that is being read,
// not against the other.
inline constexpr const char* kModule53StageBase0 = "module53_stage_base0";
inline constexpr const char* kModule53StageBase1 = "module53_stage_base1";
inline constexpr const char* kModule53StageBase2 = "module53_stage_base2";
inline constexpr const char* kModule53StageBase3 = "module53_stage_base3";
inline constexpr const char* kModule53StageBase4 = "module53_stage_base4";
inline constexpr const char* kModule53ButtonEffect = "module53_button_effect";
// The button effect's glowing child and the shader it draws with.
inline constexpr const char* kModule53ButtonEffectChild = "glow";
// With additive blending the drawn colour is added to what lies behind it, so black parts vanish
// and bright parts light up the background. The level slots' model uses "Unlit/Transparent"
// instead, which covers by its alpha. Exchanging the two shaders changes the look of a texture
// made for the other.
inline constexpr const char* kModule53ButtonEffectShader = "Unlit/Additive";
inline constexpr const char* kModule53ClickEffect = "module53_click_effect";
inline constexpr const char* kModule53BarMarker = "module53_bar_marker";
inline constexpr const char* kModule53ExpBarEffect = "module53_exp_bar_effect";
inline constexpr const char* kModule53UpgradeResultA = "module53_levelup_a";
inline constexpr const char* kModule53UpgradeResultB = "module53_levelup_b";
inline constexpr const char* kModule53SwapEffect = "module53_swap_effect";
inline constexpr const char* kModule53SwapSound = "module53_swap";
inline constexpr const char* kModule53UiEffectFolder = "uieffect";
// The same word as kModule53AnimatorParameter in the member pages' section. Both must agree with
// the name set up in the animator; change them together if the animator's name changes.
inline constexpr const char* kModule53AnimatorState = "state";
inline constexpr const char* kModule53TextUpgrade = "module53.upgrade";
inline constexpr const char* kModule53TextUpgradeNoName = "module53.upgrade_no_name";
inline constexpr const char* kModule53TextUpgradeLevel = "module53.upgrade_level";
inline constexpr const char* kModule53TextLevelNow = "module53.level_now";
inline constexpr const char* kModule53TextLevelNext = "module53.level_next";
// At the highest level there is no next level to show, and this text is for that case. Compare the
// level with module53.max_level before reading the next row, as a row beyond the maximum cannot be
// relied on.
inline constexpr const char* kModule53TextLevelMax = "module53.level_max";
inline constexpr const char* kModule53TextStatA = "module53.stat_a";
inline constexpr const char* kModule53TextStatB = "module53.stat_b";
inline constexpr const char* kModule53TextStatC = "module53.stat_c";
inline constexpr const char* kModule53TextStage = "module53.stage";
inline constexpr const char* kModule53TextStageA = "module53.stage_a";
inline constexpr const char* kModule53TextStageB = "module53.stage_b";
inline constexpr const char* kModule53TextExtra = "module53.extra";
inline constexpr const char* kModule53TextNoExtra = "module53.no_extra";
inline constexpr const char* kModule53TextNoUpgrade = "module53.no_upgrade";
inline constexpr const char* kModule53TextUpgradeConfirm = "module53.upgrade_confirm";
inline constexpr const char* kModule53TextGainA = "module53.gain_a";
inline constexpr const char* kModule53TextGainB = "module53.gain_b";
inline constexpr const char* kModule53TextGainC = "module53.gain_c";
// Module53's member list cell.
inline constexpr const char* kModule53MemberFrameSprite = "dev_button_selected";
inline constexpr const char* kModule53MemberMarkerA = "dev_badge";
// Marker A and marker B use different sprites, and each is shared: dev_badge is also the tab
// badge, dev_prompt_mark also the help sign and the pick card's mark. The cell's meaning comes
// from which marker is shown, so exchanging the constants reverses it without any error.
inline constexpr const char* kModule53MemberMarkerB = "dev_prompt_mark";
inline constexpr const char* kModule53MemberBadge = "dev_option";
inline constexpr const char* kModule53MemberBackground = "Module53MemberBack";
inline constexpr const char* kModule53MemberNameLabel = "Module53MemberName";
inline constexpr const char* kModule53MemberLevelLabel = "Module53MemberLevel";
inline constexpr const char* kModule53MemberHintLabel = "Module53MemberHint";
inline constexpr const char* kModule53KindValueSuffix = ".kind";
inline constexpr const char* kModule53TextMemberHint = "module53.member_hint";
inline constexpr const char* kModule53TextUnlockHint = "module53.unlock_hint";

// ---------------------------------------------------------------- the panel set and its panels
// The panel-set window's registry name (also its game object's name), its
// mediator, the entry notification and the object names of its parts.
inline constexpr const char* kPanelSetWindowName = "PanelSetWindow";
inline constexpr const char* kPanelSetMediatorName = "PanelSetMediator";
inline constexpr const char* kPanelSetShowEntryNote = "PanelSetNotes.ShowPanelEntry";
inline constexpr const char* kPanelSetBackgroundName = "PanelSetBackground";
inline constexpr const char* kPanelSetBackgroundSprite = "dev_dialog_frame";
// These names are for the panels' game objects, while the kinds below decide which panel an entry
// gets. Six panels are named but five kinds are listed: the info panel has no kind constant of its
// own.
inline constexpr const char* kPanelSetDetailPanelName = "PanelSetDetail";
inline constexpr const char* kPanelSetInfoPanelName = "PanelSetInfo";
inline constexpr const char* kPanelSetPreviewPanelName = "PanelSetPreview";
inline constexpr const char* kPanelSetPackPanelName = "PanelSetPack";
inline constexpr const char* kPanelSetModelPanelName = "PanelSetModel";
inline constexpr const char* kPanelSetAnswerPanelName = "PanelSetAnswer";
inline constexpr int32_t kPanelSetWidth = 350;
// The window begins at this height while its width is set separately. The height is a starting
// value, so layout code should take the present height from the window and not from this constant
// once the content has been laid out.
inline constexpr int32_t kPanelSetStartHeight = 100;
inline constexpr int32_t kPanelSetDepth = 3410;
// Entry kinds and the item kinds that the manager routes apart.
inline constexpr int32_t kPanelSetKindDetail = 10001;
// The kinds are labels and not a run to count through: 10002 has no constant and the answer kind
// is 70001. Compare with each one by name; a range test from 10001 to 10005 would take in 10002
// and leave the answer panel out.
inline constexpr int32_t kPanelSetKindPreview = 10003;
inline constexpr int32_t kPanelSetKindPack = 10004;
inline constexpr int32_t kPanelSetKindModel = 10005;
inline constexpr int32_t kPanelSetKindAnswer = 70001;
// Item kinds are a different scale from the entry kinds above: 3002 is the model item and leads to
// the model panel, 3003 the pack and leads to the pack panel. An item kind must not be passed
// where an entry kind such as 10005 is expected.
inline constexpr int32_t kPanelSetModelItemKind = 3002;
inline constexpr int32_t kPanelSetPackItemKind = 3003;
// The shared parts of the item panels.
inline constexpr const char* kPanelTitleBarSprite = "dev_title_bar";
inline constexpr const char* kPanelFrameSprite = "dev_list_row";
inline constexpr const char* kPanelSeparatorSprite = "dev_bar_bg";
// The wide separator takes the bar's background sprite and the narrow one its fill sprite. A
// change to either bar picture thus also shows up in these lines.
inline constexpr const char* kPanelNarrowSeparatorSprite = "dev_bar_fill";
inline constexpr const char* kPanelTitleBarName = "TitleBar";
inline constexpr const char* kPanelFrameName = "Frame";
inline constexpr const char* kPanelIconName = "ItemIcon";
inline constexpr const char* kPanelGradeSeparator = " ";
// Separator and suffix are both one blank, so a text built with both ends in a blank. It cannot be
// seen on the screen but counts in a comparison and in a measured width.
inline constexpr const char* kPanelGradeSuffix = " ";
inline constexpr const char* kPanelCaptionKey = "panelset.caption";
inline constexpr const char* kPanelLevelKey = "panelset.level";
// These two colours are bare digits, without the brackets of the markup tags. Wrap them before
// putting them into a text, "[" and "]" around c8c8c8, or the digits themselves appear. ffffff is
// white and c8c8c8 a light grey with 200 in each part.
inline constexpr const char* kPanelDetailColour = "ffffff";
inline constexpr const char* kPanelTextColour = "c8c8c8";
// The item model panel (its description value is the model item's extra
// text of the item configuration): its model path suffix and bundle
// folder, and its text keys.
inline constexpr const char* kPanelModelAssetSuffix = ".modelAsset";
inline constexpr const char* kPanelModelFolder = "model";
inline constexpr const char* kPanelModelTextKey = "panelset.model_text";
inline constexpr const char* kPanelModelDetailKey = "panelset.model_detail";
inline constexpr const char* kPanelModelGradeKey = "panelset.model_grade";
// Two texts exist because a model may have no grade to fill in. Choose between them before
// formatting; putting an empty grade into the first would leave a gap where the grade belongs.
inline constexpr const char* kPanelModelNoGradeKey = "panelset.model_no_grade";
inline constexpr const char* kPanelModelSeparator = " ";
// The equipment preview: its stat separator and line end, the kind text and
// the model-name prefix of the preview character.
inline constexpr const char* kPanelPreviewStatSeparator = " +";
inline constexpr const char* kPanelPreviewLineEnd = "\n";
inline constexpr const char* kPanelPreviewKindText = "preview";
// The model's name is this prefix and an ending. The underscore is included, so an ending of 1
// gives "player_1".
inline constexpr const char* kPanelPreviewModelPrefix = "player_";
// The item pack panel's field texts of the pack contents table's rows.
inline constexpr const char* kPanelPackIdField = ".id";
inline constexpr const char* kPanelPackFirstField = ".amount";
// The constants of the pack fields speak of positions, first and fourth, but the texts are names,
// ".amount" and ".state". The lookup goes by the name, so reordering the table's columns does not
// matter here while renaming one does.
inline constexpr const char* kPanelPackFourthField = ".state";
// The detail panels: object and sprite names, the star tier prefix, the
// arrows, and the texts of their sections.
inline constexpr const char* kDetailStarSprite = "dev_check_off";
inline constexpr const char* kDetailStarName = "Star";
// The tier prefix ends in an underscore and is joined to the tier, so tier 3 gives "star_3". It is
// separate from the object name "Star", with a capital letter, and from the star sprite.
inline constexpr const char* kDetailStarTierPrefix = "star_";
inline constexpr const char* kDetailClipName = "DetailClip";
inline constexpr const char* kDetailTitleName = "Title";
// The array counts from 0 while the names count from 1, so index 0 is "Caption1" and index 3 is
// "Caption4". An index of 4 reads past the end, which the language leaves undefined; take the
// bound from the array with std::size instead of repeating the 4.
inline constexpr const char* kDetailCaptionNames[] = {"Caption1", "Caption2", "Caption3", "Caption4"};
inline constexpr const char* kDetailHeaderLineName = "HeaderLine";
// The five section labels and the lines under them, in section order.
inline constexpr const char* kDetailSectionNames[] = {"ScoreText", "StatsText", "ExtraStatsText", "RecordsText",
                                                      "SetsText"};
// The entries match those of kDetailSectionNames by index: 0 is ScoreText with ScoreLine, 3 is
// RecordsText with RecordsLine. Add, remove or move a section in both arrays at once. If only the
// names grow, a loop over them reads past the end of this array.
inline constexpr const char* kDetailSectionLineNames[] = {"ScoreLine", "StatsLine", "ExtraStatsLine", "RecordsLine",
                                                          "SetsLine"};
inline constexpr const char* kDetailGradeName = "GradeText";
inline constexpr const char* kDetailArrowDownName = "ArrowDown";
inline constexpr const char* kDetailArrowUpName = "ArrowUp";
// The sprite for the down arrow is "dev_arrow" and the one for the up arrow "dev_arrow_closed".
// The texts do not name a direction, so only the constants tell which is which.
inline constexpr const char* kDetailArrowDownSprite = "dev_arrow";
inline constexpr const char* kDetailArrowUpSprite = "dev_arrow_closed";
inline constexpr const char* kDetailGradeSeparator = " ";
inline constexpr const char* kDetailLineBreak = "\n";
inline constexpr const char* kDetailScoreOpen = "[ffd700]";
// A score is built from three pieces around a label and a value: "[ffd700]" and "Score", "
// [ffffff]" and 120, then "[-][-]". The result is "[ffd700]Score [ffffff]120[-][-]". The middle
// piece opens a second colour without closing the first, which is why the end closes two.
inline constexpr const char* kDetailScoreMiddle = " [ffffff]";
inline constexpr const char* kDetailScoreClose = "[-][-]";
// This piece first closes a colour that the text before it has left open, then opens green and
// writes the plus sign. With 15 and the closing piece it adds "[-] [00ff00]+15[-]": two closings
// for one opening. It therefore needs exactly one open colour in front of it, or the tags no
// longer balance.
inline constexpr const char* kDetailUpOpen = "[-] [00ff00]+";
inline constexpr const char* kDetailUpClose = "[-]";
// The minus sign is part of the piece, so the amount passed in must be the size of the loss
// without a sign: 15 gives "-15" in red, while -15 would give "--15". An unchanged value belongs
// to neither piece, since either would print a sign in front of 0.
inline constexpr const char* kDetailDownOpen = "[-] [ff0000]-";
inline constexpr const char* kDetailDownClose = "[-]";
// These are the bare digits of a colour that kDetailStatLinePrefix holds in brackets. Use this one
// where a colour value is expected and the other inside a text; change both together to keep the
// stat names in one colour.
inline constexpr const char* kDetailStatNameColour = "ffe27a";
inline constexpr const char* kDetailNameValueSeparator = ": ";
inline constexpr const char* kDetailValueSeparator = " ";
// The range pieces combine to a value with its limits: 120 with " (", 100, "-", 140 and ")" reads
// "120 (100-140)". The opening piece brings the blank in front of the bracket, so the value must
// not end in one. A negative limit would run into the hyphen, as in "(-5--1)".
inline constexpr const char* kDetailRangeSeparator = "-";
inline constexpr const char* kDetailRangeOpen = " (";
inline constexpr const char* kDetailRangeClose = ")";
inline constexpr const char* kDetailSetNameSuffix = " ";
inline constexpr const char* kDetailStatLinePrefix = "[ffe27a]";
// The colon is written before the closing tag, so it takes the name's colour and the value does
// not: "[ffe27a]Attack: [-]15". This piece closes the tag that kDetailStatLinePrefix opened, so
// the two must be used as a pair.
inline constexpr const char* kDetailStatValuePrefix = ": [-]";
// The line break ends each stat line instead of standing between lines. The text of a list
// therefore finishes with a break, which adds an empty line to a measured height unless it is
// removed; an empty list gives no break at all.
inline constexpr const char* kDetailStatLineSuffix = "\n";
// The answer panel: config table 4's keys of a record (the table id and a
// suffix), the group names, its text keys, sprites, item and tip.
inline constexpr const char* kAnswerGroupSuffix = ".group";
inline constexpr const char* kAnswerListSuffix = ".list";
inline constexpr const char* kAnswerNameSuffix = ".nameSuffix";
// The two argument lists are ".args1" and ".args2", while the pick window's are ".pickArgsA" and
// ".pickArgsB". Both sets hang on a record's id in table 4, so the answer panel and the pick
// window can describe the same record with different values.
inline constexpr const char* kAnswerFirstListSuffix = ".args1";
inline constexpr const char* kAnswerSecondListSuffix = ".args2";
inline constexpr const char* kAnswerFormatSuffix = ".format";
// This is the beginning of a group's name and has no dot, unlike ".group" above, which ends a
// configuration key. One is put in front of a value and the other behind an id.
inline constexpr const char* kAnswerGroupPrefix = "answerGroup";
inline constexpr const char* kAnswerTextKey = "panelset.answer_text";
inline constexpr const char* kAnswerLeadKey = "panelset.answer_lead";
inline constexpr const char* kAnswerFurtherKeyA = "panelset.answer_more_a";
inline constexpr const char* kAnswerFurtherKeyB = "panelset.answer_more_b";
inline constexpr const char* kAnswerAcceptSprite = "panelset.accept";
// The names of the accept and decline sprites have the dotted form of the text keys around them.
// They are distinct from panelset.accept_confirm and panelset.decline_confirm, the texts that ask
// before the answer is sent.
inline constexpr const char* kAnswerDeclineSprite = "panelset.decline";
inline constexpr const char* kAnswerAcceptText = "panelset.accept_confirm";
inline constexpr const char* kAnswerDeclineText = "panelset.decline_confirm";
// The item is given as text and not as a number, because it serves as a key. Convert it before
// comparing it with a numeric id.
inline constexpr const char* kAnswerItemKey = "100001";
inline constexpr const char* kAnswerTipKey = "panelset.answer_tip";
inline constexpr const char* kAnswerTipText = "panelset.answer_tip_text";
// Module53's answer request (its command sends the Msg0845 body).
inline constexpr const char* kModule53AnswerNote = "Module53Notes.RequestMsg0845";
// The answer panel's first further button: its record for the member, sent
// under the first name for a slot cell's record and the second otherwise.
inline constexpr const char* kModule53NoteRecordChoiceSlot = "Module53Notes.RecordChoiceSlot";
// The choice between the two names depends on where the record was shown and not on the record
// itself. Code that opens the panel must therefore keep that origin until the button is pressed;
// once it is lost, the record alone does not tell which notification to send.
inline constexpr const char* kModule53NoteRecordChoiceOther = "Module53Notes.RecordChoiceOther";

}  // namespace features::names
