#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "unit_requests.h"

// Evaluates units on `jobs` threads, the caller's one of them, while the caller hands them over
// one by one and takes the answers in order. At most `window` units are in it at once, so that
// a stream of any length takes bounded memory. The helpers start as units wait, up to
// jobs - 1: on one job, or for a single unit, the caller evaluates as it takes the answers,
// and no thread is started. Only the caller's thread calls Put, Pending and Take.
class UnitPipeline {
public:
    // Units one thread evaluates together, their sweeps interleaved: enough for the core's
    // interleaving to keep its slots full, few enough that Ctrl-C is heeded between blocks.
    static constexpr std::size_t kBlockUnits = 16;

    UnitPipeline(unsigned jobs, std::size_t window, nlohmann::json keys, bool detail);
    // Stops the helpers after the unit each is on and waits for them; the units not taken are
    // dropped.
    ~UnitPipeline();
    UnitPipeline(const UnitPipeline&) = delete;
    UnitPipeline& operator=(const UnitPipeline&) = delete;

    // Hands over the next unit; needs Pending() below the window.
    void Put(UnitRequest request);
    std::size_t Pending() const { return put_ - taken_; }
    std::size_t Window() const { return slots_.size(); }
    // The answer to the oldest unit not yet taken, once it is ready within `wait` or after the
    // caller evaluated one unit itself; needs Pending() above 0.
    std::optional<UnitAnswer> Take(std::chrono::milliseconds wait);

private:
    struct Slot {
        UnitRequest request;
        UnitAnswer answer;
        bool ready = false;  // guarded by mutex_
    };

    void Work();
    // Takes up to kBlockUnits units from next_, evaluates them together with `lock` released,
    // then publishes their answers.
    void EvaluateBlock(std::unique_lock<std::mutex>& lock);
    // Whether the answers from the oldest not taken up to `end` are all ready; under mutex_.
    bool ReadyUpTo(std::size_t end) const;

    const unsigned jobs_;
    const nlohmann::json keys_;
    const bool detail_;
    std::vector<Slot> slots_;  // unit n in slots_[n % window]
    std::size_t put_ = 0;      // units put so far, guarded by mutex_ ...
    std::size_t taken_ = 0;    // ... answers taken so far, written by the caller only under it
    std::size_t wakeAt_ = 0;   // while the caller waits: the answers it waits for; mutex_
    std::size_t next_ = 0;     // the next unit a helper takes, guarded by mutex_
    bool stopping_ = false;    // guarded by mutex_
    std::mutex mutex_;
    std::condition_variable unitPut_;
    std::condition_variable answerReady_;
    std::vector<std::jthread> helpers_;
};
