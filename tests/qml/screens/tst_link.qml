import QtQuick 2.15
import QtTest 1.15

// The link screen: the connection as the phone reports it, the package check and download, and
// a picture downloaded from the phone.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Link"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            unit.openScreen("link")
        }

        function test_connectionFollowsThePhone() {
            phone.play({ event: "connect" })
            tryCompare(findChild(unit, "linkState"), "text", "Phone connected")
            compare(unit.linkConnected, true)
            phone.play({ event: "disconnect" })
            tryCompare(findChild(unit, "linkState"), "text", "Phone not connected")
            compare(unit.linkConnected, false)
        }

        function test_packageCheckedAndDownloaded() {
            unit.checkUpgrade()
            var state = findChild(unit, "upgradeState")
            tryCompare(state, "text", "Package 2.5.0 available, 1500 KB, on the phone")
            tavrelControl.QML_NIF_Ver_GetUpgradePkg("2.5.0")
            tryCompare(state, "text", "Package ready to install", 3000)
            compare(unit.screen("link").progress, 1)
            // The package's version is saved (the restart run reads it back).
            tavrelControl.QML_Save_Version()
        }

        // The picture is saved into a file and drawn from it: the phone's blue screen is seen.
        function test_pictureDownloadedAndShown() {
            var picture = findChild(unit, "phonePicture")
            tryCompare(picture, "ready", true)
            verify(tavrelControl.QML_UFS_CheckFileExists(unit.screen("link").picture))
            compare(findChild(unit, "pictureState").visible, false)
            wait(100)
            var image = grabImage(root)
            var at = picture.mapToItem(root, picture.width / 2, picture.height / 2)
            var pixel = image.pixel(at.x, at.y)
            verify(pixel.b > 0.7 && pixel.r < 0.5, "the picture's middle " + pixel)
        }
    }
}
