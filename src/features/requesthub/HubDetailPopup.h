// The hub detail popup (255 x 180): one entry of the hub detail table (a
// name line and three labelled values) and a confirm button that sends the
// entry's id to the hub and closes the popup. At most one popup, on its own
// object; an entry given before the build waits for it.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}
namespace ui {
class SpriteButton;
}

namespace features {

class HubDetailPopup : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 255, kHeight = 180;

    engine::Handle<uikit::UILabel> nameLine, valueLineA, valueLineB, valueLineC;
    engine::Handle<ui::SpriteButton> confirmButton;
    int32_t entryId = 0, entryGrade = 0;

    using ui::WindowBase::Show;
    static HubDetailPopup* Instance();
    static bool Alive() { return bool(instance_); }

    void Build();
    void Show(int32_t id, int32_t grade);
    void OnConfirm(engine::GameObject*);

protected:
    void OnBuilt() override;

private:
    static inline engine::Handle<HubDetailPopup> instance_;
};

}  // namespace features
