// Helpers of the native tests: a sandbox with the development settings and
// bundle, a recorder of the messages sent to the game, and the development
// account server as a child process.
// Helpers of the end-to-end tests.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/DevServerProcess.h"
#include "PlatformTestSupport.h"
#include "native/AppDelegate.h"
#include "native/Bridge.h"
#include "native/Md5.h"
#include "native/NativeSettings.h"
#include "native/QelnDataBase.h"
#include "native/QelnSdk.h"
#include "native/QelnSdkImp.h"
#include "native/Screens.h"
#include "platform/PropertyList.h"

namespace native::test {

// The platform helpers and the development server process these build on.
using platform::test::AllFileBytes;
using platform::test::LogCapture;
using platform::test::Sandbox;
using platform::test::SimulatePlatformRestart;
using support::DevServerProcess;
using support::SpawnPiped;

inline std::filesystem::path DevDir() { return CLIENT_NATIVE_DEV_DIR; }

// Every native singleton back to a first start.
inline void ResetNative() {
    native::ShutdownApplicationForTesting();
    native::QelnSdkImp::ResetForTesting();
    native::ResetBridgeForTesting();
    native::SetScreenFactory(nullptr);
    native::SetHeadlessAutoStart(true);
    // The engine's main view lives for the process; what a test put there goes.
    auto& root = platform::UnityGetGLViewController()->view;
    while (!root->subviews().empty()) root->subviews().back()->removeFromSuperview();
}

class NativeSandbox : public Sandbox {
public:
    NativeSandbox() {
        platform::Bundle::SetMainBundlePath(DevDir() / "bundle");
        native::NativeSettings::Clear();
        std::string error;
        EXPECT_TRUE(native::NativeSettings::Load(DevDir() / "settings.plist", &error)) << error;
        // Nothing listens there: requests of tests that use no server fail at once.
        native::NativeSettings::Set("AccountServiceBaseURL", "http://127.0.0.1:1/qeln/");
        native::NativeSettings::Set("MakerServerURL", "http://127.0.0.1:1");
        ResetNative();
    }
    ~NativeSandbox() {
        platform::MainThread::RunUntil([] { return platform::HttpClient::InFlight() == 0; }, 15);
        ResetNative();
        native::NativeSettings::Clear();
        platform::Bundle::SetMainBundlePath({});
    }
    // A restart of the application: memory goes, the sandbox stays.
    void Restart() {
        platform::MainThread::RunUntil([] { return platform::HttpClient::InFlight() == 0; }, 15);
        ResetNative();
        SimulatePlatformRestart();
    }
    // Points the services at a server on this machine.
    void UseServer(int port) {
        std::string base = "http://127.0.0.1:" + std::to_string(port);
        native::NativeSettings::Set("AccountServiceBaseURL", base + "/qeln/");
        native::NativeSettings::Set("MakerServerURL", base);
    }
    // A bundle of its own (copied from the development one) for tests that change it.
    std::filesystem::path OwnBundle() {
        auto b = dir() / "bundle";
        std::filesystem::create_directories(b);
        for (auto& e : std::filesystem::directory_iterator(DevDir() / "bundle"))
            std::filesystem::copy(
                e.path(), b / e.path().filename(),
                std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
        platform::Bundle::SetMainBundlePath(b);
        return b;
    }
};

// The messages the native side sends to the game.
class GameMessages {
public:
    GameMessages() {
        platform::SetSendMessageHandler([this](const std::string& o, const std::string& m, const std::string& text) {
            EXPECT_EQ(o, "SDKInterface");
            EXPECT_EQ(m, "OnMessage");
            texts.push_back(text);
        });
    }
    ~GameMessages() { platform::SetSendMessageHandler(nullptr); }
    std::vector<std::string> WithCode(int code) const {
        std::vector<std::string> out;
        std::string prefix = std::to_string(code) + ";";
        for (const auto& t : texts)
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }
    std::vector<std::string> texts;
};

// The development account server with test control, on a free port.
class AccountDevServer {
public:
    explicit AccountDevServer([[maybe_unused]] std::vector<std::string> extra = {}) {
#ifdef DEVSERVER_PATH
        std::vector<std::string> argv = {
            DEVSERVER_PATH,  "account", "--port", "0", "--settings", (DevDir() / "account-server.json").string(),
            "--test-control"};
        for (auto& a : extra) argv.push_back(a);
        process_.emplace(argv);
        port = process_->port();
        firstLine = process_->firstLine();
#endif
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Test control: the next `count` requests of `op` get the fault.
    void Fault(const std::string& op, const std::string& kind, const std::string& value = {}, int count = 1) {
        Control("/__control/fault", {{"op", op}, {"kind", kind}, {"value", value}, {"count", std::to_string(count)}});
    }
    void Reset() { Control("/__control/reset", {}); }
    void SetUpdate(const std::string& result, const std::string& url = {}, bool asText = false) {
        Control("/__control/update", {{"result", result}, {"url", url}, {"type", asText ? "text" : "number"}});
    }
    platform::Value Records() {
        auto reply = platform::HttpClient::SendSynchronous(platform::HttpRequest::Get(Url("/__control/records")));
        return platform::JSONSerialization::Parse(reply.body).value_or(platform::Value());
    }
    // The requests received for an operation, in order.
    std::vector<platform::Value> Requests(const std::string& op) {
        std::vector<platform::Value> out;
        platform::Value records = Records();
        for (const auto& r : records.get("requests").items())
            if (r.get("op").stringValue() == op) out.push_back(r.get("fields"));
        return out;
    }

    int port = 0;
    std::string firstLine;

private:
    void Control(const std::string& path, platform::FormFields fields) {
        auto reply =
            platform::HttpClient::SendSynchronous(platform::HttpRequest::FormPost(Url(path), std::move(fields)));
        EXPECT_EQ(reply.status, 200) << path << " " << reply.body;
    }
    std::optional<DevServerProcess> process_;  // stopped when the object goes
};

inline bool Pump(const std::function<bool()>& done, double seconds = 10) {
    return platform::MainThread::RunUntil(done, seconds);
}

// Starts the native side against the server and waits until the account
// service has initialised and the launch's requests are answered.
inline bool Launch(NativeSandbox& sandbox, AccountDevServer& server) {
    sandbox.UseServer(server.port);
    native::LaunchApplication();
    bool ready = Pump(
        [] { return native::QelnSdkImp::sharedInstance().errors.size() > 0 && platform::HttpClient::InFlight() == 0; });
    return ready;
}

inline std::string Describe(LogCapture& log, const GameMessages& messages) {
    std::ostringstream out;
    out << "messages:";
    for (const auto& m : messages.texts) out << " [" << m.substr(0, 12) << "]";
    out << "\nlast log lines:\n";
    auto lines = log.lines();
    for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i) out << "  " << lines[i] << "\n";
    return out.str();
}

inline bool ToastShown(const std::string& text) {
    auto labels = platform::ProgressHUD::ShownLabels();
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

#ifdef DEVSERVER_PATH
// Runs the devserver with arguments; its exit status and standard error
// (end-to-end programs only: they know where the devserver is).
inline std::pair<int, std::string> RunDevServer(const std::vector<std::string>& args) {
    std::vector<std::string> argv{DEVSERVER_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    int err = -1;
    const pid_t pid = SpawnPiped(argv, {2}, err);
    if (pid < 0) return {-1, ""};
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = ::read(err, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    ::close(err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}
#endif

}  // namespace native::test
