// The fixed names of the start-up and the login front end that are ours to
// choose: hub keys, scene and object names, built-in text keys, the
// settings resource and the stored-value file. One table, read by the
// client, the development servers and the development data.
#pragma once

#include <cstdint>

#include "boot/login/LoginNames.h"
#include "framework/connection/NetworkSession.h"
#include "framework/mvc/Services.h"

namespace boot {

struct StartNames {
    // The server answers the body-less heartbeat request with a clock
    // message (Msg0440, the server clock's milliseconds; result code: the
    // server time in whole seconds, or -3001 when the server ended the
    // session). The login's hand-over of the session removes every
    // listener of that id, so the behaviour listens again then.
    static constexpr int32_t kHeartbeatReplyId = framework::NetworkSession::kClockId;
    static constexpr int32_t kSessionEndedCode = -3001;
    // The map on which every heartbeat reply runs one Module65 operation.
    static constexpr int32_t kHeartbeatMap = 30001;

    // The scene the splash leads to and that a failed session reloads, and
    // the scene a logout or a session ended by the server loads.
    static constexpr const char* kStartScene = framework::kLoginSceneName;
    static constexpr const char* kReloginScene = framework::kLoginSceneName;

    // Engine objects found by name.
    static constexpr const char* kSdkObject = "SDKInterface";
    static constexpr const char* kSdkMethod = "OnMessage";
    static constexpr const char* kLoginObject = login::objects::kLoginRoot;
    static constexpr const char* kSplashCamera = "Main Camera";
    static constexpr const char* kBlockerName = "ScreenBlocker";
    static constexpr const char* kJoystickName = "VirtualJoystick";

    // The second event channel the failed session clears.
    static constexpr const char* kSecondChannel = "Scene";

    // Built-in text keys (framework/text/Texts.cpp).
    static constexpr const char* kNetworkFailureText = "net.network_failure";
    static constexpr const char* kSessionEndedText = "net.session_ended";
    static constexpr const char* kNetworkLostText = "net.network_lost";
    static constexpr const char* kConfirmText = "dialog.confirm";

    // The application's settings resource ("true 0 0 0 text5 false") and
    // the stored-value file under the persistent data path.
    static constexpr const char* kSettingsResource = "startsettings";
    static constexpr const char* kStoredValueFile = "storedvalue.txt";
    // The splash picture among the application's resources.
    static constexpr const char* kSplashPicture = "splash";

    // Text-table keys of the payment's and the role reports' words: the
    // default text (an empty faction, a name holding the reserved word),
    // the reserved word itself and the currency word.
    static constexpr const char* kReportDefaultTextKey = "role.default_name";
    static constexpr const char* kReportReservedNameKey = "role.reserved_name";
    static constexpr const char* kReportCurrencyKey = "pay.currency";
};

}  // namespace boot
