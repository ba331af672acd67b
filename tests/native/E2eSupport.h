// Helpers of the end-to-end tests.
#pragma once

#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "../support/DevServerProcess.h"
#include "NativeTestSupport.h"
#include "native/AppDelegate.h"
#include "native/Bridge.h"
#include "native/Md5.h"
#include "native/QelnDataBase.h"
#include "native/QelnSdk.h"
#include "native/QelnSdkImp.h"

namespace testsupport {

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

// Runs the devserver with arguments; its exit status and standard error.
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

}  // namespace testsupport
