// A short history of search keywords kept in a text file: newest first, no two equal (compared
// exactly), at most ten after an addition. The file holds one keyword per line in list order,
// each ended by a line feed, and is rewritten whole (tavrel::rewriteFile) after every change.
// Controller's thread only.
#pragma once

#include <QString>
#include <QStringList>

class CListModel;

namespace tavrel {

class KeywordHistory
{
public:
    static constexpr int kMaxKeywords = 10;

    // `fixedPath` is the file's fixed head-unit path (see systemPath()).
    explicit KeywordHistory(const char *fixedPath) : m_path(fixedPath) {}

    // Moves `keyword` to the front (a repeated keyword is not kept twice), dropping the oldest
    // beyond ten, and saves.
    void add(const QString &keyword);
    // Removes every entry equal to `keyword`, and saves.
    void remove(const QString &keyword);
    // Empties the list, and saves (the file becomes empty).
    void clear();
    // Replaces the list with the file's first ten lines, each kept once (the first occurrence
    // wins; an empty line is a keyword too). A file that cannot be opened leaves the list as it is.
    void load();
    // Writes the list; a file that cannot be written is left as it was, silently. A line break
    // inside a keyword is written as a blank, so that each keyword stays one line.
    void save() const;

    const QStringList &keywords() const { return m_keywords; }
    int size() const { return m_keywords.size(); }
    // Empties `model` and enters one row per keyword, in list order.
    void fillModel(CListModel *model) const;

private:
    const char *m_path;
    QStringList m_keywords;
};

} // namespace tavrel
