#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// One board layer of one level or arena: rows of seven map types.
struct MapDataItem {
    int id = 0;
    std::vector<std::vector<int>> itemList;

    // {"id":12,"itemList":[[...],...]} with no white space.
    std::string ToJsonText() const;
    // Throws std::runtime_error naming what is wrong when the JSON is not of that shape.
    static MapDataItem FromJson(const nlohmann::json& j);
    static MapDataItem FromJsonText(const std::string& text);
    bool operator==(const MapDataItem&) const = default;
};
