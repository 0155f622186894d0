#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "unit_requests.h"

// Evaluates blocks of units on `jobs` threads, the caller's one of them, while the caller hands
// them over and takes the answers in order, a block at a time: the lock, and any wake-up, once
// for a block rather than for each unit. At most `windowBlocks` blocks are in it at once, so
// that a stream of any length takes bounded memory. The helpers start as blocks wait, up to
// jobs - 1: on one job, or for a single block, the caller evaluates as it takes the answers,
// and no thread is started. Only the caller's thread calls Put, Pending and Take.
//
// An interrupt stops every block in flight within a trial of the core, not after the block:
// `callerInterrupted` is asked while the caller evaluates a block itself (on its thread, between
// the core's steps), and once it says so, or once the pipeline is dropped, every thread's block
// stops and no answers are given any more.
class UnitPipeline {
public:
    // Units one thread evaluates together, their sweeps interleaved: enough for the core's
    // interleaving to keep its slots full, few enough that Ctrl-C is heeded between blocks.
    static constexpr std::size_t kBlockUnits = 16;

    UnitPipeline(unsigned jobs, std::size_t windowBlocks, bool detail,
                 StopRequest callerInterrupted);
    // Stops the helpers' blocks and waits for them; the blocks not taken are dropped.
    ~UnitPipeline();
    UnitPipeline(const UnitPipeline&) = delete;
    UnitPipeline& operator=(const UnitPipeline&) = delete;

    // Hands over the next block, of up to kBlockUnits units; needs Pending() below the window.
    void Put(std::vector<ReadRequest> block);
    std::size_t Pending() const { return put_ - taken_; }
    std::size_t Window() const { return slots_.size(); }
    // The answers to the oldest block not yet taken, once they are ready within `wait` or
    // after the caller evaluated one block itself; none once interrupted. Needs Pending() above
    // 0.
    std::optional<std::vector<UnitAnswer>> Take(std::chrono::milliseconds wait);

private:
    struct Slot {
        std::vector<ReadRequest> units;
        std::vector<UnitAnswer> answers;
        bool ready = false;  // guarded by mutex_
    };

    void Work();
    // Takes the block at next_ and evaluates it with `lock` released, then publishes its
    // answers unless stopped meanwhile.
    void EvaluateBlock(std::unique_lock<std::mutex>& lock, const StopRequest& stop);
    // Whether the blocks from the oldest not taken up to `end` are all ready; under mutex_.
    bool ReadyUpTo(std::size_t end) const;

    const unsigned jobs_;
    const bool detail_;
    const StopRequest callerInterrupted_;
    std::atomic<bool> stopped_ = false;
    const StopRequest helperStop_;  // stopped_
    const StopRequest callerStop_;  // stopped_, or callerInterrupted_ and then stopped_
    std::vector<Slot> slots_;       // block n in slots_[n % window]
    std::size_t put_ = 0;           // blocks put so far, guarded by mutex_ ...
    std::size_t taken_ = 0;         // ... blocks taken so far, written by the caller only under it
    std::size_t wakeAt_ = 0;        // while the caller waits: the blocks it waits for; mutex_
    std::size_t next_ = 0;          // the next block a thread evaluates, guarded by mutex_
    bool stopping_ = false;         // guarded by mutex_
    std::mutex mutex_;
    std::condition_variable blockPut_;
    std::condition_variable answersReady_;
    std::vector<std::jthread> helpers_;
};
