// The current match's two-side result that Module68 and Module46 fill and
// the main screen's arena display reads: three header values and, per
// side, its id, name, four values and two bars (value and maximum).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/mvc/Notifications.h"

namespace features {

struct Module68Result {
    struct Side {
        int64_t Id = 0;
        std::string Name;
        int32_t ValueA = 0, ValueB = 0;
        int32_t BarA = 0, BarAMax = 0, BarB = 0, BarBMax = 0;
        int32_t ValueC = 0, ValueD = 0;
    };
    int32_t Head1 = 0, Head2 = 0, Head3 = 0;
    Side First, Second;
};

struct Module68Data {
    // None until a match reply makes one; replaced or updated, never reset.
    static inline std::shared_ptr<Module68Result> CurrentResult;
    // The current result, made when there is none.
    static Module68Result& EnsureResult() {
        if (!CurrentResult) CurrentResult = std::make_shared<Module68Result>();
        return *CurrentResult;
    }
};

// The arena display refreshes on both (no body).
struct Module68Note {
    static constexpr framework::NotificationDef<> ResultNumbersSet{"Module68Note.ResultNumbersSet"};
    static constexpr framework::NotificationDef<> ResultSidesSet{"Module68Note.ResultSidesSet"};
};

}  // namespace features
