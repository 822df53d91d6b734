#pragma once
// Command-line arguments for the shell programs the output opens.
#include <string>

// Explorer's arguments to open a new window on the folder of `path` with that file selected.
// The path is quoted: a comma in it would otherwise end the /select argument.
std::string ExplorerSelectArguments(const std::string& path);
