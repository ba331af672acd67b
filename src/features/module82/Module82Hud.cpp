#include "features/module82/Module82Hud.h"

#include <algorithm>

#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"

namespace features {

std::string FormatThousands(int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -(value + 1) + 1 : value);
    std::string out;
    int32_t count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.push_back(',');
        out.push_back(*it);
        ++count;
    }
    if (negative) out.push_back('-');
    std::reverse(out.begin(), out.end());
    return out;
}

void SlideTo(engine::GameObject* object, engine::Vector3 target, float seconds) {
    if (!object) return;
    tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(object),
                                  tween::TweenEngine::BuildArgs({"position", target, "duration", seconds, "local", true,
                                                                 "easing", tween::EasingKind::QuadOut}));
}

}  // namespace features
