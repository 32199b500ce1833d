#pragma once
// Pictures from BMP, GIF, JPG, ICO and PNG files.
#include <QImage>
#include <QString>

// A null image when the file is missing or unreadable.
QImage LoadPicture(const QString &path);
