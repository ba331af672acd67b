// A dialog callback that calls one member function of one object.
#pragma once

#include "ui/popup/ConfirmDialog.h"

namespace features {

template <class T>
ui::DialogCallback Dialog(T* target, void (T::*method)()) {
    ui::DialogCallback callback;
    callback += engine::Callback<void()>(target, method);
    return callback;
}

}  // namespace features
