#pragma once
#include <stdexcept>
#include <string>

// A read past the end of a frame, a negative or oversized count, or a write into a full buffer.
// Thrown by the codec and caught where a frame is built or decoded.
class WireError : public std::runtime_error {
public:
    explicit WireError(const std::string& what) : std::runtime_error(what) {}
};
