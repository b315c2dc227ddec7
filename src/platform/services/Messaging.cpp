/*
 * Holds the two push-messaging events as function-local statics, created on first use, and
 * delivers a token or message by wrapping it in its argument type and invoking the matching event.
 */
#include "platform/services/Messaging.h"

namespace wt {

GameEvent<const TokenReceivedEventArgs&>& Messaging::TokenReceived() {
    static GameEvent<const TokenReceivedEventArgs&> event;
    return event;
}

GameEvent<const MessageReceivedEventArgs&>& Messaging::MessageReceived() {
    static GameEvent<const MessageReceivedEventArgs&> event;
    return event;
}

void Messaging::DeliverToken(const std::string& token) { TokenReceived().Invoke(TokenReceivedEventArgs{token}); }

void Messaging::DeliverMessage(const MessagingMessage& message) {
    MessageReceived().Invoke(MessageReceivedEventArgs{message});
}

}  // namespace wt
