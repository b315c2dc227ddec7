#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Value.h"

namespace wt {

namespace detail {
struct ListenerListBase {
    virtual ~ListenerListBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// A token for one listener added by code; Disconnect() removes it (safe to
// call after the event itself is gone, and more than once).
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerListBase> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}
    void Disconnect();
    bool connected() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<detail::ListenerListBase> list_;
    std::uint64_t id_ = 0;
};

// A connection that disconnects itself when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

private:
    Connection connection_;
};

// What scene data needs of any event: a listener that receives the event's
// argument as a Value (nothing for events without one).
class GameEventBase {
public:
    virtual ~GameEventBase() = default;
    virtual void AddSceneListener(std::function<void(const Value&)> listener) = 0;
    virtual int listenerCount() const = 0;
};

// A multicast event. Listeners run synchronously in registration order.
// During a raise, a removed listener no longer runs and an added one runs from
// the next raise; the list is compacted after the outermost raise.
template <class... Args>
class GameEvent final : public GameEventBase {
    static_assert(sizeof...(Args) <= 1, "a GameEvent carries no argument or one");

public:
    using Listener = std::function<void(Args...)>;

    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    Connection AddListener(Listener listener) { return Add(std::move(listener), false); }
    void RemoveListener(Connection& connection) { connection.Disconnect(); }
    // Removes every listener added by code; scene-data listeners stay.
    void RemoveAllListeners() {
        if (!list_) return;
        for (Entry& entry : list_->entries)
            if (!entry.fromScene) entry.removed = true;
        list_->Compact();
    }

    void AddSceneListener(std::function<void(const Value&)> listener) override {
        Add([listener = std::move(listener)](Args... args) { listener(ArgumentValue(args...)); }, true);
    }

    void Invoke(Args... args) {
        if (!list_) return;
        std::shared_ptr<List> keepAlive = list_;
        List& list = *keepAlive;
        ++list.raiseDepth;
        const std::size_t count = list.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = list.entries[i];
            if (!entry.removed) entry.listener(args...);
        }
        --list.raiseDepth;
        list.Compact();
    }

    int listenerCount() const override {
        if (!list_) return 0;
        int n = 0;
        for (const Entry& entry : list_->entries) n += entry.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        bool fromScene;
        bool removed = false;
    };
    struct List final : detail::ListenerListBase {
        std::deque<Entry> entries;  // a deque keeps running listeners in place while others are added
        std::uint64_t nextId = 1;
        int raiseDepth = 0;

        void Remove(std::uint64_t id) override {
            for (Entry& entry : entries)
                if (entry.id == id) entry.removed = true;
            Compact();
        }
        void Compact() {
            if (raiseDepth > 0) return;
            std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
        }
    };

    static Value ArgumentValue() { return std::monostate{}; }
    template <class A>
    static Value ArgumentValue(const A& arg) { return ToValue(arg); }

    Connection Add(Listener listener, bool fromScene) {
        if (!list_) list_ = std::make_shared<List>();
        const std::uint64_t id = list_->nextId++;
        list_->entries.push_back(Entry{id, std::move(listener), fromScene});
        return Connection(list_, id);
    }

    // Made by the first listener: most events of a town never get one, and
    // building and tearing down thousands of empty lists dominated scene loads.
    std::shared_ptr<List> list_;
};

}  // namespace wt
