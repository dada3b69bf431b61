#pragma once
#include <string>
#include <vector>

#include "core/MapDataItem.h"

// The content of one packaged layer resource: one layer per level or arena.
struct MapData {
    std::vector<MapDataItem> mapData;

    // Throws std::runtime_error when the text is not {"mapData":[...]} of layers.
    static MapData FromJsonText(const std::string& text);
};
