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
// - Subscribe returns the subscription's handle; Unsubscribe(handle) ends exactly that one
//   without a search through the list, for owners that come and go by the hundred (shots).
//
// A static event (one that lives for the whole run: a singleton's or a view class's) is declared
// as a StaticEvent, which lists itself so that Engine::ResetForTests clears every one of them:
//
//     static inline StaticEvent<GamePhase, GamePhase> onGamePhaseChanged;
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

// Names one subscription to one event; none by default. Handles are unique across all events of
// the run, so a stale one, or one given to the wrong event, ends nothing.
struct EventSubscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class EventSubscriptions final {
public:
    static std::uint64_t Next() { return ++s_Last; }

private:
    static inline std::uint64_t s_Last = 0;
};

template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class C> EventSubscription Subscribe(C* _Owner, void (C::*_Method)(Args...)) {
        Entry e = MakeEntry(_Owner);
        static_assert(sizeof(_Method) <= sizeof(e.method));
        std::memcpy(e.method, &_Method, sizeof(_Method));
        e.invoke = &CallMethod<C>;
        return Add(std::move(e));
    }
    template <class C> void Unsubscribe(C* _Owner, void (C::*_Method)(Args...)) {
        Op op{OpKind::REMOVE_LAST, MakeEntry(_Owner)};
        std::memcpy(op.entry.method, &_Method, sizeof(_Method));
        Apply(std::move(op));
    }
    // A lambda or function tied to an owner token; removed with Unsubscribe(owner).
    template <class C, class F, class = std::enable_if_t<std::is_invocable_v<F, Args...>>>
    EventSubscription Subscribe(C* _Owner, F&& _Function) {
        Entry e = MakeEntry(_Owner);
        e.isLambda = true;
        e.call = std::function<void(Args...)>(std::forward<F>(_Function));
        e.invoke = &CallFunction;
        return Add(std::move(e));
    }
    // Removes every lambda subscribed under this owner token.
    template <class C> void Unsubscribe(C* _Owner) {
        Op op{OpKind::REMOVE_ALL, MakeEntry(_Owner)};
        op.entry.isLambda = true;
        Apply(std::move(op));
    }
    // Ends the subscription the handle names, if it is still on this event.
    void Unsubscribe(EventSubscription _Subscription) {
        if (!_Subscription) return;
        Op op{OpKind::REMOVE_ID, {}};
        op.entry.id = _Subscription.id;
        Apply(std::move(op));
    }

    void Raise(Args... _Args) {
        ++m_Raising;
        const std::size_t n = m_Entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = m_Entries[i];
            if (e.removed) continue;
            if (e.objectSlot != c_NoSlot && !ObjectTable::Resolve(e.objectSlot, e.objectGeneration)) continue;
            // Safe to call in place: changes to m_Entries wait until the outermost raise ends.
            e.invoke(e, _Args...);
        }
        if (--m_Raising == 0 && !m_Pending.empty()) Flush();
    }
    void operator()(Args... _Args) { Raise(_Args...); }

    bool HasSubscribers() const { return SubscriberCount() != 0; }
    std::size_t SubscriberCount() const { return m_Entries.size() - m_Removed; }
    void Clear() {
        if (m_Raising) {
            m_Pending.push_back(Op{OpKind::CLEAR, {}});
            return;
        }
        m_Entries.clear();
        m_Removed = 0;
    }

private:
    static constexpr std::uint32_t c_NoSlot = 0xffffffffu;
    // The list is compacted (removed entries and those of destroyed owners dropped) once it has
    // grown to twice its size after the last compaction, or once half of it is removed entries:
    // each change costs O(1) on average and a raise walks at most twice the live entries.
    static constexpr std::size_t c_MinCompaction = 32;

    struct Entry {
        const void* owner = nullptr;
        alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
        bool isLambda = false;
        bool removed = false;
        std::uint32_t objectSlot = c_NoSlot;
        std::uint32_t objectGeneration = 0;
        // Ascending along the list: subscriptions are appended in the order they are made.
        std::uint64_t id = 0;
        void (*invoke)(Entry&, Args...) = nullptr;
        // Only for lambdas: a method is called through owner and method, with nothing to allocate.
        std::function<void(Args...)> call;
    };
    enum class OpKind : std::uint8_t { ADD, REMOVE_LAST, REMOVE_ALL, REMOVE_ID, CLEAR };
    struct Op {
        OpKind kind;
        Entry entry;
    };

    template <class C> static void CallMethod(Entry& _Entry, Args... _Args) {
        void (C::*method)(Args...);
        std::memcpy(&method, _Entry.method, sizeof(method));
        C* owner = static_cast<C*>(const_cast<void*>(_Entry.owner));
        (owner->*method)(std::forward<Args>(_Args)...);
    }
    static void CallFunction(Entry& _Entry, Args... _Args) { _Entry.call(std::forward<Args>(_Args)...); }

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
    static bool OwnerGone(const Entry& _E) {
        return _E.objectSlot != c_NoSlot && !ObjectTable::Resolve(_E.objectSlot, _E.objectGeneration);
    }

    EventSubscription Add(Entry&& _Entry) {
        _Entry.id = EventSubscriptions::Next();
        const EventSubscription subscription{_Entry.id};
        Apply(Op{OpKind::ADD, std::move(_Entry)});
        return subscription;
    }

    void Apply(Op&& _Op) {
        if (m_Raising) {
            m_Pending.push_back(std::move(_Op));
            return;
        }
        Do(std::move(_Op));
    }

    void MarkRemoved(Entry& _E) {
        _E.removed = true;
        _E.call = nullptr;
        ++m_Removed;
    }

    void Do(Op&& _Op) {
        switch (_Op.kind) {
        case OpKind::CLEAR:
            m_Entries.clear();
            m_Removed = 0;
            return;
        case OpKind::ADD:
            m_Entries.push_back(std::move(_Op.entry));
            if (m_Entries.size() >= m_NextCompaction) Compact();
            return;
        case OpKind::REMOVE_ID: {
            auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), _Op.entry.id,
                                       [](const Entry& _E, std::uint64_t _Id) { return _E.id < _Id; });
            if (it == m_Entries.end() || it->id != _Op.entry.id || it->removed) return;
            MarkRemoved(*it);
            break;
        }
        case OpKind::REMOVE_ALL:
            for (Entry& e : m_Entries)
                if (!e.removed && Same(e, _Op.entry)) MarkRemoved(e);
            break;
        case OpKind::REMOVE_LAST:
            for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
                if (!it->removed && Same(*it, _Op.entry)) {
                    MarkRemoved(*it);
                    break;
                }
            }
            break;
        }
        if (m_Removed * 2 > m_Entries.size()) Compact();
    }

    void Compact() {
        std::erase_if(m_Entries, [](const Entry& _E) { return _E.removed || OwnerGone(_E); });
        m_Removed = 0;
        m_NextCompaction = std::max(c_MinCompaction, 2 * m_Entries.size());
    }

    // Do never raises, so nothing is appended while the pending changes are applied.
    void Flush() {
        for (Op& op : m_Pending)
            Do(std::move(op));
        m_Pending.clear();
    }

    std::vector<Entry> m_Entries;
    std::vector<Op> m_Pending;
    std::size_t m_Removed = 0;
    std::size_t m_NextCompaction = c_MinCompaction;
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
