#include "news/NewsTextLayout.h"

#include <QChar>
#include <QFontMetricsF>

#include <algorithm>
#include <memory>

namespace tavrel {

namespace {

enum CharFlag : std::uint8_t {
    Plain = 1,        // appending it never makes a text narrower
    Strong = 2,       // of a script of its own: lends it to the characters of no script before it
    Wide = 4,         // a wide East Asian character: guessed as wide as any other
};

bool inRange(uint c, uint first, uint last) { return c >= first && c <= last; }

bool plainCategory(QChar::Category category)
{
    switch (category) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
        return true;
    default:
        return false;
    }
}

// Scripts whose characters are shaped one by one (kerning and Latin ligatures aside).
bool simpleScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
        return true;
    default:
        return false;
    }
}

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

std::uint8_t classify(uint c)
{
    const QChar::Category category = QChar::category(c);
    const QChar::Script script = QChar::script(c);
    std::uint8_t flags = 0;
    // Hangul syllables are plain; the conjoining letters that build them are not. Beyond the
    // first plane only the ideographs are plain (emoji, their modifiers and flags combine).
    const bool conjoiningJamo = inRange(c, 0x1100, 0x11FF) || inRange(c, 0xA960, 0xA97F) || inRange(c, 0xD7B0, 0xD7FF);
    if (plainCategory(category) && simpleScript(script) && !conjoiningJamo && c != 0xFFFC &&
        (c < 0x10000 || script == QChar::Script_Han))
        flags |= Plain;
    if (script > QChar::Script_Common && !isMark(category))
        flags |= Strong;
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
        script == QChar::Script_Bopomofo || inRange(c, 0xAC00, 0xD7A3) || inRange(c, 0x3000, 0x303F) ||
        inRange(c, 0xFF01, 0xFF60) || inRange(c, 0xFFE0, 0xFFE6))
        flags |= Wide;
    return flags;
}

// First m in [a, b] for which `wide(m)` holds, or b + 1; `wide` holds from some m of the range
// on and nowhere before it. The search starts at `guess` and widens its steps from there.
template <typename Pred>
int firstWide(int a, int b, int guess, const Pred &wide)
{
    int narrow = a - 1, found = b + 1;   // wide(narrow) is false, wide(found) true (or outside)
    if (wide(guess)) {
        found = guess;
        for (int step = 1; guess - step > narrow; step *= 2) {
            if (!wide(guess - step)) {
                narrow = guess - step;
                break;
            }
            found = guess - step;
        }
    } else {
        narrow = guess;
        for (int step = 1; guess + step < found; step *= 2) {
            if (wide(guess + step)) {
                found = guess + step;
                break;
            }
            narrow = guess + step;
        }
    }
    while (found - narrow > 1) {
        const int mid = narrow + (found - narrow) / 2;
        (wide(mid) ? found : narrow) = mid;
    }
    return found;
}

} // namespace

QFont newsFont()
{
    QFont font(QString::fromUtf8("方正兰亭黑简体"));
    font.setPixelSize(30);
    return font;
}

// A text as code points: where each begins, and what the layout knows of it.
struct NewsTextLayout::Text {
    explicit Text(const QString &s) : string(s)
    {
        const int size = s.size();
        offsets.reserve(size + 1);
        codes.reserve(size);
        flags.reserve(size);
        const QChar *chars = s.constData();
        for (int i = 0; i < size;) {
            uint c = chars[i].unicode();
            int units = 1;
            if (QChar::isHighSurrogate(c) && i + 1 < size && chars[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
                units = 2;
            }
            offsets.push_back(i);
            codes.push_back(c);
            flags.push_back(classify(c));
            i += units;
        }
        offsets.push_back(size);
        nextStrong.resize(codes.size() + 1);
        nextStrong.back() = count();
        for (int i = count() - 1; i >= 0; --i)
            nextStrong[std::size_t(i)] = has(i, Strong) ? i : nextStrong[std::size_t(i) + 1];
    }

    int count() const { return static_cast<int>(codes.size()); }
    bool has(int index, CharFlag flag) const { return flags[static_cast<std::size_t>(index)] & flag; }
    QString slice(int start, int length) const
    {
        const int begin = offsets[static_cast<std::size_t>(start)];
        return string.mid(begin, offsets[static_cast<std::size_t>(start + length)] - begin);
    }

    const QString &string;
    std::vector<int> offsets;
    std::vector<uint> codes;
    std::vector<std::uint8_t> flags;
    // For every character, the first character of a script of its own at or after it (or count()).
    std::vector<int> nextStrong;
};

// The font is resolved at the first measurement, not when the layout is made (at the library's
// start).
NewsTextLayout::NewsTextLayout()
    : NewsTextLayout([metrics = std::shared_ptr<QFontMetricsF>()](const QString &text) mutable {
          if (!metrics)
              metrics = std::make_shared<QFontMetricsF>(newsFont());
          return metrics->horizontalAdvance(text);
      })
{
}

NewsTextLayout::NewsTextLayout(Measure measure) : m_measure(std::move(measure)), m_lineWidths(kLongestTry + 1, -1) {}

QStringList NewsTextLayout::lines(const QString &text)
{
    QStringList out;
    const Text t(text);
    for (int start = 0; start < t.count();) {
        const int length = lineLength(t, start);
        out << t.slice(start, length);
        start += length;
    }
    return out;
}

qreal NewsTextLayout::measure(const Text &text, int start, int length)
{
    const bool kept = length <= kLongestTry;
    if (kept && m_lineWidths[static_cast<std::size_t>(length)] >= 0)
        return m_lineWidths[static_cast<std::size_t>(length)];
    const int begin = text.offsets[static_cast<std::size_t>(start)];
    const int end = text.offsets[static_cast<std::size_t>(start + length)];
    // The characters where they are, not a copy.
    const qreal width = m_measure(QString::fromRawData(text.string.constData() + begin, end - begin));
    ++m_measurements;
    if (kept)
        m_lineWidths[static_cast<std::size_t>(length)] = width;
    return width;
}

qreal NewsTextLayout::estimate(const Text &text, int index)
{
    if (text.has(index, Wide)) {
        if (m_wideWidth < 0) {
            m_wideWidth = m_measure(QString(QChar(0x4E2D)));
            ++m_measurements;
        }
        return m_wideWidth;
    }
    const uint code = text.codes[static_cast<std::size_t>(index)];
    auto it = m_charWidths.constFind(code);
    if (it == m_charWidths.constEnd()) {
        it = m_charWidths.insert(code, m_measure(QString::fromUcs4(&code, 1)));
        ++m_measurements;
    }
    return *it;
}

// Length of the line from character `start`, as the rule of the header gives it. Lengths are
// counted from `start`; "length m is wide" means its first m characters are wider than the box.
int NewsTextLayout::lineLength(const Text &text, int start)
{
    const int rest = text.count() - start;
    if (rest < kShortestTry)
        return rest;   // one line whether it fits or not
    std::fill(m_lineWidths.begin(), m_lineWidths.end(), -1);
    const auto wide = [&](int m) { return measure(text, start, std::min(m, rest)) > kLineWidth; };

    // Appending character i (of the line) keeps the widths rising or equal.
    const int last = std::min(kLongestTry, rest);
    const int strong = text.nextStrong[std::size_t(start)] - start;
    const auto rising = [&](int i) { return text.has(start + i, Plain) && i != strong; };

    // The guess: the first length whose single widths add up to more than the box.
    int guess = last;
    qreal sum = 0;
    for (int i = 0; i < last; ++i) {
        sum += estimate(text, start + i);
        if (i + 1 >= kShortestTry && sum > kLineWidth) {
            guess = i + 1;
            break;
        }
    }

    // The lengths in runs over which the widths rise; each run is searched on its own.
    int breakAt = last + 1;
    for (int a = kShortestTry; a <= last && breakAt > last;) {
        int b = a;
        while (b < last && rising(b))
            ++b;
        const int found = firstWide(a, b, std::clamp(guess, a, b), wide);
        if (found <= b)
            breakAt = found;
        a = b + 1;
    }

    if (breakAt <= last) {
        // The rest is wider than the box, known without measuring it when the text goes on far
        // enough after the break and the script its first characters take is already decided.
        const bool scriptsDecided = strong < breakAt || strong == rest;
        if ((rest >= breakAt + kStableReach && scriptsDecided) || wide(rest))
            return breakAt - 1;
        return rest;
    }
    // No length up to `last` is wide: with last == rest that is the rest itself.
    if (rest <= kLongestTry || !wide(rest))
        return rest;
    return kLongestTry;
}

} // namespace tavrel
