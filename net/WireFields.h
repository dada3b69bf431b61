#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "net/Message.h"
#include "net/SerializeUtils.h"

// Wire objects list their fields once, in wire order, in `template <class V> void Fields(V& v)`;
// these two visitors write and read them with the codec.
class WireWriter {
public:
    explicit WireWriter(ByteStream& s) : stream(s) {}
    void operator()(const int32_t& v) { SerializeUtils::WriteInt(stream, v); }
    void operator()(const int64_t& v) { SerializeUtils::WriteLong(stream, v); }
    void operator()(const std::string& v) { SerializeUtils::WriteString(stream, v); }
    void operator()(const IMessageSerialize& v) { SerializeUtils::WriteBean(stream, v); }
    template <typename T>
    void operator()(const std::vector<T>& list) {
        SerializeUtils::WriteShort(stream, SerializeUtils::ListCount(list.size()));
        for (const T& item : list) (*this)(item);
    }
    ByteStream& stream;
};

class WireReader {
public:
    explicit WireReader(ByteStream& s) : stream(s) {}
    void operator()(int32_t& v) { v = SerializeUtils::ReadInt(stream); }
    void operator()(int64_t& v) { v = SerializeUtils::ReadLong(stream); }
    void operator()(std::string& v) { v = SerializeUtils::ReadString(stream); }
    void operator()(IMessageSerialize& v) { v.Deserialize(stream); }
    // A negative count reads as an empty list.
    template <typename T>
    void operator()(std::vector<T>& list) {
        int16_t count = SerializeUtils::ReadShort(stream);
        std::vector<T> fresh;
        for (int16_t i = 0; i < count; ++i) {
            if constexpr (std::is_base_of_v<IMessageSerialize, T>) {
                fresh.push_back(SerializeUtils::ReadBean<T>(stream));
            } else {
                T item{};
                (*this)(item);
                fresh.push_back(item);
            }
        }
        list = std::move(fresh);
    }
    ByteStream& stream;
};

// A record: its fields inline, with no length or tag.
template <typename T>
class WireRecord : public IMessageSerialize {
public:
    void Serialize(ByteStream& stream) const override {
        WireWriter w(stream);
        const_cast<T&>(static_cast<const T&>(*this)).Fields(w);
    }
    void Deserialize(ByteStream& stream) override {
        WireReader r(stream);
        static_cast<T&>(*this).Fields(r);
    }
};

// A message whose class fixes its id; T names itself with `static constexpr const char* kName`.
template <typename T, int Id>
class WireMessage : public Message {
public:
    static constexpr int kId = Id;
    int GetId() const override { return Id; }
    const char* ClassName() const override { return T::kName; }
    void Serialize(ByteStream& stream) const override {
        WireWriter w(stream);
        const_cast<T&>(static_cast<const T&>(*this)).Fields(w);
    }
    void Deserialize(ByteStream& stream) override {
        WireReader r(stream);
        static_cast<T&>(*this).Fields(r);
    }
    // An empty body, unless the message lists fields of its own.
    template <class V>
    void Fields(V&) {}
};

// A message whose body is one int `Result`.
template <typename T, int Id>
class ResultMessage : public WireMessage<T, Id> {
public:
    int32_t Result = 0;
    template <class V>
    void Fields(V& v) { v(Result); }
};
