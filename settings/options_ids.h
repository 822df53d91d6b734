/*
 * Gives each options-dialog control an integer identifier, one block of a hundred per area: the
 * 1000s for the dialog itself, the 1100s for "Interface", the 1200s for "Hot Keys" and the 1300s
 * for "Output". Every value must stay unique within the dialog, so a new control takes a free
 * number inside its own page's block.
 */
#pragma once
// Control identifiers of the options dialog (also how tests find its controls).

inline constexpr int kIdOptionsOk = 1000;
inline constexpr int kIdPageControl = 1001;

// "Interface" page.
inline constexpr int kIdShownBar = 1101;
inline constexpr int kIdHiddenBar = 1102;
inline constexpr int kIdMoveLeft = 1103;
inline constexpr int kIdMoveRight = 1104;
inline constexpr int kIdHide = 1105;
inline constexpr int kIdShow = 1106;
inline constexpr int kIdResetBars = 1107;
// The bar-editing controls end at 1107, and this page's option controls begin at 1110.
inline constexpr int kIdAutoStart = 1110;
inline constexpr int kIdShowToolsBar = 1111;
inline constexpr int kIdPlaySound = 1112;
inline constexpr int kIdCheckUpdate = 1113;
inline constexpr int kIdDelayList = 1114;
inline constexpr int kIdMinimizeToTray = 1115;
inline constexpr int kIdExit = 1116;
inline constexpr int kIdNotCloseAsk = 1117;
inline constexpr int kIdFixedSizeList = 1118;
inline constexpr int kIdFixedWidth = 1119;
inline constexpr int kIdFixedHeight = 1120;

// "Hot Keys" page: one field and two buttons per tool, plus the tool's tag.
inline constexpr int kIdHotkeyField = 1200;
inline constexpr int kIdHotkeyDelete = 1210;
inline constexpr int kIdHotkeyDefault = 1220;

// "Output" page.
inline constexpr int kIdOutputBar = 1301;
inline constexpr int kIdImageFolder = 1302;
inline constexpr int kIdOpenFolder = 1303;
inline constexpr int kIdSetFolder = 1304;
inline constexpr int kIdDefaultFolder = 1305;
inline constexpr int kIdCaptureMouseBox = 1306;
inline constexpr int kIdAutoBorderBox = 1307;
inline constexpr int kIdSetBorder = 1308;
inline constexpr int kIdAutoWatermarkBox = 1309;
inline constexpr int kIdSetWatermark = 1310;
inline constexpr int kIdFormatList = 1311;
inline constexpr int kIdJpgSlider = 1312;
inline constexpr int kIdJpgLabel = 1313;
inline constexpr int kIdRefreshTime = 1314;
inline constexpr int kIdRefreshDefault = 1315;
