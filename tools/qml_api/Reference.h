// The QML reference of the controller (docs/QML_API.md): the members the built library offers
// QML, the rooms' description tables (tavrelControl/<room>/QmlApi.md), and the reference made
// of both. Nothing here loads the library: qml_api.cpp reads the members from it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace qmlapi {

enum class Kind { Method, Property, Signal, Enum };

// One member as the meta-object has it. Overloads are entries of their own with one name.
struct Member {
    Kind kind = Kind::Method;
    QString name;
    QString signature;   // methods and signals: name(Type name, ...); otherwise the name
    QString type;        // methods: the return type; properties: the type; enums: their keys
    QString access;      // properties: "read-only", "read-write" or "constant"
    QString notify;      // properties: the notify signal's signature, or empty
};

// A QML type the library registers, with the members its own classes declare.
struct QmlType {
    QString name;
    QString module;
    int major = 0;
    int minor = 0;
    QVector<Member> members;
};

// One description row of a room's table: | `name` | text |.
struct Row {
    QString name;
    QString text;
    QString file;   // as shown in messages, e.g. tavrelControl/weather/QmlApi.md
    int line = 0;
};

struct RoomTable {
    QString room;
    QVector<Row> members;   // rows of the controller's members
    QVector<Row> items;     // rows under the heading "Display items": `Type` and `Type.member`
};

struct Tables {
    QVector<RoomTable> rooms;   // in the order of the reference
    QStringList problems;       // rows that do not follow the format
};

// The order of the rooms: as the table rows of docs/ARCHITECTURE.md name them (a first cell
// `room/` or `tavrelControl/room/`), then the rooms it does not name.
QStringList roomOrder(const QString &architecture, const QStringList &rooms);

// Reads tavrelControl/<room>/QmlApi.md of every room (a room without one has no rows).
Tables readTables(const QString &roomsFolder, const QStringList &order);

// Parses one table file; exposed for the rooms folder reader.
RoomTable parseTable(const QString &room, const QString &file, const QString &text, QStringList &problems);

struct Reference {
    QString text;          // docs/QML_API.md as it must read
    QStringList problems;  // every disagreement of members and rows
};

Reference makeReference(const QVector<Member> &controller, const QVector<QmlType> &types, const Tables &tables);

// The lines by which `written` differs from `wanted`: "-LINE: text" only in the file,
// "+LINE: text" only in the new reference.
QStringList lineDifferences(const QString &written, const QString &wanted);

} // namespace qmlapi
