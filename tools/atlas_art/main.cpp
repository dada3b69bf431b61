// Paints the placeholder sprites of resources/Atlas/art*.json into PNG files and writes the atlas
// index the engine reads (resources/Atlas/atlas.json).
//   atlas_art [ART_DIR_OR_FILE [OUT_DIR]]
//   atlas_art --sheet SHEET.png [PREFIX...]     a contact sheet of the sprites to look at
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas_art/ArtBook.h"

namespace {
int Fail(const std::string& error) {
    std::fprintf(stderr, "atlas_art: %s\n", error.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir = HEROLINK_RESOURCE_DIR "/Atlas";
    std::vector<std::string> args(argv + 1, argv + argc);
    bool sheet = !args.empty() && args[0] == "--sheet";
    std::string art = !sheet && !args.empty() ? args[0] : dir;
    ArtBook book;
    std::string error;
    bool loaded = std::filesystem::is_directory(art) ? book.LoadFolder(art, error) : book.Load(art, error);
    if (!loaded) return Fail(error);
    if (sheet) {
        if (args.size() < 2) return Fail("--sheet needs a file name");
        if (!book.Sheet({args.begin() + 2, args.end()}, 100, 12).SavePng(args[1])) return Fail("cannot write " + args[1]);
        std::printf("atlas_art: sheet written to %s\n", args[1].c_str());
        return 0;
    }
    std::string out = args.size() > 1 ? args[1] : dir;
    int n = book.Write(out, error);
    if (n < 0) return Fail(error);
    std::printf("atlas_art: %d sprites written to %s\n", n, out.c_str());
    return 0;
}
