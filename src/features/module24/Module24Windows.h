// What Module24's windows ask of others (the chat's share, the settings'
// category rows), the pick of a random target and the registration of the
// windows. Module25's replies reach the windows through Module24KindWindows
// (features/module24/Module24Data.h) and Module25Note::SpecialDetail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/resources/Json.h"

namespace features {

// What a share posts to the chat (channel 1, the text); the chat installs it.
// Absent: the share is logged.
class IModule24ChatShare {
public:
    static constexpr const char* kServiceName = "features::IModule24ChatShare";
    virtual ~IModule24ChatShare() = default;
    virtual void Share(int32_t channel, int32_t second, const std::string& text) = 0;
};

// The category rows' source: the settings table and the row's go action;
// the game settings install it. Absent: the configuration table of the
// settings name, and the go button opens the row's target window.
class IModule24CategorySource {
public:
    static constexpr const char* kServiceName = "features::IModule24CategorySource";
    virtual ~IModule24CategorySource() = default;
    virtual std::shared_ptr<const framework::JsonValue> SettingsTable() = 0;
};

// The window of a random pick (by the parity of the clock's milliseconds)
// and the target's gates; "" when nothing may open.
std::string Module24PickTarget(const std::string& value, float seconds);

void RegisterModule24Windows();

}  // namespace features
