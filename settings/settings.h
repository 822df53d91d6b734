#pragma once
// The settings files of the program (Config.ini, HotKey.ini, and the two keys of frame.ini
// and Mark.ini) moved in and out of AppSettings and the main window.

// Reads [OutPut] ImageDir, falls back to the default image folder when that folder does not
// exist, makes it ProjectDir's image folder (created when missing) and writes it back.
void RefreshImageFolder();
