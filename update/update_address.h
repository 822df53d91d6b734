#pragma once
// The product page the update check downloads and its link opens. The environment variable
// PIXMOOR_UPDATE_URL, when set and not empty, replaces both (a local mirror, the tests).
#include <string>

std::string UpdatePageAddress();     // UpdateCheckUrl unless replaced
std::string VersionHistoryAddress(); // VersionHistoryUrl unless replaced
