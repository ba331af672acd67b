// A download that a test finishes by hand, for the resource loader's tests
// and the tests of what loads through it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "framework/resources/ResourceLoader.h"

namespace framework::test {

// A download the test finishes by hand.
struct FakeDownload final : framework::LoadDownload {
    bool done = false;
    std::string failure;
    float fraction = 0;
    int64_t received = 0;
    std::vector<uint8_t> data;
    bool aborted = false;
    engine::Handle<engine::AssetBundle> bundle;
    bool bundleMade = false;

    bool isDone() const override { return done; }
    std::string error() const override { return failure; }
    float progress() const override { return fraction; }
    int64_t bytesDownloaded() const override { return received; }
    std::shared_ptr<const std::vector<uint8_t>> bytes() const override {
        return std::make_shared<const std::vector<uint8_t>>(data);
    }
    std::string text() const override { return std::string(data.begin(), data.end()); }
    engine::Handle<engine::AssetBundle> assetBundle() override {
        if (!bundleMade) {
            bundleMade = true;
            bundle = engine::AssetBundle::LoadFromMemory(data);
        }
        return bundle;
    }
    void Abort() override { aborted = true; }

    void Finish(std::string text) {
        data.assign(text.begin(), text.end());
        done = true;
    }
    void Finish(std::vector<uint8_t> bytes) {
        data = std::move(bytes);
        done = true;
    }
};

// Installs itself as the loader's download factory while it lives.
class FakeDownloads {
public:
    FakeDownloads() {
        framework::ResourceLoader::Instance().SetDownloadFactory([this](const std::string& address, int32_t) {
            auto d = std::make_shared<FakeDownload>();
            started.push_back(address);
            latest[address] = d;
            return d;
        });
    }
    ~FakeDownloads() { framework::ResourceLoader::Instance().SetDownloadFactory(nullptr); }
    FakeDownloads(const FakeDownloads&) = delete;
    FakeDownloads& operator=(const FakeDownloads&) = delete;

    // The latest download of the address (it must have started).
    FakeDownload& operator[](const std::string& address) { return *latest.at(address); }
    bool Started(const std::string& address) const { return latest.count(address) > 0; }
    int Count(const std::string& address) const {
        int n = 0;
        for (const auto& a : started) n += a == address;
        return n;
    }

    std::vector<std::string> started;
    std::map<std::string, std::shared_ptr<FakeDownload>> latest;
};

}  // namespace framework::test
