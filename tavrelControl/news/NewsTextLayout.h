// The news body laid out in lines, and texts measured in the news font.
//
// A text piece of a news body is broken into lines for a box 675 pixels wide, in the news font
// (pixel size 30, family "方正兰亭黑简体"), by this rule, from the first character on:
//
//   - if the rest of the text is no wider than the box, it is the last line;
//   - otherwise the line is one character shorter than the first of the lengths 22, 23, ... 99
//     whose first characters are wider than the box (a rest of fewer than 22 characters is one
//     line whatever its width);
//   - when none of those lengths is wider, the line is 99 characters long.
//
// Characters are Unicode code points: a line never ends between the two halves of a surrogate
// pair. A width is always that of the line's characters measured on their own
// (QFontMetricsF::horizontalAdvance), never their share of a longer text.
//
// Measuring every length one after the other would take up to 78 measurements per line, and the
// rest of the text once per line. The layout finds the same lines with about two measurements
// per line, on this knowledge of the text shaper:
//
//   (1) Appending a plain character (a spacing letter, digit, punctuation mark, symbol or space
//       of the Latin, Greek, Cyrillic, Han, kana, Bopomofo or Hangul syllable scripts, or of
//       none) never makes a text narrower: its advance outweighs any kerning or ligature that
//       joins it to the character before. Marks, joiners, zero-width and format characters,
//       controls (U+009C among them, where Qt stops measuring), the complex scripts and the
//       symbols beyond the first plane are not plain: after them a text may be narrower. Nor
//       is the first character of a script of its own in a text: it lends its script to the
//       characters of no script before it.
//   (2) Shaping reaches back a bounded number of characters: once the script of a text's first
//       characters is decided, appending characters never leaves the text narrower than it was
//       kStableReach characters earlier.
//
// So among the lengths 22..99 the widths rise, or stay, over every run of plain characters; the
// layout searches each run from a guess (the characters' single widths added up) instead of
// trying every length, and measures anything else length by length. Once a line's break is
// found the rest is known to be wider than the box (2) unless the text ends within
// kStableReach characters of the break, or its first script comes only after the break; then
// the rest is measured.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace tavrel {

// The news font: pixel size 30, family "方正兰亭黑简体" (a machine without it falls back to a
// font with the same characters).
QFont newsFont();

class NewsTextLayout
{
public:
    // Width of a text, in pixels.
    using Measure = std::function<qreal(const QString &text)>;

    static constexpr qreal kLineWidth = 675;
    static constexpr int kShortestTry = 22;
    static constexpr int kLongestTry = 99;
    static constexpr int kStableReach = 32;

    // Measures in the news font.
    NewsTextLayout();
    // Measures with `measure` (a test's own widths).
    explicit NewsTextLayout(Measure measure);

    // The lines of `text`, in order; none for an empty text.
    QStringList lines(const QString &text);

    // Width of `text` in the layout's font.
    qreal width(const QString &text) const { return m_measure(text); }

    // Texts measured so far (the single characters of the guesses included).
    long long measurements() const { return m_measurements; }

private:
    struct Text;
    int lineLength(const Text &text, int start);
    qreal estimate(const Text &text, int index);
    qreal measure(const Text &text, int start, int length);

    Measure m_measure;
    long long m_measurements = 0;
    // Single widths of the characters met so far, for the guesses; one width stands for all
    // wide East Asian characters.
    QHash<uint, qreal> m_charWidths;
    qreal m_wideWidth = -1;
    // Widths of the current line's lengths 0..kLongestTry (negative: not measured yet).
    std::vector<qreal> m_lineWidths;
};

} // namespace tavrel
