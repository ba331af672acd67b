// A notice through the notice service (the UI's notice manager in the game);
// without one it is written to the log.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/mvc/Services.h"

namespace features {

inline void ShowNotice(const std::string& text) {
    if (auto* notices = engine::Service<framework::INoticeService>::Find())
        notices->Show(text);
    else
        engine::Debug::Log("notice: " + text);
}

}  // namespace features
