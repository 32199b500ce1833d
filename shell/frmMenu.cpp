/*
 * Runs the animated main menu window and the program's start-up sequence. frmMenu is a view over a
 * MenuModel: the model holds captions, positions, highlight and state, and after ticks, mouse
 * moves and actions the window calls Sync to copy them onto one QLabel per entry. Clicks and keys
 * go to the model, which answers with an Action that Perform carries out by opening a category,
 * returning to the main menu, launching an item or unloading to the exit screen. RunQuillory sets
 * up fonts, activities, error handling and test probes, shows the day's occasion windows, and only
 * then builds the menu and enters the event loop.
 */
#include "shell/frmMenu.h"

#include "common/dialogs_ui.h"
#include "common/modError.h"
#include "occasions/celebrations_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/lifecycle.h"
#include "platform/starttrace.h"
#include "shell/activities_ui.h"
#include "platform/artwork_ui.h"
#include "shell/catalogue.h"
#include "shell/frmExit.h"
#include "shell/launcher.h"
#include "shell/startup.h"
#include "shell/testprobe_ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFontMetricsF>
#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

namespace {
// Made on the first MenuWindow call; MenuWindowExists lets callers check for it without creating
// the window.
frmMenu *g_menu = nullptr;

QFont MainFont() { return VbFont("Verdana", 18); }
QFont ItemFont() { return VbFont("Verdana", 11.25, true); }

double CaptionWidth(const QString &caption, bool item)
{
    const QFontMetricsF fm(item ? ItemFont() : MainFont());
    // This is the measuring function handed to the model: the caption's advance in the entry's
    // font, rounded up, passed through Tw, plus 30.
    return Tw(std::ceil(fm.horizontalAdvance(caption))) + 30;
}
} // namespace

frmMenu &MenuWindow()
{
    if (!g_menu)
        g_menu = new frmMenu();
    return *g_menu;
}

bool MenuWindowExists() { return g_menu != nullptr; }

frmMenu::frmMenu() : QWidget(nullptr), model_(CaptionWidth, ProgramRandom())
{
    setWindowTitle("Quillory Menu");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // Mouse tracking makes Qt report moves over the background without a button held, which
    // mouseMoveEvent needs; strong focus lets the window take key presses.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(ItemFont());
    // The 8 and 31 taken off here are the same allowances UpdateWindowSize adds back before the
    // window is shown, so the model first sees an outer size of Px(8040) by Px(5985) passed
    // through Tw.
    resize(Px(8040) - 8, Px(5985) - 31);
    highlight_ = new QFrame(this);
    highlight_->setFrameShape(QFrame::Box);
    highlight_->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlight_->hide();
    tmrMove_.setInterval(50);
    connect(&tmrMove_, &StepTimer::timeout, this, &frmMenu::OnTick);
    UpdateWindowSize();
}

unsigned frmMenu::FirstEntryColor() const { return model_.MenuItemColor(0); }

void frmMenu::UpdateWindowSize()
{
    // W and H are the window's outer size.
    const QRect frame = frameGeometry();
    // Before the window is shown its frame is not known, so fixed 8 and 31 pixel allowances are
    // added to the client size.
    const int w = isVisible() ? frame.width() : width() + 8;
    const int h = isVisible() ? frame.height() : height() + 31;
    model_.SetWindowSize(Tw(w), Tw(h));
}

QLabel *frmMenu::MakeLabel(bool item)
{
    auto *label = new QLabel(this);
    label->setFont(item ? ItemFont() : MainFont());
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setMouseTracking(true);
    // The window filters every label's events, and label mouse tracking lets hover reach
    // eventFilter without a press.
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void frmMenu::SetUpMenu()
{
    model_.DrawStyle();
    for (const CatalogueCategory &c : MenuCatalogue()) {
        // Labels are pushed in the same order as model entries, so a label's index in mainLabels_
        // is its entry's index.
        model_.AddMainMenuItem(c.caption);
        QLabel *l = MakeLabel(false);
        l->setText(c.caption);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, VbColor(model_.MenuItemColor(int(mainLabels_.size()))));
        l->setPalette(p);
        mainLabels_.push_back(l);
    }
    // The size must be current before ArrangeMainMenu lays the entries out, and Sync places the
    // labels before the first show.
    UpdateWindowSize();
    model_.ArrangeMainMenu();
    Sync();
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    tmrMove_.start();
}

void frmMenu::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (painted_)
        return;
    painted_ = true;
    StartTraceMark("menu-painted");
    // The quit is queued for the next pass of the event loop instead of happening inside the
    // paint.
    if (StartTraceEndsAtMenu())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void frmMenu::Sync()
{
    const auto &entries = model_.MainEntries();
    for (size_t i = 0; i < mainLabels_.size() && i < entries.size(); ++i)
        mainLabels_[i]->setGeometry(PxRect(entries[i].left, entries[i].top, entries[i].width, entries[i].height));
    const auto &items = model_.Items();
    // Item labels are removed from the back or added at the back until their count matches the
    // model's items; a label's text, tooltip and colour are set only when it is made.
    while (itemLabels_.size() > items.size()) {
        delete itemLabels_.back();
        itemLabels_.pop_back();
    }
    while (itemLabels_.size() < items.size()) {
        const int index = int(itemLabels_.size());
        QLabel *l = MakeLabel(true);
        l->setText(items[index].caption);
        l->setToolTip(items[index].description);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, VbColor(model_.MenuItemColor(index)));
        l->setPalette(p);
        l->show();
        itemLabels_.push_back(l);
    }
    for (size_t i = 0; i < itemLabels_.size(); ++i)
        itemLabels_[i]->setGeometry(PxRect(items[i].left, items[i].top, items[i].width, items[i].height));
    for (QLabel *l : mainLabels_)
        l->show();
    if (model_.HighlightVisible()) {
        highlight_->setGeometry(PxRect(model_.FrameLeft(), model_.FrameTop(), model_.FrameWidth(), model_.FrameHeight()));
        QPalette p = highlight_->palette();
        p.setColor(QPalette::WindowText, VbColor(model_.FrameColor()));
        highlight_->setPalette(p);
        highlight_->show();
        highlight_->raise();
    } else {
        highlight_->hide();
    }
}

void frmMenu::OnTick()
{
    model_.Tick();
    Sync();
}

void frmMenu::ChooseCategory(const QString &caption)
{
    for (size_t i = 0; i < model_.MainEntries().size(); ++i)
        if (model_.MainEntries()[i].caption == caption) {
            // Acts as a click on the main entry with that caption; a caption with no matching
            // entry does nothing.
            Perform(model_.ClickMain(int(i)));
            return;
        }
}

void frmMenu::LaunchItem(const QString &caption)
{
    const LaunchPlan plan = LaunchCaption(caption, model_.CurrentCategory());
    // Only the ReturnToMainMenu plan needs action from the menu itself here.
    if (plan.kind == LaunchPlan::Kind::ReturnToMainMenu)
        ReturnToMainMenu();
}

void frmMenu::ReturnToMainMenu()
{
    model_.ReturnToMainMenu();
    Sync();
}

void frmMenu::Perform(const MenuModel::Action &action)
{
    using Kind = MenuModel::Action::Kind;
    switch (action.kind) {
    case Kind::None:
        break;
    case Kind::Unload:
        Unload();
        return;
    case Kind::OpenCategory: {
        const QString caption = model_.MainEntries()[action.index].caption;
        // The model lays the submenu out from the current window size; if it refuses, only "Exit"
        // unloads, and the method returns without a Sync.
        UpdateWindowSize();
        if (!model_.ShowSubMenu(caption)) {
            if (caption == "Exit")
                Unload();
            return;
        }
        FitItemsInWindow();
        break;
    }
    case Kind::LaunchItem:
        Sync();
        LaunchItem(model_.Items()[action.index].caption);
        return;
    case Kind::ReturnToMainMenu:
        ReturnToMainMenu();
        return;
    }
    Sync();
}

bool frmMenu::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return QWidget::eventFilter(watched, event);
    const auto mainIt = std::find(mainLabels_.begin(), mainLabels_.end(), label);
    const auto itemIt = std::find(itemLabels_.begin(), itemLabels_.end(), label);
    const bool isMain = mainIt != mainLabels_.end();
    const bool isItem = itemIt != itemLabels_.end();
    if (!isMain && !isItem)
        return QWidget::eventFilter(watched, event);
    // The label's position in its list is the entry index the model uses.
    const int index = int(isMain ? mainIt - mainLabels_.begin() : itemIt - itemLabels_.begin());
    // Mouse events on menu labels are consumed here, so mouseMoveEvent sees only the moves that
    // are off the labels.
    if (event->type() == QEvent::MouseMove) {
        if (isMain)
            model_.MouseOnMain(index);
        else
            model_.MouseOnItem(index);
        Sync();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            pressed_ = label;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A moving entry may have slipped from under the pointer between the
        // press and the release: the click still belongs to the label pressed.
        auto *me = static_cast<QMouseEvent *>(event);
        const bool clicked = me->button() == Qt::LeftButton && pressed_ == label;
        pressed_ = nullptr;
        if (clicked)
            Perform(isMain ? model_.ClickMain(index) : model_.ClickItem(index));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMenu::mouseMoveEvent(QMouseEvent *)
{
    model_.MouseOnBackground();
    Sync();
}

void frmMenu::keyPressEvent(QKeyEvent *e)
{
    QChar key;
    switch (e->key()) {
    // Down acts like Space and Up like Backspace, so the arrows share the model's handling of
    // those keys.
    case Qt::Key_Down: key = QChar(32); break;
    case Qt::Key_Up: key = QChar(8); break;
    case Qt::Key_Escape: key = QChar(27); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = QChar(13); break;
    case Qt::Key_Space: key = QChar(32); break;
    case Qt::Key_Backspace: key = QChar(8); break;
    default:
        // Keys with no text, such as Shift or the function keys, are ignored; otherwise the first
        // character of the text goes to the model.
        if (e->text().isEmpty())
            return;
        key = e->text().at(0);
    }
    Perform(model_.KeyPress(key));
}

void frmMenu::FitItemsInWindow()
{
    // A long category (Other Games has eleven items) would run past the
    // bottom edge: the window grows until its last item shows whole.
    double lowest = 0;
    for (const MenuModel::Label &item : model_.Items())
        lowest = std::max(lowest, item.targetY + 315);
    const int needed = Px(lowest + 120);
    if (needed > height())
        resize(width(), needed);
}

void frmMenu::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    UpdateWindowSize();
}

void frmMenu::Unload()
{
    // Runs once: the guard keeps a second close or Exit from setting up the exit screen again.
    if (unloading_)
        return;
    unloading_ = true;
    tmrMove_.stop();
    hide();
    TheExitScreen().SetUpForm(FirstEntryColor());
}

void frmMenu::closeEvent(QCloseEvent *e)
{
    // Closing is refused and turned into an unload, so the menu leaves only through the exit
    // screen.
    e->ignore();
    Unload();
}

bool ShowStartupWindowsAndContinue(const QStringList &arguments, const QDate &today)
{
    ShowCelebrationsForDay(today, false);
    ShowGeeWhizFactsForDay(today, false);
    ShowUpcomingCelebrations(today, false);
    // Stops before the menu when the arguments hold the occasions switch or the program began
    // ending during the day windows.
    return !HasOccasionsOnlySwitch(arguments) && !ProgramEnding();
}

int RunQuillory(QApplication &app)
{
    RegisterFontSubstitutes();
    QApplication::setWindowIcon(ProgramIcon());
    StartTraceMark("icon");
    InitializeProgram();
    StartTraceMark("initialize");
    InstallDialogWindows();
    SetExitAfterErrorHandler([] {
        // Falls back to a fixed colour and skips the hide when no menu exists, so an error during
        // start-up does not create the menu just to hide it.
        const unsigned color = MenuWindowExists() ? MenuWindow().FirstEntryColor() : 255u;
        if (MenuWindowExists())
            MenuWindow().hide();
        TheExitScreen().SetUpForm(color);
    });
    // Activities are registered before the catalogue probe, which reports each target's
    // registration.
    RegisterAllActivities();
    StartTraceMark("activities");
    // Hiding the menu or closing the day windows then does not stop the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterProbeState("menu", [] {
        QJsonObject menu;
        if (!MenuWindowExists())
            return QJsonValue(menu);
        const MenuModel &model = MenuWindow().Model();
        static const char *const states[] = {"main", "opening", "submenu"};
        // Indexed by the state's numeric value, so this list must follow the order of MenuModel's
        // states.
        menu["state"] = states[int(model.GetState())];
        menu["highlight"] = model.HighlightIndex();
        menu["category"] = model.CurrentCategory();
        QJsonArray main, items;
        for (const MenuModel::Label &l : model.MainEntries())
            main.append(l.caption);
        for (const MenuModel::Label &l : model.Items())
            items.append(l.caption);
        menu["main"] = main;
        menu["items"] = items;
        return QJsonValue(menu);
    });
    RegisterProbeState("catalogue", [] {
        QJsonArray categories;
        for (const CatalogueCategory &c : MenuCatalogue()) {
            QJsonArray items;
            for (const CatalogueItem &i : c.items)
                items.append(QJsonObject{{"caption", i.caption},
                                         {"target", i.target},
                                         {"registered", !i.target.isEmpty() && IsActivityRegistered(i.target)}});
            categories.append(QJsonObject{{"caption", c.caption}, {"items", items}});
        }
        return QJsonValue(categories);
    });
    StartTestProbeIfAsked();
    if (!ShowStartupWindowsAndContinue(QApplication::arguments(), Today()))
        return 0;
    StartTraceMark("day-windows");
    MenuWindow().SetUpMenu();
    StartTraceMark("menu-set-up");
    return app.exec();
}
