#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "tools/atlas_art/ArtCanvas.h"

// The placeholder art book (resources/Atlas/art.json): a palette and, per sprite, a size, the
// atlas settings (border, pivot, pixels per unit) and layers of shapes painted in order:
//   {"roundrect": [x, y, w, h], "r": 12, "fill": "teal", "bottom": "tealDark", "stroke": "ink", "sw": 3}
//   {"circle": [cx, cy, r], ...}   {"polygon": [[x, y], ...], ...}
//   {"star": [cx, cy, outer, inner, points], "rot": 0, ...}   {"heart": [cx, cy, size], ...}
//   {"line": [[x, y], ...], "width": 6, "color": "white"}
//   {"text": "?", "at": [cx, cy], "size": 40, "color": "ink", "bold": true}
// Colours are palette names or "#RRGGBB[AA]".
class ArtBook {
public:
    // False with `error` set when the book cannot be read.
    bool Load(const std::string& file, std::string& error);
    // Paints every sprite into outDir as NAME.png and writes outDir/atlas.json. Returns the count.
    int Write(const std::string& outDir, std::string& error) const;
    // Paints one sprite (for tests and previews).
    ArtCanvas Paint(const std::string& name) const;

private:
    ArtCanvas::Rgba Color(const nlohmann::json& v) const;
    ArtCanvas::Paint PaintOf(const nlohmann::json& layer) const;
    void PaintLayer(ArtCanvas& c, const nlohmann::json& layer) const;
    nlohmann::json book_;
};
