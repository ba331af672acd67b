// Shared helpers of the object-model tests: an event recorder, a behaviour
// that records every message it receives, and a fixture that gives each test
// a fresh engine on the deterministic driver.
// Helpers of the resource tests (bundles, downloads, audio): temporary
// folders, files, WAV clips, and a minimal ZIP writer for archives that the
// bundle reader must refuse (our own writer only makes valid ones).
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"

namespace engine::test {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}
inline void Record(std::string e) { Events().push_back(std::move(e)); }

// Records "label:Message" for each message; hooks let a test act inside a
// callback.
class Probe : public engine::MonoBehaviour {
public:
    // The label the next Probe gets (so Awake inside AddComponent has it).
    static std::string& NextLabel() {
        static std::string next;
        return next;
    }
    Probe() : label(NextLabel().empty() ? std::string("p") : std::exchange(NextLabel(), std::string())) {}

    std::string label;
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    int updates = 0;

protected:
    void Awake() override {
        Record(label + ":Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record(label + ":OnEnable"); }
    void Start() override {
        Record(label + ":Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Record(label + ":FixedUpdate"); }
    void Update() override {
        ++updates;
        Record(label + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        Record(label + ":LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override {
        Record(label + ":OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Record(label + ":OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

// Adds a Probe with a label.
inline engine::Handle<Probe> AddProbe(const engine::Handle<engine::GameObject>& go, const std::string& label) {
    Probe::NextLabel() = label;
    auto p = go->AddComponent<Probe>();
    Probe::NextLabel().clear();
    return p;
}

// Only the events that start with `prefix` / contain `part`.
inline std::vector<std::string> EventsWith(const std::string& part) {
    std::vector<std::string> out;
    for (auto& e : Events()) {
        if (e.find(part) != std::string::npos) out.push_back(e);
    }
    return out;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset(Delta());
        Events().clear();
    }
    void TearDown() override {
        engine::test::Shutdown();
        Events().clear();
    }
    virtual double Delta() const { return 1.0 / 30.0; }
};

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A folder removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ =
            std::filesystem::temp_directory_path() / ("vrtk-res-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& rel, const std::vector<uint8_t>& data) const {
        std::filesystem::path p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        return p;
    }
    std::filesystem::path Write(const std::string& rel, std::string_view text) const { return Write(rel, Bytes(text)); }

private:
    std::filesystem::path path_;
};

inline void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A mono or stereo 16-bit WAV of `frames` frames, every sample `value`.
inline std::vector<uint8_t> Wav16(int frames, int rate, int channels, float value) {
    std::vector<uint8_t> out;
    uint32_t data = uint32_t(frames * channels * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLe(out, 36 + data, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, uint32_t(channels), 2);
    PutLe(out, uint32_t(rate), 4);
    PutLe(out, uint32_t(rate * channels * 2), 4);
    PutLe(out, uint32_t(channels * 2), 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, data, 4);
    int16_t s = int16_t(std::lround(value * 32767.0f));
    for (int i = 0; i < frames * channels; ++i) PutLe(out, uint16_t(s), 2);
    return out;
}

inline uint32_t Crc32(const std::vector<uint8_t>& d) {
    uint32_t c = 0xffffffffu;
    for (uint8_t b : d) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// ZIP archive with stored (uncompressed) entries, written by hand.
inline std::vector<uint8_t> StoredZip(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    std::vector<uint8_t> out, central;
    for (const auto& entry : files) {
        const std::string& name = entry.first;
        const std::vector<uint8_t>& data = entry.second;
        uint32_t offset = uint32_t(out.size());
        uint32_t crc = Crc32(data);
        auto header = [&](std::vector<uint8_t>& h, bool isCentral) {
            PutLe(h, isCentral ? 0x02014b50u : 0x04034b50u, 4);
            if (isCentral) PutLe(h, 20, 2);  // made by
            PutLe(h, 20, 2);                 // needed
            PutLe(h, 0, 2);                  // flags
            PutLe(h, 0, 2);                  // stored
            PutLe(h, 0, 2);                  // time
            PutLe(h, 0x21, 2);               // date 1980-01-01
            PutLe(h, crc, 4);
            PutLe(h, uint32_t(data.size()), 4);
            PutLe(h, uint32_t(data.size()), 4);
            PutLe(h, uint32_t(name.size()), 2);
            PutLe(h, 0, 2);  // extra
            if (isCentral) {
                PutLe(h, 0, 2);  // comment
                PutLe(h, 0, 2);  // disk
                PutLe(h, 0, 2);  // internal attributes
                PutLe(h, 0, 4);  // external attributes
                PutLe(h, offset, 4);
            }
            h.insert(h.end(), name.begin(), name.end());
        };
        header(out, false);
        out.insert(out.end(), data.begin(), data.end());
        header(central, true);
    }
    uint32_t cdOffset = uint32_t(out.size());
    out.insert(out.end(), central.begin(), central.end());
    PutLe(out, 0x06054b50u, 4);
    PutLe(out, 0, 2);
    PutLe(out, 0, 2);
    PutLe(out, uint32_t(files.size()), 2);
    PutLe(out, uint32_t(files.size()), 2);
    PutLe(out, uint32_t(central.size()), 4);
    PutLe(out, cdOffset, 4);
    PutLe(out, 0, 2);
    return out;
}

}  // namespace engine::test
