/*
 * Loads a picture, choosing the decoder from the file's bytes rather than its extension.
 */
#include "platform/pictures_ui.h"

#include <QImageReader>

QImage LoadPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
