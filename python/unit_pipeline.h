#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "unit_requests.h"

// Evaluates a known number of units on helper threads while the caller hands them over one by
// one and takes the answers in order, so that the caller's conversions overlap the engine's work.
// Only the caller's thread calls Put, Ready and Take.
class UnitPipeline {
public:
    UnitPipeline(std::size_t count, bool detail, unsigned jobs);
    // Stops the helpers, also when not every request was put, and waits for them.
    ~UnitPipeline();
    UnitPipeline(const UnitPipeline&) = delete;
    UnitPipeline& operator=(const UnitPipeline&) = delete;

    // Hands over request `index`; requests come in order from 0.
    void Put(std::size_t index, UnitRequest request);
    bool Ready(std::size_t index);
    // Waits for the answer to request `index` and moves it out.
    UnitAnswer Take(std::size_t index);

private:
    void Work();

    const bool detail_;
    std::vector<UnitRequest> requests_;
    std::vector<UnitAnswer> answers_;
    std::vector<char> ready_;    // guarded by mutex_, as are the three below
    std::size_t published_ = 0;  // requests put so far
    std::size_t next_ = 0;       // the next request a helper takes
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable requestPut_;
    std::condition_variable answerReady_;
    std::vector<std::jthread> helpers_;
};
