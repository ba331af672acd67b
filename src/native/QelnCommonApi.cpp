/*
 * Turns each account-service call into a form POST. A public method builds an ordered list of
 * fields, InsertSign adds an MD5 signature for the calls that are signed here, and Post joins the
 * path to the base URL and hands the request to QelnRPC, whose reply comes back through one of two
 * callbacks. Application values such as the key and channel are read from the QelnSdkImp
 * singleton, and the base URL from NativeSettings, at the moment of the call, so both must be
 * filled in first. showToast stands apart and shows a short message.
 */
#include "native/QelnCommonApi.h"

#include <algorithm>

#include "native/Md5.h"
#include "native/NativeSettings.h"
#include "native/QelnSdkImp.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/View.h"

namespace native {

// ---------------------------------------------------------------- transport

namespace {

// Hands a reply to completion, or its error to failed (logged first when
// logFailure).
platform::HttpClient::Completion Answer(ApiCompletion completion, ApiFailure failed, bool logFailure) {
    // The callbacks are moved into the lambda, which owns them from then on. One reply runs at
    // most one of them, and either may be empty. A reply counts as success as soon as failed() is
    // false: the body is passed on unparsed, so an error that the service reports inside it is the
    // caller's to detect.
    return
        [completion = std::move(completion), failed = std::move(failed), logFailure](const platform::HttpResponse& r) {
            if (r.failed()) {
                if (logFailure) platform::NSLog("sdkerror: " + r.error);
                if (failed) failed(r.error);
                return;
            }
            if (completion) completion(r.body, r.headers);
        };
}

}  // namespace

void QelnRPC::requestPostUrl(const std::string& url, const FormFields& body, ApiCompletion completion,
                             ApiFailure failed) {
    // The URL is redacted before it is logged, and the body is not logged here at all, as it can
    // hold passwords, tokens and card data.
    platform::NSLog("url:" + platform::HttpClient::RedactUrl(url));
    platform::HttpClient::Send(platform::HttpRequest::FormPost(url, body),
                               Answer(std::move(completion), std::move(failed), true));
}

void QelnRPC::requestGetUrl(const std::string& url, ApiCompletion completion, ApiFailure failed) {
    platform::HttpClient::Send(platform::HttpRequest::Get(url),
                               Answer(std::move(completion), std::move(failed), false));
}

// ---------------------------------------------------------------- API

namespace {

QelnSdkImp& Imp() { return QelnSdkImp::sharedInstance(); }
// An unset value becomes empty text, so its field is still sent, and still signed where named,
// rather than left out.
std::string Or(const std::optional<std::string>& v) { return v.value_or(""); }

// What a sign-in with a name and a password (login, registration) sends,
// before the sign.
FormFields CredentialFields(const std::string& username, const std::string& password) {
    // The order matters to the callers: login and normalRegister put the sign at index 6, between
    // version and gamename, so a field added or moved here shifts that place. The imei field
    // carries the value of getIdfa, as it does in fastRegisterByPhone.
    return {{"username", username},
            {"password", password},
            {"channel", Or(Imp().channel())},
            {"imei", QelnSdkImp::getIdfa()},
            {"client_id", Or(Imp().appKey())},
            {"version", QelnSdkImp::version()},
            {"gamename", Or(Imp().gameName())}};
}

}  // namespace

QelnCommonApi& QelnCommonApi::sharedInstance() {
    static auto* api = new QelnCommonApi();
    return *api;
}

std::string QelnCommonApi::getUrlWithController(std::string_view controller,
                                                const std::optional<FormFields>& params) const {
    std::string url = NativeSettings::Get("AccountServiceBaseURL");
    // Joined without a separator, so the base has to end in "/": "B/" and "user/me" give
    // "B/user/me".
    url += controller;
    if (params) {
        bool first = true;
        for (const auto& [k, v] : *params) {
            // The pairs a=1 and b=2 append "?a=1&b=2". Values are percent-encoded but names are
            // not, so names must be plain URL text. An empty list adds nothing, not even the "?".
            url += first ? '?' : '&';
            first = false;
            url += k + "=" + platform::HttpClient::PercentEncode(v);
        }
    }
    return url;
}

// Joins the private key and then, for the signed names in sorted order, each name directly
// followed by its value, and returns the MD5 of that text. With key "K", fields b=2, a=1, v=9 and
// the names b and a, the text is "Ka1b2"; v is left out. Values go in raw, before any form
// encoding, and the place of a field in the form has no effect.
std::string QelnCommonApi::Sign(std::string_view privateKey, const FormFields& fields,
                                const std::vector<std::string>& signedNames) {
    std::vector<std::string> names = signedNames;
    std::sort(names.begin(), names.end());
    std::string text(privateKey);
    for (const auto& name : names) {
        text += name;
        // The first field of that name counts. A name with no field still adds its own text, so a
        // misspelt name changes the sign without any error.
        for (const auto& [k, v] : fields) {
            if (k == name) {
                text += v;
                break;
            }
        }
    }
    return QelnSdkMd5::md5(text);
}

void QelnCommonApi::InsertSign(FormFields& fields, size_t index, const std::vector<std::string>& signedNames) {
    // Computed before the insertion, so the sign does not cover itself. The index decides just
    // where it stands in the form; one beyond the end is cut to the end, as an iterator past it
    // would be invalid.
    std::string sign = Sign(Or(Imp().appPrivateKey()), fields, signedNames);
    if (index > fields.size()) index = fields.size();
    fields.insert(fields.begin() + std::ptrdiff_t(index), {"sign", sign});
}

// Each request of this class goes out through here. The fields are taken by value, so the caller's
// own list need not outlive the call.
void QelnCommonApi::Post(std::string_view controller, FormFields fields, ApiCompletion c, ApiFailure f) {
    QelnRPC::requestPostUrl(getUrlWithController(controller), fields, std::move(c), std::move(f));
}

void QelnCommonApi::login(const std::string& username, const std::string& password, ApiCompletion c, ApiFailure f) {
    FormFields fields = CredentialFields(username, password);
    InsertSign(fields, 6, {"channel", "client_id", "imei", "password", "username"});
    Post("oauth2/login", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::normalRegister(const std::string& username, const std::string& password, ApiCompletion c,
                                   ApiFailure f) {
    FormFields fields = CredentialFields(username, password);
    // Same fields, place and signed names as login; the path is what differs, and a change to
    // CredentialFields reaches both requests.
    InsertSign(fields, 6, {"channel", "client_id", "imei", "password", "username"});
    Post("oauth2/register", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::fastRegister(ApiCompletion c, ApiFailure f) {
    // Sends two device values: imei holds Imp().imei(), not the getIdfa value that login puts
    // there, and the latter has its own idfa field. Index 5 puts the sign between idfa and
    // gamename.
    FormFields fields{{"channel", Or(Imp().channel())},  {"imei", Or(Imp().imei())},
                      {"client_id", Or(Imp().appKey())}, {"version", QelnSdkImp::version()},
                      {"idfa", QelnSdkImp::getIdfa()},   {"gamename", Or(Imp().gameName())}};
    InsertSign(fields, 5, {"channel", "client_id", "idfa", "imei"});
    Post("oauth2/fast_register_v04", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::bindRegister(const std::string& bindUsername, const std::string& bindPassword,
                                 const std::string& username, ApiCompletion c, ApiFailure f) {
    FormFields fields{{"username", username},
                      {"bind_username", bindUsername},
                      {"bind_password", bindPassword},
                      {"client_id", Or(Imp().appKey())}};
    // All four fields are signed, and index 4 is the end of the list, so the sign comes last.
    InsertSign(fields, 4, {"bind_password", "bind_username", "client_id", "username"});
    Post("oauth2/bind_username", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::logout(const std::string& username, ApiCompletion c, ApiFailure f) {
    FormFields fields{{"username", username}, {"client_id", Or(Imp().appKey())}, {"version", QelnSdkImp::version()}};
    InsertSign(fields, 3, {"client_id", "username"});
    Post("oauth2/logout", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::getAccessToken(const std::string& code, ApiCompletion c, ApiFailure f) {
    // Client id and secret come from the bundle configuration itself.
    auto bundle = platform::Bundle::mainBundle().propertyListResource("qeln").value_or(platform::Value::Dictionary());
    FormFields fields{{"grant_type", "authorization_code"},
                      {"client_id", bundle.get("QELN_APPKEY").Description()},
                      {"client_secret", bundle.get("QELN_APPSECRET").Description()},
                      {"redirect_uri", "oob"},
                      {"code", code},
                      {"version", QelnSdkImp::version()}};
    // Blanks the two fields when their entries are absent, so that no text made from a null value
    // is sent. Indexes 1 and 2 are the places of client_id and client_secret in the list above and
    // must follow any change of its order.
    if (!bundle.contains("QELN_APPKEY")) fields[1].second.clear();
    if (!bundle.contains("QELN_APPSECRET")) fields[2].second.clear();
    Post("oauth2/token", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::getUserId(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    Post("user/me", {{"access_token", accessToken}, {"fileds", "id"}}, std::move(c), std::move(f));
}

void QelnCommonApi::checkUpdate(const std::string& clientId, const std::string& bundleId, const std::string& version,
                                const std::string& device, const std::string& sourceCode, ApiCompletion c,
                                ApiFailure f) {
    Post("update/check_update",
         {{"client_id", clientId},
          {"bundleId", bundleId},
          {"version", version},
          {"device", device},
          {"sourceCode", sourceCode}},
         std::move(c), std::move(f));
}

void QelnCommonApi::install(const std::string& appId, const std::string& imeiOfDevice, const std::string& channel,
                            const std::string& model, const std::string& os, ApiCompletion c, ApiFailure f) {
    Post("data/install",
         {{"app_id", appId},
          {"imei", imeiOfDevice},
          {"channel", channel},
          {"model", model},
          {"os", os},
          {"platform", "apple"},
          {"gamename", Or(Imp().gameName())}},
         std::move(c), std::move(f));
}

void QelnCommonApi::checkMail(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    Post("user/check_email", {{"access_token", accessToken}}, std::move(c), std::move(f));
}

void QelnCommonApi::bindMail(const std::string& accessToken, const std::string& email, ApiCompletion c, ApiFailure f) {
    Post("user/bind_email", {{"access_token", accessToken}, {"email", email}}, std::move(c), std::move(f));
}

void QelnCommonApi::checkPhone(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    Post("user/check_phone", {{"access_token", accessToken}}, std::move(c), std::move(f));
}

void QelnCommonApi::bindPhone(const std::string& accessToken, const std::string& phone, ApiCompletion c, ApiFailure f) {
    Post("user/bind_phone", {{"access_token", accessToken}, {"phone", phone}}, std::move(c), std::move(f));
}

void QelnCommonApi::confirmPhone(const std::string& accessToken, const std::string& verify, ApiCompletion c,
                                 ApiFailure f) {
    // Carries no phone number, so the request ties `verify` to an earlier bindPhone through the
    // access token alone.
    Post("user/active_phone", {{"access_token", accessToken}, {"verify", verify}}, std::move(c), std::move(f));
}

void QelnCommonApi::changePasswordByPhone(const std::string& username, ApiCompletion c, ApiFailure f) {
    // Names the account by username and needs no access token, unlike changePasswordWithToken. The
    // new password is not part of this request; confirmChangePasswordByPhone sends it together
    // with `verify`.
    Post("user/cp_phone", {{"username", username}}, std::move(c), std::move(f));
}

void QelnCommonApi::changePasswordByEmail(const std::string& username, ApiCompletion c, ApiFailure f) {
    Post("user/cp_email", {{"username", username}}, std::move(c), std::move(f));
}

void QelnCommonApi::confirmChangePasswordByPhone(const std::string& username, const std::string& password,
                                                 const std::string& verify, ApiCompletion c, ApiFailure f) {
    Post("user/ccp_phone", {{"username", username}, {"password", password}, {"verify", verify}}, std::move(c),
         std::move(f));
}

void QelnCommonApi::confirmChangePasswordByEmail(const std::string& username, const std::string& password,
                                                 const std::string& verify, ApiCompletion c, ApiFailure f) {
    Post("user/ccp_email", {{"username", username}, {"password", password}, {"verify", verify}}, std::move(c),
         std::move(f));
}

void QelnCommonApi::changePasswordWithToken(const std::string& accessToken, const std::string& oldPassword,
                                            const std::string& newPassword, ApiCompletion c, ApiFailure f) {
    Post("user/change_password",
         {{"access_token", accessToken}, {"old_password", oldPassword}, {"new_password", newPassword}}, std::move(c),
         std::move(f));
}

void QelnCommonApi::getSupport(const std::string& appId, ApiCompletion onSuccess, ApiFailure onFailed) {
    Post("game/support", {{"app_id", appId}}, std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::game_get_list(ApiCompletion c, ApiFailure f) {
    Post("game/get_list", {{"device", "0"}}, std::move(c), std::move(f));
}

void QelnCommonApi::loading(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    // This and the data/ calls below pass the caller's fields through unchanged: nothing is
    // signed, and gamename, channel or client id are sent only if the caller put them in. Post
    // gets a copy of the list, so the original may be changed or destroyed after the call.
    Post("data/loading", fields, std::move(c), std::move(f));
}
void QelnCommonApi::active(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    Post("data/active", fields, std::move(c), std::move(f));
}
void QelnCommonApi::create(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    Post("data/create_role", fields, std::move(c), std::move(f));
}
// Not to be confused with login: this one posts to data/login, login to oauth2/login. loginout and
// logout differ in the same way.
void QelnCommonApi::loginStat(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    Post("data/login", fields, std::move(c), std::move(f));
}
void QelnCommonApi::loginout(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    Post("data/logout", fields, std::move(c), std::move(f));
}
void QelnCommonApi::level(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    Post("data/level", fields, std::move(c), std::move(f));
}
void QelnCommonApi::erro(const FormFields& fields, ApiCompletion c, ApiFailure f) {
    Post("data/error", fields, std::move(c), std::move(f));
}

void QelnCommonApi::fastRegisterByPhone(ApiCompletion c, ApiFailure f, const std::string& phone,
                                        const std::string& token) {
    FormFields fields{{"channel", Or(Imp().channel())},
                      {"imei", QelnSdkImp::getIdfa()},
                      {"client_id", Or(Imp().appKey())},
                      {"version", QelnSdkImp::version()},
                      {"phone", phone},
                      {"token", token},
                      {"gamename", Or(Imp().gameName())}};
    // Index 4 puts the sign between version and phone. phone and token are signed although they
    // come after it, since Sign looks fields up by name.
    InsertSign(fields, 4, {"channel", "client_id", "imei", "phone", "token"});
    Post("oauth2/fast_phone_register", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::fastRegisterPhone(const std::string& phone, ApiCompletion c, ApiFailure f) {
    // The path fast_register_phone is a different request from fast_phone_register above: this one
    // carries no token and no sign, so the two cannot be swapped.
    Post("oauth2/fast_register_phone",
         {{"imei", QelnSdkImp::getIdfa()}, {"phone", phone}, {"gamename", Or(Imp().gameName())}}, std::move(c),
         std::move(f));
}

void QelnCommonApi::getAccount(const std::string& telephone, ApiCompletion c, ApiFailure f) {
    Post("user/cp_Account", {{"telephone", telephone}}, std::move(c), std::move(f));
}

void QelnCommonApi::checkIdentity(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    Post("user/identity_check", {{"access_token", accessToken}}, std::move(c), std::move(f));
}

void QelnCommonApi::identity(const std::string& accessToken, const std::string& name, const std::string& identityNo,
                             ApiCompletion c, ApiFailure f) {
    Post("user/identity", {{"access_token", accessToken}, {"name", name}, {"identity", identityNo}}, std::move(c),
         std::move(f));
}

namespace {
FormFields TokenFields(const std::string& accessToken) {
    // Common start of the signed calls below. It has two fields, so index 2 in those calls means
    // the end; a third field added here would leave the sign in the middle of the form unless each
    // index is raised too.
    return {{"client_id", Or(Imp().appKey())}, {"access_token", accessToken}};
}
}  // namespace

void QelnCommonApi::get_money(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    FormFields fields = TokenFields(accessToken);
    // With private key "K", token "T" and application key "A", the signed text is
    // "Kaccess_tokenTclient_idA", although client_id comes first in the form.
    InsertSign(fields, 2, {"access_token", "client_id"});
    Post("user/get_money", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::get_djqmoney(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    FormFields fields = TokenFields(accessToken);
    InsertSign(fields, 2, {"access_token", "client_id"});
    Post("user/get_djq", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::gift(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    FormFields fields = TokenFields(accessToken);
    InsertSign(fields, 2, {"access_token", "client_id"});
    Post("gift/list", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::gift_user_list(const std::string& accessToken, ApiCompletion c, ApiFailure f) {
    FormFields fields = TokenFields(accessToken);
    InsertSign(fields, 2, {"access_token", "client_id"});
    Post("gift/user_list", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::giftExchange(const std::string& accessToken, const std::string& giftId, ApiCompletion c,
                                 ApiFailure f) {
    FormFields fields = TokenFields(accessToken);
    // Makes a third field, so the sign moves to index 3 and gift_id joins the signed names. It has
    // to be added before InsertSign, or its value would be missing from the sign.
    fields.emplace_back("gift_id", giftId);
    InsertSign(fields, 3, {"access_token", "client_id", "gift_id"});
    Post("gift/exchange", std::move(fields), std::move(c), std::move(f));
}

void QelnCommonApi::getPayConfig(const std::string& clientId, int64_t account, const std::string& version,
                                 const std::string& sign, ApiCompletion onSuccess, ApiFailure onFailed) {
    // Takes a ready-made sign instead of calling InsertSign, so the caller decides what it covers.
    // account is sent as decimal text, 600 as "600", with no unit added or converted.
    Post("pay/config",
         {{"client_id", clientId}, {"account", std::to_string(account)}, {"version", version}, {"sign", sign}},
         std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::createOrder(const std::string& accessToken, const std::string& userId,
                                const std::string& productName, const std::string& productId, int64_t account,
                                const std::string& appOrderId, const std::string& appName, const std::string& clientId,
                                int64_t gateway, const std::string& channel, const std::string& orderType,
                                const std::string& extra, const std::string& extend, const std::string& sign,
                                ApiCompletion c, ApiFailure f) {
    // Twelve of the parameters are plain strings, so the compiler cannot catch two swapped
    // arguments; check a call against this list. As in getPayConfig, the sign is the caller's and
    // is sent on unchanged.
    Post("pay/create_order_new",
         {{"access_token", accessToken},
          {"user_id", userId},
          {"product_name", productName},
          {"product_id", productId},
          {"account", std::to_string(account)},
          {"app_order_id", appOrderId},
          {"app_name", appName},
          {"client_id", clientId},
          {"gateway", std::to_string(gateway)},
          {"channel", channel},
          {"order_type", orderType},
          {"extra", extra},
          {"extend", extend},
          {"sign", sign}},
         std::move(c), std::move(f));
}

void QelnCommonApi::mo9WithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t amout,
                                       ApiCompletion onSuccess, ApiFailure onFailed) {
    Post("pay/mo9", {{"access_token", accessToken}, {"order_id", orderId}, {"amout", std::to_string(amout)}},
         std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::unionPayWithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t amount,
                                            ApiCompletion onSuccess, ApiFailure onFailed) {
    // The parameter amount goes out under the field name amout, as in the mo9 and laka calls,
    // while the yibao call uses amount.
    Post("pay/unionpay", {{"access_token", accessToken}, {"order_id", orderId}, {"amout", std::to_string(amount)}},
         std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::sjPayWithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t,
                                         ApiCompletion onSuccess, ApiFailure onFailed) {
    // The int64_t argument is ignored: the service gets just the token and the order id, so a
    // different amount passed here has no effect. sjdjqPayWithAccessToken does the same.
    Post("pay/sj_pay", {{"access_token", accessToken}, {"order_id", orderId}}, std::move(onSuccess),
         std::move(onFailed));
}

void QelnCommonApi::sjdjqPayWithAccessToken(const std::string& accessToken, const std::string& orderId, int64_t,
                                            ApiCompletion onSuccess, ApiFailure onFailed) {
    Post("pay/sjdjq_pay", {{"access_token", accessToken}, {"order_id", orderId}}, std::move(onSuccess),
         std::move(onFailed));
}

void QelnCommonApi::sendYeePayCheck(const std::string& productName, int64_t amount, const std::string& accessToken,
                                    const std::string& orderId, const std::string& userId, ApiCompletion onSuccess,
                                    ApiFailure onFailed) {
    // transtime is taken at the moment of the call, so sending the same order again can give a
    // different form. The callback address is read from the settings each time and is empty when
    // unset, so the settings have to be loaded first.
    Post("pay/yibao",
         {{"access_token", accessToken},
          {"order_id", orderId},
          {"transtime", std::to_string(QelnSdkImp::getTimeNow())},
          {"identity_id", userId},
          {"identity_type", "2"},
          {"product_name", productName},
          {"terminaltype", "0"},
          {"terminalid", Or(Imp().imei())},
          {"amount", std::to_string(amount)},
          {"fcallbackurl", NativeSettings::Get("YeePayCallbackURL")}},
         std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::payLakaWithAccessToken(const std::string& accessToken, const std::string& orderId,
                                           const std::string& cardId, const std::string& cardPassword, int64_t amout,
                                           const std::string& channel, ApiCompletion onSuccess, ApiFailure onFailed) {
    Post("pay/laka",
         {{"access_token", accessToken},
          {"order_id", orderId},
          {"card_id", cardId},
          {"card_password", cardPassword},
          {"amout", std::to_string(amout)},
          {"channel", channel}},
         std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::checkLakaWithAccessToken(const std::string& accessToken, const std::string& orderId,
                                             const std::string& cardId, const std::string& channel,
                                             ApiCompletion onSuccess, ApiFailure onFailed) {
    // Asks about an order and card as payLakaWithAccessToken sends them, but without the password
    // or the amount, so neither has to be kept after the payment call.
    Post("pay/laka_check",
         {{"access_token", accessToken}, {"order_id", orderId}, {"card_id", cardId}, {"channel", channel}},
         std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::smsUmInfoWithAccessToken(const std::string& accessToken, ApiCompletion onSuccess,
                                             ApiFailure onFailed) {
    Post("pay/sms_um_info", {{"access_token", accessToken}}, std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::smsUmCheckWithAccessToken(const std::string& accessToken, const std::string& orderId,
                                              ApiCompletion onSuccess, ApiFailure onFailed) {
    Post("pay/sms_um_check", {{"access_token", accessToken}, {"order_id", orderId}}, std::move(onSuccess),
         std::move(onFailed));
}

void QelnCommonApi::getMo9PayState(const std::string& orderId, ApiCompletion onSuccess, ApiFailure onFailed) {
    Post("pay/order_check", {{"order_id", orderId}}, std::move(onSuccess), std::move(onFailed));
}

void QelnCommonApi::showToast(platform::UIView* view, const std::string& text) {
    auto hud = platform::ProgressHUD::initWithView(view);
    if (view) view->addSubview(hud);
    hud->mode = platform::ProgressHUD::Mode::CustomView;
    hud->customViewImage = "Checkmark";
    hud->labelText = text;
    // Set before hide, so that the view drops the HUD once it is hidden and repeated toasts do not
    // collect as invisible subviews. With a null view the HUD was never added to a parent.
    hud->removeFromSuperViewOnHide = true;
    hud->show(true);
    hud->hide(true, 2.0);
}

}  // namespace native
