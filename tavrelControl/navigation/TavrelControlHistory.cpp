// History, marks and home: the phone keeps the user's marks (saved points), the history of
// destinations, the home address and the keywords of past searches. The head unit asks for the
// lists, keeps the last copy of each in the navigation library's stores, and passes the user's
// changes on.
#include "controller/TavrelControl.h"

#include <algorithm>
#include <cstring>

#include "core/FixedText.h"
#include "core/ModelColumns.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "navigation/NaviListArrival.h"

namespace {

// Calculation results counted before going home: one failure then ends the calculation of the
// single route home.
constexpr int kGoHomeFalseCount = 3;

// A remembered keyword, read within its field.
QString keywordText(const void *field)
{
    return tavrel::fixedText(static_cast<const char *>(field), NIF_HISTORY_SEARCH_TEXT_SIZE);
}

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_Poi_GetUserMarkListCB(void *, tagNIF_MarkResult_t *pstResult)
{
    // Nothing to take without a record. A count without entries keeps an empty list.
    if (!pstResult)
        return;
    // Copied on arrival (at most 100 marks); userMarkEnd() follows whatever was kept.
    tavrel::keepListOnArrival(pstResult, &CALLib_Tavrel::stUserMark, tavrel::ListOrder::AsSent,
                              &CTavrelControl::userMarkEnd, &CTavrelControl::userMarkEnd);
}

void NIF_Poi_GetDestHistoryListCB(void *, tagNIF_HistoryDestResult_t *pstResult)
{
    if (!pstResult || !pstResult->pstEntry)
        return;
    // Copied on arrival (at most 50 entries).
    tavrel::keepListOnArrival(pstResult, &CALLib_Tavrel::stHistoryDest, tavrel::ListOrder::AsSent,
                              &CTavrelControl::historyEnd, &CTavrelControl::historyEnd);
}

// ---- user marks ----

int CTavrelControl::QML_NIF_Poi_GetMark() { return NIF_Poi_GetMark(); }

int CTavrelControl::QML_NIF_Poi_SetMark(QString qMarkName)
{
    const QByteArray name = qMarkName.toUtf8();
    return NIF_Poi_SetMark(name.constData(), name.size());
}

int CTavrelControl::QML_NIF_Poi_DelMark(int iId) { return NIF_Poi_DelMark(iId); }
int CTavrelControl::QML_NIF_Poi_ClearMark() { return NIF_Poi_ClearMark(); }
int CTavrelControl::QML_NIF_Poi_GetUserMarkCount() { return NIF_Poi_GetUserMarkCount(); }

// ---- destination history ----

int CTavrelControl::QML_NIF_Poi_GetHistoryDest() { return NIF_Poi_GetHistoryDest(); }
void CTavrelControl::QML_NIF_Poi_DelHistoryDest(int iId) { NIF_Poi_DelHistoryDest(iId); }
void CTavrelControl::QML_NIF_Poi_ClearHistoryDest() { NIF_Poi_ClearHistoryDest(); }

// ---- home ----

int CTavrelControl::QML_NIF_Poi_SetHome(QString qHomeName)
{
    const QByteArray name = qHomeName.toUtf8();
    return NIF_Poi_SetHome(name.constData(), name.size());
}

bool CTavrelControl::QML_NIF_Poi_IsHomeExist() { return NIF_Poi_IsHomeExist() != 0; }

int CTavrelControl::QML_NIF_Poi_GoHome()
{
    iGuideOffsetvalue = 0;
    const int result = NIF_Poi_GoHome();
    // The single route home is under way whatever the phone answered.
    isCusStatus = 1;
    siFalseCount = kGoHomeFalseCount;
    return result;
}

// ---- remembered search keywords ----

void CTavrelControl::QML_NIF_Poi_SetHistorySearch(QString strData)
{
    if (strData.isEmpty())
        return;
    HistorySearchRecord stRecord;
    std::memset(&stRecord, 0, sizeof stRecord);
    stRecord.iCount = 1;
    // At most the field's room less its terminator (91 bytes), never half a character.
    tavrel::copyFixedUtf8(stRecord.acText[0], strData.toUtf8());
    NIF_Poi_SetHistorySearch(&stRecord);
}

QObject *CTavrelControl::memoryListModel()
{
    HistorySearchRecord stRecord;
    std::memset(&stRecord, 0, sizeof stRecord);
    NIF_Poi_GetHistorySearch(&stRecord);
    // The phone's count may exceed the record's five texts: only those are read.
    const int count = std::clamp(stRecord.iCount, 0, NIF_HISTORY_SEARCH_TEXTS);
    tavrel::buildModel(pMemoryListModel, tavrel::structEntries(stRecord.acText, count), {tavrel::ruleColumn(keywordText)});
    return pMemoryListModel;
}

void CTavrelControl::QML_cleanHistroyMemoryListModel() { pMemoryListModel->removeAll(); }

int CTavrelControl::QML_NIF_Reset() { return NIF_Reset(); }
