// Device values: machine identifier, system version, device name, free
// memory, interface addresses, link-layer addresses and two stable
// identifiers (the advertising identifier and the per-device identifier),
// created once and kept in the sandbox.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InterfaceAddress {
    std::string name;  // "eth0", "lo", ...
    int family = 4;    // 4 or 6
    std::string address;
    bool up = false;
};

struct VmStatistics {
    uint64_t freePages = 0;
    uint64_t pageSize = 0;
};

class Device {
public:
    // The system's machine identifier (uname's machine field).
    static std::string machine();
    static std::string systemName();
    static std::string systemVersion();
    static std::string name();
    static std::string model();
    // Free pages and the page size; nothing when the system does not say.
    static std::optional<VmStatistics> vmStatistics();

    // Upper-case UUID text, the same for every call and every run.
    static std::string advertisingIdentifier();
    // 40 lower-case hexadecimal digits, the same for every call and run.
    static std::string deviceIdentifier();

    // Every address of every interface; nothing when listing fails.
    static std::optional<std::vector<InterfaceAddress>> interfaceAddresses();
    // The hardware address of an interface; nothing when it has none.
    static std::optional<std::array<uint8_t, 6>> linkLayerAddress(std::string_view interfaceName);
    // The system's index of the interface, 0 when there is none of that name.
    static unsigned interfaceIndex(std::string_view interfaceName);

    // A new random UUID in its 36-character upper-case text form.
    static std::string NewUUID();
};

// The network-status monitor for a host name. Status 0: not reachable,
// 1: reachable (the stand-in has no cellular state). The status is
// "reachable" when an interface other than loopback is up with an address;
// tests simulate a status. Once started, the notifier checks every second
// and posts kReachabilityChangedNotification (object: the monitor) on the
// main thread when the status changed.
class Reachability {
public:
    static constexpr const char* kReachabilityChangedNotification = "kNetworkReachabilityChangedNotification";

    static std::shared_ptr<Reachability> reachabilityWithHostName(std::string host);
    ~Reachability();

    bool startNotifier();
    void stopNotifier();
    int currentReachabilityStatus() const;
    const std::string& hostName() const { return host_; }

    // Tests: a fixed status for every monitor (nothing: measure again). Running
    // notifiers check at once.
    static void SetSimulatedStatus(std::optional<int> status);

private:
    explicit Reachability(std::string host) : host_(std::move(host)) {}
    void Check();

    std::string host_;
    uint64_t timer_ = 0;
    int last_ = -1;
    std::weak_ptr<Reachability> self_;
};

}  // namespace platform
