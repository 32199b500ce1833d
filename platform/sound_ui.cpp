#include "platform/sound_ui.h"

#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/wav.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
std::function<void(const QString &, bool)> g_testPlayer;

QSoundEffect *Effect()
{
    static QSoundEffect *effect = new QSoundEffect();
    return effect;
}
} // namespace

void SetSoundPlayerForTests(std::function<void(const QString &, bool)> player) { g_testPlayer = std::move(player); }

void StopSound()
{
    if (!g_testPlayer)
        Effect()->stop();
}

void PlayWav(const QString &path, bool synchronous)
{
    if (g_testPlayer) {
        g_testPlayer(path, synchronous);
        return;
    }
    if (!QFileInfo::exists(path))
        return;
    QSoundEffect *effect = Effect();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    if (synchronous) {
        // With no sound device the effect never reports its end: wait for the
        // clip's own length plus a small margin instead.
        // Keys and clicks wait until the clip has ended and are delivered
        // then; timers and paints go on meanwhile.
        const double length = WavFileDurationSeconds(path);
        const double seconds = (length > 0 ? length + 0.05 : 0.05) * WaitScale();
        if (seconds > 0 && !ProgramEnding()) {
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(static_cast<int>(seconds * 1000.0 + 0.5));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
}
