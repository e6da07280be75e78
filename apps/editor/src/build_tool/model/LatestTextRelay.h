#pragma once

#include <QString>

#include <functional>

class QObject;

namespace build
{

// A sender of texts, callable from any thread, that shows each on the GUI thread through `show`,
// keeping only the latest: however fast a worker reports (a build names every file it copies), at
// most one delivery waits in the event queue. One delivery a report would fall behind a fast
// worker, and Qt delivers every event queued meanwhile in one go, starving the GUI thread's timers
// and paints. Nothing is shown once the receiver has gone.
std::function<void(const QString &)> make_latest_text_relay(QObject *receiver, std::function<void(const QString &)> show);

} // namespace build
