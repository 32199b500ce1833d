#pragma once
// The exit screen: thanks, and smileys filling the rim; ends the program
// about three and a half seconds later or at the first key or click.
#include "platform/steptimer.h"
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

class QFrame;

class frmExit : public QWidget
{
    Q_OBJECT
public:
    frmExit();
    void SetUpForm(unsigned color);
    // Where smiley square i stands (twips), clockwise from the top left corner.
    static QPoint SquarePosition(int index);
    bool SquareHasSmiley(int index) const { return smiley_[index]; }
    StepTimer &SmileTimer() { return tmrSmile_; }
    bool Ending() const { return ending_; }

protected:
    void keyPressEvent(QKeyEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    bool eventFilter(QObject *, QEvent *) override;

private:
    void OnTick();
    void ShowSmiley(int index);
    void End();

    QLabel *lblThanks_ = nullptr;
    QFrame *shpBorder_ = nullptr;
    std::array<QLabel *, 30> imgSmile_{};
    std::array<bool, 30> smiley_{};
    StepTimer tmrSmile_;
    float start_ = 0;
    bool ending_ = false;
};

frmExit &TheExitScreen();
