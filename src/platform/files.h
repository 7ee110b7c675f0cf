#pragma once
// Files the program reads: configuration and fonts.

#include <QByteArray>
#include <optional>

namespace platform {

// The bytes of a regular file no bigger than the limit, read without ever
// waiting: a FIFO or a device in its place would block the window or never
// end. Anything else reads as missing.
std::optional<QByteArray> ReadRegularFile(const QByteArray& path, qsizetype limit);

}  // namespace platform
