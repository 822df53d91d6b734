#pragma once
// The open-picture dialog's filter list: (description, patterns) rows in UTF-8, in order.
#include <string>
#include <utility>
#include <vector>

const std::vector<std::pair<std::string, std::string>>& WatermarkPictureFilter();
