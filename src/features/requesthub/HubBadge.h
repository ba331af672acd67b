// The hub's badge: a small component under the UI root that marks a running
// stage whose record reached state 3 (or a server's attach reply). While it
// lives no second one is added, and the hub result window that waits to
// leave closes once it is there.
//
//   if (!HubBadge::Instance()) HubBadge::Add();
#pragma once

#include "engine/core/Component.h"

namespace features {

class HubBadge : public engine::MonoBehaviour {
public:
    // The live badge, or none.
    static HubBadge* Instance();
    // Adds a badge under the UI root at (0, 0, 0); nothing without a root.
    static void Add();

    ~HubBadge() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace features
