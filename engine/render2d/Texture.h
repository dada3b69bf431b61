#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Pixels in memory (RGBA, 8 bits a channel, rows top to bottom). Backends upload them on first use
// and again whenever `version` changes.
class Texture {
public:
    Texture(int width, int height);
    // A PNG file read with SDL_image; null (error logged) when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& file);
    // One white pixel: what untextured quads draw with.
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& EditPixels() { ++version_; grey_.reset(); return pixels_; }
    uint32_t GetPixel(int x, int y) const;  // 0xRRGGBBAA
    void SetPixel(int x, int y, uint32_t rgba);
    // The same picture in grey (luma), cached until the pixels change.
    const Texture& Grey() const;

    std::string name;

private:
    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
    mutable std::shared_ptr<Texture> grey_;
};
