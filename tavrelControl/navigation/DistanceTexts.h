// Distances in metres as the navigation screens show them: a number text and a unit text
// (CTavrelControl::QML_converDistanceToString).
#pragma once

#include <QString>

namespace tavrel {

// Size of each buffer QML_converDistanceToString writes into.
inline constexpr int kDistanceTextSize = 9;

// Number and unit texts of a distance in metres (QML_converDistanceToString as QStrings).
void distanceTexts(int iDistance, QString &qsNumber, QString &qsUnit);

} // namespace tavrel
