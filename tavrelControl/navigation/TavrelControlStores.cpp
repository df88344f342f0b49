// The controller's side of the navigation stores and models, the prompt table lookups and the
// shared display formatting.
#include "controller/TavrelControl.h"

#include <cstdio>

#include "controller/PromptMessages.h"
#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/DistanceTexts.h"

namespace {

using tavrel::kDistanceTextSize;

// Picks the unit by range and rounds within it: whole metres up to 999, tenths of a kilometre up
// to 9949, whole kilometres above. Both targets must have room for kDistanceTextSize bytes, the
// bound used when they are written.
void writeDistanceText(qint32 iDistance, uchar *ucDistance, uchar *ucType)
{
    // Without a number buffer nothing is written, not even the unit; a null ucType only drops the
    // unit.
    if (!ucDistance)
        return;
    char number[kDistanceTextSize] = {};
    const char *unit = "m";
    // Wide arithmetic: rounding up near the int range must not overflow.
    long long d = iDistance;
    // Zero and negative distances both read "0" with the unit "m".
    if (d <= 0) {
        std::snprintf(number, sizeof number, "0");
    } else if (d <= 999) {
        std::snprintf(number, sizeof number, "%lld", d);
    } else if (d <= 9949) {
        // 1250 becomes 1350, whose 13 whole hundreds print as "1.3"; 1249 stays and prints "1.2".
        // The branch ends at 9949 because 9950 would round up to "10.0"; the next branch shows it
        // as "10".
        if (d % 100 > 49)
            d += 100;   // nearest 100 m, halves up
        std::snprintf(number, sizeof number, "%0.1f", static_cast<double>(d / 100) / 10);
        unit = "km";
    } else {
        // 10499 gives 10 and 10500 gives 11.
        if (d % 1000 > 499)
            d += 1000;   // nearest kilometre, halves up
        long long km = d / 1000;
        // Caps the number at four digits.
        if (km > 9999)
            km = 9999;
        std::snprintf(number, sizeof number, "%d", static_cast<int>(km));
        unit = "km";
    }
    std::snprintf(reinterpret_cast<char *>(ucDistance), kDistanceTextSize, "%s", number);
    if (ucType)
        std::snprintf(reinterpret_cast<char *>(ucType), kDistanceTextSize, "%s", unit);
}

} // namespace

// ---- navigation stores and models ----

QObject *CTavrelControl::comListModel() { return pALLib->getComListModel(); }
QObject *CTavrelControl::roadListModel() { return pALLib->getRoadListModel(); }
QObject *CTavrelControl::srchardListModel() { return pALLib->getSrchardListModel(); }
QObject *CTavrelControl::srchdistListModel() { return pALLib->getSrchdistListModel(); }
QObject *CTavrelControl::addrNCityListModel() { return pALLib->getAddrNCityListModel(); }
QObject *CTavrelControl::comPoiListModel() { return pALLib->getComPoiListModel(); }
QObject *CTavrelControl::bigPoiListModel() { return pALLib->getBigPoiListModel(); }
QObject *CTavrelControl::midPoiListModel() { return pALLib->getMidPoiListModel(); }
QObject *CTavrelControl::userMarkListModel() { return pALLib->getUserMarkListModel(); }
QObject *CTavrelControl::historyListModel() { return pALLib->getHistoryListModel(); }
QObject *CTavrelControl::tmcBarListModel() { return pALLib->getTmcBarListModel(); }

// Asks for the count anew on each call and stores it in pALLib, so reading it also refreshes
// iComPoiCount.
int CTavrelControl::compoiCount()
{
    pALLib->iComPoiCount = NIF_Poi_GetUserMarkCount();
    return pALLib->iComPoiCount;
}

QString CTavrelControl::comTitle() { return pALLib->qsComTitle; }
// Returns the stored value as it is, with no refresh, unlike compoiCount().
int CTavrelControl::comhhCount() { return pALLib->iComhhCount; }

void CTavrelControl::QML_SSPLINK_cleanComListModel() { pALLib->cleanComListModel(); }

// ---- prompt messages ----

QString CTavrelControl::QML_getMessageString(uint uiMsgType) { return tavrel::messageString(uiMsgType); }
int CTavrelControl::QML_getMessageTime(uint uiMsgType) { return tavrel::messageTime(uiMsgType); }
bool CTavrelControl::QML_getMessageTouchClearFlag(uint uiMsgType)
{
    return tavrel::messageTouchClearFlag(uiMsgType);
}

// ---- display formatting ----

void CTavrelControl::QML_converDistanceToString(qint32 iDistance, uchar *ucDistance, uchar *ucType)
{
    writeDistanceText(iDistance, ucDistance, ucType);
}

QString CTavrelControl::QML_cutStringForDisplay(QString strSource, uint uiStrCount)
{
    // Past this check uiStrCount is below the string's length, so it fits an int and the index
    // used below stays in range.
    if (strSource.isEmpty() || static_cast<uint>(strSource.length()) <= uiStrCount)
        return strSource;
    // A count of 0 keeps no character. A cut never splits a character made of two UTF-16 units.
    int keep = uiStrCount == 0 ? 0 : static_cast<int>(uiStrCount - 1);
    // With a count of 3, two units are kept; if the second is a high surrogate, its partner would
    // be cut off, so only one stays.
    if (keep > 0 && strSource.at(keep - 1).isHighSurrogate())
        --keep;
    // The dots come on top of the kept text: "abcdefgh" with a count of 5 gives "abcd....".
    return strSource.left(keep) + QStringLiteral("....");
}

// Uses the same formatter as QML_converDistanceToString, so both give the same texts for a
// distance.
void tavrel::distanceTexts(int iDistance, QString &qsNumber, QString &qsUnit)
{
    uchar acNumber[kDistanceTextSize] = {};
    uchar acUnit[kDistanceTextSize] = {};
    writeDistanceText(iDistance, acNumber, acUnit);
    qsNumber = tavrel::fixedText(acNumber);
    qsUnit = tavrel::fixedText(acUnit);
}
