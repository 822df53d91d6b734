#pragma once
// A file of a unit test in the system's temporary folder, its name unique to this run: test
// runs side by side (other work trees, the Windows build under Wine) never share a file.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

inline std::string UnitTempPath(const std::string& name) {
    static const std::string prefix =
        testing::TempDir() + "pixmoor-unit-" +
        std::to_string(std::chrono::high_resolution_clock::now().time_since_epoch().count()) + "-";
    return prefix + name;
}
