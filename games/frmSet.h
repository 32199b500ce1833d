#pragma once
// Set (code 109), the card game, and Set Finder (code 110), which lists the
// sets among any cards laid out: one window, one board of 18 slots.
#include "games/setcards.h"
#include "platform/activitywindow_ui.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

// The board: the cards and the blue frames; reports clicks and hovering by slot.
class SetBoardView : public QWidget
{
    Q_OBJECT
public:
    explicit SetBoardView(QWidget *parent);
    SetBoard board{};
    std::array<int, 3> frames{-1, -1, -1}; // framed slots, -1 for none
    static int SlotAt(QPoint p);
signals:
    void slotClicked(int slot);
    void slotHovered(int slot);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};

class frmSet : public ActivityWindow
{
    Q_OBJECT
public:
    frmSet();

    // From the menu: 109 Set, 110 Set Finder.
    void SetUpForm(int code);

    // For tests.
    SetBoard &Board() { return view_->board; }
    const std::array<int, 3> &Frames() const { return view_->frames; }
    int CardsLeft() const { return cardsLeft_; }
    bool Choosing() const { return choosing_; }
    bool Organizing() const { return organizing_; }
    int Selected() const { return selected_; }
    QPushButton &SetButton() { return *btnSet_; }
    QPushButton &DealButton() { return *btnDeal_; }
    QPushButton &OrganizeButton() { return *btnOrganize_; }
    QPushButton &HowManyButton() { return *btnHowMany_; }
    QPushButton &CancelButton() { return *btnCancel_; }
    QPushButton &AddButton() { return *btnAdd_; }
    QPushButton &RemoveButton() { return *btnRemove_; }
    QListWidget &SetsList() { return *lstSets_; }
    QButtonGroup &Attribute(int group) { return *groups_[group]; }
    void SlotClicked(int slot);
    void Deal();
    void Organize();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void ClearFrames();
    void CheckEnd();
    void RefreshSets();
    void SelectSlot(int slot);
    void AttributeChanged();

    SetBoardView *view_;
    QPushButton *btnSet_, *btnDeal_, *btnOrganize_, *btnHowMany_, *btnCancel_, *btnAdd_, *btnRemove_;
    QLabel *lblLeft_;
    QListWidget *lstSets_;
    QLabel *lblSetsFound_;
    std::array<QGroupBox *, 4> boxes_{};
    std::array<QButtonGroup *, 4> groups_{};
    std::array<bool, SetCardCount> dealt_{};
    int cardsLeft_ = 0;
    int code_ = 109;
    bool choosing_ = false, adding_ = false, organizing_ = false, showingCard_ = false;
    int chosen_ = 0;
    int selected_ = -1;
    std::vector<std::array<int, 3>> sets_;
};
