#pragma once
// The screen savers' host: a frameless black window over the whole screen
// the menu is on. A timer at display rate runs every frame whose time has
// come by the program's clock and then repaints only where they drew; a key
// or a mouse button ends the saver at once.
#include "platform/kioskwindow_ui.h"
#include "platform/canvas_ui.h"
#include "platform/steptimer.h"
#include "savers/saver.h"
#include "savers/saversurface_ui.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

class frmScreenSaver : public KioskWindow
{
    Q_OBJECT
public:
    frmScreenSaver();

    // Runs saver `number` (200 to 208) full screen; returns when it has ended.
    void DoScreenSaver(int number);

    // For tests and the screenshots.
    bool StopRequested() const { return stopRequested_; }
    bool Running() const { return saver_ != nullptr; }
    long long Frames() const { return frames_; }
    Canvas &Picture() { return *picture_; }
    QPushButton &AddBinButton() { return *btnAddBin_; }
    QLabel &DimensionsLabel() { return *lblNumDimensions_; }
    QLabel &PointsEdgesLabel() { return *lblNumPointsEdges_; }
    Saver *CurrentSaver() { return saver_.get(); }

    // At most this much animation time is drawn in one tick; a machine too
    // slow for it runs the savers slower instead of freezing.
    static constexpr double MaxFrameTimePerTick = 50;

protected:
    bool event(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void OnStart();
    void OnTick();
    void RequestStop();

    Canvas *picture_;
    QPushButton *btnAddBin_;
    QLabel *lblNumDimensions_, *lblNumPointsEdges_;
    StepTimer tmrStart_, tmrFrame_;
    std::unique_ptr<Saver> saver_;
    std::unique_ptr<ImageSaverSurface> surface_;
    int number_ = 0, W_ = 0, H_ = 0;
    bool stopRequested_ = false;
    float lastReading_ = 0;  // the clock at the last tick
    double elapsed_ = 0;     // seconds of running, added up tick by tick
    double nextDue_ = 0;     // milliseconds after the start
    long long frames_ = 0;
};
