#pragma once

#include <thread>

namespace nox {

/// Turns SIGINT and SIGTERM into a quit after the frame, and makes sure that the process ends soon after one,
/// however long the frame runs. While the frame has not ended a tenth of a second after the signal, the
/// scripts are interrupted; while the process still runs 0.8 s after it, the process ends as the signal would
/// have ended it. A second signal, of either kind, ends it at once. One at a time, on the main thread.
class QuitWatch {
public:
    QuitWatch();
    ~QuitWatch();
    QuitWatch(const QuitWatch&) = delete;
    QuitWatch& operator=(const QuitWatch&) = delete;

    /// Whether a quit signal has come. Once it answers yes, the quit is taken to be under way in order.
    bool IsAsked();

private:
    std::thread _thread;
};

} // namespace nox
