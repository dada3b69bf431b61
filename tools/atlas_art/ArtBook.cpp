#include "tools/atlas_art/ArtBook.h"

#include <cmath>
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

bool ArtBook::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    try {
        book_ = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return false;
    }
    if (!book_.contains("sprites") || !book_["sprites"].is_object()) {
        error = file + ": no \"sprites\" object";
        return false;
    }
    return true;
}

ArtCanvas::Rgba ArtBook::Color(const nlohmann::json& v) const {
    ArtCanvas::Rgba c{1, 1, 1, 1};
    if (!v.is_string()) return c;
    std::string s = v.get<std::string>();
    if (book_.contains("palette") && book_["palette"].contains(s)) s = book_["palette"][s].get<std::string>();
    ArtCanvas::ParseColor(s, c);
    return c;
}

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

void ArtBook::PaintLayer(ArtCanvas& c, const nlohmann::json& l) const {
    if (l.contains("roundrect")) {
        auto& r = l["roundrect"];
        c.RoundRect(r[0], r[1], r[2], r[3], l.value("r", 0.0f), PaintOf(l));
    } else if (l.contains("circle")) {
        auto& r = l["circle"];
        c.Circle(r[0], r[1], r[2], PaintOf(l));
    } else if (l.contains("polygon")) {
        c.Polygon(Points(l["polygon"]), PaintOf(l));
    } else if (l.contains("star")) {
        c.Polygon(Star(l["star"], l.value("rot", 0.0f)), PaintOf(l));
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

ArtCanvas ArtBook::Paint(const std::string& name) const {
    const auto& s = book_["sprites"][name];
    ArtCanvas c(s["size"][0].get<int>(), s["size"][1].get<int>());
    for (auto& l : s.value("layers", nlohmann::json::array())) PaintLayer(c, l);
    return c;
}

int ArtBook::Write(const std::string& outDir, std::string& error) const {
    nlohmann::json atlas;
    atlas["generatedBy"] = "tools/atlas_art from art.json";
    int count = 0;
    for (auto& [name, s] : book_["sprites"].items()) {
        ArtCanvas c = Paint(name);
        std::string file = name + ".png";
        if (!c.SavePng(outDir + "/" + file)) {
            error = "cannot write " + outDir + "/" + file;
            return -1;
        }
        nlohmann::json e{{"file", file}};
        for (const char* key : {"border", "pivot", "ppu"})
            if (s.contains(key)) e[key] = s[key];
        atlas["sprites"][name] = e;
        ++count;
    }
    std::ofstream out(outDir + "/atlas.json");
    out << atlas.dump(1) << "\n";
    if (!out) {
        error = "cannot write " + outDir + "/atlas.json";
        return -1;
    }
    return count;
}
