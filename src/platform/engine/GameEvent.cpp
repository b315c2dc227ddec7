/*
 * Ends listener registrations, on request or when a scoped token takes over another.
 */
#include "platform/engine/GameEvent.h"

namespace wt {

void Connection::Disconnect() {
    if (auto list = list_.lock()) list->Remove(id_);
    list_.reset();
    id_ = 0;
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        // Overwriting the token alone would leave its old listener registered.
        connection_.Disconnect();
        connection_ = std::exchange(other.connection_, {});
    }
    return *this;
}

}  // namespace wt
