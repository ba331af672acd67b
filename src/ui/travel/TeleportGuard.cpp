/*
 * Admits a new request and restarts the time-out from its time.
 */
#include "ui/travel/TeleportGuard.h"

namespace ui {

bool TeleportGuard::TryBegin(float now) {
    if (Pending(now)) return false;
    pending_ = true;
    since_ = now;
    return true;
}

}  // namespace ui
