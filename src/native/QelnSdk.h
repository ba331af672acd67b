// The account service facade the game's native layer uses: class
// operations only, each passing its arguments to the shared core
// (QelnSdkImp). Success handlers get one value (a text, or for the usage
// reports the reply's "ok" member), failure handlers one code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "native/Screens.h"

namespace native {

class QelnSdk {
public:
    static void init(uint8_t orientation, QelnSuccess success, QelnFailure failed);
    static void destroy();
    static void checkUpdate(platform::UIView* view, QelnSuccess success, QelnFailure failed, uint8_t landscape);
    static void login(platform::UIView* view, uint8_t landscape, QelnSuccess success, QelnFailure failed);
    static void logout(platform::UIView* view, QelnSuccess success, QelnFailure failed);
    // Shows the floating centre with the saved access token; without a
    // token list it shows the toast "Token错误" instead.
    static void execute(platform::UIViewController* controller, uint8_t landscape);
    static void hideFloat();
    static std::optional<std::string> getImei();
    static std::optional<std::string> getChannel();

    static void loading(QelnSuccess success, QelnFailure failed);
    static void active(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed);
    static void create(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed);
    static void loginStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                          QelnFailure failed);
    static void logoutStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                           QelnFailure failed);
    static void level(const std::string& level, const std::string& serverId, const std::string& userId,
                      QelnSuccess success, QelnFailure failed);
    static void error(const std::string& log, QelnSuccess success, QelnFailure failed);
};

}  // namespace native
