#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

struct CommandLine;

// The screens that `herolink --screen NAME` opens straight away, with the local account, for looking
// and testing. A name is a panel's module name ("UIGame") or its template name ("Panel_Game" or
// "UIPrefabs/Panel_Game"). Every module and every panel template opens by itself, alone on a panel
// scene; a screen that needs more around it (a running level, a finished run) adds an opener.
class ScreenRegistry {
public:
    using Opener = std::function<void(const CommandLine&)>;

    // The opener of one screen, under each of its names (a later Add of a name replaces it).
    static void Add(const std::vector<std::string>& names, Opener open);
    // What opens the screen (reading `cl` when it runs); empty, with `error` set, when no screen
    // goes by that name.
    static std::function<void()> Find(const std::string& name, const CommandLine& cl, std::string& error);
    // Opens the screen at once; false with `error` set when no screen goes by that name.
    static bool Open(const std::string& name, const CommandLine& cl, std::string& error);
    // The panel template a module or template name stands for; "" when there is none.
    static std::string TemplatePath(const std::string& name);
    // The names of the added openers and of the panel modules, sorted.
    static std::vector<std::string> Names();
    static void Clear();

    // The generic opener: the local account and the panel at `path`, on the first scene once the
    // game has started, else alone on a scene of its own with the panel manager and its camera.
    static void OpenPanelAlone(const std::string& path);

private:
    static std::map<std::string, Opener>& Openers();
};
