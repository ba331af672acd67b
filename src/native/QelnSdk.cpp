#include "native/QelnSdk.h"

#include "native/QelnDataBase.h"
#include "native/QelnSdkImp.h"

namespace native {

namespace {
QelnSdkImp& SharedSdk() { return QelnSdkImp::sharedInstance(); }
}  // namespace

void QelnSdk::init(uint8_t orientation, QelnSuccess success, QelnFailure failed) {
    SharedSdk().init(orientation, std::move(success), std::move(failed));
}

void QelnSdk::destroy() { SharedSdk().destroy(); }

void QelnSdk::checkUpdate(platform::UIView* view, QelnSuccess success, QelnFailure failed, uint8_t landscape) {
    SharedSdk().checkUpdate(view, std::move(success), std::move(failed), landscape);
}

void QelnSdk::login(platform::UIView* view, uint8_t landscape, QelnSuccess success, QelnFailure failed) {
    SharedSdk().login(view, landscape, std::move(success), std::move(failed));
}

void QelnSdk::logout(platform::UIView* view, QelnSuccess success, QelnFailure failed) {
    SharedSdk().logout(view, std::move(success), std::move(failed));
}

void QelnSdk::execute(platform::UIViewController* controller, uint8_t landscape) {
    auto list = QelnTokenList::read();
    if (!list) {
        SharedSdk().showToast("Token错误");
        return;
    }
    SharedSdk().execute(controller, landscape != 0, list->getString(QelnTokenList::kAccessToken));
}

void QelnSdk::hideFloat() { SharedSdk().hideFloat(); }
std::optional<std::string> QelnSdk::getImei() { return SharedSdk().imei(); }
std::optional<std::string> QelnSdk::getChannel() { return SharedSdk().channel(); }

void QelnSdk::loading(QelnSuccess success, QelnFailure failed) {
    SharedSdk().loading(std::move(success), std::move(failed));
}

void QelnSdk::active(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed) {
    SharedSdk().active(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::create(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed) {
    SharedSdk().create(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::loginStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                        QelnFailure failed) {
    SharedSdk().loginStat(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::logoutStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                         QelnFailure failed) {
    SharedSdk().logoutStat(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::level(const std::string& level, const std::string& serverId, const std::string& userId,
                    QelnSuccess success, QelnFailure failed) {
    SharedSdk().level(level, serverId, userId, std::move(success), std::move(failed));
}

void QelnSdk::error(const std::string& log, QelnSuccess success, QelnFailure failed) {
    SharedSdk().error(log, std::move(success), std::move(failed));
}

}  // namespace native
