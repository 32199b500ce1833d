#pragma once
// Reading the length of a WAV clip from its header.
#include <QByteArray>
#include <QString>

// Seconds of sound in a RIFF/WAVE file's bytes; a negative value when the
// header is not a readable PCM WAV header.
double WavDurationSeconds(const QByteArray &bytes);
double WavFileDurationSeconds(const QString &path);
