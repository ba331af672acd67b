#include "native/QelnSdkImp.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "engine/core/Clock.h"
#include "native/Md5.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace native {

namespace {

QelnSdkImp*& Instance() {
    static QelnSdkImp* imp = nullptr;
    return imp;
}

bool& ForcedUpdate() {
    static bool forced = false;
    return forced;
}

constexpr const char* kSecretKeys[] = {"QELN_APPSECRET", "QELN_APPPRIVATEKEY"};

std::filesystem::path CopyPath() { return platform::Paths::Documents() / "qeln_inner.plist"; }

std::string QelnSdkImpText(const platform::Value& v) { return v.isNull() ? std::string() : v.Description(); }

// The error table, in the order it is filled.
const std::pair<const char*, const char*> kErrorTexts[] = {
    {"invalid_request", "错误的请求"},      {"unauthorized_client", "无法识别的客户端"},
    {"access_denied", "拒绝访问"},          {"server_error", "系统错误"},
    {"temporarily_unavailable", "系统忙"},  {"duplicate_username", "用户名已存在"},
    {"username_not_exist", "用户名不存在"}, {"username_or_password_error", "用户名或者密码错误"},
    {"duplicate_order", "重复的订单"},      {"duplicate_email", "邮箱已绑定"},
    {"duplicate_phone", "手机已绑定"},      {"unset_email", "未绑定邮箱"},
    {"unset_phone", "未绑定手机"},
};

void Call(const QelnSuccess& s, const platform::Value& v) {
    if (s) s(v);
}
void Call(const QelnFailure& f, int32_t code) {
    if (f) f(code);
}

}  // namespace

QelnSdkImp& QelnSdkImp::sharedInstance() {
    if (!Instance()) Instance() = new QelnSdkImp();
    return *Instance();
}

void QelnSdkImp::ResetForTesting() {
    // Replies of the earlier run may still arrive and reach the old object,
    // so it is kept (and stays reachable) rather than deleted.
    static auto* retired = new std::vector<QelnSdkImp*>();
    if (Instance()) retired->push_back(Instance());
    Instance() = new QelnSdkImp();
    ForcedUpdate() = false;
}

std::string QelnSdkImp::getIdfa() { return platform::Device::advertisingIdentifier(); }

int64_t QelnSdkImp::getTimeNow() { return engine::Clock::NowUnixSeconds(); }

std::string QelnSdkImp::getTimeUserNow() {
    engine::DateTime t = engine::Clock::LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

bool QelnSdkImp::ForcedUpdatePending() { return ForcedUpdate(); }

std::optional<std::string> QelnSdkImp::Setting(std::string_view key) const {
    const platform::Value* v = setting.find(key);
    if (!v || v->isNull()) return std::nullopt;
    return v->Description();
}

// ---------------------------------------------------------------- initialisation

void QelnSdkImp::init(uint8_t, QelnSuccess success, QelnFailure failed) {
    username.clear();

    std::error_code ec;
    if (std::filesystem::exists(CopyPath(), ec)) {
        auto copy = platform::PropertyList::ReadFile(CopyPath());
        if (copy && copy->isDictionary()) {
            setting = *copy;
            // The two secrets are kept in the credential store, not in the copy.
            for (const char* key : kSecretKeys) {
                if (setting.contains(key)) continue;
                if (auto secret = platform::CredentialStore::Get(kConfigService, key)) setting.set(key, *secret);
            }
            if (!setting.contains("QELN_APPPRIVATEKEY") || !setting.contains("QELN_APPSECRET")) {
                // Lost secrets are derived again from the bundle configuration.
                auto bundle = platform::Bundle::mainBundle().propertyListResource("qeln");
                if (bundle && bundle->isDictionary() && bundle->contains("QELN_APPSECRET")) {
                    std::string secret = QelnSdkImpText(bundle->get("QELN_APPSECRET"));
                    setting.set("QELN_APPSECRET", secret);
                    setting.set("QELN_APPPRIVATEKEY",
                                Md5Lower(QelnSdkImpText(setting.get("QELN_APPKEY")) + "#" + secret));
                }
            }
            database = std::make_shared<QelnDataBase>();
            initPart(std::move(success), std::move(failed));
            return;
        }
        // A damaged copy is kept aside before the bundle's configuration
        // makes a new one.
        platform::PropertyList::SetAsideUnreadable(CopyPath(), "QelnSdkImp", "configuration copy");
    }

    auto bundle = platform::Bundle::mainBundle().propertyListResource("qeln");
    if (!bundle || !bundle->isDictionary()) {
        platform::NSLog("QelnSdkImp: no account service configuration in the bundle");
        Call(failed, -10001);
        return;
    }
    std::string appIdText = QelnSdkImpText(bundle->get("QELN_APPID"));
    std::string appKeyText = QelnSdkImpText(bundle->get("QELN_APPKEY"));
    std::string secret = QelnSdkImpText(bundle->get("QELN_APPSECRET"));
    std::string channelText = QelnSdkImpText(bundle->get("QELN_CHANNEL"));
    std::string gameNameText = QelnSdkImpText(bundle->get("QELN_GAMENAME"));
    std::string privateKey = Md5Lower(appKeyText + "#" + secret);
    std::string deviceId = platform::Device::deviceIdentifier();
    std::string model = platform::Device::model();
    std::string os = platform::Device::systemVersion();

    platform::Value s = platform::Value::Dictionary();
    s.set("QELN_APPID", appIdText);
    s.set("QELN_APPKEY", appKeyText);
    s.set("QELN_APPSECRET", secret);
    s.set("QELN_APPPRIVATEKEY", privateKey);
    s.set("QELN_CHANNEL", channelText);
    s.set("QELN_IMEI", deviceId);
    s.set("QELN_GAMENAME", gameNameText);
    setting = std::move(s);

    struct InstallArgs {
        std::string appId, idfa, channel, model, os;
    };
    auto args = std::make_shared<InstallArgs>(InstallArgs{appIdText, getIdfa(), channelText, model, os});
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [this, args, attempt, success, failed](int n) {
        QelnCommonApi::sharedInstance().install(
            args->appId, args->idfa, args->channel, args->model, args->os,
            [this, attempt, success, failed](const std::string&, const ReplyHeaders&) {
                // Any reply completes the report: keep the configuration.
                platform::Value copy = setting;
                bool secretsKept = true;
                for (const char* key : kSecretKeys) {
                    secretsKept =
                        platform::CredentialStore::Set(kConfigService, key, QelnSdkImpText(setting.get(key))) &&
                        secretsKept;
                    copy.erase(key);
                }
                std::string error;
                if (!secretsKept)
                    platform::NSLog("QelnSdkImp: cannot keep the configuration secrets; no copy written");
                else if (!platform::PropertyList::WriteFile(CopyPath(), copy, &error))
                    platform::NSLog("QelnSdkImp: cannot write the configuration copy: " + error);
                *attempt = nullptr;  // ends the self reference
                initPart(success, failed);
            },
            [attempt, n, failed](const std::string&) {
                if (n < 3) {
                    (*attempt)(n + 1);
                    return;
                }
                *attempt = nullptr;
                Call(failed, -10002);
            });
    };
    (*attempt)(1);
}

void QelnSdkImp::initPart(QelnSuccess success, QelnFailure) {
    errors = platform::Value::Dictionary();
    for (const auto& [key, text] : kErrorTexts) errors.set(key, text);
    Call(success, platform::Value("success"));
}

std::string QelnSdkImp::translate(const platform::Value& error) const {
    if (error.isString())
        if (auto text = errors.getString(error.stringValue())) return *text;
    return "内部错误";
}

void QelnSdkImp::checkUpdate(platform::UIView* view, QelnSuccess success, QelnFailure failed, uint8_t landscapeByte) {
    platform::Value info = platform::Bundle::mainBundle().infoDictionary();
    QelnCommonApi::sharedInstance().checkUpdate(
        appKey().value_or(""), QelnSdkImpText(info.get("CFBundleIdentifier")),
        QelnSdkImpText(info.get("CFBundleVersion")), "1", channel().value_or(""),
        [this, view, success, failed, landscapeByte](const std::string& reply, const ReplyHeaders&) {
            try {
                auto json = platform::JSONSerialization::Parse(reply);
                if (!json) {
                    Call(failed, -30006);
                    return;
                }
                Call(success, platform::Value(reply));
                if (json->get("result").Description() != "1") return;
                ForcedUpdate() = true;
                std::string url = QelnSdkImpText(json->get("url"));
                if (!updateView) updateView = Screens().makeCheckUpdate(landscapeByte != 0, url);
                if (updateView) updateView->show(view);
            } catch (const std::exception& e) {
                platform::NSLog(std::string("checkUpdate: ") + e.what());
                Call(failed, -30006);
            }
        },
        [failed](const std::string&) { Call(failed, -30006); });
}

void QelnSdkImp::showToast(const std::string& text) {
    platform::UIView* view = rootControllerView ? rootControllerView : platform::UnityGetGLView();
    if (!process) process = platform::ProgressHUD::initWithView(view);
    view->addSubview(process);
    process->labelText = text;
    process->labelFontSize = 11;
    process->mode = platform::ProgressHUD::Mode::CustomView;
    process->customViewImage = "Checkmark";
    process->removeFromSuperViewOnHide = true;
    process->show(true);
    process->hide(true, 2.0);
}

void QelnSdkImp::showWelcome(const std::string& userName) {
    username = userName;
    platform::UIView* view = rootControllerView ? rootControllerView : platform::UnityGetGLView();
    auto hud = platform::ProgressHUD::initWithView(view);
    view->addSubview(hud);
    hud->labelText = userName + "，欢迎归来";
    hud->mode = platform::ProgressHUD::Mode::CustomView;
    hud->customViewImage = "Checkmark";
    hud->removeFromSuperViewOnHide = true;
    hud->show(true);
    hud->hide(true, 2.0);
}

// ---------------------------------------------------------------- sign-in

void QelnSdkImp::login(platform::UIView* view, uint8_t landscapeByte, QelnSuccess success, QelnFailure failed) {
    if (ForcedUpdate()) return;
    landscape = landscapeByte != 0;
    if (!rootControllerView) rootControllerView = view;
    if (!database) database = std::make_shared<QelnDataBase>();
    auto accounts = database->getTestList();
    if (!accounts.empty()) {
        defaultLogin = Screens().makeDefaultLogin(std::move(success), std::move(failed), landscape);
        if (defaultLogin) defaultLogin->show(view);
    } else {
        qucickLogin = Screens().makeQuickLogin(std::move(success), std::move(failed), landscape);
        if (qucickLogin) qucickLogin->show(view);
    }
}

void QelnSdkImp::addUser(const std::string& userName, const std::string& password, const std::string& bind,
                         const std::string& tourist) {
    username = userName;
    if (!database) database = std::make_shared<QelnDataBase>();
    QelnUserInfo record = QelnUserInfo::initWithInfo(userName, password, bind, tourist, getTimeUserNow());
    bool guest = tourist == "1";
    if (database->searchUser(userName)) {
        if (guest)
            database->updateTourist(record);
        else
            database->updateUserInfo(record);
    } else if (guest && database->searchBindUser("1")) {
        database->updateTourist(record);
    } else {
        database->insertTestList(record);
    }
}

void QelnSdkImp::removeUser(const std::string& userName) {
    if (!database) database = std::make_shared<QelnDataBase>();
    database->deleteTestList(userName);
}

void QelnSdkImp::execute(platform::UIViewController* controller, bool landscapeFlag,
                         const std::optional<std::string>& accessToken) {
    if (window) return;
    window = Screens().makePopWindow(platform::CGRect{0, 0, 50, 50}, controller, landscapeFlag, accessToken);
}

void QelnSdkImp::hideFloat() {
    if (!window) return;
    window->removeFromSuperview();
    window.reset();
}

void QelnSdkImp::logout(platform::UIView* view, QelnSuccess success, QelnFailure failed) {
    if (username.empty()) {
        Call(failed, -30005);
        return;
    }
    QelnCommonApi::sharedInstance().logout(
        username,
        [this, view, success, failed](const std::string& reply, const ReplyHeaders&) {
            username.clear();
            try {
                auto json = platform::JSONSerialization::Parse(reply);
                if (!json) {
                    Call(failed, -30004);
                    return;
                }
                if (!json->contains("ok")) {
                    Call(failed, -30003);
                    return;
                }
                Call(success, platform::Value("logout success"));
                showToast("注销成功");
                login(view, landscape ? 1 : 0, success, failed);
                hideFloat();
            } catch (const std::exception& e) {
                platform::NSLog(std::string("logout: ") + e.what());
                Call(failed, -30002);
            }
        },
        [failed](const std::string&) { Call(failed, -30001); });
}

void QelnSdkImp::bindlogout(const std::string& userName, QelnSuccess, QelnFailure failed) {
    QelnCommonApi::sharedInstance().logout(
        userName,
        [failed](const std::string& reply, const ReplyHeaders&) {
            try {
                auto json = platform::JSONSerialization::Parse(reply);
                if (!json)
                    Call(failed, -30004);
                else if (json->contains("error"))
                    Call(failed, -30003);
            } catch (const std::exception&) {
                Call(failed, -30002);
            }
        },
        [failed](const std::string&) { Call(failed, -30001); });
}

// ---------------------------------------------------------------- statistics

FormFields QelnSdkImp::ReportFields(const std::string& gateway, const std::string& userId, int64_t timestamp) const {
    return {{"user_id", userId},
            {"app_id", appId().value_or("")},
            {"imei", getIdfa()},
            {"channel", channel().value_or("")},
            {"timestamp", std::to_string(timestamp)},
            {"gateway", gateway},
            {"gamename", gameName().value_or("")}};
}

void QelnSdkImp::Report(ReportOp op, FormFields fields, QelnSuccess success, QelnFailure failed) {
    (QelnCommonApi::sharedInstance().*op)(
        fields,
        [success, failed](const std::string& reply, const ReplyHeaders&) {
            try {
                auto json = platform::JSONSerialization::Parse(reply);
                if (!json) {
                    Call(failed, -30004);
                    return;
                }
                if (json->contains("error")) {
                    Call(failed, -30003);
                    return;
                }
                Call(success, json->get("ok"));
            } catch (const std::exception&) {
                Call(failed, -30002);
            }
        },
        [failed](const std::string&) { Call(failed, -30001); });
}

void QelnSdkImp::loading(QelnSuccess success, QelnFailure failed) {
    Report(&QelnCommonApi::loading,
           {{"app_id", appId().value_or("")},
            {"imei", getIdfa()},
            {"channel", channel().value_or("")},
            {"gamename", gameName().value_or("")}},
           std::move(success), std::move(failed));
}

void QelnSdkImp::active(const std::string& gateway, const std::string& userId, QelnSuccess success,
                        QelnFailure failed) {
    Report(&QelnCommonApi::active, ReportFields(gateway, userId, getTimeNow()), std::move(success), std::move(failed));
}

void QelnSdkImp::create(const std::string& gateway, const std::string& userId, QelnSuccess success,
                        QelnFailure failed) {
    Report(&QelnCommonApi::create, ReportFields(gateway, userId, getTimeNow()), std::move(success), std::move(failed));
}

void QelnSdkImp::loginStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                           QelnFailure failed) {
    currentTime = getTimeNow();
    Report(&QelnCommonApi::loginStat, ReportFields(gateway, userId, currentTime), std::move(success),
           std::move(failed));
}

void QelnSdkImp::logoutStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                            QelnFailure failed) {
    int64_t now = getTimeNow();
    Report(&QelnCommonApi::loginout,
           {{"user_id", userId},
            {"app_id", appId().value_or("")},
            {"imei", getIdfa()},
            {"channel", channel().value_or("")},
            {"timestamp", std::to_string(now)},
            {"gateway", gateway},
            {"elapse", std::to_string(now - currentTime)},
            {"gamename", gameName().value_or("")}},
           std::move(success), std::move(failed));
}

void QelnSdkImp::level(const std::string& levelText, const std::string& serverId, const std::string& userId,
                       QelnSuccess success, QelnFailure failed) {
    Report(&QelnCommonApi::level,
           {{"user_id", userId},
            {"app_id", appId().value_or("")},
            {"imei", getIdfa()},
            {"channel", channel().value_or("")},
            {"timestamp", std::to_string(getTimeNow())},
            {"gateway", serverId},
            {"level", levelText},
            {"gamename", gameName().value_or("")}},
           std::move(success), std::move(failed));
}

void QelnSdkImp::error(const std::string& log, QelnSuccess success, QelnFailure failed) {
    auto bundle = platform::Bundle::mainBundle().propertyListResource("qeln");
    if (!bundle || !bundle->isDictionary()) {
        Call(failed, -10001);
        return;
    }
    Report(&QelnCommonApi::erro,
           {{"appId", QelnSdkImpText(bundle->get("QELN_APPID"))},
            {"deviceName", platform::Device::name()},
            {"phoneVersion", platform::Device::systemVersion()},
            {"phoneModel", platform::Device::model()},
            {"timestamp", std::to_string(getTimeNow())},
            {"log", log}},
           std::move(success), std::move(failed));
}

}  // namespace native
