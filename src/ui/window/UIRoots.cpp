#include "ui/window/UIRoots.h"

#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

namespace {

struct Roots {
    engine::Handle<engine::GameObject> ui, notice, popup;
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

engine::GameObject* UIRoots::NoticeRoot() { return R().notice ? R().notice.get() : UIRoot(); }
engine::GameObject* UIRoots::PopupRoot() { return R().popup ? R().popup.get() : UIRoot(); }
void UIRoots::SetUIRoot(engine::GameObject* root) { R().ui = root; }
void UIRoots::SetNoticeRoot(engine::GameObject* root) { R().notice = root; }
void UIRoots::SetPopupRoot(engine::GameObject* root) { R().popup = root; }
void UIRoots::Reset() { R() = Roots{}; }

}  // namespace ui
