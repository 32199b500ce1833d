#pragma once
// The Chinese Checkers start dialog: the board size, the number of sides and
// their colours, each side's player, a small preview of the start, and
// "Start Game!", which opens the game window over the dialog.
#include "boardgames/chinesecheckers.h"
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class frmChineseCheckersStartup : public ActivityWindow
{
    Q_OBJECT
public:
    frmChineseCheckersStartup();
    // Builds the goal distances and the preview, selects "Standard" and "2",
    // and shows the dialog modally.
    void SelectOptions();

    // The sides that play now (flags for 50..55) and the board (107 or 118).
    const ChineseCheckersFlags &Playing() const { return playing_; }
    int Game() const { return optMini->isChecked() ? ChineseCheckersMini : ChineseCheckersStandard; }
    // The texts the game window is set up with.
    QString PlayersText() const;
    QString KindsText() const;
    // The preview's disc colour at grid (column, row), or -1 where it is hidden.
    std::int64_t PreviewColor(int column, int row) const;

    QGroupBox *fraSize, *fraPlayers;
    QRadioButton *optStandard, *optMini, *opt2, *opt3, *opt4, *opt6;
    QPushButton *btnChangeColors, *btnHelp, *btnCancel, *btnStart;
    QLabel *lblPlayer[ChineseCheckersSides];
    QComboBox *cmbPlayer[ChineseCheckersSides];
    Canvas *picPreview;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void SetSideCount(int count);
    void ChangeColors();
    // The label and list of each playing side, in order; the rest hidden.
    void FillPlayerRows();
    void DrawPreview();
    void StartClicked();

    int sideCount_ = 2;
    ChineseCheckersFlags playing_{};
    std::int64_t preview_[25][17] = {};
};
