/*
 * Writes the error line that tells why BodyOf could not read a notification.
 */
#include "framework/mvc/Notifications.h"

#include "engine/core/Log.h"

namespace framework::detail {

void LogUnreadableBody(std::string_view declaredName, const std::string& expected, const INotification& notification) {
    std::string line = "notification " + std::string(declaredName) + ": ";
    // The name is tested first: under another name the body's type would not explain the failure.
    if (notification.Name() != declaredName) {
        line += "read from a notification named " + notification.Name();
    } else if (notification.Body().IsNull()) {
        line += "no body (expected " + expected + ")";
    } else {
        line += "the body is " + notification.Body().TypeName() + ", not " + expected;
    }
    engine::Debug::LogError(line);
}

}  // namespace framework::detail
