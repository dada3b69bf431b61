/*
 * Rewrites a label on each update with the C library allocator's totals in whole megabytes.
 */
#include "core/ui/MemeryInput.h"

#include <malloc.h>

void MemeryInput::Update() {
    Text* label = text.Get();
    if (!isShow || !label) return;
    struct mallinfo2 info = mallinfo2();
    // Mapped blocks (hblkhd) are counted outside arena and uordblks, so both totals add them.
    long reserved = static_cast<long>(info.arena + info.hblkhd);
    long allocated = static_cast<long>(info.uordblks + info.hblkhd);
    long unused = static_cast<long>(info.fordblks);
    label->SetText("Unused memory: " + std::to_string(unused / Mb) + "M\nUsed memory: " + std::to_string(allocated / Mb) +
                   "M\nReserved memory: " + std::to_string(reserved / Mb));
}
