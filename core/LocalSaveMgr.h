#pragma once
#include "core/GlobalSave.h"

// Minimal stand-in for the save manager until it is built in full: the device-wide record, read
// once at start-up from the key-value entry "GlobalSave" and written back by GlobalSave().
class LocalSaveMgr {
public:
    static inline ::GlobalSave globalDat;
    static inline bool loaded = false;

    static void LoadGlobalDat();
    static void GlobalSave();
};
