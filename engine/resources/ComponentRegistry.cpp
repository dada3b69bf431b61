/*
 * Maps type names to factories, filled by static initialisers and read when templates are checked
 * and built.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/object/Component.h"

namespace {
std::map<std::string, ComponentRegistry::Factory>& Table() {
    // Created on first use, because registrations in other source files may run before this file's
    // globals are initialised.
    static std::map<std::string, ComponentRegistry::Factory> t;
    return t;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& name, Factory factory) {
    auto& t = Table();
    if (t.count(name)) Log::Warning(Str("component type ", name, " registered twice; the last one wins"));
    t[name] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto& t = Table();
    auto it = t.find(name);
    // An unknown name gives null without logging; callers that need certainty ask Has first.
    if (it == t.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& name) { return Table().count(name) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // Map order makes the list alphabetical.
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}
