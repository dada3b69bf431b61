#pragma once

class ByteStream;

// Everything written to the wire: appends its own encoding, and reads its fields back.
class IMessageSerialize {
public:
    virtual ~IMessageSerialize() = default;
    virtual void Serialize(ByteStream& stream) const = 0;
    // Throws WireError when the stream ends early or a count is out of range.
    virtual void Deserialize(ByteStream& stream) = 0;
};
