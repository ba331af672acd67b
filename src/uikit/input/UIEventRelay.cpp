/*
 * Receives the notifications that UICamera sends by method name and hands each to the callback
 * field for that event, if one is set. Get is the way in: it finds or adds the relay on an object,
 * so callers that never meet share the same fields.
 */
#include "uikit/input/UIEventRelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace uikit {

UIEventRelay* UIEventRelay::Get(engine::GameObject* go) {
    if (go == nullptr) {
        engine::Debug::LogError("UIEventRelay.Get: there is no object to relay the events of");
        return nullptr;
    }
    // Reusing the relay keeps the handlers others have stored, and a second one would split them
    // over two components.
    if (engine::Handle<UIEventRelay> relay = go->GetComponent<UIEventRelay>()) return relay.get();
    return go->AddComponent<UIEventRelay>().get();
}

void UIEventRelay::OnSubmit() {
    if (onSubmit) onSubmit(gameObject());
}
void UIEventRelay::OnClick() {
    if (onClick) onClick(gameObject());
}
void UIEventRelay::OnDoubleClick() {
    if (onDoubleClick) onDoubleClick(gameObject());
}
void UIEventRelay::OnHover(bool isOver) {
    if (onHover) onHover(gameObject(), isOver);
}
void UIEventRelay::OnPress(bool isPressed) {
    if (onPress) onPress(gameObject(), isPressed);
}
void UIEventRelay::OnSelect(bool selected) {
    if (onSelect) onSelect(gameObject(), selected);
}
void UIEventRelay::OnScroll(float delta) {
    if (onScroll) onScroll(gameObject(), delta);
}
void UIEventRelay::OnDrag(engine::Vector2 delta) {
    if (onDrag) onDrag(gameObject(), delta);
}
void UIEventRelay::OnDrop(engine::GameObject* dragged) {
    if (onDrop) onDrop(gameObject(), dragged);
}
void UIEventRelay::OnKey(int key) {
    if (onKey) onKey(gameObject(), key);
}

}  // namespace uikit
