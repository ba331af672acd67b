/*
 * Loads the start-up files and configuration tables from the resource root, logs their arrival and
 * turns the outcome into an exit code. StartResourceStartup resets the shared g_status, points the
 * asset paths at the root and creates a ConfigLoadDriver. The driver starts the loading, moves it
 * on once a frame and records success or failure in g_status through two message listeners.
 * FinishResourceStartup reads that record after the run, so it does not need the driver to be
 * alive still.
 */
#include "ResourceStartup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Download.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"

namespace app {

namespace {

using framework::ConfigTables;
using framework::ResourceLoader;

// The text shown as the text table's sample: the confirm button's word.
constexpr const char* kSampleTextKey = "100002";

// One record for the whole run: StartResourceStartup resets it, the driver writes it and
// FinishResourceStartup reads it.
struct Status {
    bool started = false;
    bool loaded = false;
    int frames = 0;
    // Holds the first failure; empty means that none has been reported.
    std::string failure;
} g_status;

void Line(const std::string& text) { engine::Debug::Log("client: " + text); }

// The message box of a headless run: its text in the log.
class LoggedMessageBox final : public framework::IMessageBox {
public:
    // Logs the message and does nothing else with the request, so no answer is given to whoever
    // asked for the box.
    void Show(const framework::MessageBoxRequest& box) override { Line("message box: " + box.message); }
};

// The session values the asset paths read (resource server and folder),
// until the scene area keeps them. Never destroyed: the service slot points
// here until the end of the program.
class SessionValues final : public framework::ISessionValues {
public:
    std::optional<std::string> GetText(int field) const override {
        auto it = texts_.find(field);
        // Falls back to nullopt for a field that was never set, without adding an entry to the
        // map.
        return it == texts_.end() ? std::nullopt : it->second;
    }
    void SetText(int field, std::optional<std::string> value) override { texts_[field] = std::move(value); }
    int32_t GetInt(int field) const override {
        auto it = ints_.find(field);
        return it == ints_.end() ? 0 : it->second;
    }
    void SetInt(int field, int32_t value) override { ints_[field] = value; }

private:
    std::map<int, std::optional<std::string>> texts_;
    std::map<int, int32_t> ints_;
};

std::string FileName(const std::string& address) {
    auto slash = address.rfind('/');
    // An address without a slash is returned whole; one that ends in a slash gives an empty name.
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string Count(std::size_t n, const char* one, const char* many) {
    // Only exactly 1 takes the singular: "1 byte", but "0 bytes".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The frame's part of loading while this program has no start-up component:
// the loader's tick, the next table until all are there, the channels once
// they are. Writes one line per file that arrived and was taken in.
class ConfigLoadDriver : public engine::MonoBehaviour {
public:
    // May be empty. Called at most once, from Update, and not at all if a failure was recorded by
    // then.
    std::function<void()> onLoaded;

protected:
    void Start() override {
        using framework::MessageHandler;
        // Both listeners are added before LoadAll, so a notification sent during that call is not
        // missed.
        framework::MessageHub::AddListener(ConfigTables::kLoadedNotification,
                                           MessageHandler(this, &ConfigLoadDriver::OnLoaded));
        framework::MessageHub::AddListener(ConfigTables::kFailedNotification,
                                           MessageHandler(this, &ConfigLoadDriver::OnFailed));
        // Depends on the resource root already being set. Update uses this prefix to tell
        // configuration files from other downloads.
        configPrefix_ = framework::AssetPaths::ConfigPath("");
        Line("loading the start-up files and tables from " + engine::Download::RedactUrl(configPrefix_));
        ConfigTables::Instance().LoadAll();
    }

    void Update() override {
        ++g_status.frames;
        ResourceLoader& loader = ResourceLoader::Instance();
        ConfigTables& tables = ConfigTables::Instance();

        // Downloads that are complete now; the tick hands one of them over.
        std::map<std::string, std::size_t> complete;
        // The sizes are noted before the tick, because a request that is handed over may no longer
        // be in loading() afterwards. If A and B are both complete and the tick takes A, only A is
        // reported now; B is still in loading() and is noted again next frame.
        for (const auto& request : loader.loading()) {
            const auto& download = request->download();
            // Requests without a download yet, unfinished ones and failed ones are left out, so
            // they never get a "loaded" line.
            if (!download || !download->isDone() || !download->error().empty()) continue;
            auto bytes = download->bytes();
            complete[request->path()] = bytes ? bytes->size() : 0;
        }
        loader.Tick();
        for (const auto& [address, size] : complete) {
            // Skips downloads outside the configuration folder, and files that were not taken in
            // by this tick.
            if (address.rfind(configPrefix_, 0) != 0 || StillWanted(address)) continue;
            Report(address, size);
        }

        // The channels stay still until the tables are in, so their work does not run against
        // missing tables.
        if (!tables.Loaded()) {
            tables.LoadNext();
        } else {
            framework::EventChannels::TickAll();
        }

        // Tested after the tick and LoadNext, so a loaded notification sent by either is acted on
        // in the same frame.
        if (g_status.loaded && !announced_) {
            // Set before the callback and regardless of a failure, so this block runs once
            // whatever the outcome.
            announced_ = true;
            Line("configuration tables loaded: " + std::to_string(tables.Arrived()) + " of " +
                 std::to_string(tables.Total()) + " after " + Count(std::size_t(g_status.frames), "frame", "frames"));
            if (onLoaded && g_status.failure.empty()) onLoaded();
        }
    }

private:
    // A file the tables asked for again (it did not inflate) or gave up on
    // has not been taken in.
    static bool StillWanted(const std::string& address) {
        const ResourceLoader& loader = ResourceLoader::Instance();
        // Looks in three places: waiting in the queue, still loading, or given up on. A file in
        // none of them counts as taken in.
        if (loader.queued().count(address)) return true;
        for (const auto& request : loader.loading())
            if (request->path() == address) return true;
        for (const auto& failed : ConfigTables::Instance().FailedFiles())
            if (failed == address) return true;
        return false;
    }

    void Report(const std::string& address, std::size_t size) {
        // The file name decides the line's form: four known start-up files come first, and the
        // rest are tried as tables.
        ConfigTables& tables = ConfigTables::Instance();
        const std::string file = FileName(address);
        const std::string bytes = " (" + Count(size, "byte", "bytes") + ")";
        if (file == ConfigTables::kTextTableFile) {
            Line("start-up file " + file + " loaded" + bytes + ": text table with " +
                 Count(framework::TextTable::Count(), "text", "texts") + ", text " + kSampleTextKey + " is \"" +
                 framework::TextTable::GetText(kSampleTextKey) + "\"");
        } else if (file == ConfigTables::kTableListFile) {
            std::string names;
            // Joins the names with ", "; the empty test keeps a separator from appearing before
            // the first.
            for (const auto& name : tables.PendingNames()) names += (names.empty() ? "" : ", ") + name;
            Line("start-up file " + file + " loaded" + bytes + ": " +
                 Count(std::size_t(tables.Total()), "table", "tables") + " listed (" + names + ")");
        } else if (file == ConfigTables::kBundleIndexFile) {
            Line("start-up file " + file + " loaded" + bytes + ": bundle index");
        } else if (file == ConfigTables::kErrorCodesFile) {
            std::size_t codes = 0;
            if (const auto& text = tables.ErrorCodesText()) {
                // Counts the lines that contain '='. For "1=a\n\n2=b" that is 2: the blank line is
                // passed over, and the last line counts without a newline at its end. `rest` is a
                // view into the text, so nothing is copied.
                for (std::string_view rest = *text; !rest.empty();) {
                    auto end = rest.find('\n');
                    if (rest.substr(0, end).find('=') != std::string_view::npos) ++codes;
                    if (end == std::string_view::npos) break;
                    rest.remove_prefix(end + 1);
                }
            }
            Line("start-up file " + file + " loaded" + bytes + ": " + Count(codes, "error text", "error texts"));
        } else {
            std::string name = file;
            const std::string suffix = ConfigTables::kTableSuffix;
            // The name must be longer than the suffix, so stripping it never leaves an empty table
            // name.
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                name.resize(name.size() - suffix.size());
            // A file that the tables do not know under this name gets no line.
            if (!tables.HasTable(name)) return;
            auto value = tables.Get(name);
            // A null value must be tested first, as the other branches dereference it.
            std::string what = !value              ? "does not read"
                               : value->IsObject() ? Count(value->AsObject().size(), "entry", "entries")
                               : value->IsArray()  ? Count(value->AsArray().size(), "entry", "entries")
                                                   : "not a table of entries";
            Line("table " + name + " loaded" + bytes + ": " + what + " (" + std::to_string(tables.Arrived()) + " of " +
                 std::to_string(tables.Total()) + ")");
        }
    }

    // Sets the flag alone; the log line and the callback wait for Update, outside the
    // notification.
    void OnLoaded(const engine::Value&) { g_status.loaded = true; }

    void OnFailed(const engine::Value& arg) {
        // An argument that is not a string still counts as a failure, with "?" in place of the
        // file.
        std::string address = arg.Is<std::string>() ? arg.As<std::string>() : std::string("?");
        std::string why = FileName(engine::Download::RedactUrl(address)) + " could not be loaded";
        Line(why + "; ending the run");
        // Later failures are logged but do not replace the first, which FinishResourceStartup
        // reports.
        if (g_status.failure.empty()) g_status.failure = why;
        // Asks the engine to stop; the exit code is worked out separately in
        // FinishResourceStartup.
        engine::Engine::RequestStop();
    }

    std::string configPrefix_;
    bool announced_ = false;
};

bool HostChar(char c) {
    // Letters, digits, '.' and '-' only, so user information with '@' in front of a host is
    // refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool PathChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == '~' || c == '%' || c == '/';
}

// http://HOST[:PORT][/FOLDER]/res, split into the session's two values.
bool ParseRoot(std::string url, ResourcesOption& out) {
    const std::string scheme = framework::AssetPaths::RemoteScheme;
    const std::string suffix = framework::AssetPaths::ResourceSuffix;
    if (url.rfind(scheme, 0) != 0) return false;
    if (url.size() > scheme.size() && url.back() == '/') url.pop_back();
    std::string rest = url.substr(scheme.size());
    auto slash = rest.find('/');
    // An address with a host but no path cannot end in the resource suffix, so it is refused here.
    if (slash == std::string::npos) return false;
    std::string authority = rest.substr(0, slash), path = rest.substr(slash);

    std::string host, port;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return false;
        // The brackets come off for the character test only; the server value keeps them, since it
        // is taken from the authority.
        host = authority.substr(1, close - 1);
        for (char c : host)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
                return false;
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            // After the closing bracket, only a colon and a port may follow.
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
    } else {
        auto colon = authority.find(':');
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
        // At most five digits, so atol cannot overflow; the value must lie in 1..65535.
        if (port.size() > 5 || std::atol(port.c_str()) < 1 || std::atol(port.c_str()) > 65535) return false;
    }

    if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // What is left is empty or starts with a slash, which the segment loop below relies on.
    std::string folder = path.substr(0, path.size() - suffix.size());
    for (char c : folder)
        if (!PathChar(c)) return false;
    // Every folder segment is a name: no empty, "." or ".." segments.
    for (std::size_t at = 0; at < folder.size();) {
        auto next = folder.find('/', at + 1);
        // For "/a/b" the first round reads "a" between the slashes at 0 and 2; the second finds no
        // further slash, reads "b" and ends the loop.
        std::string segment = folder.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (next == std::string::npos) break;
        at = next;
    }

    out.given = true;
    out.url = url;
    out.server = authority;
    out.folder = folder;
    return true;
}

}  // namespace

std::string ParseResourcesValue(std::string_view value, ResourcesOption& out) {
    const std::string usage = " (usage: --resources http://HOST:PORT/res)";
    // An empty value gets its own message, as there is nothing to quote back.
    if (value.empty()) return "--resources needs the resource root's address" + usage;
    if (!ParseRoot(std::string(value), out)) return "bad --resources value '" + std::string(value) + "'" + usage;
    return {};
}

void PointAtResourceRoot(const ResourcesOption& resources) {
    // Keeps a store that someone else has installed; the message box below is installed on every
    // call instead.
    if (!engine::Service<framework::ISessionValues>::Installed()) {
        static auto* values = new SessionValues;
        engine::Service<framework::ISessionValues>::Install(values);
    }
    framework::services::SetSessionText(framework::AssetPaths::kResourceServerField, resources.server);
    framework::AssetPaths::SetResourceFolder(resources.folder);
    framework::AssetPaths::UseRemote = true;
    // Headless: nobody can confirm the retry box; the failure itself ends the run.
    static auto* box = new LoggedMessageBox;  // never destroyed, as the values
    engine::Service<framework::IMessageBox>::Install(box);
}

void StartResourceStartup(const ResourcesOption& resources, std::function<void()> onLoaded) {
    // Clears the frame count and any failure left by an earlier start.
    g_status = Status{};
    g_status.started = true;
    // Must come before the driver starts, because its Start builds the configuration prefix and
    // begins loading from this root.
    PointAtResourceRoot(resources);

    auto go = engine::GameObject::Create("ConfigLoad");
    // Keeps the driver through a scene change, so the loading and the channel ticks go on.
    engine::Object::DontDestroyOnLoad(go);
    auto driver = go->AddComponent<ConfigLoadDriver>();
    driver->onLoaded = std::move(onLoaded);
}

int FinishResourceStartup() {
    // Returns 0 if the start-up was never begun, or if it loaded with no failure. A failure
    // recorded after loading still gives 1.
    if (!g_status.started || (g_status.loaded && g_status.failure.empty())) return 0;
    const ConfigTables& tables = ConfigTables::Instance();
    std::string why =
        !g_status.failure.empty()
            ? g_status.failure
            : "the tables were not loaded after " + Count(std::size_t(g_status.frames), "frame", "frames") + " (" +
                  std::to_string(tables.Arrived()) + " of " + std::to_string(tables.Total()) + " arrived)";
    Line("resource start-up failed: " + why);
    return 1;
}

}  // namespace app
