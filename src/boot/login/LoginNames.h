// The one table of the names, ids, keys and texts the login front end
// chooses for itself: hub keys, message and command ids of the login
// exchange, result codes, the server-list and notice documents' keys, the
// player-preference keys, the login scene's bundle and the sprite names of
// its atlas, the effect bundles and the front end's own texts. The client, `devserver game` and tools/devdata
// all read it; it includes nothing but the standard library so the tools can
// use it as it is. The exchange itself is described in docs/LOGIN.md.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/connection/Packet.h"

namespace boot::login {

// ---------------------------------------------------------------- the exchange

// Login connection (the server chosen in the server list).
inline constexpr int32_t kLoginRequestId = 0;  // Msg0000: user id, session texts 20 and 19
inline constexpr int32_t kLoginReplyId = 1;    // Msg0001: game address, port, host name
// Body-less; answered under the same id: result code = server seconds, Msg0440 =
// the milliseconds (the start-up behaviour reads the reply).
inline constexpr int32_t kHeartbeatCommand = framework::kHeartbeatCommand;
// Game connection (the address of the login reply; NetworkSession's exchange).
inline constexpr int32_t kRoleListReplyId = 3;          // Msg0003: the login reply, its roles in field 6
inline constexpr int32_t kCreateRoleId = 4;             // Msg0004; answered body-less under the same id
inline constexpr int32_t kRoleDataId = 5;               // Msg0005: the own character
inline constexpr int32_t kRoleQueryCommand = 10600103;  // body-less; the body-less answer is the enter reply
inline constexpr int32_t kRandomNameRequestId = 725;    // Msg0725: sex 1 or 2
inline constexpr int32_t kRandomNameReplyId = 726;      // Msg0726: the name

// Result codes.
inline constexpr int32_t kCodeMustWait = -1031;      // role list: come back in field 5 seconds
inline constexpr int32_t kCodeBadName = -1101;       // role creation: the name breaks the rules
inline constexpr int32_t kCodeNameTaken = -1102;     // role creation: another role has the name
inline constexpr int32_t kCodeHasRole = -1103;       // role creation: the account has a role already
inline constexpr int32_t kCodeNoRole = 1;            // enter reply: no role to enter with
inline constexpr int32_t kCodeLoginRefused = -1005;  // login reply: the user id is not known
inline constexpr int32_t kCodeBadTicket = -1017;     // game login: the sign-in's ticket does not hold (Token错误)

// Hub keys of the front end (message ids are the decimal text of the id).
inline constexpr const char* kLoginConnectionName = "LoginConnection";
inline constexpr const char* kSecondLoginConnectionName = "SecondLoginConnection";
// A connection of the front end failed: the session's login-failed key, on
// which the start-up behaviour listens as well.
inline constexpr const char* kSessionFailedKey = "LoginFailed";
// A refused login (the boxed result code): the start-up side's login-error
// key, the one its session-failed listener hears.
inline constexpr const char* kLoginErrorKey = kSessionFailedKey;
inline constexpr const char* kLoginReadyKey = "LoginReady";  // never broadcast: the panel is ready from its start
inline constexpr const char* kIgnoredKeyA = "LoginIgnoredA";
inline constexpr const char* kIgnoredKeyB = "LoginIgnoredB";

// ---------------------------------------------------------------- role names

inline constexpr int kRoleNameLimit = 12;  // UTF-16 code units
// The name field's touch area at UI scale 1, which the role creation panel
// gives its collider; the login scene draws the name box that size.
inline constexpr int kNameBoxWidth = 130;
inline constexpr int kNameBoxHeight = 50;
// Taken out of a typed name before it is checked (the caret mark some
// keyboards leave behind).
inline constexpr std::string_view kRoleNameRemovedText = "|";
// A name containing it is refused (no role may pose as staff).
inline constexpr std::string_view kRoleNameForbiddenText = "GM";

// A character a role name may hold: a-z, A-Z, 0-9 and U+4E00 to U+9FA5.
constexpr bool IsRoleNameChar(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0x4E00 && c <= 0x9FA5);
}

// ---------------------------------------------------------------- documents

// The server-list document.
namespace list {
inline constexpr const char* kUpdateSwitch = "updateSwitch";
inline constexpr const char* kZones = "zones";
inline constexpr const char* kServers = "servers";
inline constexpr const char* kUserId = "userId";
// Keys of one server record.
inline constexpr const char* kZone = "zones";  // the same text as the document's zones key
inline constexpr const char* kRecommended = "recommended";
inline constexpr const char* kStatus = "status";
inline constexpr const char* kOpenTime = "openTime";  // "yyyy-MM-dd HH:mm:ss"
inline constexpr const char* kId = "id";
inline constexpr const char* kCapacity = "capacity";
inline constexpr const char* kLoad = "load";
inline constexpr const char* kPreselect = "preselect";
inline constexpr const char* kClosedText = "closedText";
inline constexpr const char* kHost = "host";
inline constexpr const char* kAddress = "address";
inline constexpr const char* kPort = "port";
inline constexpr const char* kSessionText19 = "sessionText19";
inline constexpr const char* kSessionText20 = "sessionText20";
inline constexpr const char* kNumber = "number";
inline constexpr const char* kName = "name";
}  // namespace list

// The notice document: its one text member.
inline constexpr const char* kNoticeKey = "notice";

// Paths of the development game server's lists (`devserver game --lists-port`);
// the address of the server list is session text 28, the notice's is built
// from session text 14 and these parts.
inline constexpr const char* kServerListPath = "/serverlist.json";
inline constexpr const char* kNoticePath = "/notice.json";
inline constexpr const char* kListTickParameter = "t=";  // after '?' or '&': defeats caches
// Session text 14 is the web service's host[:port]: the notice's address
// starts with the scheme.
inline constexpr const char* kNoticePartA = "http://";
inline constexpr const char* kNoticePartB = "/notice.json?channel=";
inline constexpr const char* kNoticePartC = "&server=";
inline constexpr const char* kNoticePartD = "&version=";

// The title screen's start report: session text 14 is the web service's
// host[:port]; the service answers the path with a small document.
namespace start {
inline constexpr const char* kReportPartA = "http://";
inline constexpr const char* kReportPath = "/client/start";
inline constexpr const char* kReportPartB = "/client/start?device=";
inline constexpr const char* kReportPartC = "&channel=";
inline constexpr const char* kReportPartD = "&package=";
inline constexpr const char* kReportPartE = "&extra=";
// The skin download's suffix (after the mapped path's separator), the
// version label's built-in text key and the start button's caption.
inline constexpr const char* kSkinSuffix = "skin";
inline constexpr const char* kVersionTextKey = "start.version";
inline constexpr const char* kStartCaptionText = "开始游戏";
}  // namespace start

// ---------------------------------------------------------------- client side

// Player preferences.
namespace prefs {
inline constexpr const char* kLastAccount = "login.lastAccount";
inline constexpr const char* kLastPasswordDisplay = "login.lastPasswordDisplay";
inline constexpr const char* kLastServer = "login.lastServer";
inline constexpr const char* kLastZoneTab = "login.lastZoneTab";
inline constexpr const char* kRoleJob = "login.roleJob";
}  // namespace prefs

// Object names of the login scene.
namespace objects {
inline constexpr const char* kUIRoot = "UI Root";
inline constexpr const char* kLoginRoot = "LoginRoot";  // LoginFlow, the login screens' parent
inline constexpr const char* kLoginPanel = "LoginPanel";
inline constexpr const char* kServerWindow = "ServerSelectWindow";
inline constexpr const char* kServerPopup = "ServerPopup";
inline constexpr const char* kRoleCreation = "RoleCreation";
inline constexpr const char* kRoleStage = "RoleStage";
inline constexpr const char* kStartScreen = "StartScreen";
// The title screen's children: the start button with its caption, the
// version label, and the two buttons shown instead for SDK packages.
inline constexpr const char* kStartButton = "StartButton";
inline constexpr const char* kStartCaption = "StartButton/StartCaption";
inline constexpr const char* kVersionLabel = "VersionLabel";
inline constexpr const char* kSdkButton = "SdkButton";
// The parent of the login backdrop's tiles and segments.
inline constexpr const char* kLoginWorld = "LoginWorld";
inline constexpr const char* kEnterButton = "EnterButton";
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kCreateErrorLabel = "CreateErrorLabel";
inline constexpr const char* kStageCamera = "StageCamera";
inline constexpr const char* kNoticeBoard = "NoticeBoard";
inline constexpr const char* kJobPicture = "JobPicture";
inline constexpr const char* kJobCaption = "JobCaption";
// The fourth job button: a class still to come (its caption reads 敬请期待);
// a tap on it selects nothing.
inline constexpr const char* kJobToCome = "JobToCome";
inline constexpr const char* kLoginButton = "LoginButton";
inline constexpr const char* kAccountInput = "AccountInput";
inline constexpr const char* kPasswordInput = "PasswordInput";
}  // namespace objects

// The login scene's bundle: the front end's own atlas (the login atlas,
// LoginPanel::sharedAtlas), which tools/devdata draws for the development
// data from the sprite names below.
inline constexpr const char* kLoginBundle = "login";
inline constexpr const char* kLoginBundleFolder = "ui";

// Sprites of the login atlas.
namespace sprites {
inline constexpr const char* kLoginButton = "login_button";  // the panel's fields and its login button
inline constexpr const char* kBar = "login_server_bar";      // the selected server's bar
inline constexpr const char* kEnterButton = "login_enter";
inline constexpr const char* kNoticeButton = "login_notice";
inline constexpr const char* kCloseButton = "login_close";  // the window's back, the popup's back
inline constexpr const char* kPopupFrame = "login_popup_frame";
inline constexpr const char* kTab = "login_tab";
inline constexpr const char* kTabSelected = "login_tab_selected";
inline constexpr const char* kButton = "login_server";  // a server cell's button
inline constexpr const char* kButtonSelected = "login_server_selected";
inline constexpr const char* kButtonClosed = "login_server_closed";
inline constexpr const char* kStatusPrefix = "login_status_";  // + status: -1, 0, 1, 2
inline constexpr const char* kJobButtonPrefix = "login_job_";  // + job; + kUnselectedSuffix when not selected
inline constexpr const char* kUnselectedSuffix = "_off";
inline constexpr const char* kJobCaptionPrefix = "login_caption_";  // + job
inline constexpr const char* kDecoration = "login_ornament";
inline constexpr const char* kRoleBack = "login_role_back";
inline constexpr const char* kRoleBackPressed = "login_role_back_down";
inline constexpr const char* kCreate = "login_create";
inline constexpr const char* kCreatePressed = "login_create_down";
inline constexpr const char* kNameBar = "login_name_bar";
inline constexpr const char* kRandomName = "login_dice";
// The title screen's start button (its skin atlas is this atlas).
inline constexpr const char* kStartNormal = "login_start";
inline constexpr const char* kStartHover = "login_start_over";
}  // namespace sprites

// The notice board's sprites: rows of the development skin
// (data/dev/src/res/ui/devskin).
namespace devskin {
inline constexpr const char* kPanelFrame = "dev_window_frame";
inline constexpr const char* kClose = "dev_close";
inline constexpr const char* kNoticeFrame = "dev_notice_frame";
inline constexpr const char* kTitle = "dev_notice_title";
inline constexpr const char* kDimmer = "dev_backdrop";
}  // namespace devskin

// Effects (AssetPaths::BundlePath(name, kEffectFolder)): the server
// window's seven decorations (six bundles, the first one twice), the role
// creation's create button and the selected server cell's marker.
inline constexpr const char* kEffectFolder = "uieffect";
inline constexpr const char* kDecorationEffect1 = "login_glow_bar";
inline constexpr const char* kDecorationEffect2 = "login_glow_enter";
inline constexpr const char* kDecorationEffect3 = "login_glow_cloud";
inline constexpr const char* kDecorationEffect4 = "login_glow_petals";
inline constexpr const char* kDecorationEffect5 = "login_glow_lantern";
inline constexpr const char* kDecorationEffect6 = "login_glow_sparks";
inline constexpr const char* kCreateEffect = "login_create_glow";
inline constexpr const char* kMarkerEffect = "login_server_marker";
// The title screen's effect (also the bundle it asks the loader for).
inline constexpr const char* kStartEffect = "login_start_glow";

// Pictures (AssetPaths::SimplePath of the name).
inline constexpr const char* kServerBackground = "login_background";
inline constexpr const char* kRoleBackground = "role_background";
inline constexpr const char* kJobPicturePrefix = "role_job_";
inline constexpr const char* kJobPictureSuffix = "";

// Sounds.
inline constexpr const char* kClickSound = "click";
inline constexpr const char* kStageMusic = "role_music";
inline constexpr const char* kVoicePrefix = "role_voice_";

// Bundles of the role model stage (AssetPaths::BundlePath(name, folder)).
inline constexpr const char* kStageFolder = "role";
inline constexpr const char* kBackdropBundle = "role_backdrop";
inline constexpr const char* kModelsBundle = "role_models";
inline constexpr const char* kModelPrefix = "job";          // children of the models' root: job1..job3
inline constexpr const char* kMainPartPrefix = "body";      // + job
inline constexpr const char* kSecondPartPrefix = "weapon";  // + job
inline constexpr const char* kThirdPartPrefix = "wing";     // + 2
inline constexpr const char* kEffectPrefix = "effect";      // + job
inline constexpr const char* kStagePanelChild = "panel";
inline constexpr const char* kIdleState = "idle";
inline constexpr const char* kAnimatorParameter = "state";
inline constexpr const char* kDragAxis = "Mouse X";

// ---------------------------------------------------------------- texts

namespace texts {
inline constexpr const char* kAccountHint = "请输入账号";
inline constexpr const char* kWaitingHint = "正在连接，请稍候";
inline constexpr const char* kConnectFailed = "连接服务器失败，请检查网络后重新进入游戏";
inline constexpr const char* kRecommendedZone = "推荐服务器";
inline constexpr const char* kStatusNames = "未开放,维护,流畅,火爆";  // index status + 1
inline constexpr const char* kServerNotOpen = "服务器尚未开放，敬请期待";
inline constexpr const char* kServerFull = "服务器已满，请选择其他服务器";
inline constexpr const char* kSelectedServerFormat = "{1}  {2}";
inline constexpr const char* kCaption = "当前服务器";
inline constexpr const char* kUpdateQuestion = "发现新资源，是否立即更新？";
inline constexpr const char* kUpdateNow = "立即更新";
inline constexpr const char* kUpdateLater = "稍后";
inline constexpr const char* kMustWait = "服务器排队中，请{1}分钟后再试";
inline constexpr const char* kEmptyName = "请输入角色名字";
inline constexpr const char* kInvalidName = "名字中含有不允许使用的文字";
inline constexpr const char* kCreateFailed = "创建角色失败，错误码：";  // text id 105733 when the table has none
inline constexpr int32_t kCreateFailedTextId = 105733;
inline constexpr const char* kConfirm = "确定";
}  // namespace texts

}  // namespace boot::login
