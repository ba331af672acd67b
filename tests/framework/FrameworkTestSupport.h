// Fakes for the framework's unit tests: a scripted socket and recording
// stand-ins for the services of the layers above.
// A download that a test finishes by hand, for the resource loader's tests
// and the tests of what loads through it.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Socket.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"

namespace framework::test {

using framework::Bytes;

// A received frame: length, id, code, payload.
// The box of a lost main connection: the network-error text without a code.
inline std::string LostConnectionText() {
    // The empty second argument stands where an error code would go. Tests compare a shown box
    // with this text, so it is built from the same table and not written out.
    return TextTable::Format({BuiltinText::Get(BuiltinText::kNetworkError), std::nullopt});
}

// Builds one frame as the peer would send it, with three little-endian int32 fields before the
// payload. A payload of 3 bytes gives a buffer of 15.
inline Bytes Frame(int32_t id, int32_t code, const Bytes& payload = {}) {
    Bytes f(12 + payload.size());
    // The length counts what follows it, so the 4 bytes of id, the 4 of code and the payload, but
    // not itself: 11 for a payload of 3.
    framework::WriteInt32LE(f.data(), static_cast<int32_t>(8 + payload.size()));
    framework::WriteInt32LE(f.data() + 4, id);
    framework::WriteInt32LE(f.data() + 8, code);
    // Skipped for an empty payload, whose data() may be null, which memcpy does not allow even for
    // zero bytes.
    if (!payload.empty()) std::memcpy(f.data() + 12, payload.data(), payload.size());
    return f;
}

// The engine log's lines while it lives, each as "message | context".
class LogCapture {
public:
    LogCapture() {
        // The listener holds this object's address. That is why the destructor must remove it by
        // its id and why copying is disabled.
        id_ = engine::Debug::AddListener([this](std::string_view m, std::string_view c, engine::LogType) {
            // A line without context is stored as the bare message, with no separator, so tests
            // can compare it directly.
            lines.push_back(std::string(m) + (c.empty() ? "" : " | " + std::string(c)));
        });
    }
    ~LogCapture() { engine::Debug::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // The number of lines holding the text.
    std::size_t Count(const std::string& text) const {
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

// What the scripted peer does; shared by the test and its fake sockets.
struct FakeNet {
    // Hang leaves the attempt open: the completion callback is not called and WaitConnect reports
    // false.
    enum class ConnectResult { Succeed, Refuse, Hang };
    ConnectResult connectResult = ConnectResult::Succeed;
    std::vector<engine::IPEndPoint> connects;
    std::vector<engine::AddressFamily> families;
    // An entry larger than the reader asks for is handed out in pieces, and two entries are never
    // joined in one read. Tests use this to cut frames at chosen places.
    std::deque<Bytes> reads;  // each entry is what one read returns
    bool peerClosed = false;  // after the reads run out
    // Takes precedence over queued reads and stays in force until the test clears it.
    bool failReads = false;   // the next read throws
    bool failSends = false;
    // All sent bytes run together here, while sends keeps one entry per call, for tests that care
    // where one send ends and the next begins.
    Bytes sent;
    std::vector<Bytes> sends;
    int shutdowns = 0;
    int closes = 0;
    // The largest size a reader has asked for so far, for checks on the reader's buffer limits.
    int maxReadAsked = 0;
};

// The script and the records live in the shared FakeNet, so they outlast a single socket and a
// reconnect goes on in the same lists. Only the connection state and the outcome of the connect
// belong to the socket itself.
class FakeSocket final : public framework::ISocket {
public:
    FakeSocket(std::shared_ptr<FakeNet> net, engine::AddressFamily family) : net_(std::move(net)), family_(family) {
        net_->families.push_back(family);
    }
    engine::AddressFamily Family() const override { return family_; }
    void SetReuseAddress(bool) override {}
    void BeginConnect(const engine::IPEndPoint& ep, std::function<void(int)> onComplete) override {
        // Thrown before the attempt is recorded, so connects lists only endpoints that match the
        // socket's address family.
        if (ep.address.family() != family_) throw std::invalid_argument("family");
        net_->connects.push_back(ep);
        // The outcome is copied at this moment; changing the script afterwards affects the next
        // connect and not this one.
        result_ = net_->connectResult;
        // The socket counts as connected at once, before the queued callback has run.
        if (result_ == FakeNet::ConnectResult::Succeed) connected_ = true;
        if (onComplete && result_ != FakeNet::ConnectResult::Hang) {
            int err = result_ == FakeNet::ConnectResult::Succeed ? 0 : ECONNREFUSED;
            // The result is posted to the queue instead of being called from inside BeginConnect.
            // The lambda holds copies only, so it does not need the socket to be alive when it
            // runs.
            engine::NetQueue::Post([onComplete, err] { onComplete(err); });
        }
    }
    // True means that the attempt has ended, not that it succeeded: a refused connect also returns
    // true, and Connected tells the two apart.
    bool WaitConnect(int) override { return result_ != FakeNet::ConnectResult::Hang; }
    bool Connected() const override { return connected_; }
    int Available() const override {
        if (!connected_) return 0;
        // Reports the first entry alone, so with entries of 12 and 20 bytes queued the answer is
        // 12.
        if (!net_->reads.empty()) return static_cast<int>(net_->reads.front().size());
        // With nothing queued, a closed or failing peer still reports 1, so that a reader which
        // waits for available bytes calls Receive and finds out about the end there.
        return (net_->peerClosed || net_->failReads) ? 1 : 0;
    }
    // The peer's end, as the engine's socket sees it without reading.
    std::optional<std::string> Lost() const override {
        if (!connected_) return std::nullopt;
        if (net_->failReads) return std::string("reset");
        // An empty text stands for an orderly close, as opposed to no value, which means the
        // connection is not lost. Queued reads are not considered here, whereas Receive hands them
        // out before it reports the close.
        if (net_->peerClosed) return std::string();
        return std::nullopt;
    }
    int Receive(uint8_t* buffer, int maxBytes) override {
        net_->maxReadAsked = std::max(net_->maxReadAsked, maxBytes);
        if (net_->failReads) {
            connected_ = false;
            throw engine::SocketException(ECONNRESET, "reset");
        }
        // Zero means the peer has closed, -1 that there is nothing to read yet.
        if (net_->reads.empty()) return net_->peerClosed ? 0 : -1;
        Bytes& front = net_->reads.front();
        int n = std::min<int>(maxBytes, static_cast<int>(front.size()));
        std::memcpy(buffer, front.data(), static_cast<size_t>(n));
        // Only the part handed out is removed. Asking for 4 bytes of a 12-byte entry returns 4 and
        // leaves 8 for the next read.
        front.erase(front.begin(), front.begin() + n);
        // A used-up entry has to go, or the next read would copy nothing and return 0, which
        // callers take for a closed peer.
        if (front.empty()) net_->reads.pop_front();
        return n;
    }
    void Send(const uint8_t* data, std::size_t size) override {
        // A failing send drops the connection and records nothing, so sent holds only what went
        // through.
        if (net_->failSends) {
            connected_ = false;
            throw engine::SocketException(EPIPE, "broken pipe");
        }
        net_->sent.insert(net_->sent.end(), data, data + size);
        net_->sends.emplace_back(data, data + size);
    }
    void Shutdown() override { ++net_->shutdowns; }
    void Close() override {
        // Counts each call, also on a socket that is already closed, so tests can notice repeated
        // closes.
        ++net_->closes;
        connected_ = false;
    }

private:
    std::shared_ptr<FakeNet> net_;
    engine::AddressFamily family_;
    FakeNet::ConnectResult result_ = FakeNet::ConnectResult::Succeed;
    bool connected_ = false;
};

// Installs the fake socket factory for a test and restores the real one.
struct FakeSockets {
    std::shared_ptr<FakeNet> net = std::make_shared<FakeNet>();
    FakeSockets() {
        // The factory captures this copy of the pointer and not the helper itself, so every socket
        // it makes shares ownership of the one FakeNet.
        auto n = net;
        framework::SocketClient::SocketFactory = [n](engine::AddressFamily f) {
            return std::make_unique<FakeSocket>(n, f);
        };
    }
    // Puts back the engine's factory, not the one found at construction, so an inner instance that
    // ends also takes away the fake of an outer one.
    ~FakeSockets() { framework::SocketClient::SocketFactory = framework::MakeEngineSocket; }
};

// Records every service call the framework makes, in order: installed in
// the service slots of the layers above (and of the framework's own effects)
// while it lives. The own character starts missing; SetMapId makes one.
struct RecordingServices : framework::IMessageBox,
                           framework::IConfirmDialog,
                           framework::INoticeService,
                           framework::IErrorCodeTable,
                           framework::IFeatureSwitches,
                           framework::IChatConnection,
                           framework::ISdkInterface,
                           framework::IServerTimeListener,
                           framework::IFrameworkEffects {
    // One list for all services, which is what lets a test check the order of calls across them.
    // The details of boxes, dialogs, notices, scenes and atlases are also kept in their own lists.
    std::vector<std::string> calls;
    std::vector<framework::MessageBoxRequest> boxes;
    std::vector<framework::ConfirmDialogRequest> dialogs;
    std::vector<std::string> notices;
    std::vector<std::string> scenes;
    std::vector<std::string> atlases;
    bool dialogWindow = false;
    bool touchMask = false;
    bool dimOverlay = false;
    bool listedPlatform = false;
    // The framework's own channels and ticker instead of recording them.
    bool realChannels = false;

    // The player is saved in the initializer list, before the body clears it; the destructor puts
    // it back.
    RecordingServices() : savedPlayer_(framework::DataManager::Instance().LocalPlayer) {
        framework::DataManager::Instance().LocalPlayer = nullptr;
    }
    ~RecordingServices() override { framework::DataManager::Instance().LocalPlayer = savedPlayer_; }

    // The own character's map, or no own character.
    void SetMapId(std::optional<int32_t> mapId) {
        auto& player = framework::DataManager::Instance().LocalPlayer;
        if (!mapId) {
            player = nullptr;
            return;
        }
        // An existing character is kept and only its map changes, so other values a test has set
        // on it survive.
        if (!player) player = std::make_shared<framework::LocalPlayerData>();
        player->MapId = *mapId;
    }

    // Compares the whole entry, so a call recorded with an argument must be given with it, such as
    // "loadScene:" followed by the name.
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    // IMessageBox, IConfirmDialog, INoticeService
    void Show(const framework::MessageBoxRequest& r) override {
        calls.push_back("messageBox");
        boxes.push_back(r);
    }
    void Show(const framework::ConfirmDialogRequest& r) override {
        calls.push_back("confirmDialog");
        dialogs.push_back(r);
    }
    void Show(const std::string& t) override {
        calls.push_back("notice");
        notices.push_back(t);
    }
    // IErrorCodeTable
    bool IsSilent(int32_t c) const override {
        // Just these codes are silent; any other code is reported as having a text to show.
        for (int32_t s : {-1002, -1205, -1209, -1210, -1225, -3001, -3002})
            if (c == s) return true;
        return false;
    }
    std::string TextOf(int32_t c) const override { return "error " + std::to_string(c); }
    // IFeatureSwitches
    bool DialogWindowEnabled() const override { return dialogWindow; }
    void ClearRequestPending() override { calls.push_back("clearRequestPending"); }
    bool TouchMaskShown() const override { return touchMask; }
    bool DimOverlayShown() const override { return dimOverlay; }
    int32_t GuideLevelThreshold() const override { return 0; }
    void SetFeatureOpen(const std::string& name, bool open) override {
        // The bool is written as a digit, so opening a feature named x is recorded as
        // "featureOpen:x=1" and closing it as "featureOpen:x=0".
        calls.push_back("featureOpen:" + name + "=" + std::to_string(open));
    }
    void SetFeatureFlag(bool flag) override { calls.push_back("featureFlag=" + std::to_string(flag)); }
    void SetFeatureIndex(int32_t index) override { calls.push_back("featureIndex=" + std::to_string(index)); }
    // IChatConnection
    void ConnectionLost() override { calls.push_back("chatLost"); }
    // ISdkInterface
    bool IsListedPlatform() const override { return listedPlatform; }
    void SetRoleCreatedTime(const std::string& t) override { calls.push_back("roleCreated:" + t); }
    void ReportPlayerInfo() override { calls.push_back("reportPlayerInfo"); }
    // IServerTimeListener
    void AfterServerTimeSet(int32_t mapId) override { calls.push_back("serverTimeSet:" + std::to_string(mapId)); }
    // IFrameworkEffects
    void ClearEventChannel(const std::string& n) override {
        // With realChannels set the call does its real work and leaves no entry in calls. The same
        // holds for the other three channel and ticker methods, but not for the rest of the
        // effects, which are recorded in either case.
        if (realChannels) return own_.ClearEventChannel(n);
        calls.push_back("clearChannel:" + n);
    }
    void ClearTimerChannel(const std::string& n) override {
        if (realChannels) return own_.ClearTimerChannel(n);
        calls.push_back("clearTimer:" + n);
    }
    void ClearAllChannels() override {
        if (realChannels) return own_.ClearAllChannels();
        calls.push_back("clearAllChannels");
    }
    void ResetSecondTicker() override {
        if (realChannels) return own_.ResetSecondTicker();
        calls.push_back("resetSecondTicker");
    }
    void LoadScene(const std::string& n) override {
        calls.push_back("loadScene:" + n);
        scenes.push_back(n);
    }
    void LoadAtlas(const std::string& a, int32_t p) override {
        calls.push_back("loadAtlas");
        // Name and number are joined into one text, so atlas "a" with 3 becomes "a@3".
        atlases.push_back(a + "@" + std::to_string(p));
    }
    void GameLog(const std::string& line) override { calls.push_back("log:" + line); }
    void FireAndForget(const std::string& url) override { calls.push_back("request:" + url); }

private:
    // The framework's own implementation, called directly because the service slot for effects
    // holds the recorder itself while it lives.
    framework::FrameworkEffects own_;
    std::shared_ptr<framework::LocalPlayerData> savedPlayer_;
    // The slots are declared after the lists and therefore destroyed before them, so no service
    // call can reach the recorder once its lists are gone. New slots belong here at the end as
    // well.
    engine::ScopedService<framework::IMessageBox> messageBox_{this};
    engine::ScopedService<framework::IConfirmDialog> confirmDialog_{this};
    engine::ScopedService<framework::INoticeService> notices_{this};
    engine::ScopedService<framework::IErrorCodeTable> errorCodes_{this};
    engine::ScopedService<framework::IFeatureSwitches> switches_{this};
    engine::ScopedService<framework::IChatConnection> chat_{this};
    engine::ScopedService<framework::ISdkInterface> sdk_{this};
    engine::ScopedService<framework::IServerTimeListener> serverTime_{this};
    engine::ScopedService<framework::IFrameworkEffects> effects_{this};
};

// Session values by field, as the scene area's holder keeps them.
class MapSessionValues : public framework::ISessionValues {
public:
    std::optional<std::string> GetText(int field) const override {
        auto it = texts.find(field);
        // A field that was never set and one that was set to no value both read as no value.
        return it == texts.end() ? std::nullopt : it->second;
    }
    void SetText(int field, std::optional<std::string> value) override { texts[field] = std::move(value); }
    int32_t GetInt(int field) const override {
        auto it = ints.find(field);
        // An unset number reads as 0 and the lookup adds no entry, so ints holds only what was
        // really written.
        return it == ints.end() ? 0 : it->second;
    }
    void SetInt(int field, int32_t value) override { ints[field] = value; }
    std::map<int, std::optional<std::string>> texts;
    std::map<int, int32_t> ints;
};

// A download the test finishes by hand.
struct FakeDownload final : framework::LoadDownload {
    // The test sets these fields and the loader reads them through the methods below. For a failed
    // download, set failure and done by hand, as Finish covers success only.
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
        // Each call returns a new copy, so bytes already handed out do not change when the test
        // alters data.
        return std::make_shared<const std::vector<uint8_t>>(data);
    }
    std::string text() const override { return std::string(data.begin(), data.end()); }
    engine::Handle<engine::AssetBundle> assetBundle() override {
        // The separate flag marks that the load was tried. Whatever handle the first call got,
        // even an empty one, is returned again, and the bundle is not loaded a second time from
        // the same data.
        if (!bundleMade) {
            bundleMade = true;
            bundle = engine::AssetBundle::LoadFromMemory(data);
        }
        return bundle;
    }
    // Only noted for the test to check; done, failure and the data stay as they are.
    void Abort() override { aborted = true; }

    // Sets the data before done and leaves progress and received bytes alone; a test that checks
    // those sets them itself.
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
        // The lambda captures this object, which is why copying is disabled and the destructor has
        // to take the factory out of the loader again. The two numbers the loader passes are
        // ignored.
        framework::ResourceLoader::Instance().SetDownloadFactory([this](const std::string& address, int32_t, int64_t) {
            auto d = std::make_shared<FakeDownload>();
            started.push_back(address);
            // A repeated download of an address replaces the earlier one here, while started keeps
            // an entry for both. The loader shares ownership of the earlier one, but operator[] no
            // longer reaches it.
            latest[address] = d;
            return d;
        });
    }
    ~FakeDownloads() { framework::ResourceLoader::Instance().SetDownloadFactory(nullptr); }
    FakeDownloads(const FakeDownloads&) = delete;
    FakeDownloads& operator=(const FakeDownloads&) = delete;

    // The latest download of the address (it must have started).
    FakeDownload& operator[](const std::string& address) { return *latest.at(address); }
    // Tells whether the address was ever requested; check it first where a start is not certain,
    // since operator[] uses at(), which throws for an unknown address.
    bool Started(const std::string& address) const { return latest.count(address) > 0; }
    // Counts every start of the address, so a retry shows up as 2 even though latest holds one
    // download.
    int Count(const std::string& address) const {
        int n = 0;
        for (const auto& a : started) n += a == address;
        return n;
    }

    std::vector<std::string> started;
    std::map<std::string, std::shared_ptr<FakeDownload>> latest;
};

}  // namespace framework::test
