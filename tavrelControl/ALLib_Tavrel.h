// CALLib_Tavrel: navigation stores and list models.
#pragma once

#include <QObject>

#include "FeatureSingleton.h"

class CALLib_Tavrel : public QObject, public FeatureSingleton<CALLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<CALLib_Tavrel>;

public:
    ~CALLib_Tavrel() override;

private:
    CALLib_Tavrel();

    // ---- map view state ----
public:
    // One scale level of the map: the level, the length of the scale bar in metres and a tenth
    // of that length.
    struct ScaleRow {
        int iLevel;
        float fMetres;
        float fTenth;
    };
    static constexpr int iScaleLevelCount = 15;
    // Levels 0 (most detailed) to 14, in level order.
    static const ScaleRow stScaleTable[iScaleLevelCount];
    static bool isScaleLevel(int iLevel) { return iLevel >= 0 && iLevel < iScaleLevelCount; }
    // Text of a level's scale bar ("25m" ... "1km" ... "800km"); "200m" for any other value.
    static QString scaleLevelText(int iLevel);
    // The level a pinch asks for when it wants a scale bar of `q` metres, having started at
    // `start` metres: the gesture leaves a level once it has covered a tenth of the way to the
    // next one in its own direction. -1 when no interval holds `q` (only for 25 m).
    static int pinchLevelFor(float q, float start);
    // One pinch step with the gesture's cumulative factor: the level to set, or -1 when no pinch
    // has begun, the factor jumped by more than 0.1 from the last accepted one, or the factor is
    // not a positive number (then fPinchLastFactor stays). Accepting a step keeps its factor.
    int pinchStep(float fScale);
    // Next map orientation: 0 -> 1 -> 2 -> 0; any other mode -> 0.
    static int nextAzimuthMode(int iMode);
    // Image of the orientation button and of the compass ring.
    static QString azimuthImagePath(bool bIsValid, int iAzimuth);
    static QString directionRingImagePath(bool bIsValid, int iAzimuth);

    // Scale level when the current pinch began; outside 0..14 while no pinch has begun.
    int iPinchStartLevel = -1;
    // Last accepted factor of the current pinch.
    float fPinchLastFactor = 1.0f;

    // A stored place by its index in the user marks or the destination history: its position
    // and its name (UTF-8 bytes, read within the name's field). Outside the held entries: false,
    // a zero position and an empty name.
    bool markEntry(int index, int &iLon, int &iLat, QByteArray &name) const;
    bool historyEntry(int index, int &iLon, int &iLat, QByteArray &name) const;

    // Stand-in for the user mark and history stores, which markEntry and historyEntry read
    // until those stores are kept in this class: a held count and entries whose names have the
    // stores' field sizes (256 and 255 bytes).
    template <int NameSize, int N>
    struct PlaceStore {
        struct Entry {
            int iLon;
            int iLat;
            char acName[NameSize];
        };
        int iCount = 0;
        Entry astEntry[N] = {};
        const Entry *entryAt(int index) const
        {
            const int held = iCount < 0 ? 0 : (iCount > N ? N : iCount);
            return index >= 0 && index < held ? &astEntry[index] : nullptr;
        }
    };
    PlaceStore<256, 100> stMarkPlaces;
    PlaceStore<255, 50> stHistoryPlaces;
};
