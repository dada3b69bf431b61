#pragma once
#include <optional>
#include <string>
#include <vector>

// The game's command line (see DESIGN.md, "Command lines").
struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::optional<unsigned long long> seed;
    std::optional<int> level;
    bool autoplay = false;
    std::string autoplayStart;      // with --autoplay from the title: the file that lets it start matching
    std::optional<double> speed;    // headless: game seconds per real second, at most
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string snapshot;
    std::string serverList;
    std::string screen;  // a panel opened straight away (see ScreenRegistry)
    bool log = false;
    bool sample = false;  // the engine's own sample scenes instead of the game
    bool help = false;

    // False with `error` set on a bad argument.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
