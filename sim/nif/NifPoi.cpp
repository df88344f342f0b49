// Place search, districts, history and marks group of the phone-link service stand-in.
#include <cstring>
#include <string>

#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

extern "C" int NIF_Poi_GetUserMarkCount(void)
{
    return Call("NIF_Poi_GetUserMarkCount").done();
}

// ---- user marks, destination history, home and search keywords ----
//
// Scripts (nifsim::setRecord) of the synchronous calls:
//  - NIF_Poi_GetHistorySearch: a HistorySearchRecord, written whole into the caller's record.
// NIF_Poi_SetHistorySearch writes the record it is handed into its log line: the count, then
// each of the five texts read within its field, e.g. {1, "café", "", "", "", ""}.

namespace {

std::string historySearchSummary(const HistorySearchRecord *record)
{
    if (!record)
        return "null";
    std::string out = "{" + std::to_string(record->iCount);
    for (const char *text : record->acText) {
        const void *nul = std::memchr(text, 0, NIF_HISTORY_SEARCH_TEXT_SIZE);
        const std::size_t len = nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - text)
                                    : NIF_HISTORY_SEARCH_TEXT_SIZE;
        out += ", \"" + std::string(text, len) + "\"";
    }
    return out + "}";
}

} // namespace

// Calls whose whole work is the log line and the scripted result.
#define POI_PLAIN(fn) \
    int fn(void) { return Call(#fn).done(); }
#define POI_ID(fn) \
    int fn(int id) { return Call(#fn).arg(id).done(); }
#define POI_NAME(fn) \
    int fn(const char *name, int len) { return Call(#fn).text(name, len).arg(len).done(); }

extern "C" {

NIF_NOTIFY(NIF_Poi_PlugInGetUserMarkNotify, NIF_Poi_UserMarkCB)
NIF_NOTIFY(NIF_Poi_PlugInGetHistoryDestNotify, NIF_Poi_HistoryDestCB)

POI_PLAIN(NIF_Poi_GetMark)
POI_NAME(NIF_Poi_SetMark)
POI_ID(NIF_Poi_DelMark)
POI_PLAIN(NIF_Poi_ClearMark)
POI_PLAIN(NIF_Poi_GetHistoryDest)
POI_ID(NIF_Poi_DelHistoryDest)
POI_PLAIN(NIF_Poi_ClearHistoryDest)
POI_NAME(NIF_Poi_SetHome)
POI_PLAIN(NIF_Poi_IsHomeExist)
POI_PLAIN(NIF_Poi_GoHome)

int NIF_Poi_SetHistorySearch(HistorySearchRecord *record)
{
    return Call("NIF_Poi_SetHistorySearch").record(historySearchSummary(record)).done();
}

int NIF_Poi_GetHistorySearch(HistorySearchRecord *record)
{
    return nifsim::core::fillRecord("NIF_Poi_GetHistorySearch", record);
}

} // extern "C"
