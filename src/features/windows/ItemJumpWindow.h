// The item jump window: a registered window that shows one of its pages,
// which the features that open it choose (Module01's link passes its page
// through the delayed opener, the chat bar sets page 13). SetPage stores the
// page and refreshes the window. The window registers under
// kItemJumpWindowName (features/notes/SharedNotes.h).
#pragma once

#include <cstdint>

#include "ui/window/WindowBase.h"

namespace features {

class ItemJumpWindow : public ui::WindowBase {
public:
    int32_t page = 0;

    void SetPage(int32_t value) {
        page = value;
        RefreshPage();
    }

protected:
    // Shows the stored page.
    virtual void RefreshPage() = 0;
};

}  // namespace features
