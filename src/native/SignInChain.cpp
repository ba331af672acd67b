#include "native/SignInChain.h"

#include <cctype>
#include <exception>

#include "native/Md5.h"
#include "native/QelnDataBase.h"
#include "native/QelnSdkImp.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PropertyList.h"
#include "platform/View.h"

namespace native {

namespace {

// A member that is there and not null, as text.
std::optional<std::string> Member(const platform::Value& object, std::string_view key) {
    const platform::Value* v = object.find(key);
    if (!v || v->isNull()) return std::nullopt;
    std::string text = v->Description();
    if (text.empty()) return std::nullopt;
    return text;
}

// A member name that speaks of a secret.
bool SecretName(std::string name) {
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"token", "password", "passwd", "secret"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

platform::Value Masked(const platform::Value& v) {
    if (v.isArray()) {
        platform::Value out = platform::Value::Array();
        for (const platform::Value& item : v.items()) out.push_back(Masked(item));
        return out;
    }
    if (!v.isDictionary()) return v;
    platform::Value out = platform::Value::Dictionary();
    for (const std::string& key : v.keys()) out.set(key, SecretName(key) ? platform::Value("***") : Masked(v.get(key)));
    return out;
}

}  // namespace

std::string SignInChain::LoggedAnswer(const std::string& reply) {
    auto json = platform::JSONSerialization::Parse(reply);
    return json ? Masked(*json).Description() : platform::Value().Description();
}

std::shared_ptr<SignInChain> SignInChain::Make(Rules rules, StepFlag flag, Finished finished) {
    auto chain = std::shared_ptr<SignInChain>(new SignInChain());
    chain->rules_ = rules;
    chain->flag_ = flag ? std::move(flag) : std::make_shared<std::atomic<bool>>(false);
    chain->finished_ = std::move(finished);
    return chain;
}

void SignInChain::Fail(const std::string& toast) {
    running_ = false;
    if (!toast.empty()) QelnSdkImp::sharedInstance().showToast(toast);
    *flag_ = false;
}

void SignInChain::Handle(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        platform::NSLog(std::string("sign-in: exception while handling an answer: ") + e.what());
        Fail(kInternalError);
    }
    *flag_ = false;
}

std::optional<platform::Value> SignInChain::Answer(const std::string& reply) {
    auto json = platform::JSONSerialization::Parse(reply);
    if (!json) {
        Fail(rules_.silentOnUnreadable ? "" : kNetworkTrouble);
        return std::nullopt;
    }
    if (!json->isDictionary()) {
        Fail(rules_.networkToastOnNonObject ? kNetworkTrouble : kInternalError);
        return std::nullopt;
    }
    if (const platform::Value* error = json->find("error")) {
        Fail(QelnSdkImp::sharedInstance().translate(*error));
        return std::nullopt;
    }
    return json;
}

void SignInChain::Attempt(Send send, ApiCompletion onReply, Step step, int triesLeft) {
    auto self = shared_from_this();
    send(onReply, [self, send, onReply, step, triesLeft](const std::string&) {
        if (triesLeft > 1) {
            self->Attempt(send, onReply, step, triesLeft - 1);
            return;
        }
        const bool later = step == Step::Token || step == Step::UserId;
        self->Fail(later && !self->rules_.toastOnLaterLastFailure ? "" : kNetworkTrouble);
    });
}

void SignInChain::fastRegister() {
    running_ = true;
    *flag_ = true;
    auto self = shared_from_this();
    Attempt([](ApiCompletion c, ApiFailure f) { QelnCommonApi::sharedInstance().fastRegister(c, f); },
            [self](const std::string& reply, const ReplyHeaders&) {
                self->Handle([&] {
                    auto json = self->Answer(reply);
                    if (!json) return;
                    auto userId = Member(*json, "user_id");
                    if (!userId) {
                        platform::NSLog("sign-in: guest registration answer without a user name");
                        self->Fail(kInternalError);
                        return;
                    }
                    std::string password = json->get("password").isNull() ? "" : json->get("password").Description();
                    std::string type = json->get("type").Description();
                    std::string isRegister = json->get("is_register").Description();
                    std::string bind = "1";
                    if (type == "1") {
                        if (isRegister == "1")
                            platform::NotificationCenter::defaultCenter().post("registerOK", nullptr,
                                                                               json->get("user_id"));
                        platform::UIAlertView::initWithTitle("该账号为游客账号,请尽快绑定,以免账号丢失!", "", nullptr,
                                                             "关闭")
                            ->show();
                        bind = "0";
                    }
                    self->startLogin(
                        QelnUserInfo::initWithInfo(*userId, password, bind, "1", QelnSdkImp::getTimeUserNow()));
                });
            },
            Step::Registration, kTries);
}

void SignInChain::startLogin(const QelnUserInfo& record) {
    std::string password = record.isTourist() ? record.password : QelnSdkMd5::md5(record.password);
    running_ = true;
    auto self = shared_from_this();
    std::string username = record.username;

    auto onUserId = [self, record](const std::string& token) {
        return [self, record, token](const std::string& reply, const ReplyHeaders&) {
            self->Handle([&] {
                if (self->rules_.userIdLog == Rules::UserIdLog::Every)
                    platform::NSLog("getUserIdCompletionBlock " + LoggedAnswer(reply));
                auto json = self->Answer(reply);
                if (!json) return;
                const platform::Value* id = json->find("id");
                if (!id || id->isNull() || id->Description().empty()) {
                    platform::NSLog("sign-in: user-id answer without an id");
                    self->Fail(kInternalError);
                    return;
                }
                if (self->rules_.userIdLog == Rules::UserIdLog::Accepted)
                    platform::NSLog("getUserIdCompletionBlock " + LoggedAnswer(reply));
                platform::Value result = platform::Value::Dictionary();
                result.set("accesstoken", token);
                result.set("userid", *id);
                result.set("username", record.username);
                self->running_ = false;
                if (self->finished_) self->finished_(platform::JSONSerialization::Write(result), record);
            });
        };
    };

    auto onToken = [self, onUserId](const std::string& reply, const ReplyHeaders&) {
        self->Handle([&] {
            auto json = self->Answer(reply);
            if (!json) return;
            auto token = Member(*json, "access_token");
            if (!token) {
                platform::NSLog("sign-in: access-token answer without a token");
                self->Fail(kInternalError);
                return;
            }
            QelnTokenList::setEntry(QelnTokenList::kAccessToken, *token);
            std::string t = *token;
            self->Attempt([t](ApiCompletion c, ApiFailure f) { QelnCommonApi::sharedInstance().getUserId(t, c, f); },
                          onUserId(t), Step::UserId, kTries);
        });
    };

    auto onLogin = [self, onToken](const std::string& reply, const ReplyHeaders&) {
        self->Handle([&] {
            auto json = self->Answer(reply);
            if (!json) return;
            auto code = Member(*json, "code");
            if (!code) {
                platform::NSLog("sign-in: login answer without a code");
                self->Fail(kInternalError);
                return;
            }
            std::string c = *code;
            self->Attempt(
                [c](ApiCompletion done, ApiFailure f) { QelnCommonApi::sharedInstance().getAccessToken(c, done, f); },
                onToken, Step::Token, kTries);
        });
    };

    *flag_ = true;
    Attempt([username, password](ApiCompletion c,
                                 ApiFailure f) { QelnCommonApi::sharedInstance().login(username, password, c, f); },
            onLogin, Step::Login, kTries);
}

}  // namespace native
