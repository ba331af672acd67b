// What other modules ask of the external link module's views: Module08
// shows its banner, Module42 fills its text window (the number before the
// window opens, the text once it asked for one), Module82 reads the link's
// id (its icon group shows the link entry only with one). The external link module
// installs it; without it the calls only log. Module42's text request
// (SharedNote::Module42LinkText) is answered through SetTextWindowText.
#pragma once

#include <cstdint>
#include <string>

#include "framework/mvc/Notifications.h"

namespace features {

class IExternalLinkViews {
public:
    static constexpr const char* kServiceName = "features::IExternalLinkViews";
    virtual ~IExternalLinkViews() = default;
    // A new banner with picture 0-2 (another value: no picture).
    virtual void ShowBanner(int32_t mode) = 0;
    // The number the text window shows when it is next built.
    virtual void SetTextWindowValue(int64_t value) = 0;
    // The external link's id the server gave; -1 while there is none.
    virtual int64_t LinkId() const = 0;
    // The text of the open text window; false when there is none.
    virtual bool SetTextWindowText(const std::string& text) = 0;
};

}  // namespace features
