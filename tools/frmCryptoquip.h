#pragma once
// Cryptoquip Help: the coded message, the key column, the message decoded
// so far, and the dictionary words that fit each partly decoded word.
#include "platform/activitywindow_ui.h"
#include "tools/wordfinder.h"

#include <QFrame>
#include <QLabel>
#include <array>
#include <vector>

class QScrollArea;

// A label that reports the pointer passing over it and clicks on it.
class CryptoquipLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CryptoquipLabel(QWidget *parent);
signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};

class frmCryptoquip : public ActivityWindow
{
    Q_OBJECT
public:
    frmCryptoquip();
    // Asks for the message; Cancel closes the window.
    void SetUpForm();

    // For tests.
    const CryptoquipKey &Key() const { return key_; }
    const QString &Message() const { return message_; }
    CryptoquipLabel &CodeLetter(int i) { return *codeLetters_[i]; }
    CryptoquipLabel &PlainLetter(int i) { return *plainLetters_[i]; }
    QLabel &GreenNote() { return *lblGreen_; }
    QLabel &OrangeNote() { return *lblOrange_; }
    QFrame &Highlight() { return *shpHighlight_; }
    int Selected() const { return selected_; }
    bool Locked() const { return locked_; }
    // The decoded text of message line k as the labels show it.
    QString DecodedLine(int k) const;
    std::vector<CryptoquipLabel *> &SuggestionLines() { return suggestionLabels_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void LayOutMessage();
    void FitHeight(double height);
    void UpdateDisplay();
    void BuildSuggestions();
    void Select(int i, bool lock);
    void Unhighlight();

    CryptoquipKey key_;
    QString message_;
    int selected_ = -1;
    bool locked_ = false;
    std::array<CryptoquipLabel *, 26> codeLetters_{}, arrows_{}, plainLetters_{};
    std::vector<std::vector<QLabel *>> codeLabels_, decodedLabels_;
    std::vector<CryptoquipLabel *> suggestionLabels_;
    QStringList suggestions_;
    QWidget *messageArea_;
    QScrollArea *suggestionScroll_;
    QWidget *suggestionArea_;
    QLabel *lblGreen_, *lblOrange_;
    QFrame *shpHighlight_;
    double height_ = 0;
};
