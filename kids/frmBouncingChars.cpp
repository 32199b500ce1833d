/*
 * Shows a full-screen window in which each printable key adds a large coloured character that a
 * BouncingChars model moves. The model works in twips. Labels in lblChar_ mirror it by index, and
 * a 50 ms timer calls Tick and then moves each label to its model position in pixels. Space
 * clears, Backspace removes the last character, and Escape or a click closes. A symbol uses the
 * first listed font that has it, else a picture drawn here.
 */
#include "kids/frmBouncingChars.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

QFont BigFont() { return VbFont("Verdana", 96); }

// Monochrome families that may hold the symbol pictures, best first.
const QStringList &SymbolFamilies()
{
    // Order matters, because the first family that is installed and holds the glyph is used.
    static const QStringList families = {"Verdana", "DejaVu Sans", "Noto Sans Symbols 2", "Noto Sans Symbols",
                                         "Symbola"};
    return families;
}

// A plain picture for a symbol no font has: a heavy left arrow, a heavy
// five-pointed star or a clock face showing three, in the colour.
QPixmap PlainSymbol(char32_t code, int size, const QColor &color)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every shape is drawn in fractions of size, so it scales with the big font's line height.
    const double s = size;
    if (code == U'\U0001F878') {
        QPolygonF arrow({{0.1 * s, 0.5 * s}, {0.5 * s, 0.15 * s}, {0.5 * s, 0.35 * s}, {0.9 * s, 0.35 * s},
                         {0.9 * s, 0.65 * s}, {0.5 * s, 0.65 * s}, {0.5 * s, 0.85 * s}});
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(arrow);
    } else if (code == U'\U0001F7CA') {
        QPolygonF star;
        // Ten points alternate between an outer radius of 0.45 and an inner one of 0.22, at
        // 36-degree steps starting from the top, which gives five tips.
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = (i % 2 ? 0.22 : 0.45) * s;
            star << QPointF(0.5 * s + r * std::cos(a), 0.52 * s + r * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(star);
    } else {
        p.setPen(QPen(color, s * 0.06));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.4 * s, 0.4 * s);
        p.drawLine(QPointF(0.5 * s, 0.5 * s), QPointF(0.5 * s, 0.22 * s)); // twelve
        p.drawLine(QPointF(0.5 * s, 0.5 * s), QPointF(0.72 * s, 0.5 * s)); // three
    }
    return pm;
}

} // namespace

bool frmBouncingChars::GlyphInSomeFont(const QString &text, QFont *found)
{
    const auto codes = text.toUcs4();
    if (codes.isEmpty())
        return false;
    for (const QString &family : SymbolFamilies()) {
        QFont f = BigFont();
        f.setFamily(family);
        // This font alone: a colour emoji font taking over would ignore the
        // character's colour.
        f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
        // A missing family is replaced by another, so a different reported family means it is
        // skipped; Verdana is tried without this check.
        if (family != "Verdana" && QFontInfo(f).family() != family)
            continue; // not on this machine
        // Only the first code point of the text is checked.
        if (QFontMetrics(f).inFontUcs4(codes[0])) {
            if (found)
                *found = f;
            return true;
        }
    }
    return false;
}

frmBouncingChars::frmBouncingChars() : KioskWindow(0xFFFFFF)
{
    setWindowTitle("Bouncing Letters and Numbers");
    setFont(BigFont());
    for (auto &l : lblChar_) {
        l = new QLabel(this);
        l->setFont(BigFont());
        // The labels pass mouse clicks through, so any click reaches mousePressEvent and closes
        // the window.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
    lblExplain_ = new QLabel("Press a letter or number key to start", this);
    lblExplain_->setFont(VbFont("Verdana", 12));
    lblExplain_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tmrMove_.setInterval(50);
    connect(&tmrMove_, &StepTimer::timeout, this, &frmBouncingChars::OnTick);
}

void frmBouncingChars::SetUpForm()
{
    const QRect area(QPoint(0, 0), CoverScreen());
    // A new model sized to the covered screen in twips drops any characters from an earlier
    // showing.
    chars_ = std::make_unique<BouncingChars>(float(Tw(area.width())), float(Tw(area.height())));
    for (QLabel *l : lblChar_)
        l->hide();
    lblExplain_->adjustSize();
    lblExplain_->move((area.width() - lblExplain_->width()) / 2, (area.height() - lblExplain_->height()) / 2);
    lblExplain_->show();
    ShowModeless();
    setFocus();
    tmrMove_.start();
}

void frmBouncingChars::SetGlyph(QLabel &label, const BounceGlyph &glyph, std::uint32_t color)
{
    QFont font = BigFont();
    // A symbolCode of 0 means ordinary text in the big font. Otherwise the font search may swap in
    // the family that holds the glyph.
    const bool inFont = glyph.symbolCode == 0 || GlyphInSomeFont(glyph.text, &font);
    label.setFont(font);
    if (inFont) {
        // Text and pixmap are each cleared in turn because a reused label may have shown the other
        // kind.
        label.setPixmap(QPixmap());
        label.setText(glyph.text);
        label.setStyleSheet(QString("color: %1; background: transparent;").arg(VbColor(color).name()));
    } else {
        // The drawn picture is a square as tall as one line of the big font.
        const int size = QFontMetrics(BigFont()).height();
        label.setText(QString());
        label.setPixmap(PlainSymbol(glyph.text.toUcs4().value(0), size, VbColor(color)));
    }
    label.adjustSize();
}

void frmBouncingChars::PressText(const QString &text)
{
    if (!chars_ || text.isEmpty())
        return;
    const QChar key = text[0];
    // Escape (27) and Backspace (8) arrive here as characters from keyPressEvent.
    if (key == QChar(27)) {
        close();
        return;
    }
    if (key == ' ') {
        chars_->Clear();
        for (QLabel *l : lblChar_)
            l->hide();
        return;
    }
    if (key == QChar(8)) {
        // The label at Count-1 is hidden before the model removes its last character.
        if (chars_->Count() > 0)
            lblChar_[std::size_t(chars_->Count() - 1)]->hide();
        chars_->RemoveLast();
        return;
    }
    if (!key.isPrint())
        return;
    lblExplain_->hide();
    // When the model is full, every label is hidden and the new character takes slot 0.
    if (chars_->Count() >= BouncingChars::MaxChars)
        for (QLabel *l : lblChar_)
            l->hide();
    const BounceGlyph glyph = BounceGlyphFor(key);
    // The label is sized for its character before its start is chosen.
    const int slot = chars_->Count() >= BouncingChars::MaxChars ? 0 : chars_->Count();
    QLabel &label = *lblChar_[std::size_t(slot)];
    // The first pass, in colour 0, only sizes the label, whose size in twips Add needs to choose a
    // start. The second pass applies the colour the model chose.
    SetGlyph(label, glyph, 0);
    const int i = chars_->Add(glyph, float(Tw(label.width())), float(Tw(label.height())), ProgramRandom());
    const BouncingChar &c = chars_->At(i);
    SetGlyph(label, glyph, c.color);
    // Twips become pixels by dividing by TwipsPerPixel and rounding.
    label.move(int(std::lround(c.x / TwipsPerPixel)), int(std::lround(c.y / TwipsPerPixel)));
    label.show();
    label.raise();
}

void frmBouncingChars::OnTick()
{
    if (!chars_ || !isVisible())
        return;
    chars_->Tick();
    // Label i follows model character i.
    for (int i = 0; i < chars_->Count(); ++i) {
        const BouncingChar &c = chars_->At(i);
        lblChar_[std::size_t(i)]->move(int(std::lround(c.x / TwipsPerPixel)), int(std::lround(c.y / TwipsPerPixel)));
    }
}

void frmBouncingChars::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    // Space and Backspace become the characters PressText expects, and F1 goes to KioskWindow. A
    // key with empty text is dropped by PressText.
    case Qt::Key_Space: PressText(" "); return;
    case Qt::Key_Backspace: PressText(QString(QChar(8))); return;
    case Qt::Key_F1: KioskWindow::keyPressEvent(e); return;
    default: PressText(e->text()); return;
    }
}

void frmBouncingChars::mousePressEvent(QMouseEvent *) { close(); }

void frmBouncingChars::hideEvent(QHideEvent *e)
{
    tmrMove_.stop();
    KioskWindow::hideEvent(e);
}
