// Shared by the update tests and update_runner: a resource tree on disk in
// the development server's layout (res/..., with the update's version file
// and compressed list), and a full update run (the update flow and the
// resource updater, on engine frames) against a resource server.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "boot/ResourceList.h"
#include "boot/ResourceUpdater.h"
#include "boot/StartupState.h"
#include "boot/UpdateDriver.h"
#include "boot/UpdateFlow.h"
#include "boot/UpdateNames.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Download.h"
#include "engine/io/Gzip.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

namespace boot::test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
}

// Deterministic bytes of a given length.
inline std::string Pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    return s;
}

// The client version the test trees and the shipped files name (this
// client goes on).
inline constexpr int64_t kClientVersion = 1;

// The application's shipped files in DIR/Raw (the iPhone's folder) and
// DIR/StreamingAssets (the other file-read platforms'), and the data path
// pointed at DIR: the shipped set's version, its list (path,hash,size per
// line) and the shipped client version.
inline void Ship(const fs::path& dir, int64_t shippedVersion = 0, const std::string& list = "") {
    for (const char* folder : {"Raw", "StreamingAssets"}) {
        WriteFile(dir / folder / names::kShippedVersionFile, "shipped=" + std::to_string(shippedVersion) + "\n");
        WriteFile(dir / folder / names::kShippedList, list);
        WriteFile(dir / folder / "client_version.txt", "client\ntest\nclient=" + std::to_string(kClientVersion) + "\n");
    }
    engine::Application::SetDataPath(dir.string());
}

// A resource tree: ROOT/res/PATH per file, and Publish() writes the list.
class Tree {
public:
    explicit Tree(fs::path root) : root_(std::move(root)) {}
    const fs::path& root() const { return root_; }
    fs::path File(const std::string& path) const { return root_ / "res" / path; }
    void Put(const std::string& path, const std::string& data) {
        files_[path] = data;
        WriteFile(File(path), data);
    }
    void Publish(int64_t version) {
        std::string list = std::string(names::kDefaultGroup) + "\n";
        for (const auto& [path, data] : files_)
            list += path + "," + ContentHash(data) + "," + std::to_string(data.size()) + "," + names::kDefaultGroup +
                    "," + std::to_string(version) + "\n";
        auto gz = engine::Gzip::Compress(list);
        for (const char* name : {names::kRemoteList, names::kRemoteListOther})
            WriteFile(File(name), std::string(gz.begin(), gz.end()));
        WriteFile(File(names::kVersionFile), std::string(names::kListVersionKey) + "=" + std::to_string(version) +
                                                 "\n" + names::kClientVersionKey + "=" +
                                                 std::to_string(kClientVersion) + "\n");
    }
    const std::map<std::string, std::string>& files() const { return files_; }

private:
    fs::path root_;
    std::map<std::string, std::string> files_;
};

// The session values the asset paths read.
struct Session final : framework::ISessionValues {
    std::map<int, std::optional<std::string>> texts;
    std::optional<std::string> GetText(int f) const override {
        auto it = texts.find(f);
        return it == texts.end() ? std::nullopt : it->second;
    }
    void SetText(int f, std::optional<std::string> v) override { texts[f] = std::move(v); }
    std::map<int, int32_t> ints;
    int32_t GetInt(int f) const override {
        auto it = ints.find(f);
        return it == ints.end() ? 0 : it->second;
    }
    void SetInt(int f, int32_t v) override { ints[f] = v; }
};

// Points the asset paths at http://SERVER[FOLDER]/res; the network state
// is the word the session starts with (the downloads go without asking).
inline void PointAt(Session& session, const std::string& server, const std::string& folder) {
    session.SetText(framework::AssetPaths::kResourceServerField, server);
    session.SetText(framework::DeviceInfo::kNetworkStateField,
                    std::string(framework::DeviceInfo::kDefaultNetworkState));
    framework::AssetPaths::SetResourceFolder(folder);
}

// The start-up's update on engine frames (the caller set the engine up):
// the flow, and the resource updater beside the driver (no box atlas).
inline engine::Handle<UpdateDriver> StartUpdate() {
    RegisterUpdaterTypes();
    auto go = engine::GameObject::Create("ResourceUpdate");
    return UpdateDriver::Attach(go.get(), "");
}

// Steps frames until the update is over (done or failed) or `seconds` of
// real time passed; `each` after every frame. True when it is over.
template <class Each>
bool RunFrames(const engine::Handle<UpdateDriver>& driver, double seconds, Each each) {
    auto start = std::chrono::steady_clock::now();
    while (true) {
        engine::Engine::Step();
        each();
        if (!driver || driver->done() || driver->failed()) return true;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The whole update from its start; `each` after every frame.
template <class Each>
bool RunUpdate(double seconds, Each each) {
    return RunFrames(StartUpdate(), seconds, each);
}
inline bool RunUpdate(double seconds = 20) {
    return RunUpdate(seconds, [] {});
}

}  // namespace boot::test
