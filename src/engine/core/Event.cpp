#include "engine/core/Event.h"

namespace {
struct Listed {
    void* event;
    StaticEvents::ClearFunction clear;
};
// Made on the first static event's construction, so it outlives every static event (statics are
// destroyed in the reverse order of their construction).
std::vector<Listed>& Registry() {
    static std::vector<Listed> s_Events;
    return s_Events;
}
} // namespace

void StaticEvents::Add(void* _Event, ClearFunction _Clear) {
    Registry().push_back({_Event, _Clear});
}

void StaticEvents::Remove(void* _Event) {
    std::erase_if(Registry(), [_Event](const Listed& _L) { return _L.event == _Event; });
}

void StaticEvents::ClearAll() {
    for (const Listed& l : Registry())
        l.clear(l.event);
}

std::size_t StaticEvents::Count() {
    return Registry().size();
}
