#pragma once
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

// Resources::Load<T>(path) for a content type stored as one JSON file, parsed by
// `T::Parse(text, path, error)`. The loader is registered on first use; a missing or broken file
// logs an error naming it and loads as null.
template <typename T>
std::shared_ptr<T> LoadJsonAsset(const std::string& path) {
    static const bool installed = [] {
        Resources::RegisterLoader<T>([](const std::string& p) -> std::shared_ptr<T> {
            auto bytes = Resources::ReadFile(p, {".json"});
            if (!bytes) return nullptr;
            std::string error;
            auto asset = T::Parse(*bytes, p, error);
            if (!asset) Log::Error(error);
            return asset;
        });
        return true;
    }();
    (void)installed;
    return Resources::Load<T>(path);
}
