/*
 * String helpers for the output stage's file names: a numbered name search driven by a caller's
 * existence test, mapping and replacement of extensions, conversion of dialog filters, and
 * extraction of the folder part.
 */
#include "output/core/file_naming.h"

std::string FirstFreeNumberedName(const std::string& folder, const std::string& extension,
                                  const std::function<bool(const std::string&)>& exists) {
    // Tries 1, 2, 3 and so on; with folder "C:\out\" and ".png", where 1 and 2 exist, the result
    // is "C:\out\3.png".
    for (unsigned long long n = 1;; ++n) {
        std::string name = folder + std::to_string(n) + extension;
        if (!exists(name)) return name;
    }
}

std::string ExtensionForFilterIndex(int filterIndex) {
    switch (filterIndex) {
        case 2: return ".jpg";
        case 3: return ".png";
        case 4: return ".gif";
        default: return ".bmp";
    }
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
    const size_t slash = path.find_last_of("\\/");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // With "C:\a.b\file" the last dot sits at 4, before nameStart 7, so the extension is appended
    // instead of replacing "b\file".
    const size_t dot = path.find_last_of('.');
    // A leading dot (".profile") names the file rather than starting an extension.
    if (dot == std::string::npos || dot <= nameStart) return path + extension;
    return path.substr(0, dot) + extension;
}

std::string DialogFilterFromPipes(const std::string& pipes) {
    std::string out = pipes;
    for (char& c : out) if (c == '|') c = '\0';
    // Two NULs go after the last field, so the list ends with an empty entry, as the dialog's
    // filter format needs.
    out.push_back('\0');
    out.push_back('\0');
    return out;
}

std::string FolderPart(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "" : path.substr(0, slash);
}
