// quillory-npuzzle-picture FILE: draws the N-Puzzle's picture, a country
// scene whose regions (sky, sun, hills, lake, house, trees, flowers) all
// differ in colour, so every tile of every board size can be told apart.
// Rerun after changing the drawing: build/bin/quillory-npuzzle-picture content/NPuzzle.png
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillory-npuzzle-picture FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int S = 600;
    QImage image(S, S, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);

    // Sky: deep blue at the top to pale near the hills.
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0, QColor(30, 70, 170));
    sky.setColorAt(1, QColor(170, 215, 250));
    p.fillRect(0, 0, S, 330, sky);
    // Sun with rays.
    p.setBrush(QColor(255, 150, 20));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(470, 100);
        p.rotate(i * 30);
        p.drawRect(-5, -90, 10, 30);
        p.restore();
    }
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QPoint(470, 100), 55, 55);
    // Clouds.
    p.setBrush(Qt::white);
    for (auto [x, y] : {std::pair{90, 80}, std::pair{250, 140}}) {
        p.drawEllipse(QPoint(x, y), 45, 25);
        p.drawEllipse(QPoint(x + 40, y - 10), 35, 25);
        p.drawEllipse(QPoint(x - 40, y + 5), 30, 20);
    }
    // Far purple mountains, then green hills.
    QPainterPath mountains;
    mountains.moveTo(0, 330);
    mountains.lineTo(80, 190);
    mountains.lineTo(170, 290);
    mountains.lineTo(280, 170);
    mountains.lineTo(400, 300);
    mountains.lineTo(520, 210);
    mountains.lineTo(S, 300);
    mountains.lineTo(S, 330);
    p.setBrush(QColor(120, 90, 160));
    p.drawPath(mountains);
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygon({QPoint(280, 170), QPoint(255, 198), QPoint(305, 198)}));
    p.setBrush(QColor(60, 160, 60));
    p.drawRect(0, 320, S, S - 320);
    p.setBrush(QColor(40, 120, 40));
    p.drawEllipse(QPoint(120, 360), 200, 60);
    // Lake on the right.
    p.setBrush(QColor(40, 140, 200));
    p.drawEllipse(QPoint(440, 470), 150, 70);
    p.setBrush(QColor(120, 200, 240));
    p.drawEllipse(QPoint(410, 455), 60, 12);
    // Red house with a brown roof, yellow windows and a blue door.
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(70, 380, 160, 120);
    p.setBrush(QColor(110, 60, 20));
    p.drawPolygon(QPolygon({QPoint(55, 385), QPoint(150, 305), QPoint(245, 385)}));
    p.setBrush(QColor(255, 240, 120));
    p.drawRect(90, 405, 35, 35);
    p.drawRect(175, 405, 35, 35);
    p.setBrush(QColor(20, 40, 140));
    p.drawRect(133, 440, 34, 60);
    // Trees: brown trunks, dark green crowns, one orange autumn tree.
    for (auto [x, c] : {std::pair{300, QColor(20, 100, 30)}, std::pair{560, QColor(230, 120, 30)}}) {
        p.setBrush(QColor(100, 60, 30));
        p.drawRect(x - 10, 380, 20, 70);
        p.setBrush(c);
        p.drawEllipse(QPoint(x, 360), 40, 50);
    }
    // A path of sand from the door, and flowers in the grass.
    p.setBrush(QColor(230, 200, 140));
    p.drawPolygon(QPolygon({QPoint(133, 500), QPoint(167, 500), QPoint(260, S), QPoint(180, S)}));
    const QColor petals[5] = {QColor(255, 60, 160), QColor(255, 255, 255), QColor(250, 230, 0),
                              QColor(160, 60, 220), QColor(255, 100, 40)};
    for (int i = 0; i < 24; ++i) {
        const int x = 20 + (i * 97) % 560, y = 520 + (i * 53) % 70;
        if (x > 120 && x < 280)
            continue; // not on the path
        p.setBrush(petals[i % 5]);
        p.drawEllipse(QPoint(x, y), 8, 8);
        p.setBrush(QColor(250, 200, 0));
        p.drawEllipse(QPoint(x, y), 3, 3);
    }
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
