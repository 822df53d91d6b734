/*
 * Builds Explorer's arguments: a new window, with the file selected and its path in quotes.
 */
#include "output/core/shell_arguments.h"

std::string ExplorerSelectArguments(const std::string& path) { return "/n,/select,\"" + path + "\""; }
