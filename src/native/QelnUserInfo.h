// One account that has signed in on this device: the row of the local
// account store and the element of the saved-account list.
#pragma once

#include <string>

namespace native {

struct QelnUserInfo {
    std::string username;
    std::string password;   // as the player typed it (a guest's as the server gave it)
    std::string bind;       // "1" bound, "0" not
    std::string tourist;    // "1" guest account, "0" regular
    std::string loginTime;  // 14 digits, local time of the last sign-in; may be empty

    static QelnUserInfo initWithInfo(std::string username, std::string password, std::string bind, std::string tourist,
                                     std::string loginTime) {
        return QelnUserInfo{std::move(username), std::move(password), std::move(bind), std::move(tourist),
                            std::move(loginTime)};
    }

    // Flags compare as whole texts.
    bool isTourist() const { return tourist == "1"; }
    bool isUnboundTourist() const { return tourist == "1" && bind == "0"; }
    // Newest first: the greater login time text is the later sign-in.
    static bool NewerFirst(const QelnUserInfo& a, const QelnUserInfo& b) { return a.loginTime > b.loginTime; }

    friend bool operator==(const QelnUserInfo&, const QelnUserInfo&) = default;
};

}  // namespace native
