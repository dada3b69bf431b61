/*
 * Merges JSON descriptions of sprites into one book and paints them as PNG files with an atlas
 * index, or as a contact sheet. Reading goes through Add, which parses and checks one file, and
 * Merge, which copies its colours and sprites into the book and notes the file each came from.
 * Painting makes a canvas of the sprite's size and draws its layers in order, so later ones lie
 * over earlier ones. Files must be loaded before painting, and the painting methods leave the book
 * as it is.
 */
#include "tools/atlas_art/ArtBook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr float kPi = 3.14159265f;
const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::vector<ArtCanvas::Point> Points(const nlohmann::json& arr) {
    std::vector<ArtCanvas::Point> out;
    for (auto& p : arr) out.push_back({p[0].get<float>(), p[1].get<float>()});
    return out;
}

// Gives 2n corners, alternating between the outer and inner radius. The -90 puts the first tip at
// the top because y runs down, and a positive rotation turns clockwise. With n = 5 the corners are
// 36 degrees apart, so the tips stand at -90, -18, 54 degrees and so on.
std::vector<ArtCanvas::Point> Star(const nlohmann::json& s, float rotDeg) {
    float cx = s[0], cy = s[1], outer = s[2], inner = s[3];
    int n = s[4];
    std::vector<ArtCanvas::Point> out;
    for (int i = 0; i < n * 2; ++i) {
        float a = (rotDeg - 90) * kPi / 180 + i * kPi / n;
        float r = i % 2 == 0 ? outer : inner;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

// Samples a heart curve at 96 points. The curve spans 32 units across and its tip lies 17 units
// below the origin, so dividing by 34 puts the tip size / 2 under cy. At size 34 one unit is one
// pixel: the notch (t = 0, y = 5) is 5 pixels above cy. The y is subtracted because the curve
// points up and the canvas down.
std::vector<ArtCanvas::Point> Heart(const nlohmann::json& h) {
    float cx = h[0], cy = h[1], size = h[2];
    std::vector<ArtCanvas::Point> out;
    for (int i = 0; i < 96; ++i) {
        float t = i * 2 * kPi / 96;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back({cx + x * size / 34, cy - y * size / 34});
    }
    return out;
}
}  // namespace

// The book is cleared before the file is read, so its old content is gone even when the read
// fails.
bool ArtBook::Load(const std::string& file, std::string& error) {
    *this = ArtBook();
    return Add(file, error);
}

bool ArtBook::Add(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    nlohmann::json part;
    try {
        part = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return false;
    }
    if (!part.is_object() || !part.contains("sprites") || !part["sprites"].is_object()) {
        error = file + ": no \"sprites\" object";
        return false;
    }
    if (part.contains("palette") && !part["palette"].is_object()) {
        error = file + ": \"palette\" is not an object";
        return false;
    }
    return Merge(part, file, error);
}

// Entries go in one by one and the first clash stops the merge, leaving the earlier entries in the
// book; a caller that gets false should discard it. The layers are not looked at here, so a
// mistake in one shows up when the sprite is painted.
bool ArtBook::Merge(const nlohmann::json& part, const std::string& file, std::string& error) {
    const nlohmann::json colours = part.value("palette", nlohmann::json::object());
    auto& palette = book_["palette"];
    // The loop runs over a named copy because items() refers to the object it is called on.
    for (auto& [name, value] : colours.items()) {
        // Two files may both define a colour if the values are equal. The JSON values are
        // compared, so "#ff0000" and "#FF0000" count as different.
        if (palette.contains(name) && palette[name] != value) {
            error = "colour \"" + name + "\" differs in " + colourFile_[name] + " and " + file;
            return false;
        }
        palette[name] = value;
        // emplace keeps the first file that gave the colour, and a later clash names that one.
        colourFile_.emplace(name, file);
    }
    for (auto& [name, sprite] : part["sprites"].items()) {
        if (spriteFile_.count(name)) {
            error = "sprite \"" + name + "\" is in both " + spriteFile_[name] + " and " + file;
            return false;
        }
        if (!sprite.contains("size") || !sprite["size"].is_array() || sprite["size"].size() != 2) {
            error = file + ": sprite \"" + name + "\" has no size [w, h]";
            return false;
        }
        book_["sprites"][name] = sprite;
        spriteFile_[name] = file;
    }
    return true;
}

bool ArtBook::LoadFolder(const std::string& dir, std::string& error) {
    *this = ArtBook();
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("art") && name.ends_with(".json")) files.push_back(name);
    }
    // A folder that cannot be opened gives an empty loop with ec set, and is reported like a
    // folder without art files.
    if (ec || files.empty()) {
        error = "no art*.json in " + dir;
        return false;
    }
    // When exactly one of the two is art.json it goes first; otherwise names decide. Plain name
    // order would not do, as "art-x.json" sorts before "art.json".
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return (a == "art.json") != (b == "art.json") ? a == "art.json" : a < b;
    });
    for (const auto& f : files)
        if (!Add((std::filesystem::path(dir) / f).string(), error)) return false;
    return true;
}

std::string ArtBook::Origin(const std::string& name) const {
    auto it = spriteFile_.find(name);
    return it == spriteFile_.end() ? "" : it->second;
}

// Starts from opaque white, which stays when the value is not a string or has the wrong length for
// a colour. A palette name is looked up once: a palette entry that names another entry is not
// followed.
ArtCanvas::Rgba ArtBook::Color(const nlohmann::json& v) const {
    ArtCanvas::Rgba c{1, 1, 1, 1};
    if (!v.is_string()) return c;
    std::string s = v.get<std::string>();
    if (book_.contains("palette") && book_["palette"].contains(s)) s = book_["palette"][s].get<std::string>();
    ArtCanvas::ParseColor(s, c);
    return c;
}

// The keys switch the effects on: "bottom" makes the fill a gradient, and "stroke" gives an
// outline, 3 pixels wide unless "sw" says otherwise. Without "stroke", "sw" has no effect.
ArtCanvas::Paint ArtBook::PaintOf(const nlohmann::json& l) const {
    ArtCanvas::Paint p;
    p.fill = Color(l.value("fill", nlohmann::json("#FFFFFF")));
    if (l.contains("bottom")) {
        p.gradient = true;
        p.fillBottom = Color(l["bottom"]);
    }
    if (l.contains("stroke")) {
        p.stroke = Color(l["stroke"]);
        p.strokeWidth = l.value("sw", 3.0f);
    }
    return p;
}

// The first shape key found in this order decides, so a layer holds one shape. A layer with none
// of these keys paints nothing.
void ArtBook::PaintLayer(ArtCanvas& c, const nlohmann::json& l) const {
    if (l.contains("roundrect")) {
        auto& r = l["roundrect"];
        c.RoundRect(r[0], r[1], r[2], r[3], l.value("r", 0.0f), PaintOf(l));
    } else if (l.contains("circle")) {
        auto& r = l["circle"];
        c.Circle(r[0], r[1], r[2], PaintOf(l));
    } else if (l.contains("polygon")) {
        c.Polygon(Points(l["polygon"]), PaintOf(l), l.value("round", 0.0f));
    } else if (l.contains("star")) {
        c.Polygon(Star(l["star"], l.value("rot", 0.0f)), PaintOf(l), l.value("round", 0.0f));
    } else if (l.contains("heart")) {
        c.Polygon(Heart(l["heart"]), PaintOf(l));
    } else if (l.contains("line")) {
        c.Line(Points(l["line"]), l.value("width", 4.0f), Color(l.value("color", nlohmann::json("#FFFFFF"))));
    } else if (l.contains("text")) {
        auto& at = l["at"];
        c.Text(l["text"].get<std::string>(), at[0], at[1], l.value("size", 32.0f),
               Color(l.value("color", nlohmann::json("#FFFFFF"))), l.value("bold", true) ? kBold : kRegular);
    }
}

// The name must be a sprite of the book, since looking up a missing key in a const JSON object is
// undefined.
ArtCanvas ArtBook::Paint(const std::string& name) const {
    const auto& s = book_["sprites"][name];
    ArtCanvas c(s["size"][0].get<int>(), s["size"][1].get<int>());
    for (auto& l : s.value("layers", nlohmann::json::array())) PaintLayer(c, l);
    return c;
}

nlohmann::json ArtBook::Index() const {
    nlohmann::json atlas;
    atlas["generatedBy"] = "tools/atlas_art from art*.json";
    atlas["sprites"] = nlohmann::json::object();
    for (auto& [name, s] : book_["sprites"].items()) {
        nlohmann::json e{{"file", name + ".png"}};
        for (const char* key : {"border", "pivot", "ppu"})
            if (s.contains(key)) e[key] = s[key];
        atlas["sprites"][name] = e;
    }
    return atlas;
}

int ArtBook::Write(const std::string& outDir, std::string& error) const {
    nlohmann::json atlas = Index();
    for (auto& [name, e] : atlas["sprites"].items()) {
        std::string file = outDir + "/" + e["file"].get<std::string>();
        if (!Paint(name).SavePng(file)) {
            error = "cannot write " + file;
            return -1;
        }
    }
    std::ofstream out(outDir + "/atlas.json");
    out << atlas.dump(1) << "\n";
    // One test covers both opening and writing, because output to a stream that failed to open
    // leaves it failed.
    if (!out) {
        error = "cannot write " + outDir + "/atlas.json";
        return -1;
    }
    return static_cast<int>(atlas["sprites"].size());
}

ArtCanvas ArtBook::Sheet(const std::vector<std::string>& prefixes, int cell, int columns) const {
    std::vector<std::string> names;
    for (auto& [name, s] : book_["sprites"].items()) {
        bool wanted = prefixes.empty();
        for (const auto& p : prefixes) wanted = wanted || name.starts_with(p);
        if (wanted) names.push_back(name);
    }
    // Rounds up, so 7 sprites in 3 columns take (7 + 2) / 3 = 3 rows. With no match one row of
    // bare backdrop remains. The column count must be at least 1.
    int rows = std::max(1, (static_cast<int>(names.size()) + columns - 1) / columns);
    ArtCanvas sheet(cell * columns, cell * rows);
    ArtCanvas::Paint light, dark;
    ArtCanvas::ParseColor("#E8E8EE", light.fill);
    ArtCanvas::ParseColor("#C8CAD4", dark.fill);
    // Four squares to a cell, alternating light and dark, make see-through parts of a sprite
    // visible.
    for (int y = 0; y < rows * 2; ++y)
        for (int x = 0; x < columns * 2; ++x)
            sheet.RoundRect(x * cell / 2.0f, y * cell / 2.0f, cell / 2.0f, cell / 2.0f, 0, (x + y) % 2 ? dark : light);
    for (size_t i = 0; i < names.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // The box is 2 pixels in from each side of the cell, which keeps neighbours apart: a cell
        // of 100 leaves 96 for the sprite.
        sheet.Draw(Paint(names[i]), col * cell + 2.0f, row * cell + 2.0f, cell - 4.0f, cell - 4.0f);
    }
    return sheet;
}
