// Paints the placeholder sprites of resources/Atlas/art.json into PNG files and writes the atlas
// index the engine reads (resources/Atlas/atlas.json).
//   atlas_art [ART_JSON [OUT_DIR]]
#include <cstdio>
#include <string>

#include "tools/atlas_art/ArtBook.h"

int main(int argc, char** argv) {
    std::string dir = HEROLINK_RESOURCE_DIR "/Atlas";
    std::string art = argc > 1 ? argv[1] : dir + "/art.json";
    std::string out = argc > 2 ? argv[2] : dir;
    ArtBook book;
    std::string error;
    if (!book.Load(art, error)) {
        std::fprintf(stderr, "atlas_art: %s\n", error.c_str());
        return 1;
    }
    int n = book.Write(out, error);
    if (n < 0) {
        std::fprintf(stderr, "atlas_art: %s\n", error.c_str());
        return 1;
    }
    std::printf("atlas_art: %d sprites written to %s\n", n, out.c_str());
    return 0;
}
