#pragma once
// Settings-file text read into an in-memory store the way the profile functions read a file:
// "[section]" lines open a section, "key=value" lines inside one set a value (the first of a
// repeated key wins), everything else is ignored. Only the fuzz drivers need it.
#include <string>

#include "settings/core/memory_ini_store.h"

inline void ReadIniText(const std::string& text, MemoryIniStore& store) {
    std::string section;
    bool inSection = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        line.erase(0, first);
        if (line[0] == '[') {
            const size_t close = line.find(']');
            if (close == std::string::npos) continue;
            section = line.substr(1, close - 1);
            inSection = true;
        } else if (inSection) {
            const size_t eq = line.find('=');
            if (eq == std::string::npos || eq == 0) continue;
            std::string key = line.substr(0, eq);
            while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
            if (!store.Get(section, key)) store.Set(section, key, line.substr(eq + 1));
        }
    }
}
