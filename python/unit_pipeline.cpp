#include "unit_pipeline.h"

#include <algorithm>
#include <utility>

UnitPipeline::UnitPipeline(unsigned jobs, std::size_t window, nlohmann::json keys, bool detail)
    : jobs_(std::max(jobs, 1u)),
      keys_(std::move(keys)),
      detail_(detail),
      slots_(std::max<std::size_t>(window, 1)) {}

UnitPipeline::~UnitPipeline() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    unitPut_.notify_all();
    helpers_.clear();  // joins
}

void UnitPipeline::Put(UnitRequest request) {
    {
        const std::lock_guard lock(mutex_);
        Slot& slot = slots_[put_ % slots_.size()];
        slot.request = std::move(request);
        slot.ready = false;
        ++put_;
    }
    // The caller is one of the `jobs` threads: one helper more for each unit waiting beyond
    // the caller's and the helpers' own, up to jobs - 1; none while a single unit waits.
    if (helpers_.size() + 1 < std::min<std::size_t>(jobs_, Pending())) {
        helpers_.emplace_back([this] { Work(); });
    }
    unitPut_.notify_one();
}

std::optional<UnitAnswer> UnitPipeline::Take(std::chrono::milliseconds wait) {
    Slot& slot = slots_[taken_ % slots_.size()];
    std::unique_lock lock(mutex_);
    // Rather than wait, the caller evaluates units no helper has taken yet: on one job it
    // evaluates every unit itself, and no thread hands units to another. One block at a time,
    // so that the caller looks at its signals between them.
    if (!slot.ready && next_ < put_) {
        EvaluateBlock(lock);
        if (!slot.ready) return std::nullopt;
    }
    if (!slot.ready) {
        // Woken once half the window is ready rather than for every answer: a wake costs the
        // processor about as much as converting a result.
        wakeAt_ = taken_ + std::max<std::size_t>(1, std::min(Pending(), slots_.size() / 2));
        answerReady_.wait_for(lock, wait, [&] { return ReadyUpTo(wakeAt_); });
        wakeAt_ = 0;
        if (!slot.ready) return std::nullopt;
    }
    ++taken_;
    return std::move(slot.answer);
}

void UnitPipeline::EvaluateBlock(std::unique_lock<std::mutex>& lock) {
    const std::size_t first = next_;
    const std::size_t count = std::min(kBlockUnits, put_ - next_);
    next_ += count;
    std::vector<UnitRequest> requests;
    requests.reserve(count);
    for (std::size_t n = first; n < first + count; ++n) {
        requests.push_back(std::move(slots_[n % slots_.size()].request));
    }
    lock.unlock();
    // A slot's request is written before put_ counts it and read by the one thread that took
    // it from next_; its answer is written by that thread and read by the caller after
    // `ready` says so.
    std::vector<UnitAnswer> answers = EvaluateRequests(std::move(requests), keys_, detail_);
    lock.lock();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[(first + i) % slots_.size()];
        slot.answer = std::move(answers[i]);
        slot.ready = true;
    }
    if (wakeAt_ != 0 && ReadyUpTo(wakeAt_)) answerReady_.notify_one();
}

bool UnitPipeline::ReadyUpTo(std::size_t end) const {
    for (std::size_t n = taken_; n < end; ++n) {
        if (!slots_[n % slots_.size()].ready) return false;
    }
    return true;
}

void UnitPipeline::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        unitPut_.wait(lock, [&] { return stopping_ || next_ < put_; });
        if (stopping_) return;
        EvaluateBlock(lock);
    }
}
