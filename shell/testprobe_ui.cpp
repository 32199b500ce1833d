/*
 * Builds a JSON snapshot of the visible windows and answers requests for it made through files.
 * StartTestProbeIfAsked starts a 50 ms timer that calls Answer. Answer removes the request file
 * and writes ProbeStateJson to state.json. ProbeStateJson walks the top-level widgets through
 * WindowJson and ControlJson, then adds each extra stored by RegisterProbeState in a
 * function-static map shared by all calls.
 */
#include "shell/testprobe_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>
#include <map>

namespace {
std::map<QString, std::function<QJsonValue()>> &Extras()
{
    static std::map<QString, std::function<QJsonValue()>> extras;
    return extras;
}

QJsonArray RectJson(const QRect &r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; }

QString ClassOf(const QObject *o) { return QString::fromLatin1(o->metaObject()->className()); }

// Types are tested in order and the first match wins; widgets of other classes get only class,
// name, geometry, enabled and focus.
QJsonObject ControlJson(QWidget *w)
{
    QJsonObject c;
    c["class"] = ClassOf(w);
    if (!w->objectName().isEmpty())
        c["name"] = w->objectName();
    // Where the control lies on the screen, so a journey can click it.
    c["screen"] = RectJson(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    c["enabled"] = w->isEnabled();
    c["focus"] = w->hasFocus();
    if (auto *label = qobject_cast<QLabel *>(w))
        c["text"] = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        c["text"] = button->text();
        if (button->isCheckable())
            c["checked"] = button->isChecked();
    } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
        c["text"] = line->text();
        c["selectionStart"] = line->selectionStart();
        c["selectedText"] = line->selectedText();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        c["text"] = plain->toPlainText();
    else if (auto *list = qobject_cast<QListWidget *>(w)) {
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        c["items"] = items;
        c["currentRow"] = list->currentRow();
    }
    return c;
}

QJsonObject WindowJson(QWidget *w)
{
    QJsonObject o;
    o["class"] = ClassOf(w);
    o["title"] = w->windowTitle();
    o["frame"] = RectJson(w->frameGeometry());
    o["client"] = RectJson(w->geometry());
    o["active"] = w->isActiveWindow();
    o["modal"] = w->isModal() || w->windowModality() != Qt::NonModal;
    QJsonArray controls;
    // findChildren searches recursively, so nested controls come out in one flat list; children
    // that are windows themselves are skipped here.
    for (QWidget *child : w->findChildren<QWidget *>())
        if (child->isVisibleTo(w) && child->isWindow() == false)
            controls.append(ControlJson(child));
    o["controls"] = controls;
    return o;
}

void Answer(const QString &folder)
{
    const QString request = QDir(folder).filePath("request");
    if (!QFile::exists(request))
        return;
    // Removing the request first means each request gets one dump; QSaveFile writes to a temporary
    // file and renames it on commit, so a reader finds only a complete state.json.
    QFile::remove(request);
    QSaveFile out(QDir(folder).filePath("state.json"));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(ProbeStateJson());
        out.commit();
    }
}
} // namespace

void RegisterProbeState(const QString &name, std::function<QJsonValue()> state)
{
    // A later registration under the same name replaces the earlier one.
    Extras()[name] = std::move(state);
}

QByteArray ProbeStateJson()
{
    QJsonObject root;
    QWidget *active = QApplication::activeWindow();
    root["activeWindow"] = active ? ClassOf(active) : QString();
    root["activeTitle"] = active ? active->windowTitle() : QString();
    QWidget *focus = QApplication::focusWidget();
    root["focusClass"] = focus ? ClassOf(focus) : QString();
    root["focusWindow"] = focus ? ClassOf(focus->window()) : QString();
    QWidget *modal = QApplication::activeModalWidget();
    root["modalWindow"] = modal ? ClassOf(modal) : QString();
    QJsonArray windows;
    // Hidden windows, tooltips and popups are left out.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            windows.append(WindowJson(w));
    root["windows"] = windows;
    // Each extra is called on every dump, so it reports the state at that moment.
    for (const auto &[name, state] : Extras())
        root[name] = state();
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void StartTestProbeIfAsked()
{
    // An unset or empty variable leaves the probe off.
    const QString folder = qEnvironmentVariable("QUILLORY_PROBE");
    if (folder.isEmpty())
        return;
    // A plain timer: the journeys run the program at its own speed, and
    // the probe is never held by the window tests' timer control.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [folder] { Answer(folder); });
    timer->start(50);
}
