/*
 * Turns board layers into JSON text and back. Reading a packaged resource goes layer by layer
 * through the same check as a single layer, so one bad layer makes the whole load throw. Only the
 * shape is checked here; row widths and cell values are left to the caller.
 */
#include "core/MapDataItem.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/MapData.h"

std::string MapDataItem::ToJsonText() const {
    // The ordered variant writes the keys in the order they are set, id first.
    nlohmann::ordered_json j;
    j["id"] = id;
    j["itemList"] = itemList;
    return j.dump();
}

MapDataItem MapDataItem::FromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer())
        throw std::runtime_error("a layer has no whole-number \"id\"");
    MapDataItem item;
    item.id = j["id"].get<int>();
    std::string at = "layer " + std::to_string(item.id);
    // A missing itemList becomes a JSON null, which fails the array check and so gives an error
    // naming the layer. An empty list passes.
    const auto rows = j.value("itemList", nlohmann::json());
    if (!rows.is_array()) throw std::runtime_error(at + " has no \"itemList\" rows");
    for (const auto& row : rows) {
        if (!row.is_array()) throw std::runtime_error(at + " has a row that is not a list");
        auto& cells = item.itemList.emplace_back();
        for (const auto& cell : row) {
            if (!cell.is_number_integer()) throw std::runtime_error(at + " has a cell that is not a whole number");
            cells.push_back(cell.get<int>());
        }
    }
    return item;
}

MapDataItem MapDataItem::FromJsonText(const std::string& text) { return FromJson(nlohmann::json::parse(text)); }

MapData MapData::FromJsonText(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object() || !j.contains("mapData") || !j["mapData"].is_array())
        throw std::runtime_error("the layers have no \"mapData\" list");
    MapData data;
    for (const auto& item : j["mapData"]) data.mapData.push_back(MapDataItem::FromJson(item));
    return data;
}
