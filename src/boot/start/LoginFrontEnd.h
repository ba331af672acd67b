// The seam between the start-up and the login front end: once the native
// sign-in has succeeded, the login object's switcher gives way to the
// server selection window (LoginSwitcher::ShowServerSelect; the start-up's
// services install the front end that calls it, tests their own).
#pragma once

namespace boot {

class ILoginFrontEnd {
public:
    static constexpr const char* kServiceName = "boot::ILoginFrontEnd";
    virtual ~ILoginFrontEnd() = default;
    virtual void ShowServerSelect() = 0;
};

}  // namespace boot
