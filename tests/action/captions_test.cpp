// Every caption of the action windows shows its whole text (the fonts that
// stand in for Verdana are wider than it).
#include "action/frmPong.h"
#include "action/frmTetris.h"
#include "action/frmWelltris.h"
#include "platform/activitywindow_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Every label, button and frame title of the window shows its whole text.
void ExpectNoCaptionCutShort(QWidget &window)
{
    for (QLabel *l : window.findChildren<QLabel *>()) {
        if (l->text().isEmpty() || l->wordWrap())
            continue;
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
    }
    for (QRadioButton *b : window.findChildren<QRadioButton *>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
    for (QPushButton *b : window.findChildren<QPushButton *>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, b->width()) << b->text().toStdString();
    for (QGroupBox *g : window.findChildren<QGroupBox *>())
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width()) << g->title().toStdString();
}
} // namespace

TEST(ActionCaptions, NoTextIsCutShort)
{
    frmTetris &t = TheWindow<frmTetris>();
    t.SetUpForm();
    ExpectNoCaptionCutShort(t);
    t.close();
    frmPongSetup &s = TheWindow<frmPongSetup>();
    s.SetUpForPong();
    ExpectNoCaptionCutShort(s);
    s.close();
    ExpectNoCaptionCutShort(TheWindow<frmPong>());
    frmWelltris &w = TheWindow<frmWelltris>();
    w.SetUpForm();
    ExpectNoCaptionCutShort(w);
    w.close();
}
