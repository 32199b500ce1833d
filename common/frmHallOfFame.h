#pragma once
// The halls-of-fame window: one hall at a time, 50 rows in a scrolling
// panel, the newest entry cycling through the rainbow.
#include "platform/steptimer.h"
#include "common/halloffame.h"
#include "platform/activitywindow_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <array>

class frmHallOfFame : public ActivityWindow
{
    Q_OBJECT
public:
    frmHallOfFame();

    // Enters the score if it qualifies, saves the file and shows the window modally.
    void AddToHallOfFame(const QString &category, const QString &metric, bool descending, const QString &score);
    // Shows the window modally with the first hall of the sorted list.
    void ShowHallsOfFame();

    // For tests and pictures.
    QComboBox *CategoryList() const { return cmbCategory_; }
    QScrollBar *ScrollBar() const { return vbarFame_; }
    QWidget *InsidePanel() const { return picInside_; }
    QLabel *RowLabel(int row, int column) const { return rows_[row][column]; }
    QLabel *MetricHeader() const { return lblMetric_; }
    int NewEntryRow() const { return newRow_; }
    QString AddedCategory() const { return addedCategory_; }
    const std::vector<FameHall> &Halls() const { return halls_; }
    void ColorTick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    bool Load();
    void FillCategoryList(const QString &select);
    void ShowHall(int comboIndex);
    void ScrollTo(int value);

    QLabel *lblCategory_, *lblRankHeader_, *lblMetric_, *lblDateHeader_, *lblNameHeader_;
    QComboBox *cmbCategory_;
    QWidget *picOutside_, *picInside_;
    std::array<std::array<QLabel *, 4>, FameMaxEntries> rows_{};
    QScrollBar *vbarFame_;
    QPushButton *btnClose_;
    StepTimer tmrColor_;

    std::vector<FameHall> halls_;
    QString addedCategory_;
    int newRow_ = -1;
    int colorIndex_ = 0;
    int shownHall_ = -1;
};
