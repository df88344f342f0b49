// Where the fixed records of the phone-link service and the exported city table put each field,
// read back at run time from the records the build really lays out, against the byte layout the
// phone writes (little-endian, 32-bit words and pointers on the head unit). The headers'
// static_asserts check the same at compile time; this test shows every field that moved, and
// runs under emulation on the ARM build.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NIF.h"
#include "q51tmsg.h"
#include "weather/CityCodes.h"

namespace {

struct Field {
    const char *name;
    size_t offset;         // bytes from the start of the record, as the phone lays it out
    size_t size;
    size_t actualOffset;   // where the build put it
    size_t actualSize;
};

struct Record {
    const char *name;
    size_t size;
    size_t actualSize;
    std::vector<Field> fields;
};

template <class T, class M>
Field placed(const char *name, size_t offset, size_t size, const T &record, const M &member)
{
    const auto at = reinterpret_cast<const unsigned char *>(&member) - reinterpret_cast<const unsigned char *>(&record);
    return Field{name, offset, size, size_t(at), sizeof member};
}

// One row per record: its size, then (member, offset, size) of the fields the head unit reads,
// each looked up in a real record object.
#define F(member, offset, size) placed(#member, offset, size, r, r.member)
#define RECORD(T, bytes, ...)                                                                       \
    Record{#T, bytes, sizeof(T), [] {                                                               \
               static const T r{};                                                                  \
               return std::vector<Field>{__VA_ARGS__};                                              \
           }()}

// Records without pointers: the same layout on every build.
std::vector<Record> fixedRecords()
{
    return {
        RECORD(SimpleGuidePoint, 284, F(iPointKind, 0, 4), F(acName, 4, 256), F(iDistFromCar, 260, 4),
               F(iReserved1, 264, 4), F(iRestTime_h, 268, 4), F(iRestTime_m, 272, 4),
               F(iReserved2, 276, 4), F(iRestDist, 280, 4)),
        RECORD(TourDataEntry, 268, F(iPointKind, 0, 4), F(acName, 4, 256), F(iDist, 260, 4),
               F(iReserved, 264, 4)),
        RECORD(tagNIF_LaneData_t, 144, F(iLaneFlag, 0, 4), F(iLaneCnt, 4, 4), F(abLaneDir, 8, 128),
               F(abLaneDir[1][0], 16, 1), F(abLaneDir[15][7], 135, 1), F(abRecmdDir, 136, 8)),
        RECORD(DestEntry, 268, F(acName, 0, 256), F(bIsValid, 256, 4), F(bIsArrived, 260, 4),
               F(iType, 264, 4)),
        RECORD(tagNIF_Dest_t, 1340, F(astEntry[1].acName, 268, 256), F(astEntry[4].iType, 1336, 4)),
        RECORD(tagNIF_CusInfo_t, 12, F(iTolDist, 0, 4), F(iTolTime_h, 4, 4), F(iTolTime_m, 8, 4)),
        RECORD(RouteCalcEntry, 12, F(iReserved, 0, 4), F(bIsCalcEnd, 4, 4), F(bIsCalcSuccess, 8, 4)),
        RECORD(RouteCalcStatus, 48, F(astRoute[1].bIsCalcEnd, 16, 4), F(astRoute[3].bIsCalcSuccess, 44, 4)),
        RECORD(NaviPos, 8, F(iLon, 0, 4), F(iLat, 4, 4)),
        RECORD(MapCommonStatus, 8, F(iScaleLevel, 0, 4), F(iAzimuthMode, 4, 4)),
        RECORD(ColorChangeTime, 12, F(iHour, 0, 4), F(iMinute, 4, 4), F(iReserved, 8, 4)),
        RECORD(TmcBarEntry, 12, F(uiFirst, 0, 4), F(uiSecond, 4, 4), F(iStatus, 8, 4)),
        RECORD(PoiEntry, 724, F(acName, 0, 255), F(acAddress, 255, 255), F(acTel, 510, 201),
               F(iDistance, 712, 4), F(iLon, 716, 4), F(iLat, 720, 4)),
        RECORD(KindEntry, 68, F(acName, 0, 64), F(iCode, 64, 4)),
        RECORD(SrchDistEntry, 204, F(stLevel[0].iCode, 64, 4), F(stLevel[1].acName, 68, 64),
               F(stLevel[1].iCode, 132, 4), F(stLevel[2].acName, 136, 64), F(stLevel[2].iCode, 200, 4)),
        RECORD(MarkEntry, 268, F(iId, 0, 4), F(acName, 4, 256), F(iLon, 260, 4), F(iLat, 264, 4)),
        RECORD(HistoryDestEntry, 284, F(iId, 0, 4), F(acName, 4, 255), F(acTime, 259, 17),
               F(iLon, 276, 4), F(iLat, 280, 4)),
        RECORD(HistorySearchRecord, 464, F(iCount, 0, 4), F(acText[0], 4, 92), F(acText[1], 96, 92),
               F(acText[2], 188, 92), F(acText[3], 280, 92), F(acText[4], 372, 92)),
        RECORD(CityCode_t, 36, F(acName, 0, 32), F(iCode, 32, 4)),
    };
}

// Records holding pointers, laid out for the head unit's 32-bit pointers.
std::vector<Record> pointerRecords()
{
    return {
        RECORD(tagNIF_CrossView_t, 76, F(pImageData, 0, 4), F(acViewName, 4, 64), F(iTolDist, 68, 4),
               F(iRestDist, 72, 4)),
        RECORD(tagNIF_PoiResult_t, 16, F(pstEntry, 0, 4), F(iCount, 4, 4), F(iTotal, 8, 4),
               F(iReserved, 12, 4)),
        RECORD(tagNIF_PoiKindList_t, 8, F(iCount, 0, 4), F(pstEntry, 4, 4)),
        RECORD(tagNIF_DistList_t, 8, F(iCount, 0, 4), F(pstEntry, 4, 4)),
        RECORD(tagNIF_SrchDistList_t, 8, F(iCount, 0, 4), F(pstEntry, 4, 4)),
        RECORD(tagNIF_MarkResult_t, 8, F(iCount, 0, 4), F(pstEntry, 4, 4)),
        RECORD(tagNIF_HistoryDestResult_t, 8, F(iCount, 0, 4), F(pstEntry, 4, 4)),
    };
}

void expectLaidOutAsThePhoneWrites(const std::vector<Record> &records)
{
    for (const Record &rec : records) {
        SCOPED_TRACE(rec.name);
        EXPECT_EQ(rec.actualSize, rec.size) << "size of " << rec.name;
        for (const Field &f : rec.fields) {
            EXPECT_EQ(f.actualOffset, f.offset) << rec.name << "." << f.name << " offset";
            EXPECT_EQ(f.actualSize, f.size) << rec.name << "." << f.name << " size";
        }
    }
}

TEST(RecordLayout, RecordsWithoutPointersLieWhereThePhoneWritesThem)
{
    expectLaidOutAsThePhoneWrites(fixedRecords());
}

TEST(RecordLayout, RecordsWithPointersLieWhereThePhoneWritesThemOnTheHeadUnit)
{
    if (sizeof(void *) != 4)
        GTEST_SKIP() << "laid out for 32-bit pointers; checked on the ARM build and by phone_records_32bit";
    expectLaidOutAsThePhoneWrites(pointerRecords());
}

// The phone's bytes, little-endian, read through the records' int fields and record words.
TEST(RecordLayout, WordsAreLittleEndianAndPointerSized)
{
    const unsigned char bytes[12] = {0x44, 0x33, 0x22, 0x11, 0xfe, 0xff, 0xff, 0xff, 0x0c, 0, 0, 0};
    tagNIF_CusInfo_t info;
    static_assert(sizeof info == sizeof bytes, "three words");
    std::memcpy(&info, bytes, sizeof info);
    EXPECT_EQ(info.iTolDist, 0x11223344);
    EXPECT_EQ(info.iTolTime_h, -2);
    EXPECT_EQ(info.iTolTime_m, 12);

    EXPECT_EQ(sizeof(q51t_word_t), sizeof(void *));
    const q51t_word_t record[2] = {q51t_word_t(-5), q51t_word_t(7)};
    EXPECT_EQ(q51t_int(record, 0), -5);
    EXPECT_EQ(q51t_int(record, 1), 7);
}

}  // namespace
