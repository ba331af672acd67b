// The base of a feature window's mediator: its name and a weak handle of the
// window it serves. Window() is null once the window has been destroyed.
//
//   class Module04Mediator : public WindowMediator<Module04Window> {
//       explicit Module04Mediator(Module04Window* w) : WindowMediator(NAME, w) {}
//   };
//
// The window class may be declared only; it is complete where the
// constructor and Window() are used.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/mvc/Facade.h"

namespace features {

template <class W>
class WindowMediator : public framework::Mediator {
public:
    WindowMediator(const char* name, W* window)
        : framework::Mediator(std::string(name)), window_(engine::Handle<engine::Object>(window)) {}
    W* Window() const { return dynamic_cast<W*>(window_.get()); }

private:
    engine::Handle<engine::Object> window_;
};

}  // namespace features
