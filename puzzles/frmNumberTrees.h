#pragma once
// Number Trees: drag the four digits onto the leaves of a tree, choose an
// operation for each inner node, and make the root equal the goal.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "puzzles/numbertrees.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <array>

class frmNumberTrees;

// A label that hands its clicks (and, for digits, its drags) to the window.
class TreeLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Kind { Digit, Operation, Style, ChooseOperation, ChooseDigit, Hidden };
    TreeLabel(frmNumberTrees *owner, Kind kind, int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmNumberTrees *owner_;
    Kind kind_;
    int index_;
    QPointF grab_;
};

// The branches of the tree and the ovals behind the node values.
class TreeView : public QWidget
{
    Q_OBJECT
public:
    explicit TreeView(frmNumberTrees *owner);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    frmNumberTrees *owner_;
};

class frmNumberTrees : public ActivityWindow
{
    Q_OBJECT
public:
    frmNumberTrees();

    // From the menu: reads NumberTrees.txt, fills the level list (which
    // loads a puzzle of level 1 or the one remembered) and shows the window.
    void SetUp();

    // Digits, with positions in twips of the window. A left press picks the
    // label up (false when ignored), moving puts its top-left corner there,
    // releasing lands it on a leaf or sends it home.
    bool PickUpDigit(int label);
    void MoveDigit(int label, QPointF topLeft);
    void DropDigit(int label);
    // The right button on a digit in the levels where the player picks them.
    void OpenDigitChooser(int label);
    void ChooseDigit(int digit);
    // Operations: a left click steps, a right click opens the chooser.
    void ClickOperation(int node);
    void OpenOperationChooser(int node);
    bool ChooseOperation(int operation);
    void CloseChoosers();
    void ClickStyle(int style);
    void ClickHidden();

    // What the window shows, for tests and the screenshots.
    QComboBox &LevelList() { return *cmbLevel_; }
    QPushButton &ChooseButton() { return *btnChoose_; }
    QPushButton &HintButton() { return *btnHint_; }
    QPushButton &AnswerButton() { return *btnAnswer_; }
    QPushButton &SkipButton() { return *btnSkip_; }
    QLabel &PuzzleNumberLabel() { return *lblPuzzleNum_; }
    QLabel &DigitLabel(int i) { return *lblDigit_[i]; }
    QLabel &OperationLabel(int node) { return *lblOper_[node]; }
    QLabel &InterLabel(int i) { return *lblInter_[i]; }
    QLabel &FinalLabel() { return *lblFinal_; }
    QLabel &GoalLabel() { return *lblGoal_; }
    QLabel &ChooseOperationLabel(int op) { return *lblChooseOper_[op]; }
    QFrame &OperationChooser() { return *grpChooseOper_; }
    QFrame &DigitChooser() { return *grpChooseDigit_; }
    QLabel &HiddenSquare() { return *lblHidden_; }
    QPointF LeafCorner(int leaf) const;
    int LeafDigit(int leaf) const { return leafLabel_[leaf]; }
    int PuzzleNumber() const { return puzzleNumber_; }
    int Level() const { return level_; }
    int Style() const { return style_; }
    int Operation(int node) const { return ops_[node]; }
    // Node centres and the leaves, for the drawing.
    QPointF NodeCentre(int node) const;
    std::array<int, 2> NodeChildren(int node) const { return NodeOperands(style_, node); }

protected:
    void hideEvent(QHideEvent *e) override;
    // A press anywhere but on a chooser closes it without a choice.
    void mousePressEvent(QMouseEvent *e) override;

private:
    void SelectLevel(int level);
    void ApplyLevel(int level);
    void LoadPuzzle(int number);
    void Choose();
    void Skip();
    void Hint();
    void Answer();
    void SendHome(int label);
    void LayOut();
    void Recalculate();
    void Solved();
    bool ChooserOpen() const;
    QString Goal() const;

    TreeView *view_;
    QComboBox *cmbLevel_;
    QPushButton *btnChoose_, *btnHint_, *btnAnswer_, *btnHelp_, *btnSkip_, *btnExit_;
    QLabel *lblPuzzleNum_, *lblFinal_, *lblGoal_;
    std::array<TreeLabel *, 4> lblDigit_{};
    std::array<QFrame *, 4> shpLeaf_{};
    std::array<TreeLabel *, 3> lblOper_{};
    std::array<QLabel *, 2> lblInter_{};
    std::array<TreeLabel *, 5> lblStyle_{};
    QFrame *shpHighlight_;
    QFrame *grpChooseOper_, *grpChooseDigit_;
    std::array<TreeLabel *, 5> lblChooseOper_{};
    std::array<TreeLabel *, 9> lblChooseDigit_{};
    TreeLabel *lblHidden_;
    StepTimer tmrSolved_; // the second between a solved tree and the praise

    NumberTreesFile file_;
    ShownPuzzles shown_;
    int level_ = 1, maxOperation_ = OpPower, puzzleNumber_ = 0, style_ = 0;
    bool pickDigits_ = false;
    std::array<int, 3> ops_{OpUnset, OpUnset, OpUnset};
    std::array<int, 4> leafLabel_{-1, -1, -1, -1}; // the digit label on each leaf
    std::array<int, 4> labelLeaf_{-1, -1, -1, -1}; // the leaf each digit label sits on
    int dragging_ = -1, chooserFor_ = -1;
    bool solving_ = false;
};
