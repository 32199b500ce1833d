// quillory-kids-pictures EMOJI_FONT CONTENT_DIR: the pictures of the letter
// activities, 200 by 200 pixel 24-bit BMPs on white. Most are glyphs of the
// colour emoji font (Debian's fonts-noto-color-emoji); the gate, the igloo,
// the xylophone, the two eggs, the yellow splash and the lion cub (a
// smaller, paler lion) are drawn here. Also writes LetterPics.txt.
// contentgen/kidscontent.sh runs it.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {
// Side in pixels of every square picture written here; Blank, Glyph and the drawings all work in
// this 200-unit space.
constexpr int S = 200;

// A white S by S canvas. Glyph and Drawn both start from it, so every picture has a white
// background even where nothing is painted.
QImage Blank()
{
    QImage image(S, S, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The glyph centred, scaled to fill about 85% of the square.
QImage Glyph(const QString &family, char32_t code, double scale = 0.85, double fade = 0)
{
    // The glyph is first rendered at 300 pixels into a larger transparent canvas, so that it fits
    // whole and its real extent can be measured before scaling.
    QImage glyph(512, 512, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter p(&glyph);
        QFont font(family);
        font.setPixelSize(300);
        p.setFont(font);
        p.drawText(QRect(0, 0, 512, 512), Qt::AlignCenter, QString::fromUcs4(&code, 1));
    }
    // The glyph's own box, from its opaque pixels.
    int x0 = 512, y0 = 512, x1 = -1, y1 = -1;
    // Finds the bounding box of pixels with alpha above 8, so faint antialiasing fringes do not
    // widen the box. If nothing passes, x1 stays -1.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (qAlpha(glyph.pixel(x, y)) > 8) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    QImage image = Blank();
    // A glyph the font cannot draw leaves no opaque pixel, and the picture stays plain white
    // rather than failing.
    if (x1 < 0)
        return image;
    const QRect box(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    const double side = S * scale;
    // The box's longer side is scaled to S * scale. For a 400 by 300 box at scale 0.85: side 170,
    // k 0.425, size 170 by 127.5, drawn at (15, 36.25) so it sits centred.
    const double k = side / std::max(box.width(), box.height());
    const QSizeF size(box.width() * k, box.height() * k);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF((S - size.width()) / 2, (S - size.height()) / 2), size), glyph, box);
    // A translucent white wash over the whole picture pales it. Fade 0.35 gives alpha int(89.25) =
    // 89.
    if (fade > 0)
        p.fillRect(image.rect(), QColor(255, 255, 255, int(255 * fade)));
    return image;
}

// Runs one of the drawing functions below on a white canvas with antialiasing on.
QImage Drawn(const std::function<void(QPainter &)> &draw)
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// Two posts at each side, six pickets 17.5 apart between them (the last ends at 150.5, short of
// the right post at 158), two rails from post to post, a diagonal brace, and a green ground line.
void Gate(QPainter &p)
{
    const QColor wood(150, 95, 45), dark(90, 55, 25);
    p.setPen(QPen(dark, 3));
    p.setBrush(wood);
    p.drawRect(20, 40, 22, 140);  // posts
    p.drawRect(158, 40, 22, 140);
    for (int i = 0; i < 6; ++i) // pickets with pointed tops
    {
        const double x = 50 + i * 17.5;
        QPainterPath picket;
        picket.moveTo(x, 70);
        picket.lineTo(x + 6.5, 58);
        picket.lineTo(x + 13, 70);
        picket.lineTo(x + 13, 170);
        picket.lineTo(x, 170);
        picket.closeSubpath();
        p.drawPath(picket);
    }
    p.drawRect(42, 85, 116, 12); // rails
    p.drawRect(42, 140, 116, 12);
    p.setPen(QPen(dark, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(50, 150, 150, 90); // the brace
    p.setPen(QPen(QColor(60, 120, 40), 4));
    p.drawLine(5, 182, 195, 182);
}

void Igloo(QPainter &p)
{
    p.setPen(QPen(QColor(120, 160, 200), 3));
    p.setBrush(QColor(235, 245, 255));
    // The chord's rectangle is centred on (100, 170) with half-width 85 and half-height 125. Qt
    // angles are in sixteenths of a degree, so 0 to 180 * 16 keeps the upper half: a dome from y
    // 45 down to the ground at 170.
    p.drawChord(QRectF(15, 45, 170, 250), 0, 180 * 16); // dome
    p.setBrush(QColor(60, 70, 90));
    // The door is the same kind of half ellipse, 60 wide and 50 high, standing on the ground line.
    p.drawChord(QRectF(75, 120, 60, 100), 0, 180 * 16); // door
    p.setPen(QPen(QColor(150, 185, 215), 2));
    for (int row = 1; row <= 4; ++row) {
        // Block rows lie 23 apart at y 147, 124, 101 and 78. Each row's half-width comes from the
        // dome's ellipse equation, so the lines end at its edge. Row 1: (170 - 147) / 125 = 0.184,
        // giving half ≈ 85 * 0.983 ≈ 83.6.
        const double y = 170 - row * 23;
        const double half = std::sqrt(std::max(0.0, 1 - std::pow((170 - y) / 125.0, 2))) * 85;
        p.drawLine(QPointF(100 - half, y), QPointF(100 + half, y));
        // Vertical joints every 26 units. Odd rows start 12 further in, so the blocks are
        // staggered like brickwork.
        for (double x = 100 - half + 20 + (row % 2) * 12; x < 100 + half - 8; x += 26)
            p.drawLine(QPointF(x, y), QPointF(x, y + 23));
    }
    p.setPen(QPen(QColor(120, 160, 200), 3));
    p.drawLine(5, 170, 195, 170);
}

void Xylophone(QPainter &p)
{
    const QColor bars[] = {QColor(230, 40, 40), QColor(245, 140, 30), QColor(240, 210, 30), QColor(60, 170, 60),
                           QColor(40, 120, 220), QColor(120, 60, 190), QColor(220, 60, 160)};
    // The two frame rails are drawn first and converge to the right, so the bars cover them.
    p.setPen(QPen(QColor(110, 70, 30), 6));
    p.drawLine(20, 70, 180, 95);
    p.drawLine(20, 150, 180, 125);
    for (int i = 0; i < 7; ++i) {
        // Seven bars, 23 apart and 18 wide, shrink by 8 from height 100 to 52. All are centred on
        // y 110, with a pin 8 units in from each end.
        const double x = 22 + i * 23;
        const double h = 100 - i * 8;
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(bars[i]);
        p.drawRoundedRect(QRectF(x, 110 - h / 2, 18, h), 4, 4);
        p.setBrush(QColor(230, 230, 230));
        p.drawEllipse(QPointF(x + 9, 110 - h / 2 + 8), 2.5, 2.5);
        p.drawEllipse(QPointF(x + 9, 110 + h / 2 - 8), 2.5, 2.5);
    }
    p.setPen(QPen(QColor(120, 80, 40), 5, Qt::SolidLine, Qt::RoundCap)); // mallet
    p.drawLine(120, 190, 175, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(178, 147), 10, 10);
}

void Eggs(QPainter &p)
{
    // The two egg outlines overlap, and the second is drawn over the first.
    for (const QRectF &egg : {QRectF(22, 45, 80, 110), QRectF(95, 60, 80, 110)}) {
        // The gradient's centre sits up and left of each egg's middle, giving a lighter highlight
        // there.
        QRadialGradient shade(egg.center() - QPointF(15, 20), 80);
        shade.setColorAt(0, QColor(255, 250, 240));
        shade.setColorAt(1, QColor(225, 200, 165));
        p.setPen(QPen(QColor(170, 140, 100), 2));
        p.setBrush(shade);
        QPainterPath path;
        path.moveTo(egg.center().x(), egg.top());
        // Two cubic curves, one for the right half and one for the left, meet at the top and
        // bottom midpoints of the rectangle to make the egg outline.
        path.cubicTo(egg.right(), egg.top(), egg.right(), egg.bottom(), egg.center().x(), egg.bottom());
        path.cubicTo(egg.left(), egg.bottom(), egg.left(), egg.top(), egg.center().x(), egg.top());
        p.drawPath(path);
    }
}

void Yellow(QPainter &p)
{
    p.setPen(QPen(QColor(200, 160, 0), 3));
    p.setBrush(QColor(255, 220, 0));
    QPainterPath splash;
    const int n = 16;
    // Seventeen points alternate between radius 85 (even i) and 62 (odd i), making an
    // eight-pointed splash. At i = 16 the angle is 2π at radius 85, so the path closes back on its
    // first point.
    for (int i = 0; i <= n; ++i) {
        const double a = i * 2 * 3.14159265358979 / n;
        const double r = i % 2 ? 62 : 85;
        const QPointF q(100 + r * std::cos(a), 100 + r * std::sin(a));
        if (i == 0)
            splash.moveTo(q);
        else
            splash.lineTo(q);
    }
    p.drawPath(splash);
}

bool Save(const QImage &image, const QString &path)
{
    // Converting to RGB888 drops the alpha channel, so the BMP is written with 24 bits per pixel.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    // The arguments are checked before the application object exists. The offscreen platform lets
    // the tool run with no display.
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory-kids-pictures EMOJI_FONT CONTENT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Loading the font file returns -1 on failure. Its first family name is then used for every
    // glyph.
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (id < 0) {
        std::fprintf(stderr, "cannot load the font %s\n", argv[1]);
        return 1;
    }
    const QString emoji = QFontDatabase::applicationFontFamilies(id).value(0);
    const QString dir = QString::fromLocal8Bit(argv[2]) + "/";

    const struct {
        const char *name;
        char32_t code;
    } glyphs[] = {
        {"apple", 0x1F34E},   {"baseball", 0x26BE}, {"cat", 0x1F408},       {"dog", 0x1F415},
        {"fish", 0x1F41F},    {"hat", 0x1F3A9},     {"jet", 0x2708},        {"kite", 0x1FA81},
        {"lamp", 0x1FA94},    {"mouse", 0x1F401},   {"nose", 0x1F443},      {"octopus", 0x1F419},
        {"pencil", 0x270F},   {"queen", 0x1F478},   {"rat", 0x1F400},       {"snake", 0x1F40D},
        {"tiger", 0x1F405},   {"umbrella", 0x2602}, {"van", 0x1F690},       {"water", 0x1F4A7},
        {"fox", 0x1F98A},     {"zebra", 0x1F993},   {"rooster", 0x1F413},   {"ice cream", 0x1F366},
        {"lion", 0x1F981},    {"dolphin", 0x1F42C}, {"cake", 0x1F382},      {"house", 0x1F3E0},
    };
    bool ok = true;
    for (const auto &g : glyphs)
        ok = Save(Glyph(emoji, g.code), dir + g.name + ".bmp") && ok;
    // The cub is the same glyph as the lion, drawn smaller (scale 0.6) and washed paler (fade
    // 0.35).
    ok = Save(Glyph(emoji, 0x1F981, 0.6, 0.35), dir + "lioncub.bmp") && ok;
    ok = Save(Drawn(Gate), dir + "gate.bmp") && ok;
    ok = Save(Drawn(Igloo), dir + "igloo.bmp") && ok;
    ok = Save(Drawn(Xylophone), dir + "xylophone.bmp") && ok;
    ok = Save(Drawn(Eggs), dir + "eggs.bmp") && ok;
    ok = Save(Drawn(Yellow), dir + "yellow.bmp") && ok;

    // Find a Letter's list: a name or two for every letter, CR LF lines.
    const char *const names[] = {
        "apple",   "baseball", "cat",    "cake",   "dog",     "dolphin", "eggs",     "fish",
        "fox",     "gate",     "hat",    "house",  "igloo",   "ice cream", "jet",    "kite",
        "lamp",    "lion",     "mouse",  "nose",   "octopus", "pencil",  "queen",    "rat",
        "rooster", "snake",    "tiger",  "umbrella", "van",   "water",   "xylophone", "yellow",
        "zebra",
    };
    // The list is one picture name per line. Names with spaces, such as "ice cream", are written
    // as they are, matching the file names built from the same texts above.
    QFile list(dir + "LetterPics.txt");
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write LetterPics.txt\n");
        return 1;
    }
    for (const char *n : names)
        list.write(QByteArray(n) + "\r\n");
    // A failed picture still lets the list be written, but the tool then exits with 1.
    return ok ? 0 : 1;
}
