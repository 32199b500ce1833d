/*
 * Walks the RIFF chunks to find the byte rate in the fmt chunk, then divides the data chunk's
 * length by it. The file helper reads the whole file first.
 */
#include "platform/wav.h"

#include <QFile>
#include <cstdint>

namespace {
// Little-endian 32-bit read; the caller must make sure four bytes exist at `at`.
std::uint32_t Le32(const QByteArray &b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8)
           | (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}
} // namespace

double WavDurationSeconds(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return -1;
    std::uint32_t byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = Le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 12 <= bytes.size())
            byteRate = Le32(bytes, body + 8);
        if (id == "data") {
            // A data chunk seen before any fmt chunk gives no length.
            if (byteRate == 0)
                return -1;
            // A data chunk that claims more than the file holds counts what is there.
            const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
            return double(available) / byteRate;
        }
        // Chunks are padded to an even length, so an odd size skips one extra byte.
        at = body + size + (size & 1);
    }
    return -1;
}

double WavFileDurationSeconds(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return WavDurationSeconds(f.readAll());
}
