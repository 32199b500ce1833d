// Draws the program's icons from its own picture (platform/artwork_ui):
//   quillory-icons DIR
// writes DIR/quillory-<size>.png for 16, 32, 48, 64, 128 and 256 pixels and
// DIR/quillory.svg, the scalable one. contentgen/icons.sh runs it into
// desktop/icons/, whose files are committed and installed.
#include "platform/artwork_ui.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quillory-icons DIR\n", stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = dir.filePath(QString("quillory-%1.png").arg(size));
        if (!ProgramPicture(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The scalable icon: the same drawing on a 256-unit square.
    const QString svgPath = dir.filePath("quillory.svg");
    QSvgGenerator svg;
    svg.setFileName(svgPath);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle("Quillory");
    svg.setDescription("A quill over a rainbow page");
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    PaintProgramPicture(painter, 256);
    painter.end();
    return 0;
}
