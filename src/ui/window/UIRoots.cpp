/*
 * Keeps one shared handle to the UI root, which SetUIRoot replaces, Reset empties and the next
 * UIRoot call fills again.
 */
#include "ui/window/UIRoots.h"

#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

namespace {

struct Roots {
    engine::Handle<engine::GameObject> ui;
};
Roots& R() {
    static Roots r;
    return r;
}

}  // namespace

engine::GameObject* UIRoots::UIRoot() {
    if (!R().ui) R().ui = engine::Handle<engine::GameObject>(uikit::UITools::CreateUI(false)->gameObject());
    return R().ui.get();
}

// Notices and popups go under the UI root.
engine::GameObject* UIRoots::NoticeRoot() { return UIRoot(); }
engine::GameObject* UIRoots::PopupRoot() { return UIRoot(); }
void UIRoots::SetUIRoot(engine::GameObject* root) { R().ui = root; }
// Drops only the handle; the root object itself is not destroyed here.
void UIRoots::Reset() { R() = Roots{}; }

}  // namespace ui
