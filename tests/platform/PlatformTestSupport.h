// Shared helpers of the platform and native tests: a private sandbox per
// test (persistent data path and sandbox home in a fresh temporary folder,
// every stand-in singleton back to its first state) and a log capture.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/SendMessage.h"
#include "platform/Store.h"
#include "platform/UIApplication.h"
#include "platform/UserDefaults.h"
#include "platform/View.h"

namespace testsupport {

// Every line of the engine's log while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Debug::AddListener([this](std::string_view m, std::string_view c, engine::LogType) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.emplace_back(std::string(m) + (c.empty() ? "" : " | " + std::string(c)));
        });
    }
    ~LogCapture() { engine::Debug::RemoveListener(id_); }
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    bool Contains(const std::string& text) {
        for (const auto& l : lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The first line holding the text, for failure messages.
    std::string LineWith(const std::string& text) {
        for (const auto& l : lines())
            if (l.find(text) != std::string::npos) return l;
        return {};
    }

private:
    int id_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Drops what the stand-in holds in memory (as a restart of the application
// does); the sandbox files stay.
inline void SimulatePlatformRestart() {
    platform::MainThread::Reset();
    platform::UserDefaults::ResetForTesting();
    platform::CredentialStore::ResetForTesting();
    platform::UIApplication::ResetForTesting();
    platform::StoreScript::SimulateRestart();
    platform::Reachability::SetSimulatedStatus(std::nullopt);
    platform::UIAlertView::DismissAll();
    platform::ProgressHUD::ClearShownLabels();
}

class Sandbox {
public:
    Sandbox() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("native_sandbox_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath((dir_ / "persistent").string());
        platform::Paths::SetHome(dir_ / "home");
        engine::Debug::SetEcho(false);
        platform::MainThread::BindToCurrentThread();
        SimulatePlatformRestart();
        platform::StoreScript::Reset();
        platform::SetSendMessageHandler(nullptr);
        platform::HttpClient::SetDefaultTimeout(0);
    }
    ~Sandbox() {
        // Replies still on their way must not reach the next test.
        platform::MainThread::RunUntil([] { return platform::HttpClient::InFlight() == 0; }, 15);
        platform::MainThread::Reset();
        platform::SetSendMessageHandler(nullptr);
        platform::StoreScript::Reset();
        engine::Clock::UseSystemClock();
        engine::Clock::UseSystemTimeZone();
        platform::HttpClient::SetDefaultTimeout(0);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Every byte of every file under a folder, for "never stored here" checks.
inline std::string AllFileBytes(const std::filesystem::path& root, const std::filesystem::path& except = {}) {
    std::string all;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || (!except.empty() && it->path() == except)) continue;
        FILE* f = std::fopen(it->path().c_str(), "rb");
        if (!f) continue;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
        std::fclose(f);
    }
    return all;
}

}  // namespace testsupport
