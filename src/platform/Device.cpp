/*
 * Answers questions about the host through system calls, keeps two generated identifiers in a pair
 * of property list files, and watches whether a network interface is up. Both identifier getters
 * go through StableIdentifier, which reads, merges and rewrites the pair under one mutex. A
 * Reachability monitor polls from a repeating main-thread timer and posts a notification when the
 * status differs from the last one it saw. A simulated status, shared by the monitors, takes the
 * place of the measurement while it is set.
 */
#include "platform/Device.h"

#include <cstdio>
#include <mutex>
#include <random>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace platform {

namespace {

utsname Uname() {
    // Zeroed first, so the fields are empty strings if the call fails.
    utsname u{};
    ::uname(&u);
    return u;
}

std::mutex& IdMutex() {
    static auto* m = new std::mutex();
    return *m;
}

// The stable identifiers are kept in two copies side by side, each written
// atomically: a copy that does not read is set aside (kept under a time-
// stamped name, with a log line) and the identifiers come from the other,
// so that a damaged file never gives the device new ones (the account
// service finds the player's guest account by them).
std::filesystem::path IdentifiersFile() { return Paths::Library() / "Device" / "identifiers.plist"; }
std::filesystem::path IdentifiersCopy() { return Paths::Library() / "Device" / "identifiers-copy.plist"; }

// The identifiers of one copy: empty when it is missing; set aside when it
// does not read.
Value ReadIdentifiers(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code overload a failed check does not throw; it counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return Value::Dictionary();
    auto v = PropertyList::ReadFile(file);
    // Every identifier is a text: a file that reads but holds another value
    // is as damaged as one that does not read.
    bool texts = v && v->isDictionary();
    if (texts)
        for (const std::string& name : v->keys()) texts = texts && v->getString(name).has_value();
    if (texts) return *v;
    PropertyList::SetAsideUnreadable(file, "Device", "identifiers file");
    return Value::Dictionary();
}

// Reads or creates one of the stable identifiers.
std::string StableIdentifier(const char* key, std::string (*make)()) {
    // Held from the first read to the last write, so two threads asking at the same time cannot
    // each create a different identifier.
    std::lock_guard<std::mutex> lock(IdMutex());
    Value ids = ReadIdentifiers(IdentifiersFile());
    const Value copy = ReadIdentifiers(IdentifiersCopy());
    bool changed = false;
    // Whatever one copy lacks comes from the other.
    for (const std::string& name : copy.keys()) {
        const auto have = ids.getString(name), kept = copy.getString(name);
        // The main file wins where both hold a text: "A" there and "B" in the copy keeps "A". Only
        // a missing or empty entry is filled from the copy.
        if ((!have || have->empty()) && kept && !kept->empty()) {
            ids.set(name, Value(*kept));
            changed = true;
        }
    }
    std::string id;
    if (auto s = ids.getString(key); s && !s->empty()) {
        id = *s;
    } else {
        id = make();
        ids.set(key, Value(id));
        changed = true;
    }
    // The comparison also catches a copy that is missing or behind while the main file is
    // complete; nothing is written when the two already agree.
    if (changed || copy != ids) {
        // The copy first: the main file is written only after it holds
        // every identifier.
        const bool copyWritten = PropertyList::WriteFile(IdentifiersCopy(), ids);
        // When the copy cannot be written, the main file is left untouched. The identifier is
        // returned either way.
        if (!copyWritten || !PropertyList::WriteFile(IdentifiersFile(), ids))
            NSLog("Device: cannot write the identifiers file");
    }
    return id;
}

std::string RandomHex40() {
    std::random_device rd;
    std::string out;
    static const char hex[] = "0123456789abcdef";
    // The low four bits of each draw index the digits: 0x2B & 15 is 11, which gives 'b'.
    for (int i = 0; i < 40; ++i) out += hex[rd() & 15];
    return out;
}

}  // namespace

std::string Device::machine() { return Uname().machine; }
std::string Device::systemName() { return Uname().sysname; }
std::string Device::systemVersion() { return Uname().release; }
std::string Device::name() { return Uname().nodename; }
std::string Device::model() { return "Desktop"; }

std::optional<VmStatistics> Device::vmStatistics() {
    long pages = ::sysconf(_SC_AVPHYS_PAGES);
    long size = ::sysconf(_SC_PAGESIZE);
    // Zero free pages is a valid answer, but a page size of zero is not; sysconf reports failure
    // as -1.
    if (pages < 0 || size <= 0) return std::nullopt;
    return VmStatistics{uint64_t(pages), uint64_t(size)};
}

std::string Device::NewUUID() {
    std::random_device rd;
    uint8_t b[16];
    // Four 32-bit draws fill the 16 bytes, low byte first: 0x11223344 puts 0x44 in b[i] and 0x11
    // in b[i + 3].
    for (int i = 0; i < 16; i += 4) {
        uint32_t r = rd();
        for (int k = 0; k < 4; ++k) b[i + k] = uint8_t(r >> (8 * k));
    }
    // Only the upper half of the byte is replaced: 0xAB becomes 0x4B.
    b[6] = uint8_t((b[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10, so 0xFF turns into 0xBF and this group's first digit is 8, 9, A
    // or B.
    b[8] = uint8_t((b[8] & 0x3F) | 0x80);  // variant 1
    // 32 digits, 4 hyphens and the terminating zero.
    char buf[37];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return buf;
}

std::string Device::advertisingIdentifier() { return StableIdentifier("advertisingIdentifier", &Device::NewUUID); }
std::string Device::deviceIdentifier() { return StableIdentifier("deviceIdentifier", &RandomHex40); }

std::optional<std::vector<InterfaceAddress>> Device::interfaceAddresses() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::vector<InterfaceAddress> out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface can be listed without an address, so the pointer is checked before its
        // family is read.
        if (!a->ifa_addr) continue;
        int fam = a->ifa_addr->sa_family;
        if (fam != AF_INET && fam != AF_INET6) continue;
        InterfaceAddress ia;
        ia.name = a->ifa_name ? a->ifa_name : "";
        ia.family = fam == AF_INET ? 4 : 6;
        ia.up = (a->ifa_flags & IFF_UP) != 0;
        char buf[INET6_ADDRSTRLEN] = {0};
        const void* src = fam == AF_INET
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr)
                              : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ifa_addr)->sin6_addr);
        if (!::inet_ntop(fam, src, buf, fam == AF_INET ? INET_ADDRSTRLEN : INET6_ADDRSTRLEN)) continue;
        ia.address = buf;
        out.push_back(std::move(ia));
    }
    ::freeifaddrs(list);
    return out;
}

unsigned Device::interfaceIndex(std::string_view interfaceName) {
    // The C call needs a zero-terminated name, which a string_view does not promise.
    return ::if_nametoindex(std::string(interfaceName).c_str());
}

std::optional<std::array<uint8_t, 6>> Device::linkLayerAddress(std::string_view interfaceName) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::optional<std::array<uint8_t, 6>> found;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || !a->ifa_name) continue;
        if (interfaceName != a->ifa_name) continue;
        auto* ll = reinterpret_cast<sockaddr_ll*>(a->ifa_addr);
        // Only six-byte addresses fit the result; an entry of another length is passed over and
        // the search goes on.
        if (ll->sll_halen != 6) continue;
        std::array<uint8_t, 6> mac{};
        for (int i = 0; i < 6; ++i) mac[size_t(i)] = ll->sll_addr[i];
        found = mac;
    }
    ::freeifaddrs(list);
    return found;
}

// ---------------------------------------------------------------- Reachability

namespace {

struct ReachState {
    std::mutex mutex;
    std::optional<int> simulated;
    std::vector<std::weak_ptr<Reachability>> monitors;
};

ReachState& R() {
    static ReachState* r = new ReachState();
    return *r;
}

// The first address that is up and not loopback settles it as 1. Loopback is ruled out by
// interface name and by address, and a failed listing counts as 0.
int MeasuredStatus() {
    auto addrs = Device::interfaceAddresses();
    if (!addrs) return 0;
    for (const auto& a : *addrs) {
        if (!a.up || a.name == "lo") continue;
        if (a.family == 4 && a.address.rfind("127.", 0) == 0) continue;
        if (a.family == 6 && a.address == "::1") continue;
        return 1;
    }
    return 0;
}

}  // namespace

std::shared_ptr<Reachability> Reachability::reachabilityWithHostName(std::string host) {
    std::shared_ptr<Reachability> r(new Reachability(std::move(host)));
    // A weak reference, so the monitor does not keep itself alive; startNotifier hands it to the
    // timer.
    r->self_ = r;
    std::lock_guard<std::mutex> lock(R().mutex);
    R().monitors.push_back(r);
    return r;
}

Reachability::~Reachability() { stopNotifier(); }

int Reachability::currentReachabilityStatus() const {
    {
        // The inner scope releases the lock before the interfaces are listed.
        std::lock_guard<std::mutex> lock(R().mutex);
        if (R().simulated) return *R().simulated;
    }
    return MeasuredStatus();
}

bool Reachability::startNotifier() {
    if (timer_) return true;
    // Taken before the timer starts, so starting posts nothing and only a later change is
    // reported.
    last_ = currentReachabilityStatus();
    std::weak_ptr<Reachability> weak = self_;
    timer_ = MainThread::Every(1.0, [weak] {
        if (auto self = weak.lock()) self->Check();
    });
    return true;
}

void Reachability::stopNotifier() {
    if (timer_) MainThread::Cancel(timer_);
    timer_ = 0;
}

void Reachability::Check() {
    // A check posted by SetSimulatedStatus can arrive while the notifier is stopped or was never
    // started; it is dropped here.
    if (!timer_) return;
    int now = currentReachabilityStatus();
    if (now == last_) return;
    // Recorded before posting, so a check made by an observer does not report the same change
    // again.
    last_ = now;
    NotificationCenter::defaultCenter().post(kReachabilityChangedNotification, this);
}

void Reachability::SetSimulatedStatus(std::optional<int> status) {
    std::vector<std::weak_ptr<Reachability>> monitors;
    {
        std::lock_guard<std::mutex> lock(R().mutex);
        R().simulated = status;
        std::erase_if(R().monitors, [](const std::weak_ptr<Reachability>& w) { return w.expired(); });
        // Copied so that the posting below runs without the lock, which Check takes again through
        // currentReachabilityStatus.
        monitors = R().monitors;
    }
    for (auto& w : monitors) {
        MainThread::Post([w] {
            if (auto self = w.lock()) self->Check();
        });
    }
}

}  // namespace platform
