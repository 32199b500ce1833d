// Quillory: the family activity suite.
#include "shell/frmMenu.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillory");
    return RunQuillory(app);
}
