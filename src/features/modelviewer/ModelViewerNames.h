// The ids, keys and names the model viewer chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- the model viewer
// The state request and the action; the replies without payload: the
// action done and the acknowledgement.
inline constexpr int32_t kModelViewerStateCommand = 11401801;
inline constexpr int32_t kModelViewerActionCommand = 11401802;
inline constexpr int32_t kModelViewerActionReplyId = 11401802;
inline constexpr int32_t kModelViewerAcknowledgeReplyId = 11401803;
inline constexpr const char* kModelViewerProxyName = "ModelViewerProxy";
inline constexpr const char* kModelViewerMediatorName = "ModelViewerMediator";
inline constexpr const char* kModelViewerWindowName = "ModelViewerWindow";
// The state table's keys.
inline constexpr const char* kModelViewerRecordKey = "record";
inline constexpr const char* kModelViewerFlagKey = "flag";
inline constexpr const char* kModelViewerEntriesKey = "entries";
// Assets: the class model bundle pattern ({0}: the class), the model names
// by class, the attachments by class, the backdrop and its hidden parts,
// the window's effect, the cells' highlight effect and the picture.
inline constexpr const char* kModelViewerModelPattern = "role{0}_body";
inline constexpr const char* kModelViewerModel1 = "role1_body";
inline constexpr const char* kModelViewerModel2 = "role2_body";
inline constexpr const char* kModelViewerModel3 = "role3_body";
inline constexpr const char* kModelViewerAttachment1 = "role1_sword";
inline constexpr const char* kModelViewerAttachment2 = "role2_sword";
inline constexpr const char* kModelViewerAttachment3 = "role3_sword";
inline constexpr const char* kModelViewerBackdrop = "ground";
inline constexpr const char* kModelViewerHidden1 = "Light";
inline constexpr const char* kModelViewerHidden2 = "Camera";
inline constexpr const char* kModelViewerHidden3 = "Shadow";
inline constexpr const char* kModelViewerModelFolder = "model";
inline constexpr const char* kModelViewerEffect = "9001";
inline constexpr const char* kModelViewerHighlight = "item_glow";
inline constexpr const char* kModelViewerEffectFolder = "effect";
inline constexpr const char* kModelViewerPicture = "modelviewer_bg";
inline constexpr const char* kModelViewerPictureFolder = "modelviewer";
inline constexpr const char* kModelViewerUiFolder = "ui";
// Object names and the sprites of the development skin.
inline constexpr const char* kModelViewerPickName = "ModelViewerPick";
inline constexpr const char* kModelViewerBackdropName = "ModelViewerBackdrop";
inline constexpr const char* kModelViewerGridName = "ModelViewerGrid";
inline constexpr const char* kModelViewerCellPrefix = "ModelViewerCell";
inline constexpr const char* kModelViewerCloseName = "ModelViewerClose";
inline constexpr const char* kModelViewerActionName = "ModelViewerAction";
inline constexpr const char* kModelViewerCloseSprite = "dev_close";
// The action and jump buttons' selected sprite (their normal one is
// kModelViewerButtonSprite); the buttons' sprites come from the skin's
// shared atlas.
inline constexpr const char* kModelViewerButtonSelectedSprite = "dev_button_selected";
inline constexpr const char* kModelViewerButtonStyle = "shared";
inline constexpr const char* kModelViewerGroundSprite = "dev_panel";

}  // namespace features::names
