#pragma once

#include <QString>

namespace platform {

// The program's texts are UTF-8 literals in declarations and tables.
inline QString U(const char* text) { return QString::fromUtf8(text); }

// The family drawn where the program's own font is missing or cannot draw its
// captions; the pictures are drawn in it, and tests that need a font of their own.
inline constexpr QLatin1String kFallbackFamily("Liberation Sans");

}  // namespace platform
