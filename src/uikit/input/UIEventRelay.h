// Turns the event camera's notifications on one object into plain
// callbacks: game code takes the relay of a widget's object and stores its
// handlers there.
//
//   UIEventRelay::Get(button)->onClick += UIObjectEventHandler::Callback(this, &Shop::OnBuy);
//   UIEventRelay::Get(icon)->onPress = UIBoolEventHandler::Callback(this, &Shop::OnIconPress);
//
// Each field holds one handler or several combined: assigning replaces what
// it held, += appends, and a notification runs them all in the order they
// were combined, with the relay's own object first and the notification's
// argument unchanged. An unset field makes its notification a no-op.
// OnSubmit is handled, but only explicit senders send it.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {
class GameObject;
}

namespace uikit {

// A combinable handler field.
template <class Signature>
class UIEventHandler;

template <class... Args>
class UIEventHandler<void(Args...)> : public engine::Multicast<void(Args...)> {
public:
    using Callback = engine::Callback<void(Args...)>;

    UIEventHandler() = default;
    UIEventHandler(std::nullptr_t) {}
    UIEventHandler(Callback cb) { this->Add(std::move(cb)); }
    UIEventHandler& operator=(Callback cb) {
        this->Clear();
        this->Add(std::move(cb));
        return *this;
    }
    UIEventHandler& operator=(std::nullptr_t) {
        this->Clear();
        return *this;
    }
};

using UIObjectEventHandler = UIEventHandler<void(engine::GameObject*)>;
using UIBoolEventHandler = UIEventHandler<void(engine::GameObject*, bool)>;
using UIFloatEventHandler = UIEventHandler<void(engine::GameObject*, float)>;
using UIVectorEventHandler = UIEventHandler<void(engine::GameObject*, engine::Vector2)>;
using UIObjectPairEventHandler = UIEventHandler<void(engine::GameObject*, engine::GameObject*)>;
using UIKeyEventHandler = UIEventHandler<void(engine::GameObject*, int)>;

class UIEventRelay : public engine::MonoBehaviour {
public:
    engine::Value userData;  // the caller's own; the relay never reads it
    UIObjectEventHandler onSubmit;
    UIObjectEventHandler onClick;
    UIObjectEventHandler onDoubleClick;
    UIBoolEventHandler onHover;
    UIBoolEventHandler onPress;
    UIBoolEventHandler onSelect;
    UIFloatEventHandler onScroll;
    UIVectorEventHandler onDrag;
    UIObjectPairEventHandler onDrop;
    UIKeyEventHandler onKey;

    // The relay on the object, added when it has none. A null object logs
    // an error and gives null.
    static UIEventRelay* Get(engine::GameObject* go);

    void OnSubmit();
    void OnClick();
    void OnDoubleClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool selected);
    void OnScroll(float delta);
    void OnDrag(engine::Vector2 delta);
    void OnDrop(engine::GameObject* dragged);
    void OnKey(int key);
};

}  // namespace uikit
