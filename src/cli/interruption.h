#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <signal.h>
#endif

// Holds back the signals that end a batch from outside (SIGINT from Ctrl-C, SIGTERM) while a block
// of output is being written, so that an interrupted batch leaves whole lines only: while this
// lives, such a signal waits for the block being written under writing() and then ends the
// process as it would have. Made before the batch's threads start, which inherit the hold. A
// signal the process ignores is left ignored. Windows ends a console program on Ctrl-C by its own
// means, which this leaves as they are.
class WholeBlocksOnInterrupt {
public:
    WholeBlocksOnInterrupt();
    ~WholeBlocksOnInterrupt();
    WholeBlocksOnInterrupt(const WholeBlocksOnInterrupt&) = delete;
    WholeBlocksOnInterrupt& operator=(const WholeBlocksOnInterrupt&) = delete;

    // Held while a block is written.
    std::mutex& writing() { return writing_; }

private:
    std::mutex writing_;
#ifndef _WIN32
    sigset_t held_;
    sigset_t before_;
    std::atomic<bool> finished_ = false;
    std::thread watcher_;
#endif
};
