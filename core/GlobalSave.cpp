/*
 * Passes the device-wide record to the shared save helpers, which write and read its JSON and
 * compressed text forms.
 */
#include "core/GlobalSave.h"

#include "core/SaveText.h"

SaveJson GlobalSave::ToJson() const { return savejson::ToJson(*this); }
std::string GlobalSave::ToCompressDat() const { return savetext::Write(*this); }
GlobalSave GlobalSave::FromJsonText(const std::string& json) { return savetext::ReadJson<GlobalSave>(json); }

std::optional<GlobalSave> GlobalSave::FromCompressDat(const std::string& text, std::string& error) {
    // The caller's error string goes straight to the reader.
    return savetext::Read<GlobalSave>(text, error);
}
