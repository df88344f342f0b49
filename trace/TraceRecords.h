// The fixed records of the phone-link service as the trace holds them, each described once: its
// bytes as the service lays them out, and for a record that points at entries, which fields
// point, at what and how many. The recorder reads a record and its entries by this description
// and never past it; the player lays the record out again for its own build (a trace recorded
// on the 32-bit head unit is played on a 64-bit desk: the pointers differ in size, nothing else).
//
// A record that holds no pointer is its bytes on every build (the headers check their layouts);
// one that holds pointers lists its fields in order, so that its layout can be computed for
// either size of pointer. Every record type a row of TraceTable.h passes by pointer needs its
// Record<T>: a row naming another fails to compile.
#pragma once

#include <cstddef>
#include <cstdint>

#include "NIF.h"

namespace tavrel::trace {

enum class FieldKind : std::uint8_t { Int32, Pointer, Bytes };

struct Field {
    FieldKind kind;
    std::uint32_t bytes = 0;   // FieldKind::Bytes: the field's size
};

// How many entries a pointer field points at.
enum class Follow : std::uint8_t {
    Count,              // the record's count field says, never more than `max`
    Fixed,              // always `max`
    FixedWhenFlagSet,   // `max` when the int the callback got before the record is not 0, else none
};

struct Pointee {
    const char *name;          // the pointer field, as the trace names its entries
    std::uint8_t field;        // index of the pointer field in the record's fields
    const char *entryType;
    std::uint32_t entryBytes;
    Follow follow;
    std::uint8_t countField;   // Follow::Count: index of the Int32 field holding the count
    std::uint32_t max;
};

struct RecordDesc {
    const char *name;
    std::uint32_t bytes;       // sizeof on this build
    const Field *fields;       // null for a record without pointers
    std::uint8_t fieldCount;
    const Pointee *pointees;
    std::uint8_t pointeeCount;
};

template <typename T>
struct Record;

// ---- layouts for a size of pointer ----

constexpr int kMaxFields = 8;

struct Layout {
    std::uint32_t offsets[kMaxFields] = {};
    std::uint32_t bytes = 0;
};

constexpr Layout layoutOf(const Field *fields, int count, std::uint32_t pointerBytes)
{
    Layout layout;
    std::uint32_t at = 0, align = 1;
    for (int i = 0; i < count && i < kMaxFields; ++i) {
        const std::uint32_t size = fields[i].kind == FieldKind::Int32 ? 4
                                   : fields[i].kind == FieldKind::Pointer ? pointerBytes
                                                                          : fields[i].bytes;
        const std::uint32_t a = fields[i].kind == FieldKind::Bytes ? 1 : size;
        at = (at + a - 1) / a * a;
        layout.offsets[i] = at;
        at += size;
        align = a > align ? a : align;
    }
    layout.bytes = (at + align - 1) / align * align;
    return layout;
}

// The size of a described record on a build with pointers of `pointerBytes`.
inline std::uint32_t recordBytes(const RecordDesc &desc, std::uint32_t pointerBytes)
{
    return desc.fields ? layoutOf(desc.fields, desc.fieldCount, pointerBytes).bytes : desc.bytes;
}

// ---- records without pointers ----

#define TAVREL_TRACE_PLAIN_RECORD(T) \
    template <> \
    struct Record<T> { \
        static constexpr RecordDesc desc{#T, sizeof(T), nullptr, 0, nullptr, 0}; \
    };

TAVREL_TRACE_PLAIN_RECORD(MapCommonStatus)
TAVREL_TRACE_PLAIN_RECORD(ColorChangeTime)
TAVREL_TRACE_PLAIN_RECORD(NaviPos)
TAVREL_TRACE_PLAIN_RECORD(tagNIF_Dest_t)
TAVREL_TRACE_PLAIN_RECORD(tagNIF_CusInfo_t)
TAVREL_TRACE_PLAIN_RECORD(RouteCalcStatus)
TAVREL_TRACE_PLAIN_RECORD(SimpleGuidePoint)
TAVREL_TRACE_PLAIN_RECORD(TourDataEntry)
TAVREL_TRACE_PLAIN_RECORD(tagNIF_LaneData_t)
TAVREL_TRACE_PLAIN_RECORD(KindEntry)
TAVREL_TRACE_PLAIN_RECORD(HistorySearchRecord)
TAVREL_TRACE_PLAIN_RECORD(TmcBarEntry)

#undef TAVREL_TRACE_PLAIN_RECORD

// ---- records with pointers ----

// The junction view's picture: 400 x 480 pixels of RGB 5-6-5, read only while the view is
// shown, as the library reads it.
constexpr std::uint32_t kCrossViewPictureBytes = 400 * 480 * 2;

// The most entries of each list the library reads (its stores' sizes): nothing beyond is read.
constexpr std::uint32_t kMaxPoiResults = 101;
constexpr std::uint32_t kMaxKinds = 101;
constexpr std::uint32_t kMaxNationwideCities = 404;
constexpr std::uint32_t kMaxSearchDistricts = 101;
constexpr std::uint32_t kMaxUserMarks = 100;
constexpr std::uint32_t kMaxHistoryDestinations = 50;

constexpr Field kInt32{FieldKind::Int32};
constexpr Field kPointer{FieldKind::Pointer};

template <>
struct Record<tagNIF_CrossView_t> {
    static constexpr Field fields[] = {kPointer, {FieldKind::Bytes, 64}, kInt32, kInt32};
    static constexpr Pointee pointees[] = {
        {"pImageData", 0, "RGB565", 1, Follow::FixedWhenFlagSet, 0, kCrossViewPictureBytes}};
    static constexpr RecordDesc desc{"tagNIF_CrossView_t", sizeof(tagNIF_CrossView_t), fields, 4, pointees, 1};
};

template <>
struct Record<tagNIF_PoiResult_t> {
    static constexpr Field fields[] = {kPointer, kInt32, kInt32, kInt32};
    static constexpr Pointee pointees[] = {
        {"pstEntry", 0, "PoiEntry", sizeof(PoiEntry), Follow::Count, 1, kMaxPoiResults}};
    static constexpr RecordDesc desc{"tagNIF_PoiResult_t", sizeof(tagNIF_PoiResult_t), fields, 4, pointees, 1};
};

// The lists: a count, then a pointer to as many entries.
#define TAVREL_TRACE_LIST_RECORD(T, Entry, most) \
    template <> \
    struct Record<T> { \
        static constexpr Field fields[] = {kInt32, kPointer}; \
        static constexpr Pointee pointees[] = {{"pstEntry", 1, #Entry, sizeof(Entry), Follow::Count, 0, most}}; \
        static constexpr RecordDesc desc{#T, sizeof(T), fields, 2, pointees, 1}; \
    };

TAVREL_TRACE_LIST_RECORD(tagNIF_PoiKindList_t, KindEntry, kMaxKinds)
TAVREL_TRACE_LIST_RECORD(tagNIF_DistList_t, KindEntry, kMaxNationwideCities)
TAVREL_TRACE_LIST_RECORD(tagNIF_SrchDistList_t, SrchDistEntry, kMaxSearchDistricts)
TAVREL_TRACE_LIST_RECORD(tagNIF_MarkResult_t, MarkEntry, kMaxUserMarks)
TAVREL_TRACE_LIST_RECORD(tagNIF_HistoryDestResult_t, HistoryDestEntry, kMaxHistoryDestinations)

#undef TAVREL_TRACE_LIST_RECORD

// The fields as listed lie where this build's compiler puts them.
template <typename T>
constexpr std::uint32_t offsetOfField(int field)
{
    return layoutOf(Record<T>::fields, Record<T>::desc.fieldCount, sizeof(void *)).offsets[field];
}
template <typename T>
constexpr bool listedSizeHolds()
{
    return layoutOf(Record<T>::fields, Record<T>::desc.fieldCount, sizeof(void *)).bytes == sizeof(T);
}

static_assert(listedSizeHolds<tagNIF_CrossView_t>() && offsetOfField<tagNIF_CrossView_t>(1) == offsetof(tagNIF_CrossView_t, acViewName) &&
                  offsetOfField<tagNIF_CrossView_t>(2) == offsetof(tagNIF_CrossView_t, iTolDist) &&
                  offsetOfField<tagNIF_CrossView_t>(3) == offsetof(tagNIF_CrossView_t, iRestDist),
              "tagNIF_CrossView_t as listed");
static_assert(listedSizeHolds<tagNIF_PoiResult_t>() && offsetOfField<tagNIF_PoiResult_t>(1) == offsetof(tagNIF_PoiResult_t, iCount) &&
                  offsetOfField<tagNIF_PoiResult_t>(2) == offsetof(tagNIF_PoiResult_t, iTotal),
              "tagNIF_PoiResult_t as listed");
#define TAVREL_TRACE_LIST_LAYOUT(T) \
    static_assert(listedSizeHolds<T>() && offsetOfField<T>(0) == offsetof(T, iCount) && \
                      offsetOfField<T>(1) == offsetof(T, pstEntry), \
                  #T " as listed");
TAVREL_TRACE_LIST_LAYOUT(tagNIF_PoiKindList_t)
TAVREL_TRACE_LIST_LAYOUT(tagNIF_DistList_t)
TAVREL_TRACE_LIST_LAYOUT(tagNIF_SrchDistList_t)
TAVREL_TRACE_LIST_LAYOUT(tagNIF_MarkResult_t)
TAVREL_TRACE_LIST_LAYOUT(tagNIF_HistoryDestResult_t)
#undef TAVREL_TRACE_LIST_LAYOUT

// The layouts a 32-bit build gives, which the head unit's traces have.
static_assert(layoutOf(Record<tagNIF_CrossView_t>::fields, 4, 4).bytes == 76, "tagNIF_CrossView_t on 32 bits");
static_assert(layoutOf(Record<tagNIF_PoiResult_t>::fields, 4, 4).bytes == 16, "tagNIF_PoiResult_t on 32 bits");
static_assert(layoutOf(Record<tagNIF_PoiKindList_t>::fields, 2, 4).bytes == 8 &&
                  layoutOf(Record<tagNIF_PoiKindList_t>::fields, 2, 4).offsets[1] == 4,
              "lists on 32 bits");

} // namespace tavrel::trace
