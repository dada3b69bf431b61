/*
 * Keeps one position for both reading and writing, over memory that is either owned and growable
 * or borrowed. In a growable stream data_ points into owned_, so it must be set again whenever
 * owned_ reallocates or moves. Write and Read check their bounds before they change anything, so a
 * refused call leaves the stream as it was.
 */
#include "net/ByteStream.h"

#include <algorithm>
#include <cstring>

#include "net/WireError.h"

ByteStream::ByteStream(size_t maxSize) : maxSize_(maxSize), growable_(true) {}

ByteStream::ByteStream(uint8_t* buffer, size_t capacity) : data_(buffer), capacity_(capacity) {}

ByteStream ByteStream::View(const uint8_t* data, size_t length) {
    ByteStream s{ViewTag{}};
    s.data_ = const_cast<uint8_t*>(data);  // never written: readOnly_ refuses writes
    s.length_ = length;
    s.capacity_ = length;
    s.readOnly_ = true;
    return s;
}

ByteStream::ByteStream(ByteStream&& o) noexcept : ByteStream(ViewTag{}) { *this = std::move(o); }

ByteStream& ByteStream::operator=(ByteStream&& o) noexcept {
    owned_ = std::move(o.owned_);
    data_ = o.growable_ ? owned_.data() : o.data_;
    length_ = o.length_;
    position_ = o.position_;
    capacity_ = o.capacity_;
    maxSize_ = o.maxSize_;
    growable_ = o.growable_;
    readOnly_ = o.readOnly_;
    // The source is left empty; a growable one can be written again, since Reserve sets data_
    // anew.
    o.data_ = nullptr;
    o.length_ = o.position_ = o.capacity_ = 0;
    return *this;
}

void ByteStream::Reserve(size_t size) {
    if (size > maxSize_) throw WireError("stream is full");
    // Doubling keeps repeated small writes cheap: from 100 bytes, a need of 101 gives 200 and a
    // need of 500 gives 500.
    if (size > owned_.size()) owned_.resize(std::max(size, owned_.size() * 2));
    data_ = owned_.data();
}

void ByteStream::Write(const uint8_t* bytes, size_t count) {
    if (readOnly_) throw WireError("stream is read-only");
    size_t end = position_ + count;
    if (end < position_) throw WireError("stream is full");
    if (growable_) {
        Reserve(end);
    } else if (end > capacity_) {
        throw WireError("stream is full");
    }
    if (count > 0) std::memcpy(data_ + position_, bytes, count);
    position_ = end;
    // Overwriting keeps the length: at position 2 of 10, writing 4 bytes moves only the position,
    // to 6.
    length_ = std::max(length_, end);
}

void ByteStream::Read(uint8_t* out, size_t count) {
    if (count > Remaining()) throw WireError("read past the end of the frame");
    if (count > 0) std::memcpy(out, data_ + position_, count);
    position_ += count;
}

// The position may not pass the length, or the subtraction in Remaining would wrap round.
void ByteStream::SetPosition(size_t pos) { position_ = std::min(pos, length_); }

void ByteStream::Clear() {
    if (readOnly_) return;
    length_ = 0;
    position_ = 0;
}
