#pragma once
#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ConfigFields.h"

namespace Ostframework {

// Text parsing of the table loader. Numbers are read the same on every device: "." is the decimal
// point, "," a group separator.
std::optional<int> ParseConfigInt(const std::string& text);
std::optional<int64_t> ParseConfigInt64(const std::string& text);
std::optional<float> ParseConfigFloat(const std::string& text);

// One table's XML document, or null when the resource is missing or not well-formed XML (the
// fault is logged and noted).
class ConfigTableDocument;
std::shared_ptr<ConfigTableDocument> OpenConfigTable(const std::string& recordName);
// The record elements: children of the root named exactly `recordName`.
std::vector<pugi::xml_node> ConfigRecordNodes(const ConfigTableDocument& doc, const std::string& recordName);
// The attribute's text, or nullopt when the element has no such attribute.
std::optional<std::string> ConfigAttribute(const pugi::xml_node& node, const char* name);
// How a record is named in fault messages: its position, and its id attribute when it has one.
std::string ConfigRecordLabel(const pugi::xml_node& node, size_t index);
// Logs a dropped record as the loader does and notes it as an install fault.
void ReportDroppedRecord(const std::string& recordName, const std::string& label, const std::string& message);

// Sets one field from its attribute text; false (with the reason) when the text does not parse.
template <typename T>
bool SetConfigField(T& record, const ConfigField<T>& field, const std::string& text, std::string& why) {
    return std::visit(
        [&](auto member) -> bool {
            using M = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<M, std::string>) {
                record.*member = text;
                return true;
            } else {
                std::optional<M> v;
                if constexpr (std::is_same_v<M, int>) v = ParseConfigInt(text);
                else if constexpr (std::is_same_v<M, int64_t>) v = ParseConfigInt64(text);
                else v = ParseConfigFloat(text);
                if (!v) {
                    why = std::string("attribute ") + field.name + ": the text \"" + text + "\" is not a " +
                          (std::is_same_v<M, float> ? "number" : "whole number");
                    return false;
                }
                record.*member = *v;
                return true;
            }
        },
        field.member);
}

// Reads one record element; null (and the record reported) when a field fails.
template <typename T>
std::shared_ptr<T> ReadConfigRecord(const pugi::xml_node& node, size_t index) {
    auto record = std::make_shared<T>();
    for (const ConfigField<T>& field : T::Fields()) {
        std::string why;
        auto text = ConfigAttribute(node, field.name);
        if (!text) why = std::string("attribute ") + field.name + " is missing";
        if (!text || !SetConfigField(*record, field, *text, why)) {
            ReportDroppedRecord(T::RecordName(), ConfigRecordLabel(node, index), why);
            return nullptr;
        }
    }
    return record;
}

// Every record of table T in document order; records that do not parse are dropped.
template <typename T>
std::vector<std::shared_ptr<T>> ReadConfigRecords() {
    std::vector<std::shared_ptr<T>> result;
    auto doc = OpenConfigTable(T::RecordName());
    if (!doc) return result;
    auto nodes = ConfigRecordNodes(*doc, T::RecordName());
    for (size_t i = 0; i < nodes.size(); ++i)
        if (auto record = ReadConfigRecord<T>(nodes[i], i)) result.push_back(std::move(record));
    return result;
}

}  // namespace Ostframework
