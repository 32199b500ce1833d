#pragma once
// A window-state probe for the end-to-end journeys (tests/e2e). When the
// environment names a folder in QUILLORY_PROBE, the program looks there every
// 50 ms for a file "request"; when one appears it removes it and writes
// "state.json": the active window, the focused control, every window on
// screen with its geometry and the texts of its visible controls, and the
// extra state that parts of the program register (the menu's highlight and
// catalogue). Without the variable nothing runs.
#include <QJsonValue>
#include <QString>
#include <functional>

// Starts the probe when QUILLORY_PROBE is set; call once the application exists.
void StartTestProbeIfAsked();
// Adds a named piece of state to every dump.
void RegisterProbeState(const QString &name, std::function<QJsonValue()> state);
// The whole dump, as written to state.json (tests read it directly).
QByteArray ProbeStateJson();
