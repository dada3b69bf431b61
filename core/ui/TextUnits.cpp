/*
 * Counts UTF-16 units from the lead bytes alone, without decoding the characters.
 */
#include "core/ui/TextUnits.h"

int TextUnits::Count(const std::string& utf8) {
    int units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        // Lead bytes from 0xF0 start four-byte characters, which take a surrogate pair in UTF-16.
        units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}
