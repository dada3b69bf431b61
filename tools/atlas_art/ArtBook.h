#pragma once
#include <nlohmann/json.hpp>
#include <map>
#include <string>
#include <vector>

#include "tools/atlas_art/ArtCanvas.h"

// The placeholder art book: every resources/Atlas/art*.json (art.json plus art_<topic>.json, so that
// several people can add sprites without editing one file), merged. Each file has a palette and,
// per sprite, a size, the atlas settings (border, pivot, pixels per unit) and layers of shapes
// painted in order:
//   {"roundrect": [x, y, w, h], "r": 12, "fill": "teal", "bottom": "tealDark", "stroke": "ink", "sw": 3}
//   {"circle": [cx, cy, r], ...}   {"polygon": [[x, y], ...], ...}
//   {"star": [cx, cy, outer, inner, points], "rot": 0, ...}   {"heart": [cx, cy, size], ...}
//   polygons and stars take "round": r, which grows the shape by r with rounded corners
//   {"line": [[x, y], ...], "width": 6, "color": "white"}
//   {"text": "?", "at": [cx, cy], "size": 40, "color": "ink", "bold": true}
// Colours are palette names (from any of the files) or "#RRGGBB[AA]". A sprite or palette colour
// defined in two files is an error naming both.
class ArtBook {
public:
    // Reads one art file into an empty book. False with `error` set when it cannot be read.
    bool Load(const std::string& file, std::string& error);
    // Merges one more art file into the book.
    bool Add(const std::string& file, std::string& error);
    // Reads every art*.json of `dir` (art.json first, then by name).
    bool LoadFolder(const std::string& dir, std::string& error);
    // The file that defines a sprite ("" when none does).
    std::string Origin(const std::string& name) const;
    // The atlas index the book makes: {"generatedBy", "sprites": {NAME: {file, border, pivot, ppu}}}.
    nlohmann::json Index() const;
    // Paints every sprite into outDir as NAME.png and writes outDir/atlas.json. Returns the count.
    int Write(const std::string& outDir, std::string& error) const;
    // Paints one sprite (for tests and previews).
    ArtCanvas Paint(const std::string& name) const;
    // A contact sheet: the sprites whose names start with one of `prefixes` (all when empty), each
    // fitted into a cell of `cell` pixels on a checkered backdrop, `columns` to a row.
    ArtCanvas Sheet(const std::vector<std::string>& prefixes, int cell, int columns) const;

private:
    ArtCanvas::Rgba Color(const nlohmann::json& v) const;
    ArtCanvas::Paint PaintOf(const nlohmann::json& layer) const;
    void PaintLayer(ArtCanvas& c, const nlohmann::json& layer) const;
    bool Merge(const nlohmann::json& part, const std::string& file, std::string& error);
    nlohmann::json book_ = {{"palette", nlohmann::json::object()}, {"sprites", nlohmann::json::object()}};
    std::map<std::string, std::string> spriteFile_, colourFile_;
};
