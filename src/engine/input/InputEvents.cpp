/*
 * Keeps one process-wide event state behind static functions. Push files an event twice: in the
 * pending queue, which Take empties and PutBack refills at the front, and in a frame list that
 * stays until EndFrame or Clear, whoever takes the queue. The pointer position and buttons change
 * at the push, so they can be ahead of events still waiting. RunSources calls the registered
 * callbacks, which are kept sorted by order.
 */
#include "engine/input/InputEvents.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct EventSource {
    int id;
    int order;
    std::function<void()> fn;
};

struct EventQueueState {
    std::deque<InputEvent> pending;
    std::vector<EventSource> sources;
    int nextSourceId = 1;
    std::vector<InputEvent> frame;
    Vector2 mouse{0, 0};
    bool buttons[8] = {};
};
EventQueueState& EventQueue() {
    static EventQueueState s;
    return s;
}
}  // namespace

void InputEvents::Push(InputEvent event) {
    EventQueueState& s = EventQueue();
    if (event.type == InputEvent::Type::MouseDown || event.type == InputEvent::Type::MouseUp ||
        event.type == InputEvent::Type::MouseMove) {
        s.mouse = event.position;
        if (event.button >= 0 && event.button < 8 && event.type != InputEvent::Type::MouseMove)
            s.buttons[event.button] = event.type == InputEvent::Type::MouseDown;
    }
    // When full, the frame list turns away new events, while the pending queue loses its oldest.
    // The copy is made first because the next line moves the event away.
    if (s.frame.size() < kMaxPending) s.frame.push_back(event);
    s.pending.push_back(std::move(event));
    while (s.pending.size() > kMaxPending) s.pending.pop_front();
}

std::vector<InputEvent> InputEvents::Take() {
    EventQueueState& s = EventQueue();
    std::vector<InputEvent> out(std::make_move_iterator(s.pending.begin()), std::make_move_iterator(s.pending.end()));
    s.pending.clear();
    return out;
}

void InputEvents::PutBack(std::vector<InputEvent> events) {
    EventQueueState& s = EventQueue();
    // On overflow the trimming is at the back, so the events put back are kept ahead of newer
    // ones.
    s.pending.insert(s.pending.begin(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    while (s.pending.size() > kMaxPending) s.pending.pop_back();
}

int InputEvents::AddSource(std::function<void()> source, int order) {
    EventQueueState& s = EventQueue();
    int id = s.nextSourceId++;
    // After every source of the same or a lower order.
    auto at =
        std::find_if(s.sources.begin(), s.sources.end(), [order](const EventSource& src) { return src.order > order; });
    s.sources.insert(at, EventSource{id, order, std::move(source)});
    return id;
}

void InputEvents::RemoveSource(int id) {
    std::erase_if(EventQueue().sources, [id](const EventSource& src) { return src.id == id; });
}

void InputEvents::RunSources() {
    // A snapshot: a source may remove itself.
    std::vector<EventSource> sources = EventQueue().sources;
    // A source added during this loop first runs at the next call; one removed by an earlier
    // source still runs now, from the copy.
    for (const EventSource& src : sources) {
        if (!src.fn) continue;
        try {
            src.fn();
        } catch (const std::exception& e) {
            Debug::LogException(e, "InputEvents.source");
        }
    }
}

const std::deque<InputEvent>& InputEvents::pending() { return EventQueue().pending; }
const std::vector<InputEvent>& InputEvents::sinceLastFrame() { return EventQueue().frame; }
void InputEvents::EndFrame() { EventQueue().frame.clear(); }

// Registered sources and the last mouse position survive; events and held buttons are forgotten.
void InputEvents::Clear() {
    EventQueueState& s = EventQueue();
    s.pending.clear();
    s.frame.clear();
    for (bool& b : s.buttons) b = false;
}

Vector2 InputEvents::mousePosition() { return EventQueue().mouse; }
bool InputEvents::mouseButton(int button) { return button >= 0 && button < 8 && EventQueue().buttons[button]; }

}  // namespace engine
