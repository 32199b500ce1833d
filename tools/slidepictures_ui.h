#pragma once
// Pictures of the slide show windows, decoded at the size they are shown
// (a row's box, a grid place, the player's screen) and kept by path,
// modification time and size, so that a caption edit or a moved slide never
// decodes a picture again.
#include <QImage>
#include <QSize>
#include <QString>

// The picture's natural size in pixels; an empty size when it will not load.
QSize SlidePictureSize(const QString &path);
// The picture decoded at exactly `size` (stretched); a null image when it will not load.
QImage SlidePicture(const QString &path, const QSize &size);
// Height over width as a single-precision number (0 when it will not load).
float ImageAspectRatio(const QString &path);

// Tests: how many times a picture was decoded, and emptying the cache.
int SlidePictureDecodes();
void ClearSlidePictures();
