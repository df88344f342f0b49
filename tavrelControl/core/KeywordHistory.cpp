#include "core/KeywordHistory.h"

#include <QFile>
#include <QTextStream>

#include "core/ModelRows.h"
#include "core/SavedFiles.h"
#include "core/SystemPaths.h"
#include "hmi/ListModel.h"

namespace tavrel {

void KeywordHistory::add(const QString &keyword)
{
    const int at = m_keywords.indexOf(keyword);
    if (at >= 0)
        m_keywords.removeAt(at);
    while (m_keywords.size() > kMaxKeywords - 1)
        m_keywords.removeLast();
    m_keywords.prepend(keyword);
    save();
}

void KeywordHistory::remove(const QString &keyword)
{
    m_keywords.removeAll(keyword);
    save();
}

void KeywordHistory::clear()
{
    m_keywords.clear();
    save();
}

// The file is read and written as UTF-8 whatever the process's locale, so that keywords survive
// a C locale; on the head unit that is the text stream's default as well.
void KeywordHistory::load()
{
    QFile file(systemPath(m_path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    m_keywords.clear();
    for (int line = 0; line < kMaxKeywords && !in.atEnd(); ++line) {
        const QString keyword = in.readLine();
        if (!m_keywords.contains(keyword))
            m_keywords.append(keyword);
    }
}

void KeywordHistory::save() const
{
    QByteArray content;
    {
        QTextStream out(&content, QIODevice::WriteOnly);
        out.setCodec("UTF-8");
        for (QString keyword : m_keywords)
            out << keyword.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '))
                << '\n';
    }
    rewriteFile(systemPath(m_path), content);   // file errors are silent
}

void KeywordHistory::fillModel(CListModel *model) const
{
    model->removeAll();
    for (const QString &keyword : m_keywords)
        appendTextRow(model, {keyword});
}

} // namespace tavrel
