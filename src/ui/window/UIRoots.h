// The root objects the window framework builds under: the UI root (window
// panels, the backdrop), the notice root and the popup root. Each is the UI
// root unless start-up names another; the UI root itself is the kit's UI
// root of the default layer, made on first use.
#pragma once

#include "engine/core/GameObject.h"

namespace ui {

class UIRoots {
public:
    static engine::GameObject* UIRoot();
    static engine::GameObject* NoticeRoot();
    static engine::GameObject* PopupRoot();
    static void SetUIRoot(engine::GameObject* root);
    static void Reset();
};

}  // namespace ui
