#pragma once
// Bouncing Letters and Numbers: every key sends a big coloured character
// flying around the screen, up to forty at once.
#include "kids/bouncing.h"
#include "platform/kioskwindow_ui.h"
#include "platform/steptimer.h"

#include <QLabel>
#include <array>
#include <memory>

class frmBouncingChars : public KioskWindow
{
    Q_OBJECT
public:
    frmBouncingChars();
    void SetUpForm();

    // For tests and the screenshots.
    const BouncingChars &Chars() const { return *chars_; }
    QLabel &CharLabel(int i) { return *lblChar_[std::size_t(i)]; }
    QLabel &ExplainLabel() { return *lblExplain_; }
    void PressText(const QString &text);
    // Whether a font of this machine has the glyph (else a plain shape is drawn).
    static bool GlyphInSomeFont(const QString &text, QFont *found = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void OnTick();
    void SetGlyph(QLabel &label, const BounceGlyph &glyph, std::uint32_t color);

    std::array<QLabel *, BouncingChars::MaxChars> lblChar_{};
    QLabel *lblExplain_;
    StepTimer tmrMove_;
    std::unique_ptr<BouncingChars> chars_;
};
