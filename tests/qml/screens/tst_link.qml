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

        function test_pictureDownloadedIntoAFile() {
            var state = findChild(unit, "pictureState")
            tryCompare(state, "text", "saved as link-phone")
            var path = unit.screen("link").picture
            verify(tavrelControl.QML_UFS_CheckFileExists(path), path)
        }
    }
}
