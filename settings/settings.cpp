#include "settings/settings.h"

#include <windows.h>
#include <shlobj.h>

#include "app/project_dir.h"
#include "app/shell.h"

void RefreshImageFolder() {
    const std::string config = TheProjectDir().DataDir + "\\Config.ini";
    char buffer[MAX_PATH * 2] = {};
    GetPrivateProfileStringA("OutPut", "ImageDir", "0", buffer, sizeof buffer, config.c_str());
    std::string folder = buffer;
    if (!DirectoryExists(folder)) folder = GetSpecialFolder(CSIDL_PERSONAL) + "\\Valdrem\\Pixmoor";
    TheProjectDir().SetImageDir(folder);
    WritePrivateProfileStringA("OutPut", "ImageDir", TheProjectDir().ImageDir.c_str(), config.c_str());
}
