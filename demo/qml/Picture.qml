import QtQuick 2.15
import HeadUnit 1.0

// A picture of the head unit's folder (headUnit.picture(name)), scaled into its box keeping its
// proportions. Drawn by a painted item rather than Qt Quick's Image, whose textures the software
// renderer still holds when the process ends (HeadUnitPicture.h).
PictureItem {
}
