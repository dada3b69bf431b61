#pragma once
#include <string>
#include <typeinfo>

// The full name of a type with its namespaces joined by dots ("NetworkFrame.TimerEventMgr").
std::string FullTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
