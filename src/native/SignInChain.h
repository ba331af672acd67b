// The sign-in chain of the account service's sign-in screens: guest
// registration, then login (user name and password) -> access token for
// the login code -> user id for the token. At its end the access token is
// the token list's "ACCESS_TOKEN", the success handler gets the sign-in
// result text {"accesstoken","userid","username"}, the account is recorded
// in the local store, and `finished` runs (the screen closes).
//
// Each request is sent at most three times, a repeat at once with the same
// arguments. Every answer follows one rule: no JSON object -> toast
// "网络不太好，请重试！！！"; an "error" member -> the toast its text
// translates to; an exception while handling -> toast "内部错误". An answer
// that lacks what the next step needs (the login "code", the "access_token",
// the user "id", the guest's "user_id") is a failure ("内部错误"), never a
// success. Failures stay on the screen: the success handler is not called.
// No answer text that carries a token is written to the log.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "native/QelnCommonApi.h"
#include "native/QelnUserInfo.h"
#include "native/Screens.h"

namespace native {

class SignInChain : public std::enable_shared_from_this<SignInChain> {
public:
    static constexpr int kTries = 3;
    // The toasts of an answer that did not read and of a failure while handling one.
    static constexpr const char* kNetworkTrouble = "网络不太好，请重试！！！";
    static constexpr const char* kInternalError = "内部错误";

    static std::shared_ptr<SignInChain> Make(QelnSuccess success, std::function<void()> finished);

    // Registers a guest account, then signs in with it.
    void fastRegister();
    // Signs in with a record: a guest's password is sent as it is, any
    // other as its upper-case MD5.
    void startLogin(const QelnUserInfo& record);
    // A step is running (the screens' wait overlay polls it).
    bool busy() const { return busy_; }

private:
    using Send = std::function<void(ApiCompletion, ApiFailure)>;
    void Attempt(Send send, ApiCompletion onReply, int triesLeft);
    // The common rule; nothing when the answer ends the chain.
    std::optional<platform::Value> Answer(const std::string& reply);
    void Fail(const std::string& toast);
    void Guarded(const std::function<void()>& body);

    QelnSuccess success_;
    std::function<void()> finished_;
    bool busy_ = false;
};

}  // namespace native
