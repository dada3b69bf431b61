#pragma once
#include <string>

#include "core/config/ConfigFields.h"
#include "core/config/ConfigManager.h"

// One text of the text table, by word id. Read from "Config/StringConfig".
struct StringConfig {
    int id = 0;
    std::string chinese_text;
    std::string En_text;

    CONFIG_RECORD(StringConfig, id, chinese_text, En_text)
};

using StringConfigManager = ConfigManager<StringConfig>;
