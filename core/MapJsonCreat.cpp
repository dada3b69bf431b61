/*
 * Supplies the random layer of a level, from its file if that can be used and newly drawn
 * otherwise. GetMap is the entry: it tries ReadMap and falls back to CreatMap, which draws the
 * rows, writes them and returns them. A level thus keeps the same layer between calls for as long
 * as its file stays readable.
 */
#include "core/MapJsonCreat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/ReadConfigs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace fs = std::filesystem;

MapJsonCreat::MapJsonCreat() : levelJsonFolderPath(Application::persistentDataPath() + "/RandomMapJson/") {}

std::string MapJsonCreat::GetMapJsonPath(int _level) const {
    return levelJsonFolderPath + "RandomMapJson_level_" + std::to_string(_level) + ".json";
}

MapDataItem MapJsonCreat::GetMap(int _level) {
    std::string path = GetMapJsonPath(_level);
    // With an error code, a failing lookup counts as no file instead of throwing.
    std::error_code ec;
    if (fs::exists(path, ec)) {
        try {
            return ReadMap(_level, path);
        } catch (const std::exception& e) {
            // A damaged file does not stop the level: the error is logged and CreatMap writes a
            // new layer to the same path.
            Log::Error(Str("the random layer ", path, " is unreadable (", e.what(), "); a new one is made"));
        }
    }
    return CreatMap(_level, path);
}

MapDataItem MapJsonCreat::ReadMap(int, const std::string& _path) const {
    std::ifstream in(_path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    MapDataItem item = MapDataItem::FromJsonText(text.str());
    // At least one row is required, but the number of rows is not compared with mapAllHigh.
    if (item.itemList.empty()) throw std::runtime_error("the layer has no rows");
    for (const auto& row : item.itemList) {
        if (row.size() != static_cast<size_t>(mapAllWide)) throw std::runtime_error("a row does not hold seven cells");
        for (int v : row)
            if (v < 5001 || v > 5005) throw std::runtime_error("a cell is not an enemy colour");
    }
    return item;
}

std::vector<std::vector<int>> MapJsonCreat::DrawRows(const std::vector<int>& proportion) {
    std::vector<int> cells;
    bool anyShare = false;
    for (int i = 0; i < 5; ++i) {
        // Missing shares count as 0, and shares after the fifth are ignored.
        int share = i < static_cast<int>(proportion.size()) ? proportion[i] : 0;
        anyShare = anyShare || share != 0;
        // The count as the single-precision product reads in seven significant digits.
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(share) * 0.1f * 350.0f));
        // Shares are tenths of the 350 cells (50 rows of 7): a share of 3 gives 105 cells, and
        // shares adding up to ten fill the board. A negative share gives none.
        long count = std::max(0L, std::lround(std::atof(text)));
        cells.insert(cells.end(), static_cast<size_t>(count), 5001 + i);
    }
    // Until here the cells lie grouped by colour. Shuffling before the copy also means that, with
    // shares above ten in total, the cells cut off are random ones.
    if (anyShare) Shuffle(cells);
    RandomGenerator rng = Random::NewGenerator();
    std::vector<std::vector<int>> rows(mapAllHigh, std::vector<int>(mapAllWide));
    for (int r = 0; r < mapAllHigh; ++r)
        for (int c = 0; c < mapAllWide; ++c) {
            size_t k = static_cast<size_t>(r * mapAllWide + c);
            // Without shares, or when the shares add up to less than ten, cells are drawn one by one.
            rows[r][c] = anyShare && k < cells.size() ? cells[k] : rng.Next(5001, 5006);
        }
    return rows;
}

MapDataItem MapJsonCreat::CreatMap(int _level, const std::string& _path) {
    const auto& levels = ReadConfigs::GetInstance().cof_Level;
    auto level = levels.find(_level);
    MapDataItem item;
    item.id = _level;
    // A level without a configuration row gets an empty proportion, so DrawRows picks each cell at
    // random.
    item.itemList = DrawRows(level != levels.end() ? level->second->proportion : std::vector<int>{});
    Write(item, _path);
    return item;
}

void MapJsonCreat::Write(const MapDataItem& item, const std::string& path) const {
    std::error_code ec;
    fs::create_directories(levelJsonFolderPath, ec);
    // The text goes to a side file that is renamed when complete, so a failed write leaves an
    // older layer untouched. The inner block closes the stream before the rename.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << item.ToJsonText();
        if (!out.flush()) {
            Log::Error("cannot write the random layer " + path);
            // GetMap's caller still receives the layer; it is just not kept for the next call.
            return;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) Log::Error("cannot write the random layer " + path + ": " + ec.message());
}
