#pragma once
// Control ids of the "Water Mark" dialog, by which tests (and GetDlgItem) find its controls.
inline constexpr int kMarkIdStepX = 101;
inline constexpr int kMarkIdStepY = 102;
inline constexpr int kMarkIdSize = 103;
inline constexpr int kMarkIdImageOpacity = 104;
inline constexpr int kMarkIdTextOpacity = 105;
inline constexpr int kMarkIdFrameOpacity = 106;
inline constexpr int kMarkIdBorderSize = 107;
inline constexpr int kMarkIdFontSize = 108;
inline constexpr int kMarkIdPath = 109;
inline constexpr int kMarkIdText = 110;
inline constexpr int kMarkIdFaceList = 111;
inline constexpr int kMarkIdAppears = 112;
inline constexpr int kMarkIdPosition0 = 120;  // the nine position buttons: 120..128
inline constexpr int kMarkIdAlign0 = 130;     // left, centre, right: 130..132
inline constexpr int kMarkIdBold = 133;
inline constexpr int kMarkIdItalic = 134;
inline constexpr int kMarkIdUnderline = 135;
