// A feature module's test against `devserver game`: the test writes the
// module's script (the requests it expects and the replies to send, by
// message class with field values by name; tools/devserver/module_script.h),
// the server records every frame it receives, and the test reads the record
// back to assert on the frames byte for byte and on the expect results.
//
//   support::ModuleServer server(DEVSERVER_PATH,
//       "on message 567\n  expect Msg0567 page=1\n  reply Msg0566 0 chapter=3\n");
//   ... connect to server.port(), send ...
//   auto frame = server.WaitForFrame(567);          // the whole frame, as sent
//   EXPECT_EQ(frame->payloadHex, ScriptHex(MessageEncoder::Serialize(m)));
//   EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0567 ok"}));
//
// Header only; the test folders include it by its path relative to theirs.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DevServerProcess.h"
#include "RunUntil.h"

namespace support {

// The text of one development-world script (NAME.script in the world's
// folder, the test target's WORLD_DIR), for a server that answers as the
// main job's world does.
inline std::string WorldScript(const std::string& worldDir, const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(worldDir + "/" + name + ".script").rdbuf();
    return text.str();
}

// One frame the server received: its message id, the whole frame (length,
// header, payload) and the payload alone, as lower-case hex.
struct RecordedFrame {
    int32_t id = 0;
    std::string frameHex;
    std::string payloadHex;
};

class ModuleServer {
public:
    // The fewest client frames a wait for a frame without a time of its own
    // runs before it gives up (with the time of every wait: RunUntil.h).
    static constexpr int kMinPumps = kWaitMinSteps;

    ModuleServer(const std::string& devserverPath, const std::string& script)
        : base_(::testing::TempDir() + "module_" + std::to_string(::getpid()) + "_" + std::to_string(Next())),
          scriptPath_(base_ + ".script"),
          recordPath_(base_ + ".record"),
          scripted_(ScriptedIds(script)),
          written_((std::ofstream(scriptPath_) << script, true)),
          process_({devserverPath, "game", "--port", "0", "--ipv4-only", "--script", scriptPath_, "--record",
                    recordPath_}) {}
    ~ModuleServer() {
        std::remove(scriptPath_.c_str());
        std::remove(recordPath_.c_str());
    }
    ModuleServer(const ModuleServer&) = delete;
    ModuleServer& operator=(const ModuleServer&) = delete;

    int port() const { return process_.port(); }
    // The server's first line (why it did not start, when port() is 0).
    const std::string& firstLine() const { return process_.firstLine(); }

    // Every record line so far.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::ifstream in(recordPath_);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Every frame received so far, in order.
    std::vector<RecordedFrame> Frames() const {
        std::vector<RecordedFrame> out;
        for (const std::string& line : Lines()) {
            std::istringstream words(line);
            std::string word;
            RecordedFrame f;
            if (!(words >> word) || word != "frame" || !(words >> f.id >> f.frameHex)) continue;
            f.payloadHex = f.frameHex.size() > 32 ? f.frameHex.substr(32) : std::string();
            out.push_back(f);
        }
        return out;
    }
    // The frames of one message id.
    std::vector<RecordedFrame> FramesOf(int32_t id) const {
        std::vector<RecordedFrame> out;
        for (auto& f : Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
    // The results of the script's expect actions, in order.
    std::vector<std::string> ExpectResults() const {
        std::vector<std::string> out;
        for (const std::string& line : Lines())
            if (line.rfind("expect ", 0) == 0) out.push_back(line);
        return out;
    }
    // Waits for the count-th frame of id, while pump runs between looks (the
    // client's frame). The client sends many frames after a number of its
    // own frames (a tab's delay, a poll's interval), and the server's
    // record of a frame comes from another process: this wait gives up only
    // after both the frames and the time of every wait (RunUntil.h), so a
    // loaded machine, whose frames and replies are slow, still lets the
    // client's own timers run out and the server's line arrive.
    template <class Pump>
    std::optional<RecordedFrame> WaitForFrame(int32_t id, Pump pump, size_t count = 1) const {
        return Wait(id, pump, count, kWaitMinTime, kMinPumps);
    }
    // The same within exactly `timeout`, however few frames that is (a check
    // that nothing more is sent while the game runs on).
    template <class Pump>
    std::optional<RecordedFrame> WaitForFrame(int32_t id, Pump pump, size_t count,
                                              std::chrono::milliseconds timeout) const {
        return Wait(id, pump, count, timeout, 0);
    }
    // The same after both `timeout` and `minPumps` frames (a check that
    // nothing is sent while the client's own timers run).
    template <class Pump>
    std::optional<RecordedFrame> WaitForFrame(int32_t id, Pump pump, size_t count, std::chrono::milliseconds timeout,
                                              int minPumps) const {
        return Wait(id, pump, count, timeout, minPumps);
    }

private:
    template <class Pump>
    std::optional<RecordedFrame> Wait(int32_t id, Pump& pump, size_t count, std::chrono::milliseconds timeout,
                                      int minPumps) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (int pumps = 0;; ++pumps) {
            auto frames = FramesOf(id);
            // A scripted frame counts once the server has run its actions
            // (its expect lines are written then).
            if (frames.size() >= count && (!scripted_.count(id) || HandledCount(id) >= count)) return frames[count - 1];
            if (std::chrono::steady_clock::now() > end && pumps >= minPumps) return std::nullopt;
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    size_t HandledCount(int32_t id) const {
        const std::string handled = "handled " + std::to_string(id);
        size_t n = 0;
        for (const std::string& line : Lines()) n += line == handled;
        return n;
    }
    // The ids of the script's "on message ID" sections.
    static std::set<int32_t> ScriptedIds(const std::string& script) {
        std::set<int32_t> ids;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string on, message;
            int32_t id = 0;
            if (words >> on >> message >> id && on == "on" && message == "message") ids.insert(id);
        }
        return ids;
    }
    static int Next() {
        static int n = 0;
        return ++n;
    }
    std::string base_, scriptPath_, recordPath_;
    std::set<int32_t> scripted_;
    bool written_;
    DevServerProcess process_;
};

}  // namespace support
