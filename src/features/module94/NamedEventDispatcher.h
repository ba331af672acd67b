// Routes named events to the listeners registered under the event's name:
// the base of the feature registries and panels that hand named payloads to
// the views listening for them. Main thread only.
//
//   dispatcher.AddListener("quest.done", NamedPayloadHandler(this, &View::OnDone));
//   dispatcher.Dispatch(NamedPayload{"quest.done", engine::Value(int32_t{3})});
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace features {

// An event: its name and its body.
struct NamedPayload {
    std::string name;
    engine::Value body;
};

using NamedPayloadHandler = engine::Callback<void(const NamedPayload&)>;

class NamedEventDispatcher {
public:
    NamedEventDispatcher() = default;
    virtual ~NamedEventDispatcher() = default;

    // Appends the handler to the name's list unless an equal one (same
    // target and method) is there already.
    void AddListener(const std::string& name, NamedPayloadHandler handler);
    // Takes out the first equal handler; a name whose list empties goes.
    void RemoveListener(const std::string& name, const NamedPayloadHandler& handler);
    // Calls the name's handlers in the order they were added. Throws
    // std::out_of_range for a name nobody listens to (senders dispatch only
    // names they know are registered), and std::bad_function_call for an
    // empty handler, which ends the dispatch. Handlers added meanwhile are
    // not called; one removed meanwhile shortens the walk, never beyond the
    // list's end.
    void Dispatch(const NamedPayload& payload);
    // Removes every name and its list.
    void Clear() { listeners_.clear(); }

    bool HasListeners(const std::string& name) const { return listeners_.count(name) > 0; }
    size_t ListenerCount(const std::string& name) const;

private:
    std::map<std::string, std::vector<NamedPayloadHandler>> listeners_;
};

}  // namespace features
