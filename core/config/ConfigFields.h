/*
 * Lets a record struct describe its own fields, so that one loader can fill any record class.
 * CONFIG_RECORD generates RecordName() and Fields() inside the struct; CONFIG_FOR_EACH counts the
 * arguments and applies CONFIG_FIELD_ENTRY to each. The list is built on the first call of
 * Fields() and shared afterwards.
 */
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What the table loader knows of a record class: its name and its public fields in declaration
// order, each with the member it sets. Records declare them with CONFIG_RECORD.
template <typename T>
struct ConfigField {
    const char* name;
    // The member's type picks the alternative. A field of another type, such as bool, does not
    // compile until it is added here.
    std::variant<int T::*, float T::*, std::string T::*, int64_t T::*> member;
};

// A macro cannot call itself, so there is one per field count, each handing the rest to the next
// lower. CONFIG_FE_3(m, a, b, c) ends as m(a), m(b), m(c).
#define CONFIG_FE_1(m, x) m(x)
#define CONFIG_FE_2(m, x, ...) m(x), CONFIG_FE_1(m, __VA_ARGS__)
#define CONFIG_FE_3(m, x, ...) m(x), CONFIG_FE_2(m, __VA_ARGS__)
#define CONFIG_FE_4(m, x, ...) m(x), CONFIG_FE_3(m, __VA_ARGS__)
#define CONFIG_FE_5(m, x, ...) m(x), CONFIG_FE_4(m, __VA_ARGS__)
#define CONFIG_FE_6(m, x, ...) m(x), CONFIG_FE_5(m, __VA_ARGS__)
#define CONFIG_FE_7(m, x, ...) m(x), CONFIG_FE_6(m, __VA_ARGS__)
#define CONFIG_FE_8(m, x, ...) m(x), CONFIG_FE_7(m, __VA_ARGS__)
#define CONFIG_FE_9(m, x, ...) m(x), CONFIG_FE_8(m, __VA_ARGS__)
#define CONFIG_FE_10(m, x, ...) m(x), CONFIG_FE_9(m, __VA_ARGS__)
#define CONFIG_FE_11(m, x, ...) m(x), CONFIG_FE_10(m, __VA_ARGS__)
#define CONFIG_FE_12(m, x, ...) m(x), CONFIG_FE_11(m, __VA_ARGS__)
#define CONFIG_FE_13(m, x, ...) m(x), CONFIG_FE_12(m, __VA_ARGS__)
#define CONFIG_FE_14(m, x, ...) m(x), CONFIG_FE_13(m, __VA_ARGS__)
#define CONFIG_FE_15(m, x, ...) m(x), CONFIG_FE_14(m, __VA_ARGS__)
#define CONFIG_FE_16(m, x, ...) m(x), CONFIG_FE_15(m, __VA_ARGS__)
#define CONFIG_FE_17(m, x, ...) m(x), CONFIG_FE_16(m, __VA_ARGS__)
#define CONFIG_FE_18(m, x, ...) m(x), CONFIG_FE_17(m, __VA_ARGS__)
#define CONFIG_FE_19(m, x, ...) m(x), CONFIG_FE_18(m, __VA_ARGS__)
#define CONFIG_FE_20(m, x, ...) m(x), CONFIG_FE_19(m, __VA_ARGS__)
#define CONFIG_FE_21(m, x, ...) m(x), CONFIG_FE_20(m, __VA_ARGS__)
#define CONFIG_FE_22(m, x, ...) m(x), CONFIG_FE_21(m, __VA_ARGS__)
#define CONFIG_FE_23(m, x, ...) m(x), CONFIG_FE_22(m, __VA_ARGS__)
#define CONFIG_FE_24(m, x, ...) m(x), CONFIG_FE_23(m, __VA_ARGS__)
#define CONFIG_FE_25(m, x, ...) m(x), CONFIG_FE_24(m, __VA_ARGS__)
#define CONFIG_FE_26(m, x, ...) m(x), CONFIG_FE_25(m, __VA_ARGS__)
#define CONFIG_FE_27(m, x, ...) m(x), CONFIG_FE_26(m, __VA_ARGS__)
#define CONFIG_FE_28(m, x, ...) m(x), CONFIG_FE_27(m, __VA_ARGS__)
// Yields its 29th argument. With two fields, they fill slots 1 and 2, CONFIG_FE_28 down to
// CONFIG_FE_3 fill slots 3 to 28, and NAME is CONFIG_FE_2.
#define CONFIG_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                       _20, _21, _22, _23, _24, _25, _26, _27, _28, NAME, ...)                             \
    NAME
// The names must run downwards for that count to work. A 29th field would itself land on NAME and
// break the build; room for it takes a new CONFIG_FE macro, another slot above and a name at the
// front here.
#define CONFIG_FOR_EACH(m, ...)                                                                                  \
    CONFIG_FE_PICK(__VA_ARGS__, CONFIG_FE_28, CONFIG_FE_27, CONFIG_FE_26, CONFIG_FE_25, CONFIG_FE_24,            \
                   CONFIG_FE_23, CONFIG_FE_22, CONFIG_FE_21, CONFIG_FE_20, CONFIG_FE_19, CONFIG_FE_18,           \
                   CONFIG_FE_17, CONFIG_FE_16, CONFIG_FE_15, CONFIG_FE_14, CONFIG_FE_13, CONFIG_FE_12,           \
                   CONFIG_FE_11, CONFIG_FE_10, CONFIG_FE_9, CONFIG_FE_8, CONFIG_FE_7, CONFIG_FE_6, CONFIG_FE_5,  \
                   CONFIG_FE_4, CONFIG_FE_3, CONFIG_FE_2, CONFIG_FE_1)                                           \
    (m, __VA_ARGS__)

// The member's spelling becomes the field's name, so renaming a member changes what the loader
// sees. Self is the alias that Fields() declares.
#define CONFIG_FIELD_ENTRY(f) ConfigField<Self>{#f, &Self::f}

// Inside a record struct: CONFIG_RECORD(Cof_Prop, id, name, ...) lists its fields in order.
#define CONFIG_RECORD(Type, ...)                                                      \
    static constexpr const char* RecordName() { return #Type; }                       \
    static const std::vector<ConfigField<Type>>& Fields() {                           \
        using Self = Type;                                                            \
        static const std::vector<ConfigField<Type>> fields{                           \
            CONFIG_FOR_EACH(CONFIG_FIELD_ENTRY, __VA_ARGS__)};                        \
        return fields;                                                                \
    }
