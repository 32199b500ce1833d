/*
 * Runs a full-screen drawing window. A legend column sits at the left of a Canvas image and a grid
 * of CellSize-pixel cells fills the rest. Each key becomes a one-character command that a
 * DrawingModel runs; the model paints back through the onPaintCell, onPaintMark and onClear
 * callbacks that Start installs. The drawing is kept as the model's command list. A replay resets
 * the picture and runs that list one command per 10 ms tick. Saved drawings are a list that is
 * re-read from the data file before every load or save and written back whole. asking_ stays set
 * while a dialog is open, and it pauses blinking and keys.
 */
#include "kids/frmDrawing.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "kids/frmChooseDrawing.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"
#include "platform/units.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
struct LegendRow {
    const char *key;
    const char *word;
    // Rows without a colour box carry NoSwatch instead of a colour.
    std::uint32_t swatch; // 0xFFFFFFFF for none
};
constexpr std::uint32_t NoSwatch = 0xFFFFFFFF;
// Rows sit RowHeight apart from a top of 8, both for the labels in the constructor and for the
// boxes in DrawLegend, so the two loops must walk this table in the same order.
constexpr LegendRow Legend[] = {
    {"R", "", 0x0000FF},        {"O", "", 0x80C0FF},         {"Y", "", 0x00FFFF},       {"G", "", 0x00FF00},
    {"B", "", 0xFF0000},        {"V", "", 0xFF00FF},         {"P", "", 0xC0C0FF},       {"C", "", 0xFFFF00},
    {"N", "", 0x0040C0},        {"K", "", 0x000000},         {"A", "", 0xC0C0C0},       {"W", "", 0xFFFFFF},
    {"U", "Pen Up", NoSwatch},  {"D", "Redraw", NoSwatch},   {"F7", "New", NoSwatch},   {"F8", "Load", NoSwatch},
    {"F9", "Save", NoSwatch},   {"F10", "Save As", NoSwatch}, {"Esc", "Exit", NoSwatch},
};
// Labels are RowHeight - 4 tall and colour boxes are RowHeight - 6, so neighbouring rows never
// touch.
constexpr int RowHeight = 22;

// The command of a key, or a null character.
QChar CommandFor(const QKeyEvent *e)
{
    // Home, PageUp, End and PageDown count as diagonal digits only when they come from the keypad;
    // from the separate navigation block they give no command. The arrows map whatever their
    // source.
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Up: return '8';
    case Qt::Key_Down: return '2';
    case Qt::Key_Left: return '4';
    case Qt::Key_Right: return '6';
    case Qt::Key_Home: return pad ? QChar('7') : QChar();
    case Qt::Key_PageUp: return pad ? QChar('9') : QChar();
    case Qt::Key_End: return pad ? QChar('1') : QChar();
    case Qt::Key_PageDown: return pad ? QChar('3') : QChar();
    default: break;
    }
    // Digit keys 1 to 9, except 5, give their own digit: Key_7 gives '0' + 7 = '7'.
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9 && e->key() != Qt::Key_5)
        return QChar(char('0' + (e->key() - Qt::Key_0)));
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        const QChar c(char('A' + (e->key() - Qt::Key_A)));
        // A letter the model does not accept falls through to a null result, which leaves it to
        // the switch in keyPressEvent.
        if (IsDrawingCommand(c))
            return c;
    }
    return QChar();
}
} // namespace

frmDrawing::frmDrawing() : KioskWindow(0xFFFFFF)
{
    setWindowTitle("Drawings");
    // The canvas never takes focus, so keys reach this window's keyPressEvent.
    picture_ = new Canvas(this);
    picture_->SetScale(Canvas::Scale::Pixels);
    picture_->SetBackColor(0xFFFFFF);
    picture_->setFocusPolicy(Qt::NoFocus);
    const QFont font = VbFont("Verdana", 9);
    int top = 8;
    for (const LegendRow &row : Legend) {
        // A row with a colour box shows only its key, at x 36, to the right of the box that
        // DrawLegend paints from x 10 to x 28. A row without one shows the key, two spaces and the
        // word, starting at x 8.
        auto *l = new QLabel(QString(row.key) + (row.swatch == NoSwatch ? QString("  ") + row.word : QString()),
                             this);
        l->setFont(font);
        l->setGeometry(row.swatch == NoSwatch ? 8 : 36, top, LegendWidth - (row.swatch == NoSwatch ? 12 : 40),
                       RowHeight - 4);
        // Clicks on a label pass through to the canvas underneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        legend_.push_back(l);
        top += RowHeight;
    }
    tmrBlink_.setInterval(400);
    tmrReplay_.setInterval(10);
    connect(&tmrBlink_, &StepTimer::timeout, this, [this] {
        // No blink runs before Start has built a model, or while a dialog is open.
        if (model_ && !asking_)
            model_->Blink();
    });
    connect(&tmrReplay_, &StepTimer::timeout, this, &frmDrawing::ReplayStep);
}

void frmDrawing::Start()
{
    tmrReplay_.stop();
    // The canvas covers the whole screen; the grid's size is taken from that area.
    const QRect area(QPoint(0, 0), CoverScreen());
    picture_->setGeometry(area);
    picture_->EnsureImageSize();
    picture_->Cls();
    ShowModeless();
    setFocus();
    ReadList();
    // The number of columns and rows follows from the screen size in twips. Every Start builds a
    // new model, which drops the drawing from any earlier visit.
    const auto [C, R] = DrawingGridFor(Tw(area.width()), Tw(area.height()));
    model_ = std::make_unique<DrawingModel>(C, R);
    model_->onPaintCell = [this](int x, int y, std::uint32_t c) { PaintCell(x, y, c); };
    model_->onPaintMark = [this](int x, int y, std::uint32_t c) { PaintMark(x, y, c); };
    model_->onClear = [this] {
        // Only the grid, from x LegendWidth onward, is cleared, so the legend painted once per
        // Start survives each new drawing.
        const QRect grid(LegendWidth, 0, CellSize * model_->Columns(), CellSize * model_->Rows());
        QPainter p(&picture_->Image());
        p.fillRect(grid, Qt::white);
        p.end();
        picture_->update(grid);
    };
    DrawLegend();
    model_->NewDrawing();
    // With no name, the first Save goes through SaveAs.
    name_.clear();
    tmrBlink_.start();
}

void frmDrawing::DrawLegend()
{
    QPainter p(&picture_->Image());
    int top = 8;
    for (const LegendRow &row : Legend) {
        if (row.swatch != NoSwatch) {
            p.fillRect(QRect(10, top + 1, 18, RowHeight - 6), VbColor(row.swatch));
            p.setPen(Qt::black);
            p.drawRect(QRect(10, top + 1, 18, RowHeight - 6));
        }
        top += RowHeight;
    }
    p.setPen(Qt::black);
    // A vertical line at LegendWidth - 1 separates the legend from the grid, whose first column
    // starts at x LegendWidth.
    p.drawLine(LegendWidth - 1, 0, LegendWidth - 1, picture_->height());
    p.end();
    picture_->update();
}

void frmDrawing::PaintCell(int x, int y, std::uint32_t color)
{
    // Cell (x, y) maps to pixels right of the legend: x = 3, y = 2 gives the rectangle (124, 16,
    // 8, 8).
    const QRect r(LegendWidth + CellSize * x, CellSize * y, CellSize, CellSize);
    QPainter p(&picture_->Image());
    p.fillRect(r, VbColor(color));
    p.end();
    picture_->update(r);
}

void frmDrawing::PaintMark(int x, int y, std::uint32_t color)
{
    // Four short lines, a small round dot.
    const int left = LegendWidth + CellSize * x, top = CellSize * y;
    QPainter p(&picture_->Image());
    p.setPen(VbColor(color));
    // The dot spans offsets 2 to 5 inside the cell, which leaves a margin to every cell edge.
    p.drawLine(left + 3, top + 2, left + 4, top + 2);
    p.drawLine(left + 2, top + 3, left + 5, top + 3);
    p.drawLine(left + 2, top + 4, left + 5, top + 4);
    p.drawLine(left + 3, top + 5, left + 4, top + 5);
    p.end();
    picture_->update(QRect(left, top, CellSize, CellSize));
}

void frmDrawing::StartReplay()
{
    // Only the picture is reset here; ReplayStep then reads Commands() from index 0.
    model_->NewDrawing();
    replayAt_ = 0;
    tmrReplay_.start();
}

void frmDrawing::ReplayStep()
{
    // Replay ends if the window is hidden or the list is used up. It also ends if there is no
    // model.
    if (!model_ || !isVisible() || replayAt_ >= model_->Commands().size()) {
        tmrReplay_.stop();
        return;
    }
    // Passes false where key presses pass true.
    model_->RunCommand(model_->Commands()[replayAt_++], false);
    // The timer stops right after the last command, so Replaying() and the key guard turn false at
    // once.
    if (replayAt_ >= model_->Commands().size())
        tmrReplay_.stop();
}

void frmDrawing::keyPressEvent(QKeyEvent *e)
{
    if (!model_)
        return;
    // Escape always closes once a model exists, even during a replay or a dialog.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (tmrReplay_.isActive() || asking_)
        return; // a replay runs to its end undisturbed
    if (e->key() == Qt::Key_F1) {
        KioskWindow::keyPressEvent(e);
        return;
    }
    const QChar command = CommandFor(e);
    if (!command.isNull()) {
        model_->RunCommand(command, true);
        return;
    }
    switch (e->key()) {
    case Qt::Key_D: StartReplay(); break;
    case Qt::Key_F7: NewDrawingAsked(); break;
    case Qt::Key_F8: Load(); break;
    case Qt::Key_F9: Save(); break;
    case Qt::Key_F10: SaveAs(); break;
    default: break;
    }
}

void frmDrawing::NewDrawingAsked()
{
    // asking_ is held around the modal question so that blink ticks and keys wait. If the window
    // closed meanwhile, the drawing is left untouched.
    asking_ = true;
    const int answer = ShowMessage("Are you sure you want to erase this drawing and start a new one?", mbYesNo);
    asking_ = false;
    if (answer != idYes || !isVisible())
        return;
    model_->NewDrawing();
    // The command list is emptied as well as the picture, so a later replay or Save starts from
    // nothing.
    model_->SetCommands(QString());
    name_.clear(); // the next Save asks for a name
}

bool frmDrawing::ReadList()
{
    // The records are cleared first, so a failed read leaves an empty list. A missing file counts
    // as an empty list and as success. The method returns false only when the file exists but
    // cannot be read.
    drawings_.records.clear();
    const QString path = DataPath(DrawingsFileName);
    if (!FileExistsAt(path))
        return true;
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        ShowMessage("The saved drawings could not be read from " + path + ".");
        return false;
    }
    drawings_.records = ParseDrawingsFile(*bytes);
    return true;
}

bool frmDrawing::WriteList()
{
    QString error;
    if (SaveDrawingsFile(drawings_.records, &error))
        return true;
    ShowMessage("The drawing could not be saved: " + error);
    return false;
}

void frmDrawing::Load()
{
    asking_ = true;
    const bool read = ReadList();
    QString chosen;
    // After a failed read the read error has already been shown, and chosen stays empty.
    if (read && drawings_.records.empty())
        ShowMessage("There are no saved drawings yet.");
    else if (read)
        chosen = TheWindow<frmChooseDrawing>().ChooseDrawing(drawings_);
    asking_ = false;
    const int i = drawings_.Find(chosen);
    // Nothing loads if the choice was cancelled or is not found, or if the window closed while the
    // chooser was open.
    if (chosen.isEmpty() || i < 0 || !isVisible())
        return;
    model_->SetCommands(drawings_.records[std::size_t(i)].commands);
    // Remembering the name lets a later Save overwrite this entry.
    name_ = chosen;
    StartReplay();
}

void frmDrawing::Save()
{
    if (name_.isEmpty()) {
        SaveAs();
        return;
    }
    asking_ = true;
    // Re-reading first means the write keeps every record now in the file. If the read fails,
    // nothing is saved.
    if (ReadList()) {
        drawings_.Save(name_, model_->Commands(), Today());
        WriteList();
    }
    asking_ = false;
}

void frmDrawing::SaveAs()
{
    asking_ = true;
    if (ReadList()) {
        // Asks again after a duplicate, missing or bad name, until a name saves, the reply is
        // "cancel" or the window closes.
        for (;;) {
            const QString name = GetInputText(DrawingNamePrompt, QString());
            if (name == "cancel" || !isVisible())
                break;
            const auto result = drawings_.SaveAs(name, model_->Commands(), Today());
            if (result == DrawingsList::SaveAsResult::Duplicate) {
                ShowMessage(DrawingDuplicateMessage);
                continue;
            }
            if (result == DrawingsList::SaveAsResult::NoName || result == DrawingsList::SaveAsResult::BadName) {
                ShowMessage(result == DrawingsList::SaveAsResult::NoName ? DrawingNoNameMessage
                                                                         : DrawingBadNameMessage);
                continue;
            }
            if (WriteList())
                name_ = name;
            else
                drawings_.records.pop_back();
            break;
        }
    }
    asking_ = false;
}

void frmDrawing::hideEvent(QHideEvent *e)
{
    // Stopping both timers keeps ticks from painting or replaying into a hidden window.
    tmrBlink_.stop();
    tmrReplay_.stop();
    KioskWindow::hideEvent(e);
}
