#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/MapDataItem.h"
#include "core/Singleton.h"
#include "engine/random/Random.h"

// The random enemy layers: 50 rows drawn from a level's colour proportions, kept in a file per
// level in the data folder until the level is won.
class MapJsonCreat : public Singleton<MapJsonCreat> {
public:
    int mapAllHigh = 50;
    int mapAllWide = 7;
    std::string levelJsonFolderPath;

    MapJsonCreat();

    std::string GetMapJsonPath(int _level) const;
    // The level's stored layer; a new one (written to its file) when there is none or the file
    // cannot be read.
    MapDataItem GetMap(int _level);
    // The file read back; throws std::runtime_error when it cannot be read or is not a layer.
    MapDataItem ReadMap(int _level, const std::string& _path) const;
    MapDataItem CreatMap(int _level, const std::string& _path);

    // Reorders the list in place: each position swaps with one drawn from the whole list.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        RandomGenerator rng = Random::NewGenerator();
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            int j = rng.Next(0, static_cast<int>(list.size()));
            if (j != i) std::swap(list[i], list[j]);
        }
        return list;
    }

private:
    std::vector<std::vector<int>> DrawRows(const std::vector<int>& proportion);
    void Write(const MapDataItem& item, const std::string& path) const;
};
