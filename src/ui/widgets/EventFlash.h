// The event flash: one screen-wide singleton on its own object, made on
// first use; the request hub shows it a second after an entry record that
// has no drop-item wait.
//
//   ui::EventFlash::Instance()->Show();
#pragma once

#include "engine/core/Component.h"

namespace ui {

class EventFlash : public engine::MonoBehaviour {
public:
    // The live flash; made when there is none (a destroyed one counts as none).
    static EventFlash* Instance();
    // The live flash or none, without making one.
    static EventFlash* Find();

    // Shows the flash's object.
    void Show();

protected:
    void OnDestroy() override;
};

}  // namespace ui
