#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A byte stream with a position: either growable (up to a maximum size) or a fixed window over
// memory that someone else owns. Reads never go past the length; writes never past the capacity.
class ByteStream {
public:
    static constexpr size_t kUnlimited = SIZE_MAX;

    // Growable, owning its bytes.
    explicit ByteStream(size_t maxSize = kUnlimited);
    // Over `capacity` bytes at `buffer`, empty: for building frames in a fixed buffer.
    ByteStream(uint8_t* buffer, size_t capacity);
    // Reading `length` bytes that someone else owns; writing is refused.
    static ByteStream View(const uint8_t* data, size_t length);

    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;
    ByteStream(ByteStream&& o) noexcept;
    ByteStream& operator=(ByteStream&& o) noexcept;

    // Appends at the position; throws WireError when the bytes do not fit.
    void Write(const uint8_t* bytes, size_t count);
    // Reads at the position; throws WireError when fewer than `count` bytes remain.
    void Read(uint8_t* out, size_t count);

    size_t Length() const { return length_; }
    size_t Position() const { return position_; }
    void SetPosition(size_t pos);
    size_t Remaining() const { return length_ - position_; }
    // Forgets the content (length and position 0); the capacity stays.
    void Clear();
    const uint8_t* Data() const { return data_; }
    std::vector<uint8_t> ToVector() const { return {data_, data_ + length_}; }

private:
    struct ViewTag {};
    explicit ByteStream(ViewTag) {}
    void Reserve(size_t size);

    std::vector<uint8_t> owned_;
    uint8_t* data_ = nullptr;
    size_t length_ = 0;
    size_t position_ = 0;
    size_t capacity_ = 0;  // fixed windows only
    size_t maxSize_ = kUnlimited;
    bool growable_ = false;
    bool readOnly_ = false;
};
