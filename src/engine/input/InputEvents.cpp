#include "engine/input/InputEvents.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Source {
    int id;
    int order;
    std::function<void()> fn;
};

struct State {
    std::deque<InputEvent> pending;
    std::vector<Source> sources;
    int nextSourceId = 1;
    std::vector<InputEvent> frame;
    Vector2 mouse{0, 0};
    bool buttons[8] = {};
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void InputEvents::Push(InputEvent event) {
    State& s = S();
    if (event.type == InputEvent::Type::MouseDown || event.type == InputEvent::Type::MouseUp ||
        event.type == InputEvent::Type::MouseMove) {
        s.mouse = event.position;
        if (event.button >= 0 && event.button < 8 && event.type != InputEvent::Type::MouseMove)
            s.buttons[event.button] = event.type == InputEvent::Type::MouseDown;
    }
    if (s.frame.size() < kMaxPending) s.frame.push_back(event);
    s.pending.push_back(std::move(event));
    while (s.pending.size() > kMaxPending) s.pending.pop_front();
}

std::vector<InputEvent> InputEvents::Take() {
    State& s = S();
    std::vector<InputEvent> out(std::make_move_iterator(s.pending.begin()), std::make_move_iterator(s.pending.end()));
    s.pending.clear();
    return out;
}

void InputEvents::PutBack(std::vector<InputEvent> events) {
    State& s = S();
    s.pending.insert(s.pending.begin(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    while (s.pending.size() > kMaxPending) s.pending.pop_back();
}

int InputEvents::AddSource(std::function<void()> source, int order) {
    State& s = S();
    int id = s.nextSourceId++;
    // After every source of the same or a lower order.
    auto at =
        std::find_if(s.sources.begin(), s.sources.end(), [order](const Source& src) { return src.order > order; });
    s.sources.insert(at, Source{id, order, std::move(source)});
    return id;
}

void InputEvents::RemoveSource(int id) {
    std::erase_if(S().sources, [id](const Source& src) { return src.id == id; });
}

void InputEvents::RunSources() {
    // A snapshot: a source may remove itself.
    std::vector<Source> sources = S().sources;
    for (const Source& src : sources) {
        if (!src.fn) continue;
        try {
            src.fn();
        } catch (const std::exception& e) {
            Debug::LogException(e, "InputEvents.source");
        }
    }
}

const std::deque<InputEvent>& InputEvents::pending() { return S().pending; }
const std::vector<InputEvent>& InputEvents::sinceLastFrame() { return S().frame; }
void InputEvents::EndFrame() { S().frame.clear(); }

void InputEvents::Clear() {
    State& s = S();
    s.pending.clear();
    s.frame.clear();
    for (bool& b : s.buttons) b = false;
}

Vector2 InputEvents::mousePosition() { return S().mouse; }
bool InputEvents::mouseButton(int button) { return button >= 0 && button < 8 && S().buttons[button]; }

}  // namespace engine
