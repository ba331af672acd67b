// The callback lists of the text components: a field's submit and change
// lists. The operations are named as the kit's callback lists name theirs
// (IsValid, Execute, Add, Remove), so that the event-delegate lists of the
// input side can take this list's place here, in this one header.
//
// A list runs its callbacks in the order they were added; adding a callback
// that is already in the list adds nothing.
#pragma once

#include "engine/core/Callback.h"

namespace uikit {

using UITextCallback = engine::Callback<void()>;
using UITextCallbackList = engine::Multicast<void()>;

struct UITextCallbacks {
    // Whether running the list would call anything.
    static bool IsValid(const UITextCallbackList& list) { return !list.empty(); }
    static void Execute(const UITextCallbackList& list) { list.Invoke(); }
    static void Add(UITextCallbackList& list, const UITextCallback& cb) {
        if (cb && !list.Contains(cb)) list.Add(cb);
    }
    static bool Remove(UITextCallbackList& list, const UITextCallback& cb) { return list.Remove(cb); }
};

}  // namespace uikit
