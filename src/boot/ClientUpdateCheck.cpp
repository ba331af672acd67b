#include "ClientUpdateCheck.h"

#include <algorithm>

#include "ResourceList.h"
#include "SafeFiles.h"
#include "engine/io/Files.h"

namespace boot {

ClientDecision CompareClientVersions(int64_t& a, int64_t b, int64_t c, int64_t clientInfoVersion, bool storePlatform) {
    if (a <= 0) {
        a = clientInfoVersion;
        if (a < 0) return ClientDecision::Stop;
    }
    if (b < 0) return ClientDecision::Stop;
    if (a == 0 || a > b || c >= b) return ClientDecision::Continue;
    if (a == b) return ClientDecision::UpdatePrompt;
    return storePlatform ? ClientDecision::StorePrompt : ClientDecision::UpdatePrompt;
}

int64_t ReadShippedClientVersion(std::string_view text, std::string_view separator) {
    auto lines = SplitFields(text, '\n');
    if (lines.size() < 3 || separator.empty()) return -1;
    std::string line = CleanLine(lines[2]);
    size_t i = line.find(separator);
    int64_t v = -1;
    if (i == std::string::npos || !ParseInt64(std::string_view(line).substr(i + separator.size()), v)) return -1;
    return v;
}

bool SaveClientVersion(const std::string& path, int64_t a, int64_t b, int64_t c) {
    if (!FileExists(path)) return false;
    return engine::AtomicWriteFile(path, std::to_string(std::max({a, b, c})) + "\n");
}

bool UsesSecureUpdateLink(std::string_view osVersion) {
    auto parts = SplitFields(osVersion, '.');
    int64_t major = 0, minor = 0;
    if (parts.empty() || !ParseInt64(parts[0], major)) return false;
    if (parts.size() > 1) ParseInt64(parts[1], minor);
    return major > 7 || major == 1 || (major == 7 && minor >= 1);
}

std::string UpdateLink(std::string address, std::string_view osVersion) {
    constexpr std::string_view kPlain = "http://";
    if (UsesSecureUpdateLink(osVersion) && address.rfind(kPlain, 0) == 0)
        address = "https://" + address.substr(kPlain.size());
    return address;
}

void ShowClientUpdatePrompt(const std::string& link, framework::GameDelegate open, framework::GameDelegate quit) {
    framework::MessageBoxRequest box;
    box.message = "发现新版本客户端，请前往更新：" + link;
    box.confirm = std::move(open);
    box.cancel = std::move(quit);
    box.confirmText = "前往更新";
    box.secondText = "退出";
    box.kind = 2;
    framework::services::ShowMessageBox(box);
}

}  // namespace boot
