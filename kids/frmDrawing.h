#pragma once
// Drawings: a blinking cursor paints cells, steered by the keys; a drawing
// is kept as its keys, replayed, saved and loaded by name.
#include "kids/drawings.h"
#include "platform/kioskwindow_ui.h"
#include "platform/canvas_ui.h"
#include "platform/steptimer.h"

#include <QLabel>
#include <memory>

class frmDrawing : public KioskWindow
{
    Q_OBJECT
public:
    frmDrawing();
    void Start();

    // For tests and the screenshots.
    Canvas &Picture() { return *picture_; }
    DrawingModel &Model() { return *model_; }
    const QString &DrawingName() const { return name_; }
    bool Replaying() const { return tmrReplay_.isActive(); }
    const DrawingsList &Drawings() const { return drawings_; }
    // The legend's left edge of the grid and the size of a cell, in pixels.
    static constexpr int LegendWidth = 100;
    static constexpr int CellSize = 8;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void PaintCell(int x, int y, std::uint32_t color);
    void PaintMark(int x, int y, std::uint32_t color);
    void DrawLegend();
    void StartReplay();
    void ReplayStep();
    void NewDrawingAsked();
    void Load();
    void Save();
    void SaveAs();
    bool ReadList();
    bool WriteList();

    Canvas *picture_;
    std::vector<QLabel *> legend_;
    std::unique_ptr<DrawingModel> model_;
    DrawingsList drawings_;
    QString name_;
    StepTimer tmrBlink_, tmrReplay_;
    int replayAt_ = 0;
    bool asking_ = false;
};
