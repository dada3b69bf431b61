/*
 * Turns save records into JSON and back, choosing the conversion by the type of each field. A
 * record's Members drives both directions: ToJson adds a member for each visited field, and
 * FromJson looks up the same names in the object. Nested records and ordered maps recurse through
 * the same overloads, so a new record needs only its Members. JSON member names are texts, so map
 * keys pass through KeyText on writing and KeyFromText on reading, and the two must agree on each
 * key type.
 */
#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/LoginChannel.h"
#include "core/OrderedMap.h"

// The JSON of the save records: members named as the fields, in field order. A record lists its
// members once, in a static Members(record, visit) that both the writer and the reader use.
using SaveJson = nlohmann::ordered_json;

// A save text whose JSON does not have the record's shape.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace savejson {

// Holds for a type whose static Members accepts a visitor taking a name and a field reference.
// TaskDat meets it and int does not, which keeps the record templates apart from the plain
// overloads.
template <typename T>
concept Record = requires(T& r) { T::Members(r, [](const char*, auto&) {}); };

// These templates are declared ahead of their bodies because records and maps can hold each other.
// Argument-dependent lookup does not search this namespace for a record type declared outside it,
// so an overload must be visible before the template that calls it.
template <Record T>
SaveJson ToJson(const T& r);
template <typename K, typename V>
SaveJson ToJson(const OrderedMap<K, V>& m);
template <Record T>
void FromJson(const SaveJson& j, const std::string& key, T& r);
template <typename K, typename V>
void FromJson(const SaveJson& j, const std::string& key, OrderedMap<K, V>& out);

inline SaveJson ToJson(int v) { return v; }
inline SaveJson ToJson(bool v) { return v; }
inline SaveJson ToJson(int64_t v) { return v; }
inline SaveJson ToJson(const std::string& v) { return v; }
// An empty optional is written as null and an empty text as "", so the reader can tell the two
// apart.
inline SaveJson ToJson(const std::optional<std::string>& v) { return v ? SaveJson(*v) : SaveJson(nullptr); }
inline SaveJson ToJson(const DateTime& v) { return v.ToIso(); }
// As a value the channel is a number, while KeyText writes it as a name when it is a map key.
inline SaveJson ToJson(DiruRori::LoginChannel v) { return static_cast<int>(v); }
inline SaveJson ToJson(const std::vector<int>& v) { return v; }
inline SaveJson ToJson(const std::array<int, 5>& v) { return v; }

inline std::string KeyText(int k) { return std::to_string(k); }
inline std::string KeyText(const std::string& k) { return k; }
inline std::string KeyText(DiruRori::LoginChannel k) {
    return k == DiruRori::LoginChannel::Tourist ? "Tourist" : "Zembo";
}

template <Record T>
SaveJson ToJson(const T& r) {
    // Starting as an object makes a record without members {} instead of null, which the record
    // reader would refuse.
    SaveJson j = SaveJson::object();
    T::Members(r, [&](const char* key, const auto& field) { j[key] = ToJson(field); });
    return j;
}

template <typename K, typename V>
SaveJson ToJson(const OrderedMap<K, V>& m) {
    SaveJson j = SaveJson::object();
    for (const auto& [k, v] : m) j[KeyText(k)] = ToJson(v);
    return j;
}

// Being noreturn, it lets the readers use a value right after their check without a return of
// their own.
[[noreturn]] void Fail(const std::string& key, const char* what);
void FromJson(const SaveJson& j, const std::string& key, int& out);
void FromJson(const SaveJson& j, const std::string& key, bool& out);
void FromJson(const SaveJson& j, const std::string& key, int64_t& out);
void FromJson(const SaveJson& j, const std::string& key, std::string& out);
void FromJson(const SaveJson& j, const std::string& key, std::optional<std::string>& out);
void FromJson(const SaveJson& j, const std::string& key, DateTime& out);
void FromJson(const SaveJson& j, const std::string& key, DiruRori::LoginChannel& out);
void FromJson(const SaveJson& j, const std::string& key, std::vector<int>& out);
void FromJson(const SaveJson& j, const std::string& key, std::array<int, 5>& out);
void KeyFromText(const std::string& text, const std::string& key, int& out);
void KeyFromText(const std::string& text, const std::string& key, std::string& out);
void KeyFromText(const std::string& text, const std::string& key, DiruRori::LoginChannel& out);

// Members present overwrite the record's fields; missing members keep their defaults; members the
// record does not have are ignored.
template <Record T>
void FromJson(const SaveJson& j, const std::string& key, T& r) {
    if (!j.is_object()) Fail(key, "an object");
    T::Members(r, [&](const char* member, auto& field) {
        // The path grows by one name per level: at the root "prograss" stands alone, and below
        // "a.3" it is reported as "a.3.prograss".
        if (auto it = j.find(member); it != j.end()) FromJson(*it, key.empty() ? member : key + "." + member, field);
    });
}

template <typename K, typename V>
void FromJson(const SaveJson& j, const std::string& key, OrderedMap<K, V>& out) {
    // A map is replaced as a whole, unlike a record, whose absent members keep what they had.
    out.clear();
    if (j.is_null()) return;
    if (!j.is_object()) Fail(key, "an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        K k{};
        KeyFromText(it.key(), key, k);
        // A fresh value for each entry, so members absent from one entry take the type's defaults
        // and nothing carries over from the entry before.
        V v{};
        FromJson(it.value(), key + "." + it.key(), v);
        out.Set(k, std::move(v));
    }
}

}  // namespace savejson
