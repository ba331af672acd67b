#include "features/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "features/common/FeatureNames.h"
#include "features/common/LogCatcher.h"
#include "features/common/MaskedItemCell.h"
#include "features/common/TextPopup.h"
#include "features/common/TouchMask.h"

namespace features {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<TextPopup>(names::kTextPopupName).Base<ui::WindowBase>();
    engine::Class<TouchMask>(names::kTouchMaskObjectName)
        .Base<engine::MonoBehaviour>()
        .Method(names::kTouchMaskShowMethod, &TouchMask::ShowPending);
    engine::Class<MaskedItemCell>("MaskedItemCell").Base<ui::ItemIconCell>();
    engine::Class<CooldownItemCell>("CooldownItemCell").Base<MaskedItemCell>();
    engine::Class<TaggedItemCell>("TaggedItemCell").Base<MaskedItemCell>();
    engine::Class<LogCatcher>("LogCatcher").Base<engine::MonoBehaviour>().Method("OnGUI", &LogCatcher::OnGUI);
}

}  // namespace features
