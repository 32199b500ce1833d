#pragma once
// The zoom editor of the stereogram maker: 80 by 64 map cells at eight
// pixels each, the whole map in blocks ("The Big Picture") and the zoomed
// part at its normal size.
#include "platform/activitywindow_ui.h"
#include "tools/stereogram.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

class frmStereogramZoom;

// The 5120 cells, painted by one widget. Left button sets a cell to the
// chosen code, right button to 0; dragging does the same along the way.
class ZoomGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Columns = 80, Rows = 64, CellPx = 8;
    explicit ZoomGrid(frmStereogramZoom *owner);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void Edit(QMouseEvent *e, Qt::MouseButtons buttons);
    frmStereogramZoom *owner_;
};

// The Big Picture (blocks with the frame of the zoomed part) or the normal-size view.
class ZoomPicture : public QWidget
{
    Q_OBJECT
public:
    ZoomPicture(frmStereogramZoom *owner, bool big);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    frmStereogramZoom *owner_;
    bool big_;
};

class frmStereogramZoom : public ActivityWindow
{
    Q_OBJECT
public:
    frmStereogramZoom();
    // The map to edit; read it back with Map() when the window has closed.
    void SetMap(const DepthMap &map) { map_ = map; }
    const DepthMap &Map() const { return map_; }
    // Shows the window modally, with `code` chosen, centred on its owner.
    void SetUpForm(int code, QWidget *owner = nullptr);

    // Cell (column, row) of the grid to a code (the grid calls it; tests too).
    void EditCell(int column, int row, int code);
    int ChosenCode() const { return code_; }
    void ChooseCode(int code);
    int Left() const { return h_; }
    int Top() const { return v_; }
    const std::vector<std::uint8_t> &Blocks() const { return blocks_; }
    QScrollBar &HorizontalBar() { return *hbarZoom_; }
    QScrollBar &VerticalBar() { return *vbarZoom_; }
    QPushButton &ZoomOutButton() { return *btnZoomOut_; }
    ZoomGrid &Grid() { return *grid_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Scrolled();

    ZoomGrid *grid_;
    ZoomPicture *picBig_, *picNormal_;
    QScrollBar *hbarZoom_, *vbarZoom_;
    std::array<QLabel *, 11> lblShade_{};
    QLabel *shpHighlight_;
    QPushButton *btnZoomOut_;
    DepthMap map_;
    std::vector<std::uint8_t> blocks_;
    int edits_ = 0;
    int code_ = 0;
    int h_ = 320, v_ = 268;
};
