#include "unit_pipeline.h"

#include <algorithm>
#include <utility>

UnitPipeline::UnitPipeline(std::size_t count, bool detail, unsigned jobs)
    : detail_(detail), requests_(count), answers_(count), ready_(count, 0) {
    const std::size_t helperCount = std::min<std::size_t>(std::max(jobs, 1u), count);
    for (std::size_t t = 0; t < helperCount; ++t) helpers_.emplace_back([this] { Work(); });
}

UnitPipeline::~UnitPipeline() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    requestPut_.notify_all();
    helpers_.clear();  // joins
}

void UnitPipeline::Put(std::size_t index, UnitRequest request) {
    {
        const std::lock_guard lock(mutex_);
        requests_[index] = std::move(request);
        published_ = index + 1;
    }
    requestPut_.notify_one();
}

bool UnitPipeline::Ready(std::size_t index) {
    const std::lock_guard lock(mutex_);
    return ready_[index] != 0;
}

UnitAnswer UnitPipeline::Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    answerReady_.wait(lock, [&] { return ready_[index] != 0; });
    return std::move(answers_[index]);
}

void UnitPipeline::Work() {
    const std::size_t count = requests_.size();
    std::unique_lock lock(mutex_);
    for (;;) {
        requestPut_.wait(lock, [&] { return stopping_ || next_ < published_ || next_ >= count; });
        if (stopping_ || next_ >= count) return;
        const std::size_t index = next_++;
        lock.unlock();
        // Each request is written before it is published and read only after; the answers'
        // slots are each written by one helper and read after ready_ says so.
        UnitAnswer answer = EvaluateRequest(requests_[index], detail_);
        lock.lock();
        answers_[index] = std::move(answer);
        ready_[index] = 1;
        answerReady_.notify_all();
    }
}
