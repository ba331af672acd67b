/*
 * Checks the --resources address, splits it into server and folder, and directs the asset paths
 * there. ParseResourcesValue fills a ResourcesOption, which PointAtResourceRoot later turns into
 * session values and the switch to remote loading. The session store is installed at most once and
 * is shared by whoever reads the service.
 */
#include "ResourceRoot.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

namespace app {

namespace {

// The session values the asset paths read (resource server and folder)
// when the scene area's are not installed (the scene area keeps them in
// the client). Never destroyed: the service slot points here until the end
// of the program.
class SessionValues final : public framework::ISessionValues {
public:
    std::optional<std::string> GetText(int field) const override {
        auto it = texts_.find(field);
        // A field never set and a field set to nullopt look the same to the caller.
        return it == texts_.end() ? std::nullopt : it->second;
    }
    void SetText(int field, std::optional<std::string> value) override { texts_[field] = std::move(value); }
    int32_t GetInt(int field) const override {
        auto it = ints_.find(field);
        // An unset number reads as 0, so a stored 0 cannot be told from a missing one.
        return it == ints_.end() ? 0 : it->second;
    }
    void SetInt(int field, int32_t value) override { ints_[field] = value; }

private:
    std::map<int, std::optional<std::string>> texts_;
    std::map<int, int32_t> ints_;
};

bool HostChar(char c) {
    // Plain ASCII ranges keep the test independent of the locale and turn away bytes of non-ASCII
    // text.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool PathChar(char c) {
    // '%' passes as an ordinary character and nothing is decoded; '?' and '#' are refused, so a
    // folder cannot carry a query or fragment.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == '~' || c == '%' || c == '/';
}

// http://HOST[:PORT][/FOLDER]/res, split into the session's two values.
bool ParseRoot(std::string url, ResourcesOption& out) {
    const std::string scheme = framework::AssetPaths::RemoteScheme;
    const std::string suffix = framework::AssetPaths::ResourceSuffix;
    if (url.rfind(scheme, 0) != 0) return false;
    // Drops one slash only: an address ending in "/res//" still fails the suffix test below.
    if (url.size() > scheme.size() && url.back() == '/') url.pop_back();
    std::string rest = url.substr(scheme.size());
    auto slash = rest.find('/');
    if (slash == std::string::npos) return false;
    std::string authority = rest.substr(0, slash), path = rest.substr(slash);

    std::string host, port;
    // An IPv6 address has colons of its own, so the brackets must be resolved before looking for
    // the port's colon.
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(1, close - 1);
        for (char c : host)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
                return false;
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
    } else {
        auto colon = authority.find(':');
        // Without a colon, substr takes the whole authority. A second colon would end up in the
        // port and fail the digit test.
        host = authority.substr(0, colon);
        if (colon != std::string::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        for (char c : host)
            if (!HostChar(c)) return false;
    }
    if (host.empty()) return false;
    if (!port.empty()) {
        for (char c : port)
            if (c < '0' || c > '9') return false;
        // The length test comes first and keeps the number small enough for atol; "65536" and "0"
        // are both refused.
        if (port.size() > 5 || std::atol(port.c_str()) < 1 || std::atol(port.c_str()) > 65535) return false;
    }

    // The size comparison must come first, or the subtraction would wrap around for a path shorter
    // than the suffix.
    if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    std::string folder = path.substr(0, path.size() - suffix.size());
    for (char c : folder)
        if (!PathChar(c)) return false;
    // Every folder segment is a name: no empty, "." or ".." segments.
    for (std::size_t at = 0; at < folder.size();) {
        auto next = folder.find('/', at + 1);
        std::string segment = folder.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (next == std::string::npos) break;
        at = next;
    }

    // Written only after all checks have passed, so a refused address leaves `out` as it was.
    out.given = true;
    out.url = url;
    out.server = authority;
    out.folder = folder;
    return true;
}

}  // namespace

std::string ParseResourcesValue(std::string_view value, ResourcesOption& out) {
    const std::string usage = " (usage: --resources http://HOST:PORT/res)";
    if (value.empty()) return "--resources needs the resource root's address" + usage;
    if (!ParseRoot(std::string(value), out)) return "bad --resources value '" + std::string(value) + "'" + usage;
    return {};
}

void PointAtResourceRoot(const ResourcesOption& resources) {
    // Comes first so that a session store is in place before the server is written to it.
    InstallSessionValues();
    framework::services::SetSessionText(framework::AssetPaths::kResourceServerField, resources.server);
    framework::AssetPaths::SetResourceFolder(resources.folder);
    framework::AssetPaths::UseRemote = true;
}

void InstallSessionValues() {
    // A store that is already installed stays, along with the values it holds.
    if (engine::Service<framework::ISessionValues>::Installed()) return;
    static auto* values = new SessionValues;  // never destroyed: the slot points here to the end
    engine::Service<framework::ISessionValues>::Install(values);
}

}  // namespace app
