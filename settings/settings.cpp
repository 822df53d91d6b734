#include "settings/settings.h"

#include <windows.h>
#include <shlobj.h>

#include "app/project_dir.h"
#include "app/shell.h"
#include "settings/win_ini_store.h"

void RefreshImageFolder() {
    WinIniStore config = WinIniStore::InDataDir("Config.ini");
    std::string folder = config.ReadString("OutPut", "ImageDir", "0");
    if (!DirectoryExists(folder)) folder = GetSpecialFolder(CSIDL_PERSONAL) + "\\Valdrem\\Pixmoor";
    TheProjectDir().SetImageDir(folder);
    config.WriteString("OutPut", "ImageDir", TheProjectDir().ImageDir);
}
