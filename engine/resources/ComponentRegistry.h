#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;

// Makes components by type name, so that templates can carry any registered component.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& name, Factory factory);
    template <typename T>
    static bool Register(const std::string& name) {
        return Register(name, [] { return std::unique_ptr<Component>(new T()); });
    }
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

// Registers a component type under its own name. Put it in the type's .cpp file; executables
// link the libraries that hold registrations whole, so none is dropped.
#define REGISTER_COMPONENT(T) \
    static const bool herolink_registered_##T = ::ComponentRegistry::Register<T>(#T)
// For types inside a namespace: REGISTER_COMPONENT_AS(DiruRori::Global, Global).
#define REGISTER_COMPONENT_AS(T, Name) \
    static const bool herolink_registered_##Name = ::ComponentRegistry::Register<T>(#Name)
