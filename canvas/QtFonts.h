// Fonts of the canvas backends. Both the screen and the metafile backend
// measure text with these fonts, so a label laid out on screen has the same
// widths in the Word report.
#pragma once

#include <QFont>
#include <string>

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

struct TSize;

// Advance width and cell height (ascent + descent) of Text in Font, in whole
// pixels; the one measurement both backends use.
TSize MeasureText(const QFont& Font, const std::u16string& Text);
