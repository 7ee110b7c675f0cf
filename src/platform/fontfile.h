#pragma once
// TrueType fonts loaded from their files for the program alone.

#include <QByteArray>
#include <QFont>
#include <QString>

namespace platform {

// How a font's glyphs and line are taken from its file.
enum class FontForm {
    AsFiled,
    // Drawn from the outlines, with no embedded bitmaps, on a line of whole
    // pixels: the file's Windows ascent and descent (not its typographic ones),
    // each rounded to whole pixels at the pixel size the font is loaded for.
    Outlines,
};

// The file's bytes in the Outlines form for that pixel size: its bitmap tables
// hidden, its flag to use the typographic metrics cleared, its Windows ascent
// and descent made whole pixels there. Bytes that are no font come back as they
// are, and a table cut short is left as it is.
QByteArray OutlinesOnly(QByteArray font, int pixelSize);

// Registers the font in the file with the application and gives its family.
// Empty where the file is missing, is no font, or does not draw every
// character of `sample` as `drawnAs` (in the font's family) would draw it: a
// damaged file can register and then draw nothing. Nothing stays registered
// then. Checked in the very font the windows will take, the check makes the
// font engine their first paint would make.
QString RegisterFontFile(const QString& file, FontForm form, const QString& sample, const QFont& drawnAs);

}  // namespace platform
