/*
 * Turns navigation answers into rows for QML and holds the arithmetic behind the map's scale,
 * pinch and orientation controls. Entries are copied into fixed-size stores by copyEntry and
 * storePage; the list getters then read those stores, format each entry as text and fill the
 * matching CListModel. Search results arrive in pages, so a page has to be stored before its
 * getter runs, and a page after the first is turned into rows once. Crossing results also depend
 * on the road results, because their row text takes the road's name from that other store. The
 * pinch rules work from the gesture's start level and the last accepted factor.
 */
#include "navigation/ALLib_Tavrel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <QStringList>

#include "core/FixedText.h"
#include "core/ModelColumns.h"
#include "core/ModelRows.h"
#include "hmi/ListModel.h"

namespace tavrel {

// The target must not be the source itself: it is zeroed before anything is read from the source.
void copyEntry(PoiEntry &to, const PoiEntry &from)
{
    // Clearing first means that a field not copied below is zero and that a shorter text leaves no
    // tail of the entry that held this slot before.
    std::memset(&to, 0, sizeof to);
    copyFixedText(to.acName, from.acName);
    copyFixedText(to.acAddress, from.acAddress);
    copyFixedText(to.acTel, from.acTel);
    to.iDistance = from.iDistance;
    to.iLon = from.iLon;
    to.iLat = from.iLat;
}

void copyEntry(KindEntry &to, const KindEntry &from)
{
    std::memset(&to, 0, sizeof to);
    copyFixedText(to.acName, from.acName);
    to.iCode = from.iCode;
}

void copyEntry(SrchDistEntry &to, const SrchDistEntry &from)
{
    // No memset is needed here: an entry is exactly its three levels (204 = 3 * 68 bytes, as the
    // layout checks in the header show), and the KindEntry overload clears each one.
    for (int level = 0; level < 3; ++level)
        copyEntry(to.stLevel[level], from.stLevel[level]);
}

void copyEntry(MarkEntry &to, const MarkEntry &from)
{
    std::memset(&to, 0, sizeof to);
    to.iId = from.iId;
    copyFixedText(to.acName, from.acName);
    to.iLon = from.iLon;
    to.iLat = from.iLat;
}

void copyEntry(HistoryDestEntry &to, const HistoryDestEntry &from)
{
    std::memset(&to, 0, sizeof to);
    to.iId = from.iId;
    copyFixedText(to.acName, from.acName);
    copyFixedText(to.acTime, from.acTime);
    to.iLon = from.iLon;
    to.iLat = from.iLat;
}

} // namespace tavrel

int PoiResultStore::storePage(int page, const tagNIF_PoiResult_t &result)
{
    // The count has to be stored before pageSpan runs, because pageSpan reads iCount to size the
    // page.
    iCount = std::clamp(result.iCount, 0, iCapacity);
    iTotal = result.iTotal;
    iReserved = result.iReserved;
    // Without an entry array the count and total are still taken over, while the entries already
    // in the store stay as they were.
    if (!result.pstEntry)
        return iCount;
    // The source is read from index 0 but written from the page's own offset. Page 1 with 20
    // entries fills 20 to 39; page 5 with 20 entries starts at 100, where the 101-entry store has
    // room for one, so one is copied.
    const PageSpan span = pageSpan(page);
    for (int i = 0; i < span.iCount; ++i)
        tavrel::copyEntry(astEntry[span.iFirst + i], result.pstEntry[i]);
    return iCount;
}

namespace {

using tavrel::kOwnLength;

// A kind list: the name and the code of every held entry, 15 characters each.
const tavrel::ModelColumn kKindColumns[] = {
    tavrel::ruleColumn([](const void *e) { return tavrel::fixedText(static_cast<const KindEntry *>(e)->acName); }, 15),
    tavrel::ruleColumn([](const void *e) { return QString::number(static_cast<const KindEntry *>(e)->iCode); }, 15),
};

// A user mark: its name and its id.
const tavrel::ModelColumn kMarkColumns[] = {
    tavrel::ruleColumn([](const void *e) { return tavrel::fixedText(static_cast<const MarkEntry *>(e)->acName); }),
    tavrel::ruleColumn([](const void *e) { return QString::number(static_cast<const MarkEntry *>(e)->iId); }),
};

// A history destination: its name, its id and the date of its time text.
const tavrel::ModelColumn kHistoryColumns[] = {
    tavrel::ruleColumn(
        [](const void *e) { return tavrel::fixedText(static_cast<const HistoryDestEntry *>(e)->acName); }),
    tavrel::ruleColumn([](const void *e) { return QString::number(static_cast<const HistoryDestEntry *>(e)->iId); }),
    tavrel::ruleColumn([](const void *e) {
        return CALLib_Tavrel::historyDateText(tavrel::fixedText(static_cast<const HistoryDestEntry *>(e)->acTime));
    }),
};

// A traffic segment: its two place values and its status, in decimal.
const tavrel::ModelColumn kTmcBarColumns[] = {
    tavrel::ruleColumn([](const void *e) { return QString::number(static_cast<const TmcBarEntry *>(e)->uiFirst); }),
    tavrel::ruleColumn([](const void *e) { return QString::number(static_cast<const TmcBarEntry *>(e)->uiSecond); }),
    tavrel::ruleColumn([](const void *e) { return QString::number(static_cast<const TmcBarEntry *>(e)->iStatus); }),
};

// The last argument has to match the number of columns in kKindColumns.
template <int N>
void buildKindList(const EntryStore<KindEntry, N> &store, CListModel *model)
{
    tavrel::buildModel(model, tavrel::structEntries(store.astEntry, store.heldCount()), kKindColumns, 2);
}

// Which levels of a district entry make its place text, by the levels present (bit i: level
// i + 1 has a non-zero code). Level numbers are 0-based; the text runs from the most precise
// level to the least. Combinations not listed (1 and 3 without 2, none) give no place.
struct DistrictRule {
    int iPresent;
    int iLevelCount;
    int aiLevels[3];
    int iCodeLevel;
};

// districtPlaceText compares the whole bit pattern for equality, so the order of the rows does not
// matter and each pattern needs its own row. In every row the code comes from the level that also
// opens the text.
const DistrictRule kDistrictRules[] = {
    {0b111, 3, {2, 1, 0}, 2},
    {0b011, 2, {1, 0}, 1},
    {0b110, 2, {2, 1}, 2},
    {0b001, 1, {0}, 0},
    {0b010, 1, {1}, 1},
    {0b100, 1, {2}, 2},
};

// Largest jump of the pinch factor between two accepted steps. The factor comes from QML as a
// float: a step of exactly 0.1 (1.0 to 1.1) must not count as a jump through rounding.
constexpr float kPinchMaxStep = 0.1f;
// In float arithmetic 1.1 - 1.0 is about 0.10000002, just above the float 0.1 (about 0.100000001),
// so a comparison without this margin would reject that step.
constexpr float kPinchStepTolerance = 1e-5f;

// The images ending in "_d" are used when bIsValid is false. The 2D button and both 3D images have
// no such variant, so bIsValid makes no difference for them.
const char *const kImageNorthUp = "../../images/Tavrel/P4Q_Direction-Mark_north-up.png";
const char *const kImageNorthUpOff = "../../images/Tavrel/P4Q_Direction-Mark_north-up_d.png";
const char *const kImage2D = "../../images/Tavrel/P4Q_Direction-Mark_2D.png";
const char *const kImage3D = "../../images/Tavrel/P4Q_Direction-Mark_3D.png";
const char *const kRing3D = "../../images/Tavrel/P4Q_Direction-Mark_3D_round.png";
const char *const kRing2D = "../../images/Tavrel/P4Q_Direction-Mark_2D_round.png";
const char *const kRing2DOff = "../../images/Tavrel/P4Q_Direction-Mark_2D_round_d.png";

// Position and name of entry `index` of a store; false and a zero place outside its entries.
template <typename Store>
bool placeAt(const Store &store, int index, int &iLon, int &iLat, QByteArray &name)
{
    // The outputs are reset before the lookup, so a failed call cannot leave the caller with the
    // values of an earlier place.
    iLon = 0;
    iLat = 0;
    name.clear();
    const auto *entry = store.entryAt(index);
    if (!entry)
        return false;
    iLon = entry->iLon;
    iLat = entry->iLat;
    name = tavrel::fixedBytes(entry->acName);
    return true;
}

// Characters per row of a title or an address in the preview list.
constexpr int kPreviewPieceChars = 14;

// `text` in pieces of at most `size` characters from the start; a character made of two UTF-16
// units is never split.
QStringList textPieces(const QString &text, int size)
{
    QStringList pieces;
    QString piece;
    int chars = 0;
    for (int i = 0; i < text.size(); ++i) {
        piece += text.at(i);
        // A surrogate pair is taken in one pass and counted once below, so a piece can hold more
        // than `size` UTF-16 units. A lone surrogate counts as a character of its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            piece += text.at(++i);
        if (++chars == size) {
            pieces << piece;
            piece.clear();
            chars = 0;
        }
    }
    // Adds the shorter remainder: 30 characters with size 14 give pieces of 14, 14 and 2. A length
    // that is an exact multiple leaves nothing here, and an empty text gives no pieces at all.
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// The telephone texts of one entry, split at ";": each piece runs to the next ";" and the rest
// continues after it, so a text ending in ";" ends with an empty piece; a ";" at the start of
// what is left does not split, and the rest is the last piece whole.
QStringList telephonePieces(const QString &text)
{
    QStringList pieces;
    // Without this check an empty text would come out of the loop as one empty piece, and the
    // preview would show a telephone label with nothing beside it.
    if (text.isEmpty())
        return pieces;
    QString rest = text;
    for (;;) {
        const int pos = rest.indexOf(QLatin1Char(';'));
        // Covers both no ";" (-1) and a ";" in first place (0). "a;b;" gives "a", "b" and an empty
        // piece, while "a;;b" gives "a" and then ";b" whole. Every other pass shortens the rest,
        // so the loop ends.
        if (pos <= 0) {
            pieces << rest;
            return pieces;
        }
        pieces << rest.left(pos);
        rest = rest.mid(pos + 1);
    }
}

// Labels of the preview sections, Chinese and English.
struct PreviewLabel {
    // Both texts are read with QString::fromUtf8, so they have to be UTF-8 bytes.
    const char *pcChinese;
    const char *pcEnglish;
};
constexpr PreviewLabel kTitleLabel{"名称:", "Name:"};
constexpr PreviewLabel kAddressLabel{"地址:", "Add:"};
constexpr PreviewLabel kTelephoneLabel{"电话:", "Tel:"};

// Takes the pointer by reference so that the caller's own variable becomes null; a second call on
// it then does nothing.
void deleteModel(CListModel *&model)
{
    if (!model)
        return;
    model->removeAll();
    delete model;
    model = nullptr;
}

} // namespace

CALLib_Tavrel::CALLib_Tavrel()
{
    // The stores have no member initialisers, so their counts would be indeterminate until
    // cleared. heldCount and the page spans rely on these counts.
    stNCity.clear();
    stSrchDist.clear();
    stSrchRslt.clear();
    stSrchRDRslt.clear();
    stSrchADRslt.clear();
    stQuickKind.clear();
    stBigKind.clear();
    stMiddleKind.clear();
    stUserMark.clear();
    stHistoryDest.clear();

    // The number given to each model equals the number of cells in the rows built for it: five for
    // the search results, three for history and traffic, two for the rest. Change both together.
    comListModel = new CListModel(5);
    roadListModel = new CListModel(5);
    srchardListModel = new CListModel(5);
    openMapListModel = new CListModel(2);
    srchdistListModel = new CListModel(2);
    addrNCityListModel = new CListModel(2);
    comPoiListModel = new CListModel(2);
    bigPoiListModel = new CListModel(2);
    midPoiListModel = new CListModel(2);
    userMarkListModel = new CListModel(2);
    historyListModel = new CListModel(3);
    tmcBarListModel = new CListModel(3);
}

CALLib_Tavrel::~CALLib_Tavrel()
{
    // The list holds the addresses of the member pointers, so deleteModel resets the members and
    // not copies of them. A model added to the constructor needs an entry here too.
    for (CListModel **model : {&comListModel, &roadListModel, &srchardListModel, &openMapListModel,
                               &srchdistListModel, &addrNCityListModel, &comPoiListModel,
                               &bigPoiListModel, &midPoiListModel, &userMarkListModel,
                               &historyListModel, &tmcBarListModel})
        deleteModel(*model);
}

QString CALLib_Tavrel::distanceText(int iDistance)
{
    // The integer division cuts to whole hundreds of metres before the decimal is formed, so the
    // value is never rounded up: 1999 becomes 19, then 1.9, giving "1.9km", and 1000 gives "1km"
    // without a trailing zero.
    if (iDistance > 999)
        return QString::number((iDistance / 100) / 10.0, 'g', 6) + QStringLiteral("km");
    return QString::number(iDistance) + QStringLiteral("m");
}

QString CALLib_Tavrel::crossingText(const QString &road, const QString &name)
{
    return road + QStringLiteral("与") + name + QStringLiteral("的交叉口");
}

QString CALLib_Tavrel::crossRoadName() const
{
    // This lookup is limited by the road search's total, not by its page count, so the name can
    // still be found after buildResultList has set the road store's iCount to 0.
    const PoiEntry *road = stSrchRDRslt.entryAt(iCrossRoadIndex);
    return road ? tavrel::fixedText(road->acName) : QString();
}

// Builds a bit mask of the levels with a non-zero code and looks it up in kDistrictRules. Codes 5,
// 7 and 0 give 0b011, so the text is the second level's name, " - ", then the first level's name,
// and the code is "7". `code` may be null.
QString CALLib_Tavrel::districtPlaceText(const SrchDistEntry &entry, QString *code)
{
    int present = 0;
    for (int level = 0; level < 3; ++level)
        if (entry.stLevel[level].iCode != 0)
            present |= 1 << level;

    for (const DistrictRule &rule : kDistrictRules) {
        if (rule.iPresent != present)
            continue;
        QString text;
        for (int i = 0; i < rule.iLevelCount; ++i) {
            if (i > 0)
                text += QStringLiteral(" - ");
            text += tavrel::fixedText(entry.stLevel[rule.aiLevels[i]].acName);
        }
        if (code)
            *code = QString::number(entry.stLevel[rule.iCodeLevel].iCode);
        return text;
    }
    // The code is emptied as well, so that the caller does not keep a value from an earlier entry.
    if (code)
        code->clear();
    return QString();
}

QString CALLib_Tavrel::historyDateText(const QString &time)
{
    // A text without a space is a single section and is therefore taken whole.
    QString date = time.section(QLatin1Char(' '), 0, 0);
    date.replace(QLatin1Char('-'), QLatin1Char('/'));
    return date;
}

void CALLib_Tavrel::buildResultList(PoiResultStore &store, int page, CListModel *model, bool crossing)
{
    if (!model)
        return;
    // The first page starts the list afresh, so reading the property again yields the same rows.
    // Later pages keep the existing rows and add to them.
    if (page == 0)
        model->removeAll();

    // The road is the same for every row of the list, so its name is looked up once before the
    // loop.
    const QString road = crossing ? crossRoadName() : QString();

    // A page index outside the store (negative, or starting beyond its last entry) gives no rows.
    const PoiResultStore::PageSpan span = store.pageSpan(page);
    for (int i = span.iFirst; i < span.iFirst + span.iCount; ++i) {
        const PoiEntry &entry = store.astEntry[i];
        const QString name = tavrel::fixedText(entry.acName);
        tavrel::appendRow(model, {{crossing ? crossingText(road, name) : name, 15},
                                  {distanceText(entry.iDistance), 15},
                                  {QString::number(entry.iLon), 15},
                                  {QString::number(entry.iLat), 15},
                                  {tavrel::fixedText(entry.acAddress), 15}});
    }

    // Marks the page as used. QML may read the property repeatedly, and with a count of 0 the next
    // pageSpan is empty, so the same rows are not appended twice. This has to come after the span
    // was taken above. Page 0 keeps its count because its rows are rebuilt from the start.
    if (page != 0)
        store.iCount = 0;
}

CListModel *CALLib_Tavrel::getComListModel()
{
    // An iCrossRoadIndex of -1 means that the results are plain places; any other value makes each
    // row read as a crossing with that road.
    buildResultList(stSrchRslt, iSrchRsltPage, comListModel, iCrossRoadIndex != -1);
    return comListModel;
}

CListModel *CALLib_Tavrel::getRoadListModel()
{
    buildResultList(stSrchRDRslt, iSrchRDRsltPage, roadListModel, false);
    return roadListModel;
}

CListModel *CALLib_Tavrel::getSrchardListModel()
{
    buildResultList(stSrchADRslt, iSrchADRsltPage, srchardListModel, false);
    return srchardListModel;
}

CListModel *CALLib_Tavrel::getSrchdistListModel()
{
    if (!srchdistListModel)
        return nullptr;
    srchdistListModel->removeAll();
    // An entry whose levels make no place still gets a row, with empty texts, so row numbers stay
    // equal to the entry indexes in stSrchDist.
    for (int i = 0; i < stSrchDist.heldCount(); ++i) {
        QString code;
        const QString place = districtPlaceText(stSrchDist.astEntry[i], &code);
        tavrel::appendRow(srchdistListModel, {{place, 45}, {code, 30}});
    }
    return srchdistListModel;
}

CListModel *CALLib_Tavrel::getAddrNCityListModel()
{
    buildKindList(stNCity, addrNCityListModel);
    return addrNCityListModel;
}

CListModel *CALLib_Tavrel::getComPoiListModel()
{
    buildKindList(stQuickKind, comPoiListModel);
    return comPoiListModel;
}

CListModel *CALLib_Tavrel::getBigPoiListModel()
{
    buildKindList(stBigKind, bigPoiListModel);
    return bigPoiListModel;
}

CListModel *CALLib_Tavrel::getMidPoiListModel()
{
    buildKindList(stMiddleKind, midPoiListModel);
    return midPoiListModel;
}

CListModel *CALLib_Tavrel::getUserMarkListModel()
{
    // The member keeps the count as reported, while the rows use the limited one: a report of 120
    // with 100 marks held gives 100 rows, and a report of 3 with 5 held gives the first 3.
    iComPoiCount = NIF_Poi_GetUserMarkCount();
    // The phone's count may exceed the marks it sent (at most 100 are kept): rows only for
    // marks held.
    const int rows = std::clamp(iComPoiCount, 0, stUserMark.heldCount());
    tavrel::buildModel(userMarkListModel, tavrel::structEntries(stUserMark.astEntry, rows), kMarkColumns, 2);
    return userMarkListModel;
}

CListModel *CALLib_Tavrel::getHistoryListModel()
{
    if (!historyListModel)
        return nullptr;
    tavrel::buildModel(historyListModel, tavrel::structEntries(stHistoryDest.astEntry, stHistoryDest.heldCount()),
                       kHistoryColumns, 3);
    // Has to follow the rebuild, since it is taken from the rows now in the model.
    iComhhCount = historyListModel->rowCount();
    return historyListModel;
}

void CALLib_Tavrel::buildTmcBarListModel(const TmcBarEntry *entries, int count)
{
    // Only segments of status 1 and 2 are shown, in the phone's order.
    std::vector<TmcBarEntry> shown;
    // A null list or a count below 1 leaves `shown` empty, so the bar is then built from no
    // entries.
    for (int i = 0; entries && i < count; ++i)
        if (entries[i].iStatus == 1 || entries[i].iStatus == 2)
            shown.push_back(entries[i]);
    tavrel::buildModel(tmcBarListModel, tavrel::structEntries(shown.data(), static_cast<int>(shown.size())),
                       kTmcBarColumns, 3);
}

CListModel *CALLib_Tavrel::getOpenMapListModel()
{
    if (!openMapListModel)
        return nullptr;
    openMapListModel->removeAll();
    // A section without pieces adds no row, so its label is left out too. A title of 30 characters
    // gives three rows, and the label stands in the first of them.
    const struct {
        PreviewLabel label;
        QStringList pieces;
    } sections[] = {
        {kTitleLabel, textPieces(qsComTitle, kPreviewPieceChars)},
        {kAddressLabel, textPieces(qsComAdd, kPreviewPieceChars)},
        {kTelephoneLabel, telephonePieces(qsComTel)},
    };
    for (const auto &section : sections) {
        const QString label = QString::fromUtf8(iLabelLanguage ? section.label.pcEnglish : section.label.pcChinese);
        for (int i = 0; i < section.pieces.size(); ++i)
            tavrel::appendRow(openMapListModel, {{i == 0 ? label : QString(), kOwnLength},
                                                 {section.pieces.at(i), kOwnLength}});
    }
    return openMapListModel;
}

// Empties the model but not stSrchRslt: while the page index is 0 and the store still has a count,
// the next getComListModel fills the rows again.
void CALLib_Tavrel::cleanComListModel()
{
    if (comListModel)
        comListModel->removeAll();
}

// ---- map view rules ----

constexpr CALLib_Tavrel::ScaleRow CALLib_Tavrel::stScaleTable[CALLib_Tavrel::iScaleLevelCount] = {
    {0, 25.0f, 2.5f},           {1, 50.0f, 5.0f},           {2, 100.0f, 10.0f},
    {3, 200.0f, 20.0f},         {4, 500.0f, 50.0f},         {5, 1000.0f, 100.0f},
    {6, 2000.0f, 200.0f},       {7, 5000.0f, 500.0f},       {8, 10000.0f, 1000.0f},
    {9, 20000.0f, 2000.0f},     {10, 50000.0f, 5000.0f},    {11, 100000.0f, 10000.0f},
    {12, 200000.0f, 20000.0f},  {13, 500000.0f, 50000.0f},  {14, 800000.0f, 80000.0f},
};

namespace {

// Every row holds its own index as its level and a tenth of its metres.
constexpr bool scaleRowsConsistent()
{
    // Runs at compile time, so a wrong row stops the build. The exact float comparison works
    // because every length in the table and its tenth can be represented exactly.
    for (int i = 0; i < CALLib_Tavrel::iScaleLevelCount; ++i) {
        const CALLib_Tavrel::ScaleRow &row = CALLib_Tavrel::stScaleTable[i];
        if (row.iLevel != i || row.fTenth != row.fMetres / 10.0f)
            return false;
    }
    return true;
}
static_assert(sizeof(CALLib_Tavrel::ScaleRow) == 12, "ScaleRow layout");
static_assert(scaleRowsConsistent(), "each scale row holds its own level and a tenth of its metres");

} // namespace

QString CALLib_Tavrel::scaleLevelText(int iLevel)
{
    if (!isScaleLevel(iLevel))
        iLevel = 3;   // "200m"
    // The kilometre branch divides whole numbers, which fits the table because each length from
    // 1000 up is a multiple of 1000; a row of 1500 m would read "1km".
    const int metres = static_cast<int>(stScaleTable[iLevel].fMetres);
    return metres < 1000 ? QString::number(metres) + "m" : QString::number(metres / 1000) + "km";
}

// Each interval excludes its lower end and includes its upper end, so a `q` equal to a table
// length falls in the interval below it and yields that length's own level. The result depends on
// direction. From 200 m outwards the interval runs to 500 and a tenth is 30, so 225 stays at level
// 3 and 230 gives level 4. From 200 m inwards the interval starts at 100 and a tenth is 10, so 195
// stays at level 3 and 189 gives level 2.
int CALLib_Tavrel::pinchLevelFor(float q, float start)
{
    for (int i = 0; i + 1 < iScaleLevelCount; ++i) {
        const float lower = stScaleTable[i].fMetres;
        const float upper = stScaleTable[i + 1].fMetres;
        if (!(lower < q && q <= upper))
            continue;
        const float d = (upper - lower) / 10.0f;
        if (q >= start)   // zooming out: level i+1 once a tenth of the interval is covered
            return q >= lower + d ? i + 1 : i;
        return q < upper - d ? i : i + 1;   // zooming in
    }
    return -1;
}

// The factor is cumulative, so the wanted length is computed from the start level and not from the
// level last set. With start level 3 (200 m), a factor of 1.1 asks for about 181.8 m, which is
// below 190 and gives level 2. Both pinch members must be set when a gesture begins: a last factor
// left at 1.5 would make a new gesture's 1.0 count as a jump of 0.5.
int CALLib_Tavrel::pinchStep(float fScale)
{
    if (!isScaleLevel(iPinchStartLevel))
        return -1;
    // Guards the division below. NaN has to be caught here because every comparison with it is
    // false, so it would pass the jump check.
    if (!std::isfinite(fScale) || fScale <= 0.0f)
        return -1;
    if (std::fabs(fPinchLastFactor - fScale) > kPinchMaxStep + kPinchStepTolerance)
        return -1;
    const float start = stScaleTable[iPinchStartLevel].fMetres;
    const float q = start / fScale;
    int level;
    // Lengths beyond either end of the table lie in no interval, so they are held at the last or
    // first level before pinchLevelFor is asked.
    if (q > stScaleTable[iScaleLevelCount - 1].fMetres)
        level = iScaleLevelCount - 1;
    else if (q < stScaleTable[0].fMetres)
        level = 0;
    else
        level = pinchLevelFor(q, start);
    // Reached for every factor that passed the checks, even when pinchLevelFor gave -1 for exactly
    // 25 m, so the next step is measured from this factor.
    fPinchLastFactor = fScale;
    return level;
}

int CALLib_Tavrel::nextAzimuthMode(int iMode)
{
    return iMode == 0 ? 1 : (iMode == 1 ? 2 : 0);
}

QString CALLib_Tavrel::azimuthImagePath(bool bIsValid, int iAzimuth)
{
    // Validity matters for mode 0 alone; any mode other than 0 and 1 gets the 3D image.
    if (iAzimuth == 0)
        return bIsValid ? kImageNorthUp : kImageNorthUpOff;
    return iAzimuth == 1 ? kImage2D : kImage3D;
}

QString CALLib_Tavrel::directionRingImagePath(bool bIsValid, int iAzimuth)
{
    // Mode 2 has one ring image whatever bIsValid says; every other mode uses the 2D ring, in the
    // variant chosen by bIsValid.
    if (iAzimuth == 2)
        return kRing3D;
    return bIsValid ? kRing2D : kRing2DOff;
}

// ---- stored places ----

bool CALLib_Tavrel::markEntry(int index, int &iLon, int &iLat, QByteArray &name) const
{
    return placeAt(stUserMark, index, iLon, iLat, name);
}

// The index is the entry's position in the store, which is also its row in the history list, since
// that list is built from the held entries in order.
bool CALLib_Tavrel::historyEntry(int index, int &iLon, int &iLat, QByteArray &name) const
{
    return placeAt(stHistoryDest, index, iLon, iLat, name);
}
