#pragma once
// &H00BBGGRR values and Qt colours, and twips rectangles for widgets.
#include "platform/units.h"

#include <QColor>
#include <QRect>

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
