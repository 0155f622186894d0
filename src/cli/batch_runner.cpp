#include "cli/batch_runner.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Enough lines for the core's interleaved units to keep their lanes full, few enough that the
// jobs finish their last blocks close together.
constexpr std::size_t kBlockLines = 64;
constexpr std::size_t kBlockInputBytes = 64 * 1024;
constexpr unsigned kBlocksAheadPerJob = 4;

struct Block {
    std::uint64_t index = 0;
    std::uint64_t firstLine = 0;
    std::vector<InputLine> lines;
    std::uint64_t lineCount = 0;
    std::uint64_t inputBytesEnd = 0;  // bytes of input consumed once this block was read
    std::string output;
    std::uint64_t failedLines = 0;
};

// Workers take turns at the reader, work on their block in parallel, and put the finished
// block in a ring of slots; whoever finds the oldest unwritten block finished writes it and
// every finished block after it. Reading waits while the ring is full, which bounds memory.
class Pipeline {
public:
    Pipeline(LineReader& reader, std::ostream& out, unsigned jobs, const BlockHandler& handle,
             const ProgressHandler& progress, std::mutex* whileWriting)
        : reader_(reader),
          out_(out),
          handle_(handle),
          progress_(progress),
          whileWriting_(whileWriting),
          slots_(static_cast<std::size_t>(jobs) * kBlocksAheadPerJob) {}

    void Work() {
        for (std::optional<Block> block = ReadBlock(); block; block = ReadBlock()) {
            Process(*block);
            Commit(std::move(*block));
        }
    }

    BatchSummary Summary() const {
        BatchSummary summary = summary_;
        summary.readFailed = reader_.failed();
        return summary;
    }

private:
    std::optional<Block> ReadBlock() {
        std::lock_guard reading(inputMutex_);
        if (inputDone_) return std::nullopt;
        {
            std::unique_lock room(roomMutex_);
            roomToRead_.wait(room, [this] {
                return stopped_.load() || nextBlockIndex_ - nextToWrite_.load() < slots_.size();
            });
        }
        if (stopped_.load()) return std::nullopt;
        Block block;
        block.index = nextBlockIndex_;
        block.firstLine = nextLineNumber_;
        std::size_t bytes = 0;
        InputLine line;
        while (block.lines.size() < kBlockLines && bytes < kBlockInputBytes) {
            if (!reader_.Next(line)) {
                inputDone_ = true;
                break;
            }
            bytes += line.text.size();
            block.lines.push_back(std::move(line));
        }
        if (block.lines.empty()) return std::nullopt;
        block.lineCount = block.lines.size();
        block.inputBytesEnd = reader_.bytesConsumed();
        ++nextBlockIndex_;
        nextLineNumber_ += block.lineCount;
        return block;
    }

    void Process(Block& block) const {
        for (const LineOutcome& outcome : handle_(block.lines, block.firstLine)) {
            block.output += outcome.text;
            block.output += '\n';
            if (outcome.failed) ++block.failedLines;
        }
        block.lines = {};
    }

    void Commit(Block block) {
        {
            std::lock_guard lock(outputMutex_);
            slots_[block.index % slots_.size()] = std::move(block);
            if (writing_) return;  // the present writer will reach this block
            writing_ = true;
        }
        WriteFinishedBlocks();
    }

    void WriteFinishedBlocks() {
        for (;;) {
            Block block;
            {
                std::lock_guard lock(outputMutex_);
                std::optional<Block>& slot = slots_[nextToWrite_.load() % slots_.size()];
                if (!slot || slot->index != nextToWrite_.load() || stopped_.load()) {
                    writing_ = false;
                    return;
                }
                block = std::move(*slot);
                slot.reset();
                ++nextToWrite_;
            }
            WakeReader();
            Write(block);
        }
    }

    // Only the one writer at a time runs this; outputMutex_ hands the role over.
    void Write(const Block& block) {
        std::unique_lock<std::mutex> whole;
        if (whileWriting_ != nullptr) whole = std::unique_lock(*whileWriting_);
        out_.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
        summary_.lines += block.lineCount;
        summary_.failedLines += block.failedLines;
        const bool written = static_cast<bool>(out_.flush());
        if (whole) whole.unlock();
        if (!written) {
            summary_.writeFailed = true;
            Stop();
            return;
        }
        if (progress_) progress_(summary_.lines, block.inputBytesEnd);
    }

    void Stop() {
        stopped_ = true;
        WakeReader();
    }

    void WakeReader() {
        {
            // Taking the lock orders the wake-up after a waiting reader's check of the ring.
            std::lock_guard room(roomMutex_);
        }
        roomToRead_.notify_all();
    }

    LineReader& reader_;
    std::ostream& out_;
    const BlockHandler& handle_;
    const ProgressHandler& progress_;
    std::mutex* whileWriting_;

    std::mutex inputMutex_;  // one reader at a time; guards the reader and the next three fields
    bool inputDone_ = false;
    std::uint64_t nextBlockIndex_ = 0;
    std::uint64_t nextLineNumber_ = 1;
    std::mutex roomMutex_;  // lets the writer wake a reader without waiting for a read
    std::condition_variable roomToRead_;

    std::mutex outputMutex_;  // guards the slots and the writer role
    std::vector<std::optional<Block>> slots_;
    bool writing_ = false;
    std::atomic<std::uint64_t> nextToWrite_ = 0;
    std::atomic<bool> stopped_ = false;
    BatchSummary summary_;
};

}  // namespace

BatchSummary RunBatch(LineReader& reader, std::ostream& out, unsigned jobs,
                      const BlockHandler& handle, const ProgressHandler& progress,
                      std::mutex* whileWriting) {
    if (jobs < 1) jobs = 1;
    Pipeline pipeline(reader, out, jobs, handle, progress, whileWriting);
    {
        std::vector<std::jthread> workers;
        workers.reserve(jobs);
        for (unsigned j = 0; j < jobs; ++j) workers.emplace_back([&pipeline] { pipeline.Work(); });
    }
    return pipeline.Summary();
}
