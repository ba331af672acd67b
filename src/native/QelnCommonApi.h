// The account service's HTTP API: one method per server operation, each
// posting a signed (where the operation needs it) form to base URL +
// controller path through QelnRPC. Replies are not interpreted here: the
// completion gets the reply text and headers, the failure the transport
// error.
//
// Sign rule: the app private key, then for each signed field in ascending
// order of field name the name followed by the value, with nothing between;
// the sign is the upper-case MD5 of that text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Http.h"

namespace platform {
class UIView;
}

namespace native {

using ReplyHeaders = std::vector<std::pair<std::string, std::string>>;
using ApiCompletion = std::function<void(const std::string& reply, const ReplyHeaders& headers)>;
using ApiFailure = std::function<void(const std::string& error)>;
using FormFields = platform::FormFields;

class QelnRPC {
public:
    // Posts the fields as a URL-encoded form; exactly one handler runs later
    // on the main thread. Logs the URL, never the fields.
    static void requestPostUrl(const std::string& url, const FormFields& body, ApiCompletion completion,
                               ApiFailure failed);
    static void requestGetUrl(const std::string& url, ApiCompletion completion, ApiFailure failed);
};

class QelnCommonApi {
public:
    static QelnCommonApi& sharedInstance();

    // Base URL + controller; a given dictionary is appended as the query.
    std::string getUrlWithController(std::string_view controller,
                                     const std::optional<FormFields>& params = std::nullopt) const;
    // The sign of `fields` over `signedNames` (any order given; sorted here).
    static std::string Sign(std::string_view privateKey, const FormFields& fields,
                            const std::vector<std::string>& signedNames);

    // Sign-in and accounts.
    void login(const std::string& username, const std::string& password, ApiCompletion c, ApiFailure f);
    void normalRegister(const std::string& username, const std::string& password, ApiCompletion c, ApiFailure f);
    void fastRegister(ApiCompletion c, ApiFailure f);
    void bindRegister(const std::string& bindUsername, const std::string& bindPassword, const std::string& username,
                      ApiCompletion c, ApiFailure f);
    void logout(const std::string& username, ApiCompletion c, ApiFailure f);
    void getAccessToken(const std::string& code, ApiCompletion c, ApiFailure f);
    void getUserId(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void checkUpdate(const std::string& clientId, const std::string& bundleId, const std::string& version,
                     const std::string& device, const std::string& sourceCode, ApiCompletion c, ApiFailure f);
    void install(const std::string& appId, const std::string& imeiOfDevice, const std::string& channel,
                 const std::string& model, const std::string& os, ApiCompletion c, ApiFailure f);
    void checkMail(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void bindMail(const std::string& accessToken, const std::string& email, ApiCompletion c, ApiFailure f);
    void checkPhone(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void bindPhone(const std::string& accessToken, const std::string& phone, ApiCompletion c, ApiFailure f);
    void confirmPhone(const std::string& accessToken, const std::string& verify, ApiCompletion c, ApiFailure f);
    void changePasswordByPhone(const std::string& username, ApiCompletion c, ApiFailure f);
    void changePasswordByEmail(const std::string& username, ApiCompletion c, ApiFailure f);
    void confirmChangePasswordByPhone(const std::string& username, const std::string& password,
                                      const std::string& verify, ApiCompletion c, ApiFailure f);
    void confirmChangePasswordByEmail(const std::string& username, const std::string& password,
                                      const std::string& verify, ApiCompletion c, ApiFailure f);
    void changePasswordWithToken(const std::string& accessToken, const std::string& oldPassword,
                                 const std::string& newPassword, ApiCompletion c, ApiFailure f);
    void getSupport(const std::string& appId, ApiCompletion onSuccess, ApiFailure onFailed);
    void game_get_list(ApiCompletion c, ApiFailure f);

    // Usage statistics: the caller's fields, sent unchanged.
    void loading(const FormFields& fields, ApiCompletion c, ApiFailure f);
    void active(const FormFields& fields, ApiCompletion c, ApiFailure f);
    void create(const FormFields& fields, ApiCompletion c, ApiFailure f);
    void loginStat(const FormFields& fields, ApiCompletion c, ApiFailure f);  // "data/login"
    void loginout(const FormFields& fields, ApiCompletion c, ApiFailure f);
    void level(const FormFields& fields, ApiCompletion c, ApiFailure f);
    void erro(const FormFields& fields, ApiCompletion c, ApiFailure f);

    // Further operations of the service (no flow of the client calls them).
    void fastRegisterByPhone(ApiCompletion c, ApiFailure f, const std::string& phone, const std::string& token);
    void fastRegisterPhone(const std::string& phone, ApiCompletion c, ApiFailure f);
    void getAccount(const std::string& telephone, ApiCompletion c, ApiFailure f);
    void checkIdentity(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void identity(const std::string& accessToken, const std::string& name, const std::string& identity, ApiCompletion c,
                  ApiFailure f);
    void get_money(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void get_djqmoney(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void gift(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void gift_user_list(const std::string& accessToken, ApiCompletion c, ApiFailure f);
    void giftExchange(const std::string& accessToken, const std::string& giftId, ApiCompletion c, ApiFailure f);
    void getPayConfig(const std::string& clientId, int64_t account, const std::string& version, const std::string& sign,
                      ApiCompletion onSuccess, ApiFailure onFailed);
    void createOrder(const std::string& accessToken, const std::string& userId, const std::string& productName,
                     const std::string& productId, int64_t account, const std::string& appOrderId,
                     const std::string& appName, const std::string& clientId, int64_t gateway,
                     const std::string& channel, const std::string& orderType, const std::string& extra,
                     const std::string& extend, const std::string& sign, ApiCompletion c, ApiFailure f);
    void mo9WithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t amout,
                            ApiCompletion onSuccess, ApiFailure onFailed);
    void unionPayWithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t amount,
                                 ApiCompletion onSuccess, ApiFailure onFailed);
    void sjPayWithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t amout,
                              ApiCompletion onSuccess, ApiFailure onFailed);
    void sjdjqPayWithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t amout,
                                 ApiCompletion onSuccess, ApiFailure onFailed);
    void sendYeePayCheck(const std::string& productName, int64_t amount, const std::string& accessToken,
                         const std::string& orderId, const std::string& userId, ApiCompletion onSuccess,
                         ApiFailure onFailed);
    void payLakaWithAccessToken(const std::string& accessToken, const std::string& orderId, const std::string& cardId,
                                const std::string& cardPassword, int64_t amout, const std::string& channel,
                                ApiCompletion onSuccess, ApiFailure onFailed);
    void checkLakaWithAccessToken(const std::string& accessToken, const std::string& orderId, const std::string& cardId,
                                  const std::string& channel, ApiCompletion onSuccess, ApiFailure onFailed);
    void smsUmInfoWithAccessToken(const std::string& accessToken, ApiCompletion onSuccess, ApiFailure onFailed);
    void smsUmCheckWithAccessToken(const std::string& accessToken, const std::string& orderId, ApiCompletion onSuccess,
                                   ApiFailure onFailed);
    void getMo9PayState(const std::string& orderId, ApiCompletion onSuccess, ApiFailure onFailed);

    // A short message overlay with the "Checkmark" picture over a view,
    // hidden after 2 seconds.
    static void showToast(platform::UIView* view, const std::string& text);

private:
    void Post(std::string_view controller, FormFields fields, ApiCompletion c, ApiFailure f);
    // Puts "sign" over the named fields at `index` of the fields.
    static void InsertSign(FormFields& fields, size_t index, const std::vector<std::string>& signedNames);
};

}  // namespace native
