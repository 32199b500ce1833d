/*
 * Caches picture sizes by path and decoded pictures by size and path in two process-wide hashes.
 * Each entry is stamped with the file's last-modified time, so a changed file is read again and an
 * unchanged one is not. SlidePicture decodes straight to the requested size when the image reader
 * supports it and stretches the result otherwise. ImageAspectRatio is derived from the cached
 * size, and g_decodes counts the misses of the picture cache for tests.
 */
#include "tools/slidepictures_ui.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace {
struct Entry {
    QDateTime modified;
    QImage image;
};
struct SizeEntry {
    QDateTime modified;
    QSize size;
};
QHash<QString, Entry> g_images;
QHash<QString, SizeEntry> g_sizes;
// Incremented by every decode in SlidePicture, whether or not the picture loads.
int g_decodes = 0;
// Holds the decoded pictures of about two folders of thumbnails and a show's rows.
constexpr int MaxCached = 600;

// A 120 by 90 request for "C:/a.jpg" gets the key "120x90|C:/a.jpg", so each shown size of a file
// has its own entry.
QString Key(const QString &path, const QSize &size)
{
    return QString("%1x%2|").arg(size.width()).arg(size.height()) + path;
}
} // namespace

QSize SlidePictureSize(const QString &path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto found = g_sizes.constFind(path);
    if (found != g_sizes.constEnd() && found->modified == modified)
        return found->size;
    QImageReader reader(path);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        // Some formats only know their size once read.
        const QImage image = reader.read();
        size = image.isNull() ? QSize() : image.size();
    }
    // A file that will not load is cached too, as an invalid size, until its modification time
    // changes.
    g_sizes.insert(path, {modified, size});
    return size;
}

QImage SlidePicture(const QString &path, const QSize &size)
{
    if (path.isEmpty() || size.isEmpty())
        return QImage();
    const QString key = Key(path, size);
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto found = g_images.constFind(key);
    if (found != g_images.constEnd() && found->modified == modified)
        return found->image;
    ++g_decodes;
    QImageReader reader(path);
    QImage image;
    // Decoding at the scaled size avoids building the full-size picture first.
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(size);
        image = reader.read();
    } else {
        image = reader.read();
    }
    // The reader may not have scaled, or may have scaled differently, so the picture is stretched
    // to exactly `size`, ignoring its aspect.
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // At the limit the whole picture cache is dropped rather than a single entry; the size cache
    // is kept.
    if (g_images.size() >= MaxCached)
        g_images.clear();
    g_images.insert(key, {modified, image});
    return image;
}

float ImageAspectRatio(const QString &path)
{
    const QSize size = SlidePictureSize(path);
    if (size.isEmpty())
        return 0;
    // An 800 by 600 picture gives 0.75.
    return static_cast<float>(size.height()) / static_cast<float>(size.width());
}

int SlidePictureDecodes() { return g_decodes; }

void ClearSlidePictures()
{
    g_images.clear();
    g_sizes.clear();
}
