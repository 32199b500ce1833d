#pragma once
// WAV playback, asynchronous or synchronous. Silent (but still timed) on a
// machine without a sound device; tests can replace the player.
#include <QString>
#include <functional>

void PlayWav(const QString &path, bool synchronous);
void StopSound();
// Tests: every PlayWav goes to this function instead (pass {} to restore).
void SetSoundPlayerForTests(std::function<void(const QString &path, bool synchronous)> player);
