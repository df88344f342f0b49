// The news body in lines for the 675-pixel box, and the line count, in the news font: the
// layout gives exactly the lines of the rule applied length by length (written out plainly
// below) on long texts of every kind of character, with about two measurements a line.
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "news/NewsTextLayout.h"

namespace {

using tavrel::NewsTextLayout;

constexpr qreal kBox = 675;

// The code points of a text, each as the QString of its one or two UTF-16 units (a lone
// surrogate is one code point of its own).
QStringList codePoints(const QString &s)
{
    QStringList out;
    for (int i = 0; i < s.size();) {
        const int units = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
        out << s.mid(i, units);
        i += units;
    }
    return out;
}

// The rule as it reads: the rest when it fits; otherwise one character less than the first of
// the lengths 22..99 that is wider than the box; 99 when none is.
QStringList literalLines(const QString &text, const std::function<qreal(const QString &)> &width)
{
    const QStringList chars = codePoints(text);
    const auto slice = [&](int start, int length) { return QStringList(chars.mid(start, length)).join(QString()); };
    QStringList lines;
    for (int start = 0; start < chars.size();) {
        const int rest = chars.size() - start;
        if (width(slice(start, rest)) <= kBox) {
            lines << slice(start, rest);
            break;
        }
        int length = 99;
        for (int n = 22; n <= 99; ++n) {
            if (width(slice(start, std::min(n, rest))) > kBox) {
                length = n - 1;
                break;
            }
        }
        length = std::min(length, rest);
        lines << slice(start, length);
        start += length;
    }
    return lines;
}

std::vector<int> lengths(const QStringList &lines)
{
    std::vector<int> out;
    for (const QString &line : lines)
        out.push_back(codePoints(line).size());
    return out;
}

QString repeated(const QString &piece, int times) { return piece.repeated(times); }

const QString kWide = QString::fromUtf8("中");
const QString kZeroWidthSpace = QString(QChar(0x200B));
const QString kStringTerminator = QString(QChar(0x9C));

// Runs of characters of one kind, for texts that mix them: wide, kerned Latin, joining Arabic,
// Devanagari clusters, combining marks, emoji sequences, zero-width and format characters,
// other scripts and controls, thin characters, and numbers and punctuation of no script.
const std::vector<QStringList> &characterRuns()
{
    static const std::vector<QStringList> runs = {
        {"中", "国", "新", "闻", "，", "。", "“", "”", "、", "\U00020001", "　"},
        {"A", "V", "T", "o", "W", "y", "f", "i", "fi", "ffl", ".", ",", " ", "L", "7", "é"},
        {"ل", "ا", "ب", "م", "ي", "\u064E", " "},
        {"\u0915", "\u094D", "\u0937", "\u093F", "\u0930", "\u0902"},
        {"e", "\u0301", "\u0323", "a", "\u0308", "\u20DD"},
        {"😀", "\U0001F3FB", "\u200D", "\uFE0F", "🇨", "🇳", "👍"},
        {"\u200B", "\u200C", "\u00AD", "\u2060", "\u200E", "\u200F", "\uFEFF"},
        {"ก", "\u0E33", "\u1100", "\u1161", "א", "ש", "\t", "\n", "\uFFFC", "\u2028"},
        {"\u200A", "\u2009", "i", "l", ".", "'"},
        {"1", "2", "3", "4", ".", ",", "%", "-", "(", ")", " "},
    };
    return runs;
}

// A text of about `length` code points from runs chosen by `draw`; `terminators` adds the odd
// U+009C, after which Qt measures nothing.
QString mixedText(unsigned draw, int length, bool terminators)
{
    std::mt19937 random(draw);
    const auto &runs = characterRuns();
    QString text;
    int count = 0;
    while (count < length) {
        const std::size_t kind = random() % runs.size();
        // Zero-width and thin runs come long now and then (a hundred of them fit in the box).
        int run = 1 + int(random() % 40);
        if (kind == 6 || kind == 8)
            run = random() % 4 == 0 ? 100 + int(random() % 60) : 1 + int(random() % 3);
        for (int i = 0; i < run; ++i) {
            const QStringList &pieces = runs[kind];
            text += pieces[int(random() % unsigned(pieces.size()))];
        }
        count += run;
        if (terminators && random() % 30 == 0)
            text += kStringTerminator;
        // A lone surrogate, now and then.
        if (random() % 50 == 0)
            text += QChar(0xD83D);
    }
    return text;
}

class NewsLayoutTest : public ::testing::Test
{
protected:
    static qreal fontWidth(const QString &text)
    {
        static const QFontMetricsF metrics(tavrel::newsFont());
        return metrics.horizontalAdvance(text);
    }
};

} // namespace

// The cases the rule names, with the news font (wide characters 30 pixels each).
TEST_F(NewsLayoutTest, LinesOfTheRulesOwnCases)
{
    ASSERT_EQ(fontWidth(kWide), 30);
    struct Case {
        const char *name;
        QString text;
        std::vector<int> lines;
    };
    const Case cases[] = {
        // 23 wide characters measure 690 pixels, wider than the box.
        {"fifty wide characters", repeated(kWide, 50), {22, 22, 6}},
        {"empty", QString(), {}},
        {"fits the box", repeated(kWide, 22), {22}},
        {"a rest of fewer than 22 characters is one line, wider or not", repeated(QStringLiteral("W"), 21), {21}},
        // Nothing among lengths 22..99 is wider: the line ends at 99 and the layout goes on.
        {"a hundred and twenty zero-width spaces before wide text", repeated(kZeroWidthSpace, 120) + repeated(kWide, 30),
         {99, 43, 8}},
        // Qt measures up to the first U+009C: the rest after the first line fits.
        {"a string terminator", repeated(kWide, 30) + kStringTerminator + repeated(kWide, 30), {22, 39}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NewsTextLayout layout;
        const QStringList lines = layout.lines(c.text);
        EXPECT_EQ(lengths(lines), c.lines);
        EXPECT_EQ(lines, literalLines(c.text, fontWidth));
        EXPECT_EQ(lines.join(QString()), c.text);
    }
}

// Lam and alef join into one narrower letter: the first 25 characters are wider than the box,
// the whole rest of 26 is not, and so is the last line.
TEST_F(NewsLayoutTest, ARestThatNarrowsAtItsEndIsOneLine)
{
    const QString head = repeated(kWide, 21) + QStringLiteral("iii") + QString::fromUtf8("ل");
    const QString text = head + QString::fromUtf8("ا");
    ASSERT_GT(fontWidth(head), kBox);
    ASSERT_LE(fontWidth(text), kBox);
    NewsTextLayout layout;
    EXPECT_EQ(layout.lines(text), QStringList{text});
}

TEST_F(NewsLayoutTest, ALineNeverEndsInsideASurrogatePair)
{
    const QString text = repeated(QString::fromUtf8("😀"), 70) + repeated(QString::fromUtf8("\U00020001"), 40);
    NewsTextLayout layout;
    const QStringList lines = layout.lines(text);
    ASSERT_GT(lines.size(), 2);
    for (const QString &line : lines) {
        EXPECT_FALSE(line.front().isLowSurrogate()) << line.toStdString();
        EXPECT_FALSE(line.back().isHighSurrogate()) << line.toStdString();
    }
    EXPECT_EQ(lines, literalLines(text, fontWidth));
}

// The layout against the rule applied length by length, in the news font, on long texts that
// mix wide and kerned text with joining and clustering scripts, combining marks, zero-width and
// format characters, emoji sequences, controls, lone surrogates and string terminators.
TEST_F(NewsLayoutTest, LongMixedTextsGetTheLinesOfTheRuleAppliedLengthByLength)
{
    std::map<std::string, int> seen;   // kinds of line the texts gave, so that they cover the rule
    for (unsigned draw = 1; draw <= 12; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const QString text = mixedText(draw, 1200, draw % 5 == 0);
        NewsTextLayout layout;
        const QStringList lines = layout.lines(text);
        ASSERT_EQ(lines, literalLines(text, fontWidth));
        for (int n : lengths(lines))
            ++seen[n < 21 ? "short last" : n < 99 ? "broken" : n == 99 ? "99" : "long last"];
    }
    EXPECT_GT(seen["broken"], 100);
    EXPECT_GT(seen["99"], 0);
    EXPECT_GT(seen["long last"], 0);
}

// Widths of a shaper of its own, that narrows what comes before a mark: a plain character adds
// its own width less a kerning smaller than it after "A", a combining mark takes back the width
// of the character before it, a zero-width space adds nothing. The widths dip all along, as the
// rule's lengths meet marks at any place.
TEST_F(NewsLayoutTest, TextsThatNarrowAtEveryMarkGetTheLinesOfTheRule)
{
    const auto width = [](const QString &text) {
        qreal w = 0, previous = 0;
        QChar before;
        for (const QChar c : text) {
            qreal add = 0;
            if (c.unicode() >= 0x300 && c.unicode() <= 0x36F)
                add = -previous;
            else if (c.unicode() != 0x200B)
                add = 8 + c.unicode() % 23 - (before == QLatin1Char('A') ? 6 : 0);
            w += add;
            previous = std::max<qreal>(add, 0);
            before = c;
        }
        return w;
    };
    std::mt19937 random(99);
    const QString pieces[] = {"A", "V", "b", "\u0301", "\u0308", "\u200B", "中"};
    for (int t = 0; t < 40; ++t) {
        SCOPED_TRACE(t);
        QString text;
        const int length = 100 + int(random() % 900);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % (sizeof pieces / sizeof *pieces)];
        NewsTextLayout layout(width);
        ASSERT_EQ(layout.lines(text), literalLines(text, width));
    }
}

// A news body of 20,000 characters is laid out with about two measurements a line (the rule
// applied length by length takes 24 or more, and the rest once per line).
TEST_F(NewsLayoutTest, ABodyTakesAboutTwoMeasurementsALine)
{
    const QString paragraph = QString::fromUtf8("新华社北京5月6日电 国务院今天召开常务会议，部署进一步推动经济发展，"
                                                "GDP增长5.2%。记者了解到，2024年的计划包括AI与5G建设，“数字中国”稳步推进。");
    const QString body = paragraph.repeated(20000 / paragraph.size() + 1).left(20000);
    NewsTextLayout layout;
    const QStringList lines = layout.lines(body);
    ASSERT_GT(lines.size(), 500);
    EXPECT_EQ(lines.join(QString()), body);
    EXPECT_LT(double(layout.measurements()) / lines.size(), 2.5);
}
