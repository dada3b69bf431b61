#pragma once
#include "net/IMessageSerialize.h"

// The base of every wire message. A message's class fixes its id; Req* messages go from client to
// server, Res* from server to client.
class Message : public IMessageSerialize {
public:
    virtual int GetId() const = 0;
    // The class name, for log lines.
    virtual const char* ClassName() const = 0;
};
