/*
 * Turns the program's arguments into the fields of CommandLine, walking them once from left to
 * right. An option that takes a value also uses up the argument after it, and numbers must be well
 * formed to the last character. The first bad argument ends the walk with `error` set, while
 * fields filled before it keep their new values. Options not given leave their fields as they
 * were, and a repeated option overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace {
// strtod stops at the first character it cannot read, so the number is good only if that stop is
// the end of the string: "2.5" passes, "2.5s" stops at the "s" and fails. An empty string also
// stops at its end, hence the separate test. `out` is written even on failure, so callers look at
// the result first.
bool ToNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}
// The same end-of-string test for whole numbers. Base 10 is fixed, so "010" is ten and "0x10"
// fails at the "x"; "1.5" fails at the point.
bool ToInteger(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
}
}  // namespace

// Parse does not read this text: a new option needs its branch there and its lines here.
const char* CommandLine::Usage() {
    return "usage: herolink [--headless] [--speed X] [--data DIR] [--seed N] [--level ID] [--autoplay]\n"
           "                [--autoplay-start FILE] [--screen NAME] [--seconds S | --frames N] [--snapshot PATH]\n"
           "                [--server-list URL] [--log] [--sample]\n"
           "  --headless       no window: an exact 60 Hz step (3 s unless --seconds or --frames)\n"
           "  --speed X        headless: game time runs at most X times as fast as real time (default: as\n"
           "                   fast as it can), so two games against one server keep each other's pace\n"
           "  --data DIR       the folder of the saves and settings (default $XDG_DATA_HOME/herolink)\n"
           "  --seed N         fixes every random source\n"
           "  --level ID       plays that level in place of the title with the local account (a save of\n"
           "                   its own, apart from the player's); an arena (10001 to 10010) is a match\n"
           "                   against the computer opponent\n"
           "  --autoplay       the built-in player links and attacks each turn; without --level or --screen\n"
           "                   it plays a match from the title by taps: guest login, comic and hub tutorial\n"
           "                   skipped, the match hub's start, the first-move tap, each turn's path tapped\n"
           "                   cell by cell and the attack button; it stays on the match end. Its steps and\n"
           "                   the match's paths and reports go to the log (\"autoplay: ...\", \"pvp ...\")\n"
           "  --autoplay-start FILE  with that: waits at the match hub until FILE exists, so two games\n"
           "                   start matching at once\n"
           "  --screen NAME    opens one screen in place of the title with the local account: a panel\n"
           "                   module (UIGame, UIGameEnd, ...) or a panel template (Panel_Game,\n"
           "                   UIPrefabs/UI_Tips, ...); UIGame plays --level ID or level 1\n"
           "  --seconds S      stops after S seconds; --frames N after N frames (exit status 0)\n"
           "  --snapshot PATH  writes the last frame as a PNG when it stops\n"
           "  --server-list URL  the file server's base address (http://HOST:PORT), from which\n"
           "                   Android/ServerList.txt and Android/announcement.txt are fetched (every way in)\n"
           "  --log            keeps logging on\n"
           "  --sample         the engine's sample scenes\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option, whatever it looks like: `--data --log` makes
        // "--log" the folder. Advancing the shared `i` keeps the loop from reading the value as an
        // option of its own. At the end of the list it sets `error` and leaves `out` alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--autoplay") {
            autoplay = true;
        } else if (a == "--log") {
            log = true;
        } else if (a == "--sample") {
            sample = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument further along still makes the whole
            // call fail.
            help = true;
        } else if (a == "--data") {
            if (!value(dataDir)) return false;
        } else if (a == "--snapshot") {
            if (!value(snapshot)) return false;
        } else if (a == "--server-list") {
            if (!value(serverList)) return false;
        } else if (a == "--autoplay-start") {
            if (!value(autoplayStart)) return false;
        } else if (a == "--screen") {
            if (!value(screen)) return false;
        } else if (a == "--seed" || a == "--level" || a == "--frames") {
            if (!value(v)) return false;
            long long n;
            // The sign is tested before the casts below, since -1 would turn into a huge unsigned
            // seed.
            if (!ToInteger(v, n) || n < 0) {
                error = a + " needs a whole number, not \"" + v + "\"";
                return false;
            }
            // `a` still refers to the option's own string although `i` has moved on to the value,
            // so it can choose the field.
            if (a == "--seed") seed = static_cast<unsigned long long>(n);
            if (a == "--level") level = static_cast<int>(n);
            if (a == "--frames") frames = static_cast<long>(n);
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            double d;
            // Zero is accepted here and is stored as a set value, distinct from no `--seconds` at
            // all.
            if (!ToNumber(v, d) || d < 0) {
                error = "--seconds needs a number of seconds, not \"" + v + "\"";
                return false;
            }
            seconds = d;
        } else if (a == "--speed") {
            if (!value(v)) return false;
            double d;
            // Unlike the seconds, zero is refused: at that rate game time would never advance.
            if (!ToNumber(v, d) || d <= 0) {
                error = "--speed needs a number above 0, not \"" + v + "\"";
                return false;
            }
            speed = d;
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // Tested after the loop so that the order of the two does not matter. It asks whether each was
    // given, not its value, so `--seconds 0 --frames 0` is refused too.
    if (seconds && frames) {
        error = "give --seconds or --frames, not both";
        return false;
    }
    return true;
}
