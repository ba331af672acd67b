#include "native/SignInChain.h"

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

}  // namespace

std::shared_ptr<SignInChain> SignInChain::Make(QelnSuccess success, std::function<void()> finished) {
    auto chain = std::shared_ptr<SignInChain>(new SignInChain());
    chain->success_ = std::move(success);
    chain->finished_ = std::move(finished);
    return chain;
}

void SignInChain::Fail(const std::string& toast) {
    QelnSdkImp::sharedInstance().showToast(toast);
    busy_ = false;
}

void SignInChain::Guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        platform::NSLog(std::string("sign-in: exception while handling an answer: ") + e.what());
        Fail(kInternalError);
    }
}

std::optional<platform::Value> SignInChain::Answer(const std::string& reply) {
    auto json = platform::JSONSerialization::ParseObject(reply);
    if (!json) {
        Fail(kNetworkTrouble);
        return std::nullopt;
    }
    if (const platform::Value* error = json->find("error")) {
        Fail(QelnSdkImp::sharedInstance().translate(*error));
        return std::nullopt;
    }
    return json;
}

void SignInChain::Attempt(Send send, ApiCompletion onReply, int triesLeft) {
    auto self = shared_from_this();
    send(onReply, [self, send, onReply, triesLeft](const std::string&) {
        if (triesLeft > 1) {
            self->Attempt(send, onReply, triesLeft - 1);
            return;
        }
        self->Fail(kNetworkTrouble);
    });
}

void SignInChain::fastRegister() {
    busy_ = true;
    auto self = shared_from_this();
    Attempt([](ApiCompletion c, ApiFailure f) { QelnCommonApi::sharedInstance().fastRegister(c, f); },
            [self](const std::string& reply, const ReplyHeaders&) {
                self->Guarded([&] {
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
                    QelnUserInfo record =
                        QelnUserInfo::initWithInfo(*userId, password, bind, "1", QelnSdkImp::getTimeUserNow());
                    self->startLogin(record);  // the chain stays busy
                });
            },
            kTries);
}

void SignInChain::startLogin(const QelnUserInfo& record) {
    std::string password = record.isTourist() ? record.password : QelnSdkMd5::md5(record.password);
    busy_ = true;  // until the chain fails or ends
    auto self = shared_from_this();
    std::string username = record.username;

    auto onUserId = [self, record](const std::string& token) {
        return [self, record, token](const std::string& reply, const ReplyHeaders&) {
            self->Guarded([&] {
                auto json = self->Answer(reply);
                if (!json) return;
                const platform::Value* id = json->find("id");
                if (!id || id->isNull() || id->Description().empty()) {
                    platform::NSLog("sign-in: user-id answer without an id");
                    self->Fail(kInternalError);
                    return;
                }
                platform::NSLog("getUserIdCompletionBlock id=" + id->Description());
                platform::Value result = platform::Value::Dictionary();
                result.set("accesstoken", token);
                result.set("userid", *id);
                result.set("username", record.username);
                if (self->success_) self->success_(platform::Value(platform::JSONSerialization::Write(result)));
                self->busy_ = false;
                QelnSdkImp::sharedInstance().addUser(record.username, record.password, record.bind, record.tourist);
                if (self->finished_) self->finished_();
            });
        };
    };

    auto onToken = [self, onUserId](const std::string& reply, const ReplyHeaders&) {
        self->Guarded([&] {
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
                          onUserId(t), kTries);
        });
    };

    auto onLogin = [self, onToken](const std::string& reply, const ReplyHeaders&) {
        self->Guarded([&] {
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
                onToken, kTries);
        });
    };

    Attempt([username, password](ApiCompletion c,
                                 ApiFailure f) { QelnCommonApi::sharedInstance().login(username, password, c, f); },
            onLogin, kTries);
}

}  // namespace native
