#include "menus/UI_Test.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

void UI_Test::Log(const std::string& text) {
    if (UI_Test* panel = Instance()) panel->logText += Str(Time::realtimeSinceStartup, " ", text, "\n");
}
