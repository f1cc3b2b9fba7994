/*
 * Sends the acknowledgment, which carries only the identifier of the message it answers.
 */
#include "game/network/ZetClientMessaging.hpp"

#include "game/network/ConfirmMessage.hpp"

namespace Network {

void ZetClientMessaging::ConfirmReceive(const IConfirmable& message) {
    engine::NetworkClient::Get().Send(ConfirmMessage{message.MessageId()});
}

} // namespace Network
