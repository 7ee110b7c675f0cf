#pragma once

#include <QString>

namespace platform {

// The program's texts are UTF-8 literals in declarations and tables.
inline QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace platform
