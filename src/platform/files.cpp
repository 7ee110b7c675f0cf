/*
 * Reads a whole regular file into memory, or gives nothing on a failure or an oversized file.
 */
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<QByteArray> ReadRegularFile(const QByteArray& path, qsizetype limit) {
    struct stat st {};
    // Also before opening: opening a device can do things of its own.
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // O_NONBLOCK keeps the open from waiting if a FIFO has taken the path since the stat; the
    // fstat below then checks what was really opened.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> result;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The extra byte tells a full file from one too big: with limit 4, a fifth byte read makes
        // size 5 and the result stays empty.
        QByteArray bytes(limit + 1, Qt::Uninitialized);
        qsizetype size = 0;
        bool failed = false;
        while (size < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            size += got;
        }
        if (!failed && size <= limit) {
            bytes.truncate(size);
            bytes.squeeze();  // room for the limit, not kept
            result = bytes;
        }
    }
    ::close(fd);
    return result;
}

}  // namespace platform
