// The search district: keyword, category and road searches are confined to it. The user picks
// it from the nationwide city list or from a district search by name; when the phone has no
// usable district, the district of the car's position is taken.
#include "controller/TavrelControl.h"

#include <cstring>

#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "navigation/NaviListArrival.h"

namespace {

// A phone district with a code below this is no usable search district.
constexpr int kMinSearchDistCode = 10000;

// The most precise level present of a district search entry (level 3, else 2, else 1), or
// null when no level has a code.
const KindEntry *mostPreciseLevel(const SrchDistEntry &entry)
{
    for (int level = 2; level >= 0; --level)
        if (entry.stLevel[level].iCode != 0)
            return &entry.stLevel[level];
    return nullptr;
}

// Sends the current district to the phone: its UTF-8 name (cut to the field at a character
// boundary) and its code in a zeroed record.
void sendSearchDist(const QString &name, int code)
{
    KindEntry dist;
    std::memset(&dist, 0, sizeof dist);
    tavrel::copyFixedUtf8(dist.acName, name.toUtf8());
    dist.iCode = code;
    NIF_Poi_SetSearchDist(&dist);
}

} // namespace

// ---- requests ----

int CTavrelControl::QML_NIF_Poi_GetNationwideCityList() { return NIF_Poi_GetNationwideCityList(); }

int CTavrelControl::QML_NIF_Poi_SrchDistInfo(QString qKeyword)
{
    const QByteArray text = qKeyword.toUtf8();
    return NIF_Poi_SrchDistInfo(text.constData(), text.size());
}

void CTavrelControl::QML_SSPLink_strSetAreaInfoByNCityList(int iIndex)
{
    const KindEntry *city = pALLib->stNCity.entryAt(iIndex);
    if (!city)
        return;
    qsAreaName = tavrel::fixedText(city->acName);
    iAreaCode = city->iCode;
    sendSearchDist(qsAreaName, iAreaCode);
}

void CTavrelControl::QML_SSPLink_strSetAreaInfoBySrchdistList(int iIndex)
{
    const SrchDistEntry *entry = pALLib->stSrchDist.entryAt(iIndex);
    if (!entry)
        return;
    // An entry without any level keeps the current district, which is sent again.
    if (const KindEntry *level = mostPreciseLevel(*entry)) {
        qsAreaName = tavrel::fixedText(level->acName);
        iAreaCode = level->iCode;
    }
    sendSearchDist(qsAreaName, iAreaCode);
}

QString CTavrelControl::QML_SSPLink_strGetAreaName()
{
    KindEntry dist;
    std::memset(&dist, 0, sizeof dist);
    NIF_Poi_GetSearchDist(&dist);
    if (dist.iCode < kMinSearchDistCode || dist.acName[0] == '\0')
        NIF_Poi_GetVehicleDist(&dist);
    qsAreaName = tavrel::fixedText(dist.acName);
    iAreaCode = dist.iCode;
    return qsAreaName;
}

// ---- phone-link callbacks (service threads) ----

void NIF_Poi_GetNationwideCityCB(void *, tagNIF_DistList_t *list)
{
    // The city list always ends in addrNCityEnd(), also when it is empty.
    tavrel::keepListOnArrival(list, &CALLib_Tavrel::stNCity, tavrel::ListOrder::AsSent, &CTavrelControl::addrNCityEnd,
                              &CTavrelControl::addrNCityEnd);
}

void NIF_Poi_SrchDistInfoCB(void *, tagNIF_SrchDistList_t *list)
{
    tavrel::keepListOnArrival(list, &CALLib_Tavrel::stSrchDist, tavrel::ListOrder::AsSent,
                              &CTavrelControl::searchDistEnd, &CTavrelControl::searchDistEndNoResult);
}
