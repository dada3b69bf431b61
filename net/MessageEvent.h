#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "net/Message.h"

using MessageDelegate = std::function<void(Message&)>;

// The subscription point of one received message id. Handlers run in the order they were added;
// Add returns a token that Remove takes back.
class MessageEvent {
public:
    int Add(MessageDelegate handler) {
        messageEvent.emplace_back(++_lastToken, std::move(handler));
        return _lastToken;
    }
    void Remove(int token) {
        std::erase_if(messageEvent, [token](const auto& entry) { return entry.first == token; });
    }
    void Dispatch(Message& msg) {
        auto handlers = messageEvent;  // a handler may add or remove others
        for (auto& entry : handlers) entry.second(msg);
    }
    size_t Count() const { return messageEvent.size(); }

private:
    std::vector<std::pair<int, MessageDelegate>> messageEvent;
    int _lastToken = 0;
};
