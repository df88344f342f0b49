import QtQuick 2.15
import ".."

// The tags of a radio category and the albums of the tag chosen, 20 a page: "More albums" adds
// the next page below those shown. An album opens its tracks (radioTracks).
Item {
    id: albums
    property Item unit
    property string categoryId: ""
    property string categoryName: ""
    property string tag: ""
    property int page: 0            // the last page shown
    property int asked: 0           // the page asked for
    property int total: 0           // albums of the tag
    property int shown: albumList.count
    property bool failed: false

    readonly property int pageSize: 20

    function openCategory(id, name) {
        categoryId = id
        categoryName = name
        tag = ""
        page = 0
        total = 0
        failed = false
        tagsWait.start()
        tavrelControl.QML_NIF_XM_RequestTagList(id)
    }
    function chooseTag(index) {
        var chip = tagRow.itemAt(index)
        if (!chip)
            return
        tag = chip.tagName
        askPage(1)
    }
    function askPage(p) {
        failed = false
        asked = p
        albumsWait.start()
        tavrelControl.QML_NIF_XM_RequestAlbumsList(categoryId, tag, p, pageSize)
    }
    function more() {
        if (shown < total && !albumsWait.waiting)
            askPage(page + 1)
    }
    function openAlbum(index) {
        albumList.currentIndex = index
        var row = albumList.currentItem
        if (!row)
            return
        tavrelControl.QML_NIF_XM_SetAlbumsId(Number(row.albumId))
        unit.openScreen("radioTracks")
        unit.screen("radioTracks").openAlbum(row.albumId, row.albumTitle, row.coverName)
    }

    RadioCovers { id: coverFiles }
    PhoneWait { id: tagsWait; unit: albums.unit }
    PhoneWait { id: albumsWait; unit: albums.unit }

    Connections {
        target: tavrelControl
        function onSignal_TagListEnd(iRslt, data_cnt, qfirstTagName) {
            tagsWait.answered()
            albums.failed = iRslt !== 0
            // The tags are read again from the library.
            tavrelControl.signal_TagListModelChanged()
            if (iRslt === 0 && data_cnt > 0) {
                albums.tag = qfirstTagName
                albums.askPage(1)
            }
        }
        function onSignal_AlbumsListEnd(iRslt, data_cnt) {
            albumsWait.answered()
            albums.failed = iRslt !== 0
            if (albums.failed)
                return
            tavrelControl.QML_SetAlbumsList()
            albums.page = albums.asked
            albums.total = tavrelControl.QML_GetAlbumsListtotalnum()
            tavrelControl.QML_NIF_XM_RequestAlbumsIcon()
        }
    }

    Caption {
        objectName: "radioCategoryName"
        x: 40; y: 24; width: 360
        font.pixelSize: 32
        font.family: "WenQuanYi Zen Hei"
        text: albums.categoryName
    }
    Row {
        x: 420; y: 12
        spacing: 12
        Repeater {
            id: tagRow
            objectName: "radioTags"
            model: tavrelControl.xmTagListModel
            HuButton {
                readonly property string tagName: cell0
                height: 56
                color: cell0 === albums.tag ? "#4a7fd0" : "#2d5c9f"
                text: cell0
                onClicked: albums.chooseTag(index)
            }
        }
    }

    ScreenList {
        id: albumList
        objectName: "radioAlbums"
        x: 40; y: 92; width: 1200; height: 500
        spacing: 8
        model: tavrelControl.xmAlbumsListModel
        delegate: Rectangle {
            readonly property string albumTitle: cell0
            readonly property string albumId: cell1
            readonly property string coverName: cell2
            width: albumList.width; height: 96
            radius: 10
            color: "#26323e"
            RadioCover { x: 8; y: 8; width: 80; height: 80; covers: coverFiles; name: cell2 }
            Caption {
                x: 110; y: 10; width: 760
                font.pixelSize: 30
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 110; y: 52; width: 760
                color: "#b8c8d8"
                font.family: "WenQuanYi Zen Hei"
                text: cell4
            }
            Caption {
                x: 900; y: 30; width: 280
                horizontalAlignment: Text.AlignRight
                text: albums.unit.tr(cell3 + " tracks", cell3 + " 集")
            }
            MouseArea { anchors.fill: parent; onClicked: albums.openAlbum(index) }
        }
    }

    Caption {
        objectName: "radioAlbumsState"
        x: 40; y: 610; width: 860
        text: tagsWait.label(albums.unit.tr("Loading the tags…", "正在获取标签…"))
              || albumsWait.label(albums.unit.tr("Loading the albums…", "正在获取专辑…"))
              || (albums.failed ? albums.unit.tr("The phone could not list the albums", "手机无法提供专辑")
                                : albums.total > 0 ? albums.unit.tr(albums.shown + " of " + albums.total + " albums",
                                                                    "共 " + albums.total + " 张专辑，已显示 " + albums.shown + " 张")
                                                   : "")
    }
    HuButton {
        objectName: "radioMoreAlbums"
        x: 960; y: 600
        implicitWidth: 280
        enabled: albums.shown < albums.total && !albumsWait.waiting
        text: albums.unit.tr("More albums", "更多专辑")
        onClicked: albums.more()
    }
}
