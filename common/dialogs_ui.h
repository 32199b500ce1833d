#pragma once
// The dialog windows behind ShowMessage, GetInputText, SelectFromList and
// the error window.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// Makes the real windows answer every dialog request.
void InstallDialogWindows();

// The look every dialog shares: light grey, a thin frame, the program's picture.
class QuilloryDialog : public QDialog
{
    Q_OBJECT
public:
    QuilloryDialog(double widthTwips, double heightTwips, bool borderless);

protected:
    void paintEvent(QPaintEvent *) override;
    bool borderless_;
};

class frmMessageBox : public QuilloryDialog
{
    Q_OBJECT
public:
    frmMessageBox();
    // Shows the message with a button set; returns the result of the button pressed.
    int ShowMessageBox(const QString &message, int buttons);
    QPushButton *Button(int result) const;
    QLabel *MessageLabel() const { return lblMessage_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;

private:
    // The visible button whose underlined letter this is, if any.
    QPushButton *ButtonForLetter(QChar letter) const;
    QLabel *lblMessage_;
    std::vector<std::pair<int, QPushButton *>> buttons_;
    int result_ = 0;
    bool hasCancel_ = false;
};

class frmInput : public QuilloryDialog
{
    Q_OBJECT
public:
    frmInput();
    QString GetInput(const QString &prompt, const QString &defaultText, int maxLength = 0);
    QPlainTextEdit *InputBox() const { return txtInput_; }
    QPushButton *OKButton() const { return btnOK_; }
    QPushButton *CancelButton() const { return btnCancel_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *lblPrompt_;
    QPlainTextEdit *txtInput_;
    QPushButton *btnOK_, *btnCancel_;
    QString input_ = "cancel";
    int maxLength_ = 0;
};

class frmList : public QDialog
{
    Q_OBJECT
public:
    frmList();
    QString SelectionFromList(const QString &list, const QString &prompt);
    QListWidget *List() const { return lstList_; }
    QPushButton *OKButton() const { return btnOK_; }

private:
    QLabel *lblHeader_;
    QListWidget *lstList_;
    QPushButton *btnOK_, *btnCancel_;
    QTimer tmrUnload_;
    QString selection_;
};

class frmError : public QDialog
{
    Q_OBJECT
public:
    frmError();
    // Shows the error's text and returns the choice: 3 Exit, 4 Retry, 5 Ignore.
    int ShowError(const QString &text);
    static bool gExitClicked;

private:
    QPlainTextEdit *txtError_;
    int choice_ = 5;
};
