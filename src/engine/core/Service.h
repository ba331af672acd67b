// How a lower layer calls an upper one. The lower layer declares a small
// interface named after what it offers, with the name the log uses:
//
//     class INoticeService {
//     public:
//         static constexpr const char* kServiceName = "framework::INoticeService";
//         virtual ~INoticeService() = default;
//         virtual void Show(const std::string& text) = 0;
//     };
//
// and calls it through the one slot of that interface:
//
//     if (auto* notices = engine::Service<INoticeService>::Get()) notices->Show(text);
//     else engine::Debug::Log("notice: " + text);   // what it does without one
//
// The upper layer installs its implementation when it starts (each area in
// one InstallServices() function, which the program calls in start-up
// order) and keeps the object alive while it is installed. Tests put fakes
// in with ScopedService. Get() without an installed implementation logs one
// line naming the service, once until the next Install or Uninstall, and
// returns null; Find() returns null silently (for interfaces whose lower
// layer has its own default).
//
// Every interface whose slot the program's code reads is known from the
// start: the slot records its name when the code that reads it is loaded
// (DeclaredServices), so the program can tell which ones nothing installed
// (UninstalledServices).
//
// Main thread only, like the object model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
void ReportMissingService(std::string_view serviceName);
// Adds an interface to the list of those the code calls; returns true.
bool DeclareService(const char* serviceName, bool (*installed)());
}  // namespace detail

// One interface the code calls through its slot, and whether an
// implementation is in the slot now.
struct DeclaredService {
    std::string name;
    bool installed = false;
};

// Every interface the loaded code calls through its slot, by name.
std::vector<DeclaredService> DeclaredServices();
// The names of those with nothing in their slot now, sorted.
std::vector<std::string> UninstalledServices();

template <class I>
class Service {
public:
    // Makes `implementation` the one in the slot, replacing any (null empties it).
    static void Install(I* implementation) {
        slot_ = implementation;
        reported_ = false;
    }
    // Empties the slot if `implementation` is the one in it.
    static void Uninstall(const I* implementation) {
        if (slot_ != implementation) return;
        slot_ = nullptr;
        reported_ = false;
    }
    // The installed implementation; null, with one log line, without one.
    static I* Get() {
        Declared();
        if (slot_ == nullptr && !reported_) {
            reported_ = true;
            detail::ReportMissingService(I::kServiceName);
        }
        return slot_;
    }
    // The installed implementation or null, without a log line.
    static I* Find() {
        Declared();
        return slot_;
    }
    static bool Installed() {
        Declared();
        return slot_ != nullptr;
    }

private:
    // Reading declared_ makes every program that calls the slot hold it, and
    // its initialisation records the interface when that code is loaded.
    static void Declared() { static_cast<void>(&declared_); }
    static bool InstalledNow() { return slot_ != nullptr; }

    static inline const bool declared_ = detail::DeclareService(I::kServiceName, &InstalledNow);
    static inline I* slot_ = nullptr;
    static inline bool reported_ = false;
};

// Installs an implementation for its lifetime and puts the one before it
// back afterwards (tests).
template <class I>
class ScopedService {
public:
    explicit ScopedService(I* implementation) : previous_(Service<I>::Find()) { Service<I>::Install(implementation); }
    ~ScopedService() { Service<I>::Install(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    I* previous_;
};

}  // namespace engine
