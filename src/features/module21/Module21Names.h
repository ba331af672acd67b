// The ids, keys and names Module21 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module21
// The state request (a command request), the ids of the two replies without
// payload (the first re-requests the state, opens the main window and closes
// the item-list window; the second re-requests the state), window and
// mediator names.
inline constexpr int32_t kModule21StateCommand = 11400414;
inline constexpr int32_t kModule21ReopenReplyId = 11400858;
inline constexpr int32_t kModule21RefreshReplyId = 11400860;
inline constexpr const char* kModule21WindowName = "Module21Window";
inline constexpr const char* kModule21ProxyName = "Module21Proxy";
inline constexpr const char* kModule21MediatorName = "Module21Mediator";
// The mount the state names: its item container (the client's store of
// the module), its eight slots, the model it shows and its own stats before
// the slots' pieces add theirs (the state's seven values, in the state's
// order: attack, defence, health, hit, resistance, critical, dodge), the
// item table's stat keys each value sums (of the pieces in the slots), and
// how many marked items of one quality the combine takes.
inline constexpr int32_t kModule21MountContainer = 7;
inline constexpr int32_t kModule21MountSlots = 8;
inline constexpr int32_t kModule21MountModel = 600000001;
inline constexpr const char* kModule21MountStats = "1200,340,180,95,60,45,30";
inline constexpr const char* kModule21MountStatKeys = "kStatB,kStatC,kStatA,kStatD,kStatG,kStatF,kStatE";
inline constexpr int32_t kModule21CombineCount = 5;
// The top-up window: its registry name (many features open it), mediator,
// the two product tables (the first for the listed platforms) and their row
// keys, the notifications it shares with Module25 and Module98, the
// privileges window (Module98's) and its sprites and texts.
// The main window: its object names, the slot pictures' prefix and
// sprites, the model's bundle folder, configuration key suffixes, mount
// points, the animator parameter, the special model ids and the texts of
// the help popup; the item-list window's extra view notification.
inline constexpr const char* kModule21ShortcutName = "Module21Shortcut";
inline constexpr const char* kModule21OpenSecondButton = "Module21OpenSecond";
inline constexpr const char* kModule21OpenViewButton = "Module21OpenView";
inline constexpr const char* kModule21HelpLabel = "Module21Help";
inline constexpr const char* kModule21SlotPrefix = "Module21Slot";
// The slots' placeholders are the pictures "0" to "7" of the slot picture
// bundle (in the atlas folder); the frames come from the shared atlas.
inline constexpr const char* kModule21SlotPictures = "module21_slots";
inline constexpr const char* kModule21SlotFrameSprite = "dev_check_off";
// The item cells' overlay picture, in the slot picture bundle.
inline constexpr const char* kModule21CellOverlayBundle = kModule21SlotPictures;
inline constexpr const char* kModule21CellOverlaySprite = "cell_overlay";
inline constexpr const char* kModule21ViewButtonSprite = "dev_button_normal";
inline constexpr const char* kModule21PanelSprite = "dev_panel";
inline constexpr const char* kModule21InnerSprite = "dev_list_row";
inline constexpr const char* kModule21TitleSprite = "dev_title_bar";
inline constexpr const char* kModule21LineSprite = "dev_bar_bg";
inline constexpr const char* kModule21ModelName = "Module21Model";
inline constexpr const char* kModule21ModelFolder = "model";
inline constexpr const char* kModule21AnimParam = "stage";
inline constexpr const char* kModule21ModelPosX = ".posX";
inline constexpr const char* kModule21ModelPosY = ".posY";
inline constexpr const char* kModule21ModelPosZ = ".posZ";
inline constexpr const char* kModule21ModelRotX = ".rotX";
inline constexpr const char* kModule21ModelRotY = ".rotY";
inline constexpr const char* kModule21ModelRotZ = ".rotZ";
inline constexpr const char* kModule21ModelAttach = ".attach";
inline constexpr const char* kModule21ModelAttachFull = ".attachFull";
inline constexpr const char* kModule21ModelShow = ".show";
inline constexpr const char* kModule21ModelAnim = ".anim";
inline constexpr const char* kModule21AttachPrefix = "attach_";
// The large models' attachments (the stage-1 list): their bundles' prefix
// and the log line of a missing mount (after the asset name).
inline constexpr const char* kModule21FixedAssetPrefix = "fixed_";
inline constexpr const char* kModule21FixedMissingLog = ": no mount point for the attachment";
// Models placed by id: the small one is scaled down, A, B and C stand at
// fixed places.
inline constexpr const char* kModule21ModelIdSmall = "600000003";
inline constexpr const char* kModule21ModelIdA = "600000011";
inline constexpr const char* kModule21ModelIdB = "600000012";
inline constexpr const char* kModule21ModelIdC = "600000013";
inline constexpr const char* kModule21AttachFolder = "effect";
// The models' mount points lie under their body.
inline constexpr const char* kModule21MountRootPath = "Body/";
inline constexpr const char* kModule21MountRootName = "Body";
inline constexpr const char* kModule21HelpPrefix = "";
inline constexpr const char* kModule21HelpMiddle = "\n";
inline constexpr const char* kModule21ItemSourceWindow = "Module42Window";
inline constexpr int32_t kModule21LargeModelFrom = 600000011;
inline constexpr int32_t kModule21ModelBase = 600000000;
inline constexpr const char* kModule21PayMediatorName = "Module21PayMediator";
inline constexpr const char* kModule21ProductTableA = "module21_products_a";
inline constexpr const char* kModule21ProductTableB = "module21_products_b";
inline constexpr const char* kModule21ProductPayKey = "pay";
inline constexpr const char* kModule21ProductShownKey = "shown";
inline constexpr const char* kModule21ProductNumberKey = "number";
// Module98's status notification (its status reply, Msg0185): the open
// top-up window starts the payment of the product it chose on it.
inline constexpr const char* kModule98StartPaymentNote = "Module98Note.Status";
inline constexpr const char* kModule98Request0804Note = "Module98Note.Request0804";
// The top-up window's art: its two bundles (the background in A; the
// headers and the product views in B) and the privileges window's bundle
// (the level panel), all in the atlas folder.
inline constexpr const char* kModule21AtlasKind = "ui";
inline constexpr const char* kModule21PayAtlasA = "pay_atlas_a";
inline constexpr const char* kModule21PayAtlasB = "pay_atlas_b";
inline constexpr const char* kModule21PayHeaderSprite = "pay_header";
inline constexpr const char* kModule21PayHeaderCentreSprite = "pay_header_centre";
inline constexpr const char* kModule21PayBackgroundSprite = "pay_background";
inline constexpr const char* kModule21PayIconSprite = "pay_icon";
inline constexpr const char* kModule21PayTagSprite = "pay_tag";
inline constexpr const char* kModule21PayCellSprite = "pay_cell";
inline constexpr const char* kModule21PayLevelPanelSprite = "m98_panel";
inline constexpr const char* kModule21PayLevelTagSprite = "m98_vip_tag";
inline constexpr const char* kModule21PayLevelFrameSprite = "m98_row";
inline constexpr const char* kModule21PayLevelIconSprite = "m98_vip_icon";
// The plain strip behind the next-level line (the line is its only words).
inline constexpr const char* kModule21PayLevelBarSprite = "pay_note_bar";
// The currency icon and the close button, from the shared atlas. The icon's
// picture holds the coin at its middle and, to its left, the light plate
// that the balance line (dark red) stands on.
inline constexpr const char* kModule21PayCurrencyIcon = "pay_currency";
inline constexpr const char* kModule21PayCloseSprite = "dev_close";
inline constexpr const char* kModule21PayCloseName = "Module21PayClose";
inline constexpr const char* kModule21ProductDigits = "num_yellow_";
inline constexpr const char* kModule21LevelDigitPrefix = "num_yellow_";
inline constexpr const char* kModule21LevelDigitTop = "num_yellow_1";
inline constexpr const char* kModule21LevelDigitZero = "num_yellow_0";
inline constexpr const char* kModule21ProgressSeparator = "/";
inline constexpr const char* kModule21ProductViewName = "ProductView";
// Module21's detail bodies in the item windows: body names, object names, sprites.
inline constexpr const char* kModule21ItemDetailPanelName = "Module21ItemDetailPanel";
inline constexpr const char* kModule21MainScreenDetailPanelName = "Module21MainScreenDetailPanel";
inline constexpr const char* kModule21DetailTitleBar = "DetailTitleBar";
inline constexpr const char* kModule21DetailFrame = "DetailFrame";
inline constexpr const char* kModule21DetailTitle = "DetailTitle";
inline constexpr const char* kModule21DetailIcon = "DetailIcon";
inline constexpr const char* kModule21DetailLine1 = "DetailLine1";
inline constexpr const char* kModule21DetailLine2 = "DetailLine2";
inline constexpr const char* kModule21DetailLine3 = "DetailLine3";
inline constexpr const char* kModule21DetailBadge = "DetailBadge";
inline constexpr const char* kModule21DetailContent = "DetailContent";
inline constexpr const char* kModule21DetailSection1 = "DetailSection1";
inline constexpr const char* kModule21DetailSection2 = "DetailSection2";
inline constexpr const char* kModule21DetailSection3 = "DetailSection3";
inline constexpr const char* kModule21DetailSection4 = "DetailSection4";
inline constexpr const char* kModule21DetailSection5 = "DetailSection5";
inline constexpr const char* kModule21DetailSeparator1 = "DetailSeparator1";
inline constexpr const char* kModule21DetailSeparator2 = "DetailSeparator2";
inline constexpr const char* kModule21DetailSeparator3 = "DetailSeparator3";
inline constexpr const char* kModule21DetailSeparator4 = "DetailSeparator4";
inline constexpr const char* kModule21DetailSeparator5 = "DetailSeparator5";
inline constexpr const char* kModule21DetailArrowEnd = "DetailArrowEnd";
inline constexpr const char* kModule21DetailArrowTop = "DetailArrowTop";
inline constexpr const char* kModule21DetailFooter = "DetailFooter";
inline constexpr const char* kModule21DetailFooterIcon = "DetailFooterIcon";
inline constexpr const char* kModule21DetailTitleSprite = "dev_title_bar";
inline constexpr const char* kModule21DetailFrameSprite = "dev_list_row";
inline constexpr const char* kModule21DetailSeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule21DetailBadgeSprite = "dev_badge";
inline constexpr const char* kModule21DetailArrowSprite = "dev_arrow";
inline constexpr const char* kModule21DetailFooterSprite = "dev_icon_gold";
inline constexpr const char* kModule21DetailFooterPrefix = "currency_";

}  // namespace features::names
