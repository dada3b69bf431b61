#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/prefs/KeyValueStore.h"

// The application's data folder for one test: named after the process and the test, since several
// builds run their tests on this machine at once, and empty at the start. The key-value store is
// closed on both sides, so that it opens anew inside the folder.
namespace TestDataFolder {

// Makes "<temp>/herolink_<kind>_<pid>_<test name>" empty and the application's data folder (a
// parameterised test's "/" becomes "_", so that the folder stands directly in the temporary one).
inline std::filesystem::path UseFresh(const std::string& kind) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("herolink_" + kind + "_" + std::to_string(::getpid()) + "_" + test);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    Application::SetPersistentDataPath(dir.string());
    KeyValueStore::CloseDefault();
    return dir;
}

// The save store may still be finishing a write into the folder: what cannot be removed stays.
inline void Remove(const std::filesystem::path& dir) {
    KeyValueStore::CloseDefault();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace TestDataFolder
