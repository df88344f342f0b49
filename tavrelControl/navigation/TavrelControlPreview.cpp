// Selection of a result and its preview: the picked entry's texts and position are kept, the
// phone's map shows the place with a marker, the preview list shows its name, address and
// telephone numbers, and the user steps to the previous or next entry from there.
#include "controller/TavrelControl.h"

#include <cstring>

#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"

namespace {

// Index of the previewed entry among plain results, marks or history, and among around results.
struct PreviewState {
    // Both indexes outlive a call: QML writes them through the setters below, which store any
    // value unchecked, and QML_changeIndexOpenMap moves them.
    int iIndexOpenMap = 0;
    int iIndexOpenMapSec = 0;
};
PreviewState preview;

// The list a preview steps through, by the screens' search type.
enum class PreviewList { None, Plain, Marks, History };

// Several search types share the plain result store, so they step through one list. A type outside
// 0..8 gives None, for which the stepping code selects no new entry.
PreviewList previewListOf(int iSrchType)
{
    switch (iSrchType) {
    case 0: case 1: case 2: case 3: case 6: case 7: case 8: return PreviewList::Plain;
    case 4: return PreviewList::Marks;
    case 5: return PreviewList::History;
    default: return PreviewList::None;
    }
}

void select(CALLib_Tavrel &lib, const QString &title, const QString &address, const QString &tel, int lon, int lat)
{
    lib.qsComTitle = title;
    lib.qsComAdd = address;
    lib.qsComTel = tel;
    lib.iIndexLon = lon;
    lib.iIndexLat = lat;
}

// A null entry leaves the earlier selection untouched, so its texts and position stay in use. For
// a crossing, the title is built from the road's name together with the entry's own.
void selectResult(CALLib_Tavrel &lib, const PoiEntry *entry, bool crossing)
{
    if (!entry)
        return;
    const QString name = tavrel::fixedText(entry->acName);
    select(lib, crossing ? CALLib_Tavrel::crossingText(lib.crossRoadName(), name) : name,
           tavrel::fixedText(entry->acAddress), tavrel::fixedText(entry->acTel), entry->iLon, entry->iLat);
}

// A stored place (mark or history destination): its name only.
template <typename Entry>
void selectPlace(CALLib_Tavrel &lib, const Entry *entry)
{
    // The empty strings matter: without them the address and telephone number of an earlier search
    // result would stay beside this place's name.
    if (entry)
        select(lib, tavrel::fixedText(entry->acName), QString(), QString(), entry->iLon, entry->iLat);
}

NaviPos selectedPos(const CALLib_Tavrel &lib)
{
    NaviPos pos;
    std::memset(&pos, 0, sizeof pos);
    pos.iLon = lib.getIndexLon();
    pos.iLat = lib.getIndexLat();
    return pos;
}

} // namespace

// ---- selection ----

void CTavrelControl::QML_getSrchRsltListInfo(int iIndex)
{
    // iCrossRoadIndex holds a road's index from QML_NIF_Poi_SrchRoadCross on, until
    // QML_SSPLink_ToSrchRslt sets it back to -1. In between, plain results are titled as crossings
    // of that road.
    selectResult(*pALLib, pALLib->stSrchRslt.entryAt(iIndex), pALLib->iCrossRoadIndex != -1);
}

void CTavrelControl::QML_getSrchArdRsltListInfo(int iIndex)
{
    selectResult(*pALLib, pALLib->stSrchADRslt.entryAt(iIndex), false);
}

void CTavrelControl::QML_getpoiListInfo(int iIndex) { selectPlace(*pALLib, pALLib->stUserMark.entryAt(iIndex)); }
void CTavrelControl::QML_gethhListInfo(int iIndex) { selectPlace(*pALLib, pALLib->stHistoryDest.entryAt(iIndex)); }

QString CTavrelControl::QML_getcomTitle() { return pALLib->qsComTitle; }
QString CTavrelControl::QML_getcomAdd() { return pALLib->qsComAdd; }
QString CTavrelControl::QML_getcomTel() { return pALLib->qsComTel; }

QObject *CTavrelControl::openMapListModel() { return pALLib->getOpenMapListModel(); }

// ---- map preview ----

int CTavrelControl::QML_NIF_Map_OpenMapByPointWithScale(int iScale)
{
    // The phone link gets a pointer to a local copy, so the stored selection itself is not exposed
    // to the call.
    NaviPos pos = selectedPos(*pALLib);
    return NIF_Map_OpenMapByPointWithScale(&pos, iScale);
}

int CTavrelControl::QML_NIF_Map_ShowOpenMapMark()
{
    NaviPos pos = selectedPos(*pALLib);
    return NIF_Map_ShowOpenMapMark(&pos);
}

int CTavrelControl::QML_NIF_Map_ClearOpenMapMark() { return NIF_Map_ClearOpenMapMark(); }

void CTavrelControl::QML_SetIndexOpenMap(int iIndex) { preview.iIndexOpenMap = iIndex; }
int CTavrelControl::QML_GetIndexOpenMap() { return preview.iIndexOpenMap; }
void CTavrelControl::QML_SetIndexOpenMapSec(int iIndex) { preview.iIndexOpenMapSec = iIndex; }
int CTavrelControl::QML_GetIndexOpenMapSec() { return preview.iIndexOpenMapSec; }

// With bIsopenMap false the around results are stepped through and iSrchType is ignored. The order
// is fixed: move the index, store it, select the entry, and only then show the map, which reads
// the position from that selection.
void CTavrelControl::QML_changeIndexOpenMap(int itype, int iSrchType, bool bIsopenMap)
{
    const PreviewList list = bIsopenMap ? previewListOf(iSrchType) : PreviewList::None;
    int index = bIsopenMap ? preview.iIndexOpenMap : preview.iIndexOpenMapSec;
    int last = 0;
    if (!bIsopenMap)
        last = iSrchArdTolnum - 1;
    else if (list == PreviewList::Plain)
        last = iSrchTolnum - 1;
    else if (list == PreviewList::Marks)
        last = pALLib->iComPoiCount - 1;
    else if (list == PreviewList::History)
        last = pALLib->iComhhCount - 1;

    bool bIsUpEnable = true;
    bool bIsDownEnable = true;
    switch (itype) {
    case 0:   // refresh
        bIsUpEnable = index != 0;
        bIsDownEnable = index != last;
        break;
    // Only the flag of the step's own direction is worked out, the other stays true. From index 1
    // the step gives 0 and disables up; at 0 the index does not move.
    case 1:   // previous
        if (index > 0)
            --index;
        bIsUpEnable = index != 0;
        break;
    // With last 4, a step from 3 gives 4 and disables down; a further one stays at 4.
    case 2:   // next
        if (index < last)
            ++index;
        bIsDownEnable = index != last;
        break;
    default:
        break;
    }

    if (!bIsopenMap) {
        preview.iIndexOpenMapSec = index;
        QML_getSrchArdRsltListInfo(index);
    } else {
        preview.iIndexOpenMap = index;
        switch (list) {
        case PreviewList::Plain: QML_getSrchRsltListInfo(index); break;
        case PreviewList::Marks: QML_getpoiListInfo(index); break;
        case PreviewList::History: QML_gethhListInfo(index); break;
        case PreviewList::None: break;
        }
    }
    // Called for its effect, as the returned model is dropped; it comes after the selection so
    // that it runs with the new entry's texts in place.
    pALLib->getOpenMapListModel();
    // Passing the live scale back keeps the zoom the user has while the map moves to the new
    // place.
    QML_NIF_Map_OpenMapByPointWithScale(NIF_Map_GetCurScale());
    emit signal_sspLinksrchresultup(bIsUpEnable, bIsDownEnable);
}
