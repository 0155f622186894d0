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
    // One helper more for each unit waiting beyond those they work on, up to `jobs`; none
    // while a single unit waits.
    if (Pending() > 1 && helpers_.size() < std::min<std::size_t>(jobs_, Pending())) {
        helpers_.emplace_back([this] { Work(); });
    }
    unitPut_.notify_one();
}

std::optional<UnitAnswer> UnitPipeline::Take(std::chrono::milliseconds wait) {
    Slot& slot = slots_[taken_ % slots_.size()];
    if (helpers_.empty()) {
        // The only unit put, and no helper to take it.
        next_ = ++taken_;
        return EvaluateRequest(std::move(slot.request), keys_, detail_);
    }
    std::unique_lock lock(mutex_);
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
        Slot& slot = slots_[next_++ % slots_.size()];
        lock.unlock();
        // A slot's request is written before put_ counts it and read by one helper after; its
        // answer is written by that helper and read by the caller after `ready` says so.
        UnitAnswer answer = EvaluateRequest(std::move(slot.request), keys_, detail_);
        lock.lock();
        slot.answer = std::move(answer);
        slot.ready = true;
        if (wakeAt_ != 0 && ReadyUpTo(wakeAt_)) answerReady_.notify_one();
    }
}
