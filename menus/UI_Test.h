#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Minimal stand-in for the debug panel until the menus bring it: its log view as a string.
class UI_Test : public Component {
public:
    static UI_Test* Instance() { return instance.Get(); }
    static void Log(const std::string& text);
    std::string logText;

protected:
    void Awake() override { instance = this; }

private:
    static inline Ref<UI_Test> instance;
};
