// Test controls of the host interaction stand-in: the host's side of the channel. Only tests and
// the simulated head unit include this header.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace interactionsim {

struct Message {
    int id;
    std::string bytes;   // payload as sent; empty for a null payload
};

// (id, size) of every NAVI_RegisterInteractionMsg, in call order.
std::vector<std::pair<int, int>> registeredIds();
// Every message the control library sent to the host, in order.
std::vector<Message> sentMessages();
// Messages sent with this id, in order.
std::vector<Message> sentMessages(int id);
void clearSent();

// Number of times RegisterClientCallBackAndStartClientThread was called.
int clientStarts();
// Number of registrations (since the last reset) already made when
// RegisterClientCallBackAndStartClientThread was last called.
int registeredAtLastClientStart();

// Sends a message as the host would. It is delivered on the client thread, one message at a
// time and in order. `bytes` may be shorter or longer than the id's registered size.
void inject(int id, const std::string &bytes);
// Waits until every injected message has been handed to the client callback and it returned.
// Returns false if that did not happen within `timeoutMs`.
bool waitDelivered(int timeoutMs = 5000);
// Called for every message sent to the host, on the sender's thread (the simulated host uses it
// to follow what the library sends). Replaces any earlier observer; null removes it.
void setObserver(void (*observer)(int id, const std::string &bytes, void *data), void *data);

// Forgets registrations and sent messages (the client thread, once started, keeps running).
void reset();

} // namespace interactionsim
