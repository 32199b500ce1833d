// The main of every test program: a headless application, the program's
// startup tables, waits scaled to nothing, and a guard that fails a test
// (instead of hanging it) when a dialog appears that no responder answers.
#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/sound_ui.h"
#include "shell/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    InitializeProgram();
    SeedRandom(20261212u);
    SetWaitScaleForTests(0);
    SetSoundPlayerForTests([](const QString &, bool) {});
    SetDialogProvider([](const DialogRequest &r) {
        ADD_FAILURE() << "A dialog appeared that no test responder answered: " << r.text.toStdString();
        DialogAnswer a;
        a.code = r.kind == DialogRequest::Kind::Error ? 5 : idCancel;
        a.text = r.kind == DialogRequest::Kind::Input ? QString("cancel") : QString();
        return a;
    });
    return RUN_ALL_TESTS();
}
