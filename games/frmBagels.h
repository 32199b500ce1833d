#pragma once
// Zavari Zidur: guess the four different digits; each guess gets a row of
// its own in a scrolling list, answered with picos, fermis or bagels.
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

class frmBagels : public ActivityWindow
{
    Q_OBJECT
public:
    frmBagels();

    // From the menu: shows the window and starts a new game.
    void SetUpForm();
    void NewGame();

    // For tests.
    const QString &Secret() const { return secret_; }
    void SetSecretForTests(const QString &secret) { secret_ = secret; }
    int GuessCount() const { return guessCount_; }
    bool Solved() const { return solved_; }
    QLineEdit &GuessBox(int row) { return *rows_[row - 1].guess; }
    QLabel &ResultLabel(int row) { return *rows_[row - 1].result; }
    QLabel &NumberLabel(int row) { return *rows_[row - 1].number; }
    QScrollBar &ScrollBar() { return *vbarScroll_; }
    QWidget &Inside() { return *picInside_; }
    QPushButton &NewGameButton() { return *btnNewGame_; }
    // Enter in the current row's box.
    void CheckGuess();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        QLabel *number = nullptr;
        QLineEdit *guess = nullptr;
        QLabel *result = nullptr;
    };
    void OpenNextRow();
    void PlaceRow(int n);
    void FocusCurrent();

    QWidget *picOutside_, *picInside_;
    QScrollBar *vbarScroll_;
    QPushButton *btnNewGame_, *btnExit_;
    std::vector<Row> rows_;
    QString secret_;
    int guessCount_ = 0;
    bool solved_ = false;
    bool checking_ = false;
};
