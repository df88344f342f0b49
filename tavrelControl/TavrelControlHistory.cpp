// History, marks and home: the phone keeps the user's marks (saved points), the history of
// destinations, the home address and the keywords of past searches. The head unit asks for the
// lists, keeps the last copy of each in the navigation library's stores, and passes the user's
// changes on.
#include "TavrelControl.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ALLib_Tavrel.h"
#include "ControllerThread.h"
#include "FixedText.h"
#include "ModelColumns.h"
#include "PhoneCallbacks.h"

namespace {

// Calculation results counted before going home: one failure then ends the calculation of the
// single route home.
constexpr int kGoHomeFalseCount = 3;

// A list the phone sent, copied into a store of our own on arrival (at most the store's room,
// texts within their fields); the store of the navigation library takes it over on the
// controller's thread, and QML is told the list has arrived.
template <typename Store, typename Entry>
void keepList(const Entry *entries, int count, Store CALLib_Tavrel::*target, void (CTavrelControl::*arrived)())
{
    auto copy = std::make_shared<Store>();
    copy->assign(entries, count);
    tavrel::onControllerThread([copy, target, arrived] {
        CALLib_Tavrel::instance()->*target = *copy;
        (tavrel::controller()->*arrived)();
    });
}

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
    keepList(pstResult->pstEntry, pstResult->iCount, &CALLib_Tavrel::stUserMark, &CTavrelControl::userMarkEnd);
}

void NIF_Poi_GetDestHistoryListCB(void *, tagNIF_HistoryDestResult_t *pstResult)
{
    if (!pstResult || !pstResult->pstEntry)
        return;
    keepList(pstResult->pstEntry, pstResult->iCount, &CALLib_Tavrel::stHistoryDest, &CTavrelControl::historyEnd);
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
