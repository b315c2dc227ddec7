#pragma once
#include <string>

#include "platform/engine/GameEvent.h"

namespace wt {

struct TokenReceivedEventArgs {
    std::string token;
};

struct MessagingMessage {
    std::string from;
};

struct MessageReceivedEventArgs {
    MessagingMessage message;
};

// The push-messaging platform's notifications, raised on the frame loop.
// The stand-in has no server: tests and QA deliver tokens and messages by hand.
namespace Messaging {
GameEvent<const TokenReceivedEventArgs&>& TokenReceived();
GameEvent<const MessageReceivedEventArgs&>& MessageReceived();

// What the platform does when it is given a registration token or a message.
void DeliverToken(const std::string& token);
void DeliverMessage(const MessagingMessage& message);
}  // namespace Messaging

}  // namespace wt
