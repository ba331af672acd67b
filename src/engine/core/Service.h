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
// Main thread only, like the object model.
#pragma once

#include <string_view>

namespace engine {

namespace detail {
void ReportMissingService(std::string_view serviceName);
}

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
        if (slot_ == nullptr && !reported_) {
            reported_ = true;
            detail::ReportMissingService(I::kServiceName);
        }
        return slot_;
    }
    // The installed implementation or null, without a log line.
    static I* Find() { return slot_; }
    static bool Installed() { return slot_ != nullptr; }

private:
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
