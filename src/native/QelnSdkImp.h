// The account service core: configuration and initialisation with the
// one-time install report, the server error texts, the update check, the
// toast and welcome overlays, the sign-in flow with the saved accounts, the
// floating centre, logout, and the usage statistics. One shared object for
// the run; everything happens on the main thread.
//
// Failure codes: -10001 no bundle configuration, -10002 install report
// failed three times, -30001 request failed, -30002 exception while
// handling the reply, -30003 refusal ("error", or no "ok" for logout),
// -30004 reply not JSON, -30005 nobody signed in, -30006 update check.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "native/QelnCommonApi.h"
#include "native/QelnDataBase.h"
#include "native/Screens.h"
#include "platform/Value.h"
#include "platform/View.h"

namespace native {

class QelnSdkImp {
public:
    static QelnSdkImp& sharedInstance();
    // A fresh core with every field empty and the forced-update flag clear
    // (a new run, for tests).
    static void ResetForTesting();

    static std::string getIdfa();
    static std::string version() { return "V1.4.0"; }
    static int64_t getTimeNow();
    // Local time, "yyyyMMddHHmmss".
    static std::string getTimeUserNow();
    static bool ForcedUpdatePending();

    // ---- configuration, initialisation, update check
    void init(uint8_t orientation, QelnSuccess success, QelnFailure failed);
    void initPart(QelnSuccess success, QelnFailure failed);
    void checkUpdate(platform::UIView* view, QelnSuccess success, QelnFailure failed, uint8_t landscape);
    std::string translate(const platform::Value& error) const;
    void showToast(const std::string& text);
    void showWelcome(const std::string& userName);

    std::optional<std::string> appId() const { return Setting("QELN_APPID"); }
    std::optional<std::string> appKey() const { return Setting("QELN_APPKEY"); }
    std::optional<std::string> appPrivateKey() const { return Setting("QELN_APPPRIVATEKEY"); }
    std::optional<std::string> appSecret() const { return Setting("QELN_APPSECRET"); }
    std::optional<std::string> channel() const { return Setting("QELN_CHANNEL"); }
    std::optional<std::string> gameName() const { return Setting("QELN_GAMENAME"); }
    std::optional<std::string> imei() const { return Setting("QELN_IMEI"); }
    bool isLandscape() const { return landscape; }
    platform::UIView* rootView() const { return rootControllerView; }
    void destroy() {}

    // ---- sign-in, saved accounts, floating centre, logout
    void login(platform::UIView* view, uint8_t landscape, QelnSuccess success, QelnFailure failed);
    void addUser(const std::string& userName, const std::string& password, const std::string& bind,
                 const std::string& tourist);
    void removeUser(const std::string& userName);
    void execute(platform::UIViewController* controller, bool landscape, const std::optional<std::string>& accessToken);
    void hideFloat();
    void logout(platform::UIView* view, QelnSuccess success, QelnFailure failed);
    void bindlogout(const std::string& userName, QelnSuccess success, QelnFailure failed);

    // ---- usage statistics
    void loading(QelnSuccess success, QelnFailure failed);
    void active(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed);
    void create(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed);
    void loginStat(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed);
    void logoutStat(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed);
    void level(const std::string& level, const std::string& serverId, const std::string& userId, QelnSuccess success,
               QelnFailure failed);
    void error(const std::string& log, QelnSuccess success, QelnFailure failed);

    // ---- state
    bool landscape = false;
    platform::Value setting = platform::Value::Dictionary();
    std::string username;
    platform::UIView* rootControllerView = nullptr;  // the game's view; lives for the run
    platform::Value errors = platform::Value::Dictionary();
    std::shared_ptr<QelnScreen> updateView;
    std::shared_ptr<QelnScreen> qucickLogin;
    std::shared_ptr<QelnScreen> defaultLogin;
    int64_t currentTime = 0;
    std::shared_ptr<platform::UIView> window;
    std::shared_ptr<platform::ProgressHUD> process;
    std::shared_ptr<QelnDataBase> database;

    // Names of the secret configuration entries in the credential store.
    static constexpr const char* kConfigService = "qeln.config";

private:
    std::optional<std::string> Setting(std::string_view key) const;
    void SendInstall(int attempt, QelnSuccess success, QelnFailure failed);
    using ReportOp = void (QelnCommonApi::*)(const FormFields&, ApiCompletion, ApiFailure);
    void Report(ReportOp op, FormFields fields, QelnSuccess success, QelnFailure failed);
    FormFields ReportFields(const std::string& gateway, const std::string& userId, int64_t timestamp) const;
};

}  // namespace native
