#include "Reference.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace qmlapi {

namespace {

// The rooms in the order the library is described in, for the rooms docs/ARCHITECTURE.md does
// not name in its tables.
const char *const kRoomOrder[] = {"core", "controller", "session", "navigation", "weather",
                                  "display", "radio", "music", "news"};

const QString kItemsHeading = QStringLiteral("Display items");

// The cells of a table line "| a | b |"; a "\|" stays inside its cell.
QStringList cells(const QString &line)
{
    QStringList out;
    QString cell;
    const QString body = line.trimmed();
    for (int i = 1; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('\\') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('|')) {
            cell += QLatin1String("\\|");
            ++i;
        } else if (c == QLatin1Char('|')) {
            out << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.trimmed().isEmpty())
        out << cell.trimmed();
    return out;
}

bool isSeparator(const QStringList &row)
{
    static const QRegularExpression dashes(QStringLiteral("^:?-{3,}:?$"));
    return !row.isEmpty() && std::all_of(row.begin(), row.end(), [](const QString &c) { return dashes.match(c).hasMatch(); });
}

QString code(const QString &text)
{
    return QLatin1Char('`') + text + QLatin1Char('`');
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Method: return QStringLiteral("method");
    case Kind::Property: return QStringLiteral("property");
    case Kind::Signal: return QStringLiteral("signal");
    case Kind::Enum: return QStringLiteral("enum");
    }
    return QString();
}

// A row ready to paste into a room's table, for the message about a member without one.
QString rowTemplate(const QString &name)
{
    return QStringLiteral("| `%1` | what it does, what it returns, which signal follows |").arg(name);
}

// The members of one kind, overloads together under the name that comes first.
struct Group {
    QString name;
    QVector<const Member *> overloads;
};

QVector<Group> groups(const QVector<Member> &members, Kind kind)
{
    QVector<Group> out;
    QHash<QString, int> at;
    for (const Member &m : members) {
        if (m.kind != kind)
            continue;
        auto it = at.constFind(m.name);
        if (it == at.constEnd()) {
            at.insert(m.name, out.size());
            out.push_back({m.name, {&m}});
        } else {
            out[*it].overloads.push_back(&m);
        }
    }
    return out;
}

QString joined(const QVector<const Member *> &overloads, QString (*cell)(const Member &))
{
    QStringList parts;
    for (const Member *m : overloads)
        parts << cell(*m);
    return parts.join(QStringLiteral("<br>"));
}

QString signatureCell(const Member &m) { return code(m.signature); }
QString typeCell(const Member &m) { return code(m.type); }
QString notifyCell(const Member &m) { return m.notify.isEmpty() ? QStringLiteral("none") : code(m.notify); }
QString accessCell(const Member &m) { return m.access; }

// The tables of one set of members (a room's, or a display item's): methods, properties,
// signals and enums, each only when there are any. `describe` gives a member's description.
template <typename Describe>
void writeMemberTables(QString &out, const QVector<Member> &members, const QString &level, Describe describe)
{
    const QVector<Group> methods = groups(members, Kind::Method);
    if (!methods.isEmpty()) {
        out += QStringLiteral("\n%1 Methods\n\n| Method | Returns | What it does |\n|---|---|---|\n").arg(level);
        for (const Group &g : methods)
            out += QStringLiteral("| %1 | %2 | %3 |\n")
                       .arg(joined(g.overloads, signatureCell), joined(g.overloads, typeCell), describe(g.name));
    }
    const QVector<Group> properties = groups(members, Kind::Property);
    if (!properties.isEmpty()) {
        out += QStringLiteral("\n%1 Properties\n\n| Property | Type | Access | Notify signal | What it holds |\n"
                              "|---|---|---|---|---|\n")
                   .arg(level);
        for (const Group &g : properties)
            out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                       .arg(code(g.name), joined(g.overloads, typeCell), joined(g.overloads, accessCell),
                            joined(g.overloads, notifyCell), describe(g.name));
    }
    const QVector<Group> signals_ = groups(members, Kind::Signal);
    if (!signals_.isEmpty()) {
        out += QStringLiteral("\n%1 Signals\n\n| Signal | What it tells |\n|---|---|\n").arg(level);
        for (const Group &g : signals_)
            out += QStringLiteral("| %1 | %2 |\n").arg(joined(g.overloads, signatureCell), describe(g.name));
    }
    const QVector<Group> enums = groups(members, Kind::Enum);
    if (!enums.isEmpty()) {
        out += QStringLiteral("\n%1 Enums\n\n| Enum | Keys | What it names |\n|---|---|---|\n").arg(level);
        for (const Group &g : enums)
            out += QStringLiteral("| %1 | %2 | %3 |\n").arg(code(g.name), joined(g.overloads, typeCell), describe(g.name));
    }
}

// Indexes rows by name, the first row of each; a later row of a name already there is a problem.
void indexRows(const QVector<Row> &rows, QHash<QString, const Row *> &first, QStringList &problems)
{
    for (const Row &r : rows) {
        if (const Row *earlier = first.value(r.name)) {
            problems << QStringLiteral("%1:%2: `%3` has a row already, at %4:%5")
                            .arg(r.file)
                            .arg(r.line)
                            .arg(r.name, earlier->file)
                            .arg(earlier->line);
            continue;
        }
        first.insert(r.name, &r);
    }
}

// The rows (first of their name) whose name the built library does not have.
void reportUnknownRows(const QVector<Row> &rows, const QHash<QString, const Row *> &first, const QSet<QString> &known,
                       const QString &what, QStringList &problems)
{
    for (const Row &r : rows)
        if (!known.contains(r.name) && first.value(r.name) == &r)
            problems << QStringLiteral("%1:%2: `%3` %4").arg(r.file).arg(r.line).arg(r.name, what);
}

const char kIntroduction[] =
    "# QML reference of the controller\n"
    "\n"
    "<!-- Written by scripts/qml-api.sh from the built libtavrelControl.so and the rooms' tables\n"
    "     tavrelControl/<room>/QmlApi.md. Do not edit it here: change the room's table and run\n"
    "     scripts/qml-api.sh. The test qml_api_reference fails while the two disagree. -->\n"
    "\n"
    "Every member the controller offers QML, read from the built library, with what it does.\n"
    "The HMI host publishes the controller as the context property it names when it calls\n"
    "`CreateAppControl` (`tavrelControl` in the simulated head unit; `tavrel-host --name` chooses\n"
    "another). Screens call its methods, read its properties and handle its signals:\n"
    "\n"
    "```qml\n"
    "Connections {\n"
    "    target: tavrelControl\n"
    "    function onSignal_GetWeatherInfoResult(iRslt) { if (iRslt === 0) tavrelControl.QML_updateWeatherDetail() }\n"
    "}\n"
    "```\n"
    "\n"
    "Types are those of the library's meta-object: `QString` is a string; `int`, `uint`,\n"
    "`ushort`, `uchar` and `float` are numbers; `bool` is a boolean; a `QObject*` property is a\n"
    "list model, whose rows a view reads through the roles `cell0`, `cell1`, ... (every cell a\n"
    "text). Most model properties build their rows when they are read, and their notify signals\n"
    "are declared but never emitted: read the property once its end signal has come.\n";

} // namespace

QStringList roomOrder(const QString &architecture, const QStringList &rooms)
{
    QStringList order;
    static const QRegularExpression folder(QStringLiteral("^`(?:tavrelControl/)?([A-Za-z0-9_]+)/`$"));
    for (const QString &line : architecture.split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('|')))
            continue;
        const QStringList row = cells(line);
        const QRegularExpressionMatch m = folder.match(row.value(0));
        if (m.hasMatch() && rooms.contains(m.captured(1)) && !order.contains(m.captured(1)))
            order << m.captured(1);
    }
    for (const char *room : kRoomOrder) {
        const QString name = QLatin1String(room);
        if (rooms.contains(name) && !order.contains(name))
            order << name;
    }
    QStringList rest;
    for (const QString &room : rooms)
        if (!order.contains(room))
            rest << room;
    rest.sort();
    return order + rest;
}

RoomTable parseTable(const QString &room, const QString &file, const QString &text, QStringList &problems)
{
    static const QRegularExpression nameCell(QStringLiteral("^`([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?)`$"));
    RoomTable table;
    table.room = room;
    bool items = false;
    bool inTable = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const int number = i + 1;
        if (line.startsWith(QLatin1Char('#'))) {
            items = line.mid(line.indexOf(QLatin1Char(' ')) + 1).trimmed() == kItemsHeading;
            inTable = false;
            continue;
        }
        if (!line.startsWith(QLatin1Char('|'))) {
            inTable = false;
            continue;
        }
        const QStringList row = cells(line);
        const bool header = !inTable && i + 1 < lines.size() && isSeparator(cells(lines.at(i + 1)));
        inTable = true;
        if (header || isSeparator(row))
            continue;
        const QRegularExpressionMatch m = nameCell.match(row.value(0));
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(number);
        if (row.size() != 2 || !m.hasMatch()) {
            problems << where + QStringLiteral("a row reads | `member` | what it does, what it returns, which "
                                               "signal follows |");
            continue;
        }
        const QString name = m.captured(1);
        if (row.at(1).isEmpty()) {
            problems << where + QStringLiteral("`%1` has no description").arg(name);
            continue;
        }
        if (!items && name.contains(QLatin1Char('.'))) {
            problems << where + QStringLiteral("`%1`: a member of a display item belongs under the heading \"%2\"")
                                    .arg(name, kItemsHeading);
            continue;
        }
        (items ? table.items : table.members).push_back({name, row.at(1), file, number});
    }
    return table;
}

Tables readTables(const QString &roomsFolder, const QStringList &order)
{
    Tables tables;
    for (const QString &room : order) {
        const QString shown = QStringLiteral("tavrelControl/%1/QmlApi.md").arg(room);
        QFile file(QDir(roomsFolder).filePath(room + QStringLiteral("/QmlApi.md")));
        if (!file.exists()) {
            tables.rooms.push_back({room, {}, {}});
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            tables.problems << QStringLiteral("%1: cannot be read").arg(shown);
            continue;
        }
        tables.rooms.push_back(parseTable(room, shown, QString::fromUtf8(file.readAll()), tables.problems));
    }
    return tables;
}

Reference makeReference(const QVector<Member> &controller, const QVector<QmlType> &types, const Tables &tables)
{
    Reference ref;
    ref.problems = tables.problems;

    // Each name has one row in all the rooms together.
    QHash<QString, const Row *> rowOf;
    QHash<QString, QString> roomOf;
    QHash<QString, const Row *> itemRowOf;
    for (const RoomTable &t : tables.rooms) {
        indexRows(t.members, rowOf, ref.problems);
        indexRows(t.items, itemRowOf, ref.problems);
        for (const Row &r : t.members)
            if (rowOf.value(r.name) == &r)
                roomOf.insert(r.name, t.room);
    }

    // Members without a row, rows without a member.
    QSet<QString> names;
    for (const Member &m : controller) {
        if (names.contains(m.name))
            continue;
        names.insert(m.name);
        if (!rowOf.contains(m.name))
            ref.problems << QStringLiteral("`%1` (%2 %3) has no row: add %4 to the QmlApi.md of the room whose "
                                           "file defines it")
                                .arg(m.name, kindName(m.kind), m.signature, rowTemplate(m.name));
    }
    QSet<QString> itemNames;
    for (const QmlType &t : types) {
        itemNames.insert(t.name);
        if (!itemRowOf.contains(t.name))
            ref.problems << QStringLiteral("the display item type `%1` (import %2 %3.%4) has no row under \"%5\" "
                                           "in tavrelControl/display/QmlApi.md")
                                .arg(t.name, t.module).arg(t.major).arg(t.minor).arg(kItemsHeading);
        for (const Member &m : t.members) {
            const QString key = t.name + QLatin1Char('.') + m.name;
            if (itemNames.contains(key))
                continue;
            itemNames.insert(key);
            if (!itemRowOf.contains(key))
                ref.problems << QStringLiteral("`%1` (%2 %3 of the display item %4) has no row under \"%5\"")
                                    .arg(key, kindName(m.kind), m.signature, t.name, kItemsHeading);
        }
    }
    for (const RoomTable &t : tables.rooms) {
        reportUnknownRows(t.members, rowOf, names, QStringLiteral("is no QML member of the built controller"),
                          ref.problems);
        reportUnknownRows(t.items, itemRowOf, itemNames,
                          QStringLiteral("is no display item type or member the built library registers"), ref.problems);
    }

    // The reference: per room, the members whose rows it holds, in the meta-object's order.
    QString &out = ref.text;
    out = QLatin1String(kIntroduction);
    QStringList contents;
    QString body;
    for (const RoomTable &t : tables.rooms) {
        QVector<Member> members;
        for (const Member &m : controller)
            if (roomOf.value(m.name) == t.room)
                members.push_back(m);
        const bool hasItems = !t.items.isEmpty();
        if (members.isEmpty() && !hasItems)
            continue;
        contents << QStringLiteral("[%1](#%1)").arg(t.room);
        body += QStringLiteral("\n## %1\n\nMembers of `tavrelControl/%1/`.\n").arg(t.room);
        writeMemberTables(body, members, QStringLiteral("###"),
                          [&](const QString &name) { return rowOf.value(name)->text; });
        if (!hasItems)
            continue;
        body += QStringLiteral("\n### %1\n").arg(kItemsHeading);
        for (const QmlType &type : types) {
            const Row *row = itemRowOf.value(type.name);
            const bool here = std::any_of(t.items.begin(), t.items.end(), [&](const Row &r) { return &r == row; });
            if (!row || !here)
                continue;
            body += QStringLiteral("\n#### `%1`\n\n`import %2 %3.%4`: %5\n")
                        .arg(type.name, type.module).arg(type.major).arg(type.minor).arg(row->text);
            writeMemberTables(body, type.members, QStringLiteral("#####"), [&](const QString &name) {
                const Row *r = itemRowOf.value(type.name + QLatin1Char('.') + name);
                return r ? r->text : QString();
            });
        }
    }
    out += QStringLiteral("\nRooms: %1.\n").arg(contents.join(QStringLiteral(", ")));
    out += body;
    return ref;
}

QStringList lineDifferences(const QString &written, const QString &wanted)
{
    const QStringList a = written.split(QLatin1Char('\n'));
    const QStringList b = wanted.split(QLatin1Char('\n'));
    const int n = a.size();
    const int m = b.size();
    // Longest common subsequence of lines; the lines outside it are the differences.
    std::vector<int> lcs(static_cast<size_t>(n + 1) * (m + 1), 0);
    auto at = [&](int i, int j) -> int & { return lcs[static_cast<size_t>(i) * (m + 1) + j]; };
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            at(i, j) = a.at(i) == b.at(j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    QStringList out;
    int i = 0;
    int j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a.at(i) == b.at(j)) {
            ++i;
            ++j;
        } else if (j < m && (i == n || at(i, j + 1) >= at(i + 1, j))) {
            out << QStringLiteral("+%1: %2").arg(j + 1).arg(b.at(j));
            ++j;
        } else {
            out << QStringLiteral("-%1: %2").arg(i + 1).arg(a.at(i));
            ++i;
        }
    }
    return out;
}

} // namespace qmlapi
