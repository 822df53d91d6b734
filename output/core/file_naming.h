#pragma once
// File names of the output stage: the next numbered capture file, the save dialog's
// extension rule and its filter string.
#include <functional>
#include <string>

#include "settings/core/paths.h"  // FileNamePart

// folder + decimal(n) + extension for the smallest n >= 1 whose file does not exist.
// `folder` already ends in a separator.
std::string FirstFreeNumberedName(const std::string& folder, const std::string& extension,
                                  const std::function<bool(const std::string&)>& exists);

// The extension the save dialog's filter index (1-based) stands for: 1 ".bmp", 2 ".jpg",
// 3 ".png", 4 ".gif"; ".bmp" for any other index.
std::string ExtensionForFilterIndex(int filterIndex);

// `path` with the extension of its last component replaced by `extension` (added when it
// has none). A dot in a folder name is not an extension.
std::string ReplaceExtension(const std::string& path, const std::string& extension);

// "text|pattern|text|pattern" as the NUL-separated, double-NUL-terminated list the common
// file dialogs take.
std::string DialogFilterFromPipes(const std::string& pipes);

// The folder part of a path, without the trailing separator ("" when there is none).
std::string FolderPart(const std::string& path);
