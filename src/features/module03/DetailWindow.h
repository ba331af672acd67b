// The detail window Module03's entry note opens.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "features/module03/Module03Data.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// The detail window the entry note opens: the detail of DetailWindowArgs
// (its id and mode), read each time it opens.
class DetailWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 420, kHeight = 260;
    engine::Handle<uikit::UILabel> textLabel;
    int64_t shownId = 0;
    int32_t shownMode = 0;

    void Open(int32_t argument) override;
    // Closing brings back the entry model the detail link hid.
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
