#include "native/QelnSdk.h"

#include "native/QelnDataBase.h"
#include "native/QelnSdkImp.h"

namespace native {

namespace {
QelnSdkImp& Imp() { return QelnSdkImp::sharedInstance(); }
}  // namespace

void QelnSdk::init(uint8_t orientation, QelnSuccess success, QelnFailure failed) {
    Imp().init(orientation, std::move(success), std::move(failed));
}

void QelnSdk::destroy() { Imp().destroy(); }

void QelnSdk::checkUpdate(platform::UIView* view, QelnSuccess success, QelnFailure failed, uint8_t landscape) {
    Imp().checkUpdate(view, std::move(success), std::move(failed), landscape);
}

void QelnSdk::login(platform::UIView* view, uint8_t landscape, QelnSuccess success, QelnFailure failed) {
    Imp().login(view, landscape, std::move(success), std::move(failed));
}

void QelnSdk::logout(platform::UIView* view, QelnSuccess success, QelnFailure failed) {
    Imp().logout(view, std::move(success), std::move(failed));
}

void QelnSdk::execute(platform::UIViewController* controller, uint8_t landscape) {
    auto list = QelnTokenList::read();
    if (!list) {
        Imp().showToast("Token错误");
        return;
    }
    Imp().execute(controller, landscape != 0, list->getString(QelnTokenList::kAccessToken));
}

void QelnSdk::hideFloat() { Imp().hideFloat(); }
std::optional<std::string> QelnSdk::getImei() { return Imp().imei(); }
std::optional<std::string> QelnSdk::getChannel() { return Imp().channel(); }

void QelnSdk::loading(QelnSuccess success, QelnFailure failed) { Imp().loading(std::move(success), std::move(failed)); }

void QelnSdk::active(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed) {
    Imp().active(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::create(const std::string& gateway, const std::string& userId, QelnSuccess success, QelnFailure failed) {
    Imp().create(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::loginStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                        QelnFailure failed) {
    Imp().loginStat(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::logoutStat(const std::string& gateway, const std::string& userId, QelnSuccess success,
                         QelnFailure failed) {
    Imp().logoutStat(gateway, userId, std::move(success), std::move(failed));
}

void QelnSdk::level(const std::string& level, const std::string& serverId, const std::string& userId,
                    QelnSuccess success, QelnFailure failed) {
    Imp().level(level, serverId, userId, std::move(success), std::move(failed));
}

void QelnSdk::error(const std::string& log, QelnSuccess success, QelnFailure failed) {
    Imp().error(log, std::move(success), std::move(failed));
}

}  // namespace native
