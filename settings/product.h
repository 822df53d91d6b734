#pragma once
// Who the program is: name, version and addresses, fixed before any window exists. Every
// part of the program may include this (it includes nothing).

inline constexpr char ProductVersion[] = "1.0.1";
inline constexpr char ReleaseDate[] = "July-11-2014";
inline constexpr char ProductTitle[] = "Valdrem Pixmoor";
inline constexpr char MakerHost[] = "www.valdrem.example";
inline constexpr char HomePageUrl[] = "http://www.valdrem.example/";
inline constexpr char ProductPageUrl[] = "http://www.valdrem.example/pixmoor/";
inline constexpr char UpdateCheckUrl[] = "http://www.valdrem.example/pixmoor/index.html";
inline constexpr char VersionHistoryUrl[] = "http://www.valdrem.example/pixmoor/#history";
inline constexpr char SupportMailAddress[] = "support@valdrem.example";
