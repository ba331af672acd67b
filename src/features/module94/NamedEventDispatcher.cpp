#include "features/module94/NamedEventDispatcher.h"

#include <algorithm>

namespace features {

void NamedEventDispatcher::AddListener(const std::string& name, NamedPayloadHandler handler) {
    auto& list = listeners_[name];
    if (std::find(list.begin(), list.end(), handler) != list.end()) return;
    list.push_back(std::move(handler));
}

void NamedEventDispatcher::RemoveListener(const std::string& name, const NamedPayloadHandler& handler) {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), handler); at != list.end()) list.erase(at);
    if (list.empty()) listeners_.erase(it);
}

void NamedEventDispatcher::Dispatch(const NamedPayload& payload) {
    auto it = listeners_.find(payload.name);
    if (it == listeners_.end()) throw std::out_of_range("no listener for the event '" + payload.name + "'");
    const size_t count = it->second.size();
    for (size_t i = 0; i < count; ++i) {
        // A handler may have removed handlers (or the whole name): look again.
        auto now = listeners_.find(payload.name);
        if (now == listeners_.end() || i >= now->second.size()) return;
        NamedPayloadHandler handler = now->second[i];
        if (!handler) throw std::bad_function_call();
        handler(payload);
    }
}

size_t NamedEventDispatcher::ListenerCount(const std::string& name) const {
    auto it = listeners_.find(name);
    return it == listeners_.end() ? 0 : it->second.size();
}

}  // namespace features
