/*
 * Returns the product page address and version history address. An environment variable that holds
 * a value overrides both.
 */
#include "update/update_address.h"

#include <windows.h>

#include "settings/product.h"

namespace {

std::string Replacement() {
    char buffer[2048] = {};
    const DWORD n = GetEnvironmentVariableA("PIXMOOR_UPDATE_URL", buffer, sizeof buffer);
    // A zero result means unset or empty. A result of 2048 or more is the size needed for a value
    // too long, which is treated as unset.
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

}  // namespace

std::string UpdatePageAddress() {
    const std::string replaced = Replacement();
    return replaced.empty() ? UpdateCheckUrl : replaced;
}

std::string VersionHistoryAddress() {
    const std::string replaced = Replacement();
    return replaced.empty() ? VersionHistoryUrl : replaced;
}
