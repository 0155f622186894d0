#include "unit_pipeline.h"

#include <algorithm>
#include <utility>

UnitPipeline::UnitPipeline(unsigned jobs, std::size_t windowBlocks, bool detail,
                           StopRequest callerInterrupted)
    : jobs_(std::max(jobs, 1u)),
      detail_(detail),
      callerInterrupted_(std::move(callerInterrupted)),
      helperStop_([this] { return stopped_.load(std::memory_order_relaxed); }),
      callerStop_([this] {
          if (stopped_.load(std::memory_order_relaxed)) return true;
          if (!IsStopRequested(callerInterrupted_)) return false;
          stopped_ = true;
          return true;
      }),
      slots_(std::max<std::size_t>(windowBlocks, 1)) {}

UnitPipeline::~UnitPipeline() {
    stopped_ = true;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    blockPut_.notify_all();
    helpers_.clear();  // joins
}

void UnitPipeline::Put(std::vector<ReadRequest> block) {
    {
        const std::lock_guard lock(mutex_);
        Slot& slot = slots_[put_ % slots_.size()];
        slot.units = std::move(block);
        slot.ready = false;
        ++put_;
    }
    // The caller is one of the `jobs` threads: one helper more for each block waiting beyond
    // the caller's and the helpers' own, up to jobs - 1; none while a single block waits.
    if (helpers_.size() + 1 < std::min<std::size_t>(jobs_, Pending())) {
        helpers_.emplace_back([this] { Work(); });
    }
    blockPut_.notify_one();
}

std::optional<std::vector<UnitAnswer>> UnitPipeline::Take(std::chrono::milliseconds wait) {
    Slot& slot = slots_[taken_ % slots_.size()];
    std::unique_lock lock(mutex_);
    // Rather than wait, the caller evaluates blocks no helper has taken yet: on one job it
    // evaluates every block itself, and no thread hands units to another. One block at a
    // time, so that the caller looks at its signals between them.
    if (stopped_) return std::nullopt;
    if (!slot.ready && next_ < put_) {
        EvaluateBlock(lock, callerStop_);
        if (!slot.ready) return std::nullopt;
    }
    if (!slot.ready) {
        // Woken once half the window is ready rather than for every block, so that the
        // caller, once woken, has work for a while.
        wakeAt_ = taken_ + std::max<std::size_t>(1, std::min(Pending(), slots_.size() / 2));
        answersReady_.wait_for(lock, wait, [&] { return ReadyUpTo(wakeAt_); });
        wakeAt_ = 0;
        if (!slot.ready) return std::nullopt;
    }
    ++taken_;
    return std::move(slot.answers);
}

void UnitPipeline::EvaluateBlock(std::unique_lock<std::mutex>& lock, const StopRequest& stop) {
    Slot& slot = slots_[next_ % slots_.size()];
    ++next_;
    // A slot's units are written before put_ counts them and read by the one thread that took
    // them from next_; its answers are written by that thread and read by the caller after
    // `ready` says so.
    const std::vector<ReadRequest> units = std::move(slot.units);
    lock.unlock();
    std::vector<UnitAnswer> answers = EvaluateReadRequests(units, detail_, stop);
    lock.lock();
    if (stopped_) return;
    slot.answers = std::move(answers);
    slot.ready = true;
    if (wakeAt_ != 0 && ReadyUpTo(wakeAt_)) answersReady_.notify_one();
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
        blockPut_.wait(lock, [&] { return stopping_ || next_ < put_; });
        if (stopping_) return;
        EvaluateBlock(lock, helperStop_);
    }
}
