// The files the system keeps under "/var/cache/", one row each. Every piece of code that must
// know all of them walks this table: the removal of rewrite leftovers at start
// (removeRewriteLeftovers, SavedFiles.h), the crash-safety test and its helper, and the
// head-unit tests' check that each file reads back after a restart. A new stored file is one
// row here, rewritten through tavrel::rewriteFile.
#pragma once

namespace tavrel {

// Fixed head-unit paths (see systemPath()) of the stored files, for their writers.
inline constexpr const char kSavedCityListFile[] = "/var/cache/weatherCitySaveList";
inline constexpr const char kSavedVersionFile[] = "/var/cache/version.ini";
inline constexpr const char kMusicSearchKeywordFile[] = "/var/cache/baidumusicsearchkeywordlist";
inline constexpr const char kRadioHistoryFile[] = "/var/cache/himalayanhistorylist";
inline constexpr const char kRadioSearchKeywordFile[] = "/var/cache/xmsearchkeywordlist";

// How a stored file is read back after a start, through the controller's QML interface as the
// screens do it: `loadCall` (the controller's invokable that reads the file, or null when the
// library reads it as it starts), then `shownBy` (the controller's model property that holds
// what was read). A file no screen shows has both null: what is read back is its bytes.
struct StoredFile {
    const char *path;
    const char *loadCall;
    const char *shownBy;
};

inline constexpr StoredFile kStoredFiles[] = {
    {kSavedCityListFile, nullptr, "news_GetWeathersListModel"},
    {kSavedVersionFile, nullptr, nullptr},
    {kMusicSearchKeywordFile, "QML_NIF_Baidu_LoadSearchKeywordList", "bdmSearchKeywordListModel"},
    {kRadioHistoryFile, "QML_LoadHistoryList", "xmHistoryTracksListModel"},
    {kRadioSearchKeywordFile, "QML_NIF_XM_LoadSearchKeywordList", "xmSearchKeywordListModel"},
};

} // namespace tavrel
