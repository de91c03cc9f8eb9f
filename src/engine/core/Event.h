#pragma once
// Event<Args...>: the multicast delegate the game's components talk through.
//
// - Subscribers run in the order they subscribed.
// - A change to the list during a raise (subscribe or unsubscribe, from any handler, nested raises
//   included) takes effect from the next raise: the raise in progress calls exactly the list it
//   started with.
// - A subscriber whose owner is a scene Object is skipped once that owner is destroyed, so a
//   destroyed component is never called back even if it forgot to unsubscribe.
// - Subscribing the same owner and method twice calls it twice (as a C# delegate does);
//   Unsubscribe removes the last such entry.
//
// A static event (one that lives for the whole run: a singleton's or a view class's) is declared
// as a StaticEvent, which lists itself so that Engine::ResetForTests clears every one of them:
//
//     static inline StaticEvent<GamePhase, GamePhase> onGamePhaseChanged;
#include <algorithm>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class C> void Subscribe(C* _Owner, void (C::*_Method)(Args...)) {
        Entry e = MakeEntry(_Owner);
        static_assert(sizeof(_Method) <= sizeof(e.method));
        std::memcpy(e.method, &_Method, sizeof(_Method));
        e.call = [_Owner, _Method](Args... a) { (_Owner->*_Method)(std::forward<Args>(a)...); };
        Apply(Op{true, std::move(e)});
    }
    template <class C> void Unsubscribe(C* _Owner, void (C::*_Method)(Args...)) {
        Entry e = MakeEntry(_Owner);
        std::memcpy(e.method, &_Method, sizeof(_Method));
        Apply(Op{false, std::move(e)});
    }
    // A lambda or function tied to an owner token; removed with Unsubscribe(owner).
    template <class C, class F, class = std::enable_if_t<std::is_invocable_v<F, Args...>>>
    void Subscribe(C* _Owner, F&& _Function) {
        Entry e = MakeEntry(_Owner);
        e.isLambda = true;
        e.call = std::function<void(Args...)>(std::forward<F>(_Function));
        Apply(Op{true, std::move(e)});
    }
    // Removes every lambda subscribed under this owner token.
    template <class C> void Unsubscribe(C* _Owner) {
        Entry e = MakeEntry(_Owner);
        e.isLambda = true;
        Apply(Op{false, std::move(e)});
    }

    void Raise(Args... _Args) {
        ++m_Raising;
        const std::size_t n = m_Entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = m_Entries[i];
            if (e.objectSlot != c_NoSlot && !ObjectTable::Resolve(e.objectSlot, e.objectGeneration)) continue;
            // Safe to call in place: changes to m_Entries wait until the outermost raise ends.
            e.call(_Args...);
        }
        if (--m_Raising == 0 && !m_Pending.empty()) Flush();
    }
    void operator()(Args... _Args) { Raise(_Args...); }

    bool HasSubscribers() const { return !m_Entries.empty(); }
    std::size_t SubscriberCount() const { return m_Entries.size(); }
    void Clear() {
        if (m_Raising) {
            m_Pending.push_back(Op{false, {}, true});
            return;
        }
        m_Entries.clear();
    }

private:
    static constexpr std::uint32_t c_NoSlot = 0xffffffffu;
    struct Entry {
        const void* owner = nullptr;
        alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
        bool isLambda = false;
        std::uint32_t objectSlot = c_NoSlot;
        std::uint32_t objectGeneration = 0;
        std::function<void(Args...)> call;
    };
    struct Op {
        bool add;
        Entry entry;
        bool clearAll = false;
    };

    template <class C> static Entry MakeEntry(C* _Owner) {
        Entry e;
        e.owner = static_cast<const void*>(_Owner);
        if constexpr (std::is_base_of_v<Object, C>) {
            if (_Owner) {
                e.objectSlot = _Owner->HandleSlot();
                e.objectGeneration = _Owner->HandleGeneration();
            }
        }
        return e;
    }

    static bool Same(const Entry& _A, const Entry& _B) {
        return _A.owner == _B.owner && _A.isLambda == _B.isLambda &&
               (_A.isLambda || std::memcmp(_A.method, _B.method, sizeof(_A.method)) == 0);
    }

    void Apply(Op&& _Op) {
        if (m_Raising) {
            m_Pending.push_back(std::move(_Op));
            return;
        }
        Do(std::move(_Op));
    }

    void Do(Op&& _Op) {
        if (_Op.clearAll) {
            m_Entries.clear();
        } else if (_Op.add) {
            // Entries of destroyed owners are dropped here, where it costs nothing extra.
            std::erase_if(m_Entries, [](const Entry& e) {
                return e.objectSlot != c_NoSlot && !ObjectTable::Resolve(e.objectSlot, e.objectGeneration);
            });
            m_Entries.push_back(std::move(_Op.entry));
        } else if (_Op.entry.isLambda) {
            std::erase_if(m_Entries, [&](const Entry& e) { return Same(e, _Op.entry); });
        } else {
            for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
                if (Same(*it, _Op.entry)) {
                    m_Entries.erase(std::next(it).base());
                    break;
                }
            }
        }
    }

    void Flush() {
        std::vector<Op> ops;
        ops.swap(m_Pending);
        for (auto& op : ops)
            Do(std::move(op));
    }

    std::vector<Entry> m_Entries;
    std::vector<Op> m_Pending;
    int m_Raising = 0;
};

// Every StaticEvent alive, so that they can all be cleared at once (Engine::ResetForTests).
class StaticEvents final {
public:
    using ClearFunction = void (*)(void*);
    static void Add(void* _Event, ClearFunction _Clear);
    static void Remove(void* _Event);
    // Drops every subscriber of every static event.
    static void ClearAll();
    static std::size_t Count();
};

template <class... Args> class StaticEvent final : public Event<Args...> {
public:
    StaticEvent() {
        StaticEvents::Add(this, [](void* _Self) { static_cast<StaticEvent*>(_Self)->Clear(); });
    }
    ~StaticEvent() { StaticEvents::Remove(this); }
};
