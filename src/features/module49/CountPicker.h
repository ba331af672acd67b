// The count picker the chat shows when the player lacks what a chat action
// needs: Module49's count window, which sends the chat's count
// notification when the player confirms a count.
#pragma once

namespace features {

struct ICountPicker {
    static constexpr const char* kServiceName = "features::ICountPicker";
    virtual ~ICountPicker() = default;
    virtual void ShowCountPicker() = 0;
};

}  // namespace features
