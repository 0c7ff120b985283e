// Fonts of the canvas backends. Both the screen and the metafile backend
// measure text with these fonts, so a label laid out on screen has the same
// widths in the Word report.
#pragma once

#include <QFont>

#include <optional>
#include <string>
#include <vector>

#include "draw/Canvas.h"

// Makes the fonts the program names available: "Arial" and "Courier New" come
// from fontconfig (Liberation Sans / Mono); "Tahoma" (regular and bold) is the
// system's own when the font library knows one, else the files of Debian's
// Wine font folder, which fontconfig does not scan. A font library that knows
// neither Arial nor Liberation Sans (Qt's offscreen platform on Windows) gets
// the fonts of the program's folder "fonts" ($LAMVERA_FONT_DIR if set), with
// Arial, Courier New and Times New Roman pointing at their Liberation twins.
// Safe to call more than once; needs a QGuiApplication.
void RegisterProgramFonts();

// A font whose size in points is turned into a pixel size on the 96-dpi
// reference screen, so the result does not depend on the display's dpi.
QFont ScreenFont(const std::string& Name, int Points, bool Bold);

// The font of a canvas: ScreenFont without kerning and hinting, so every
// backend measures the same advance widths.
QFont CanvasFont(const std::string& Name, int Points, bool Bold);


// Advance width and cell height (ascent + descent) of Text in Font, in whole
// pixels; the one measurement both backends use.
TSize MeasureText(const QFont& Font, const std::u16string& Text);

// The width of Text up to and including each of its UTF-16 units, in whole
// pixels: entry i is MeasureText(Font, Text.substr(0, i + 1)).Width, except
// that both units of a surrogate pair hold the width after the pair. Whole is
// MeasureText(Font, Text).Width, which the caller has measured already. Text
// of the simple left-to-right scripts is shaped once (MeasureSimpleText);
// other text (marks, ligatures, right-to-left or complex scripts) is measured
// prefix by prefix.
std::vector<int> PrefixWidths(const QFont& Font, const std::u16string& Text, int Whole);

// MeasureText of Text and its PrefixWidths from one shaping, for text of the
// simple left-to-right scripts (Latin, Greek, Cyrillic, the common signs; no
// marks, controls or characters beyond the Basic Multilingual Plane) that
// shapes into one glyph per character: each prefix then ends where the next
// character's glyph starts, the same sum of the same advances. Nothing for
// other text.
struct TTextMeasure {
    TSize Size;
    std::vector<int> UpTo;
};
std::optional<TTextMeasure> MeasureSimpleText(const QFont& Font, const std::u16string& Text);
