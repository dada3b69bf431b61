#include "app/GameScreens.h"

#include "app/CommandLine.h"
#include "app/GameWiring.h"
#include "app/ScreenRegistry.h"

void AddGameScreens() {
    // The level screen comes with its level: --level ID, else the first level.
    ScreenRegistry::Add({"UIGame"}, [](const CommandLine& cl) { StartLevelDirectly(cl.level.value_or(1), cl.autoplay); });
}
