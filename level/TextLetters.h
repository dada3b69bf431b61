#pragma once
#include <cstddef>
#include <string>

// Letters of a UTF-8 text, for the typewriters that show a text letter by letter.
class TextLetters {
public:
    static size_t Count(const std::string& utf8) {
        size_t n = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }
    // The first `letters` letters (the whole text when it has fewer).
    static std::string Prefix(const std::string& utf8, size_t letters) {
        size_t seen = 0;
        for (size_t i = 0; i < utf8.size(); ++i)
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == letters) return utf8.substr(0, i);
        return utf8;
    }
};
