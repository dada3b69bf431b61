#include "core/LocalSaveMgr.h"

#include "engine/log/Log.h"
#include "engine/prefs/KeyValueStore.h"

void LocalSaveMgr::LoadGlobalDat() {
    if (loaded) return;
    std::string text = KeyValueStore::Default().GetString("GlobalSave", ::GlobalSave().ToCompressDat());
    std::string error;
    if (auto record = ::GlobalSave::FromCompressDat(text, error)) {
        globalDat = std::move(*record);
    } else {
        // The stored entry is left as it is, so that nothing is lost; the game goes on with defaults.
        Log::Error("the device-wide save cannot be read: " + error);
        globalDat = ::GlobalSave();
    }
    loaded = true;
}

void LocalSaveMgr::GlobalSave() {
    if (!KeyValueStore::Default().SetString("GlobalSave", globalDat.ToCompressDat()))
        Log::Error("the device-wide save cannot be written: " + KeyValueStore::Default().error());
}
