#pragma once
// The start dialog of the two-sided board games: seats each side with a
// human or a computer kind and opens the game's window.
#include "platform/activitywindow_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

// A game window's set-up call (first kind, second kind); it returns when the
// game window has been closed.
using BoardGameSetUp = std::function<void(int firstKind, int secondKind)>;
// Game windows plug in here under their game numbers.
void RegisterBoardGameWindow(int game, BoardGameSetUp setUp);
bool HasBoardGameWindow(int game);

class frmStartGame : public ActivityWindow
{
    Q_OBJECT
public:
    frmStartGame();
    // Sets CurrentGame, fills the dialog for the game and shows it modally.
    // A game whose window does not exist yet gets the menu's "not linked" message.
    void StartGame(int game);
    // The texts and lists for a game (also used by StartGame).
    void DescribeGame(int game);
    void FillPlayerList(int game);

    QLabel *lblHeader;
    QLabel *lblPlayer1, *lblPlayer2;
    QComboBox *cmbPlayer1, *cmbPlayer2;
    QPushButton *btnStart, *btnCancel;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void StartClicked();
};

// The menu caption that starts a game number.
QString BoardGameCaption(int game);
