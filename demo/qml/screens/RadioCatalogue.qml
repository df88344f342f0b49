import QtQuick 2.15
import ".."

// The online radio: the catalogue's categories with their covers. A category opens its tags and
// albums (radioAlbums); the live stations and the rankings have screens of their own.
Item {
    id: radio
    property Item unit
    property bool loaded: false
    property bool failed: false

    function load() {
        failed = false
        categoriesWait.start()
        tavrelControl.QML_NIF_XM_RequestCategoriesList()
    }
    // Opens the tags and albums of category `index` of the list shown.
    function openCategory(index) {
        var cell = categoryGrid.itemAtIndex(index)
        if (!cell)
            return
        tavrelControl.QML_NIF_XM_SetCategoriesId(Number(cell.categoryId))
        unit.openScreen("radioAlbums")
        unit.screen("radioAlbums").openCategory(cell.categoryId, cell.categoryName)
    }

    onVisibleChanged: {
        if (visible && !loaded && !categoriesWait.waiting)
            load()
    }

    RadioCovers { id: coverFiles }
    PhoneWait { id: categoriesWait; unit: radio.unit }

    Connections {
        target: tavrelControl
        function onSignal_CategoriesListEnd(iRslt, data_cnt) {
            categoriesWait.answered()
            radio.failed = iRslt !== 0
            if (radio.failed)
                return
            radio.loaded = true
            tavrelControl.QML_SetCategoriesListModel()
            tavrelControl.QML_NIF_XM_RequestCategoriesIcon()
        }
    }

    Caption {
        x: 40; y: 24; width: 560
        font.pixelSize: 32
        text: radio.unit.tr("Radio categories", "电台分类")
    }
    HuButton {
        objectName: "radioLiveButton"
        x: 760; y: 12
        implicitWidth: 220
        text: radio.unit.tr("Live radio", "直播电台")
        onClicked: radio.unit.openScreen("radioLive")
    }
    HuButton {
        objectName: "radioRanksButton"
        x: 1000; y: 12
        implicitWidth: 240
        text: radio.unit.tr("Rankings", "排行榜")
        onClicked: radio.unit.openScreen("radioRanks")
    }

    GridView {
        id: categoryGrid
        objectName: "radioCategories"
        x: 40; y: 96; width: 1200; height: 480
        cellWidth: 300; cellHeight: 240
        clip: true
        model: tavrelControl.xmCategoriesListModel
        delegate: Item {
            readonly property string categoryName: cell0
            readonly property string categoryId: cell1
            width: categoryGrid.cellWidth; height: categoryGrid.cellHeight
            RadioCover {
                x: 60; y: 8; width: 160; height: 160
                covers: coverFiles
                name: cell2
            }
            Caption {
                x: 10; y: 180; width: 260
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 30
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            MouseArea { anchors.fill: parent; onClicked: radio.openCategory(index) }
        }
    }

    HuButton {
        objectName: "radioSearchButton"
        x: 620; y: 590
        implicitWidth: 200
        text: radio.unit.tr("Search", "搜索")
        onClicked: radio.unit.openScreen("radioSearch")
    }
    HuButton {
        objectName: "radioHistoryButton"
        x: 840; y: 590
        implicitWidth: 200
        text: radio.unit.tr("History", "收听历史")
        onClicked: radio.unit.openScreen("radioHistory")
    }
    Caption {
        objectName: "radioCatalogueState"
        x: 40; y: 600; width: 560
        text: categoriesWait.label(radio.unit.tr("Loading the categories…", "正在获取分类…"))
              || (radio.failed ? radio.unit.tr("The phone could not list the categories", "手机无法提供分类") : "")
    }
    HuButton {
        x: 1060; y: 590
        implicitWidth: 180
        visible: radio.failed || categoriesWait.unanswered
        text: radio.unit.tr("Try again", "重试")
        onClicked: radio.load()
    }
}
