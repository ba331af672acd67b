// The sign-in chain of the account service's sign-in screens: guest
// registration, then login (user name and password) -> access token for
// the login code -> user id for the token. The access token becomes the
// token list's "ACCESS_TOKEN" as soon as it comes; at the end of the chain
// the screen gets the sign-in result text {"accesstoken","userid",
// "username"} and does its own closing (handing the result on, recording
// the account, closing itself, in its own order).
//
// The screen's step flag (its wait overlay polls it) is set when the guest
// registration starts and when the login request is sent, and it is clear
// when any answer handler returns, also one that has just sent the next
// request, and after the last failed try: so the overlay covers the step
// it was shown for. Several chains of one screen share its flag.
//
// Each request is sent at most three times, a repeat at once with the same
// arguments. An "error" member of an answer shows the toast its text
// translates to; an exception while handling shows "内部错误"; what an
// unreadable answer, a JSON answer that is not an object and the last
// failure of the later steps show is the screen's (Rules). An answer that
// lacks what the next step needs (the login "code", the "access_token", the
// user "id", the guest's "user_id") ends the chain with "内部错误": a
// sign-in without a user id is never handed on as a success. No answer text
// that carries a token or a password is written to the log.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "native/QelnCommonApi.h"
#include "native/QelnUserInfo.h"
#include "platform/Value.h"

namespace native {

class SignInChain : public std::enable_shared_from_this<SignInChain> {
public:
    static constexpr int kTries = 3;
    // The toasts of an answer that did not read and of a failure while handling one.
    static constexpr const char* kNetworkTrouble = "网络不太好，请重试！！！";
    static constexpr const char* kInternalError = "内部错误";

    // What differs between the screens.
    struct Rules {
        // An answer that is no JSON at all: no message (else the network toast).
        bool silentOnUnreadable = false;
        // JSON that is not an object: the network toast (else "内部错误").
        bool networkToastOnNonObject = false;
        // The third failure of the token or user-id request: the network
        // toast (the login's and the registration's always show it).
        bool toastOnLaterLastFailure = true;
        // Which user-id answers go to the debug log.
        enum class UserIdLog { None, Accepted, Every };
        UserIdLog userIdLog = UserIdLog::None;
    };
    using StepFlag = std::shared_ptr<std::atomic<bool>>;
    // The end of a chain: the result text and the record it signed in with.
    using Finished = std::function<void(const std::string& result, const QelnUserInfo& record)>;

    static std::shared_ptr<SignInChain> Make(Rules rules, StepFlag flag, Finished finished);

    // Registers a guest account, then signs in with it.
    void fastRegister();
    // Signs in with a record: a guest's password is sent as it is, any
    // other as its upper-case MD5.
    void startLogin(const QelnUserInfo& record);
    // Started and neither ended nor stopped by a failure.
    bool running() const { return running_; }

    // An answer as the log shows it: the parsed answer ("(null)" when it is
    // no JSON), with the value of every member whose name speaks of a token,
    // a password or a secret masked, at any depth.
    static std::string LoggedAnswer(const std::string& reply);

private:
    using Send = std::function<void(ApiCompletion, ApiFailure)>;
    enum class Step { Registration, Login, Token, UserId };
    void Attempt(Send send, ApiCompletion onReply, Step step, int triesLeft);
    // The answer as an object, or nothing when it ends the chain (the
    // screen's message shown).
    std::optional<platform::Value> Answer(const std::string& reply);
    void Fail(const std::string& toast);
    // One answer handler: its body under the exception rule, and the step
    // flag clear when it returns.
    void Handle(const std::function<void()>& body);

    Rules rules_;
    StepFlag flag_;
    Finished finished_;
    bool running_ = false;
};

}  // namespace native
