// quillory-slide-samples CONTENT_DIR: draws the sample pictures of the Slide
// Show Creator (trees and hills) into CONTENT_DIR/SlidePictures and writes
// CONTENT_DIR/Sample Slide Show.rss over them. The pictures are JPEG files
// at least 1600 by 1200 pixels, so the player shows them sharp on a large
// screen; a BMP that size would take megabytes and an icon cannot be one.
// quillory-slide-samples --depth FILE.pgm: the depth picture of the sample
// stereogram map, a square at depth 10 over a disc at depth 5, for
// "quillory-stereogram encode". contentgen/slidesamples.sh runs both.
#include "tools/slideshow.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {
void Sky(QPainter &p, int w, int h, QColor top, QColor bottom)
{
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, sky);
}

void Hill(QPainter &p, int w, int h, double baseY, double height, double phase, QColor colour)
{
    QPainterPath path;
    path.moveTo(0, h);
    for (int x = 0; x <= w; x += 4)
        path.lineTo(x, baseY - height * (0.5 + 0.5 * std::sin(x * 6.283 / w * 1.3 + phase)));
    path.lineTo(w, h);
    path.closeSubpath();
    p.fillPath(path, colour);
}

// A tree: a trunk and a crown, pine (triangles) or round.
void Tree(QPainter &p, double x, double groundY, double height, bool pine, QColor crown)
{
    const double trunkW = height * 0.08;
    p.fillRect(QRectF(x - trunkW / 2, groundY - height * 0.35, trunkW, height * 0.35), QColor(100, 60, 30));
    p.setBrush(crown);
    p.setPen(Qt::NoPen);
    if (pine) {
        for (int k = 0; k < 3; ++k) {
            const double top = groundY - height + k * height * 0.2;
            const double half = height * (0.18 + 0.08 * k);
            p.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x - half, top + height * 0.4),
                                     QPointF(x + half, top + height * 0.4)}));
        }
    } else {
        p.drawEllipse(QPointF(x, groundY - height * 0.62), height * 0.3, height * 0.34);
    }
}

QImage Picture(int w, int h, int kind)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 0: // tall pines by a meadow
        Sky(p, w, h, QColor(60, 120, 210), QColor(190, 225, 250));
        Hill(p, w, h, h * 0.75, h * 0.1, 0.5, QColor(90, 160, 70));
        for (int k = 0; k < 5; ++k)
            Tree(p, w * (0.12 + 0.19 * k), h * (0.9 + 0.02 * (k % 2)), h * (0.55 + 0.08 * (k % 3)), true,
                 QColor(20, 90 + 10 * k, 40));
        break;
    case 1: // rolling hills
        Sky(p, w, h, QColor(90, 150, 230), QColor(220, 235, 250));
        p.setBrush(QColor(255, 220, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(w * 0.8, h * 0.2), h * 0.08, h * 0.08);
        Hill(p, w, h, h * 0.55, h * 0.2, 0.0, QColor(120, 170, 90));
        Hill(p, w, h, h * 0.7, h * 0.15, 2.0, QColor(80, 140, 60));
        Hill(p, w, h, h * 0.88, h * 0.12, 4.0, QColor(50, 110, 40));
        break;
    case 2: // autumn trees, upright
        Sky(p, w, h, QColor(120, 160, 220), QColor(240, 220, 200));
        Hill(p, w, h, h * 0.8, h * 0.05, 1.0, QColor(150, 130, 60));
        Tree(p, w * 0.3, h * 0.85, h * 0.6, false, QColor(210, 100, 30));
        Tree(p, w * 0.7, h * 0.9, h * 0.45, false, QColor(230, 170, 40));
        break;
    case 3: // sunset over the hills, wide
        Sky(p, w, h, QColor(70, 40, 120), QColor(250, 150, 70));
        p.setBrush(QColor(255, 200, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(w * 0.5, h * 0.62), h * 0.18, h * 0.18);
        Hill(p, w, h, h * 0.7, h * 0.18, 1.0, QColor(60, 40, 70));
        Hill(p, w, h, h * 0.85, h * 0.1, 3.0, QColor(30, 20, 40));
        break;
    case 4: // one pine, an icon
        p.fillRect(0, 0, w, h, QColor(200, 230, 255));
        Tree(p, w * 0.5, h * 0.98, h * 0.95, true, QColor(20, 110, 50));
        break;
    }
    return image;
}

int Samples(const QString &content)
{
    const QString folder = content + "/" + SamplePictureFolder;
    QDir().mkpath(folder);
    struct Sample {
        const char *file;
        const char *format;
        int w, h, kind;
        const char *caption;
    } samples[] = {
        {"Tall Pines.jpg", "JPG", 1600, 1200, 0, "Those are sure big trees!"},
        {"Rolling Hills.jpg", "JPG", 1600, 1200, 1, "Green hills as far as the eye can see"},
        {"Autumn Trees.jpg", "JPG", 1650, 2200, 2, "Autumn comes to the valley\nRed and gold"},
        {"Sunset.jpg", "JPG", 3200, 1200, 3, ""},
        {"Pine.jpg", "JPG", 1600, 1600, 4, "The end"},
    };
    std::vector<Slide> slides;
    for (const Sample &s : samples) {
        const QString path = folder + "/" + s.file;
        if (!Picture(s.w, s.h, s.kind).save(path, s.format, 85)) {
            std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
            return 1;
        }
        slides.push_back({QString(SamplePictureFolder) + "/" + s.file, s.caption});
    }
    QFile show(content + "/Sample Slide Show.rss");
    if (!show.open(QIODevice::WriteOnly) || show.write(WriteShowFile(slides)) < 0)
        return 1;
    return 0;
}

int Depth(const QString &file)
{
    // A disc of radius 200 at depth 5 round the middle, a square of side 200 at depth 10 inside it.
    QByteArray pgm("P5\n720 600\n10\n");
    for (int j = 0; j < 600; ++j)
        for (int i = 0; i < 720; ++i) {
            const int dx = i - 360, dy = j - 300;
            char code = 0;
            if (dx * dx + dy * dy <= 200 * 200)
                code = 5;
            if (std::abs(dx) < 100 && std::abs(dy) < 100)
                code = 10;
            pgm += code;
        }
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(pgm) == pgm.size() ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--depth")
        return Depth(args[2]);
    if (args.size() == 2)
        return Samples(args[1]);
    std::fprintf(stderr, "usage: quillory-slide-samples CONTENT_DIR | --depth FILE.pgm\n");
    return 2;
}
