/*
 * Delays SIGINT and SIGTERM while output is being written by blocking them in the constructing
 * thread, whose later threads inherit the mask, and taking them with sigwait in a watcher thread.
 * The watcher waits for the writing lock, then raises the signal again with its default action.
 * The destructor wakes and joins the watcher before it restores the old mask.
 */
#include "cli/interruption.h"

#ifdef _WIN32

WholeBlocksOnInterrupt::WholeBlocksOnInterrupt() = default;
WholeBlocksOnInterrupt::~WholeBlocksOnInterrupt() = default;

#else

#include <pthread.h>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM};

bool IsIgnored(int signal) {
    struct sigaction now = {};
    return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

WholeBlocksOnInterrupt::WholeBlocksOnInterrupt() {
    sigemptyset(&held_);
    int wake = 0;
    for (const int signal : kEndingSignals) {
        if (IsIgnored(signal)) continue;
        sigaddset(&held_, signal);
        // Stays 0 when both signals are ignored; no watcher is started then.
        wake = signal;
    }
    pthread_sigmask(SIG_BLOCK, &held_, &before_);
    if (wake == 0) return;
    watcher_ = std::thread([this] {
        for (;;) {
            int signal = 0;
            if (sigwait(&held_, &signal) != 0 || finished_) return;
            // Once the lock is ours no block is half written and none begins.
            const std::lock_guard whole(writing_);
            struct sigaction standard = {};
            standard.sa_handler = SIG_DFL;
            sigaction(signal, &standard, nullptr);
            sigset_t only;
            sigemptyset(&only);
            sigaddset(&only, signal);
            // The watcher inherited the block, so without this the raised signal would only stay
            // pending.
            pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
            raise(signal);
        }
    });
}

WholeBlocksOnInterrupt::~WholeBlocksOnInterrupt() {
    if (watcher_.joinable()) {
        // Set before the wake-up signal is sent, so that the watcher returns instead of ending the
        // process.
        finished_ = true;
        for (const int signal : kEndingSignals) {
            if (sigismember(&held_, signal) == 1) {
                pthread_kill(watcher_.native_handle(), signal);
                break;
            }
        }
        watcher_.join();
    }
    // A signal that came meanwhile is delivered now, and ends the process as it would have.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

#endif
