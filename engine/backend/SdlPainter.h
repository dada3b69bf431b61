#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
class DrawList;
class Texture;

// Paints a draw list with an SDL renderer: the window's, or a software renderer on a surface for
// snapshots. Uploads textures on first use and again when their pixels change; forgets textures
// that no frame has used for a while.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void Paint(const DrawList& list);

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* Upload(const Texture& tex);
    void Prune();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Uploaded> textures_;
    uint64_t frame_ = 0;
};
