import QtQuick 2.15
import QtQuick.Window 2.15

// The head unit's window. Its screens are laid out for 1280 x 720 and scaled to the window, so
// that they stay whole at 800 x 480 too (HeadUnitScreen.qml).
Window {
    id: headUnitWindow
    width: 1280
    height: 720
    visible: true
    color: "#101820"
    title: "tavrel head unit"

    HeadUnitScreen {
        id: headUnitScreen
        anchors.fill: parent
        focus: true
    }

    // Timeline steps of kind "screen" and "invoke" call these.
    function openScreen(name) { headUnitScreen.openScreen(name) }
    function back() { headUnitScreen.back() }
    function chooseDestination(name) { headUnitScreen.chooseDestination(name) }
    function startGuidance() { headUnitScreen.startGuidance() }
    function searchCities(keyword) { headUnitScreen.searchCities(keyword) }
    function addSearchedCity(index) { headUnitScreen.addSearchedCity(index) }
    function addHotCity(index) { headUnitScreen.addHotCity(index) }
    function deleteCity(index) { headUnitScreen.deleteCity(index) }
    function showCity(index) { headUnitScreen.showCity(index) }
    function checkUpgrade() { headUnitScreen.checkUpgrade() }
    function searchPlaces(keyword) { headUnitScreen.searchPlaces(keyword) }
    function morePlaces() { headUnitScreen.morePlaces() }
    function previewPlace(index) { headUnitScreen.previewPlace(index) }
    function stepPreview(itype) { headUnitScreen.stepPreview(itype) }
    function searchDistricts(keyword) { headUnitScreen.searchDistricts(keyword) }
    function pickDistrict(index) { headUnitScreen.pickDistrict(index) }
    function saveMark(name) { headUnitScreen.saveMark(name) }
    function goHome() { headUnitScreen.goHome() }
    // news
    function chooseNewsChannel(index) { headUnitScreen.chooseNewsChannel(index) }
    function moreNews() { headUnitScreen.moreNews() }
    function openNews(index) { headUnitScreen.openNews(index) }
    function readNews() { headUnitScreen.readNews() }
    function stopNews() { headUnitScreen.stopNews() }
    function searchMusic(keyword) { headUnitScreen.searchMusic(keyword) }
    function moreMusic() { headUnitScreen.moreMusic() }
    function playSearchedSong(index) { headUnitScreen.playSearchedSong(index) }
    function playRecommendedSong(index) { headUnitScreen.playRecommendedSong(index) }
    function musicForward() { headUnitScreen.musicForward() }
    function musicBack() { headUnitScreen.musicBack() }
    function musicPauseOrPlay() { headUnitScreen.musicPauseOrPlay() }
    function musicNext() { headUnitScreen.musicNext() }
    function radioCategory(index) { headUnitScreen.radioCategory(index) }
    function radioTag(index) { headUnitScreen.radioTag(index) }
    function moreRadioAlbums() { headUnitScreen.moreRadioAlbums() }
    function radioAlbum(index) { headUnitScreen.radioAlbum(index) }
    function moreRadioTracks() { headUnitScreen.moreRadioTracks() }
    function radioChangeCity() { headUnitScreen.radioChangeCity() }
    function radioPlace(index) { headUnitScreen.radioPlace(index) }
    function radioRank(index) { headUnitScreen.radioRank(index) }
    function moreRadioRankAlbums() { headUnitScreen.moreRadioRankAlbums() }
    function radioPlayTrack(index) { headUnitScreen.radioPlayTrack(index) }
    function radioPlayStation(index) { headUnitScreen.radioPlayStation(index) }
    function radioPauseOrPlay() { headUnitScreen.radioPauseOrPlay() }
    function radioNext() { headUnitScreen.radioNext() }
    function radioSeek(part) { headUnitScreen.radioSeek(part) }
    function radioForward() { headUnitScreen.radioForward() }
    function radioMode() { headUnitScreen.radioMode() }
    function searchRadio(keyword) { headUnitScreen.searchRadio(keyword) }
    function moreRadioResults() { headUnitScreen.moreRadioResults() }
    function radioResultList(tracks) { headUnitScreen.radioResultList(tracks) }
    function replayRadio(index) { headUnitScreen.replayRadio(index) }
    function playRadioResult(index) { headUnitScreen.playRadioResult(index) }
    function setSize(size) {
        var wh = String(size).split("x")
        headUnitWindow.width = Number(wh[0])
        headUnitWindow.height = Number(wh[1])
    }
}
