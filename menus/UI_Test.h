#pragma once
#include <string>

#include "core/SingleInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Minimal stand-in for the debug panel until the menus bring it: its log view as a string.
class UI_Test : public Component, public SingleInstance<UI_Test> {
public:
    static void Log(const std::string& text);
    std::string logText;

protected:
    void Awake() override { TakeInstance(); }
};
