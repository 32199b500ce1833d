#pragma once
// &H00BBGGRR values and Qt colours, and twips rectangles for widgets.
#include "platform/units.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

// &H00BBGGRR (red in the low byte) to a colour and back.
inline QColor VbColor(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline std::uint32_t VbValue(const QColor &c)
{
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8)
           | (static_cast<std::uint32_t>(c.blue()) << 16);
}
inline QRect PxRect(double left, double top, double width, double height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// One colour of a widget's palette (its text by default) to an &H00BBGGRR value.
inline void SetWidgetColor(QWidget *w, std::uint32_t bgr, QPalette::ColorRole role = QPalette::WindowText)
{
    QPalette p = w->palette();
    p.setColor(role, VbColor(bgr));
    w->setPalette(p);
}
// A control's text in every role it may draw it with: a label's, an edit
// box's and a drop-down list's shown entry.
inline void SetTextColors(QWidget *w, std::uint32_t bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, VbColor(bgr));
    p.setColor(QPalette::Text, VbColor(bgr));
    p.setColor(QPalette::ButtonText, VbColor(bgr));
    w->setPalette(p);
}
