#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/line_reader.h"
#include "text/batch/batch_line.h"

// The outcomes of a block of lines, one per line in order; the first line is numbered
// `firstLineNumber`. A block at a time, so that its units can be evaluated together.
using BlockHandler = std::function<std::vector<LineOutcome>(std::span<const InputLine> lines,
                                                            std::uint64_t firstLineNumber)>;

// Told after every block of output: lines written so far and bytes of input they came from.
using ProgressHandler =
    std::function<void(std::uint64_t linesWritten, std::uint64_t bytesConsumed)>;

struct BatchSummary {
    std::uint64_t lines = 0;
    std::uint64_t failedLines = 0;
    bool readFailed = false;
    bool writeFailed = false;
};

// Streams the blocks of lines of `reader` through `handle` on `jobs` threads and writes each
// outcome followed by a line feed to `out`, in input order. Lines travel in blocks; no more than a
// few blocks per thread are read ahead of the output, so memory stays flat however long the input.
// Lines are numbered from 1. `handle` runs on several threads at once. `whileWriting`, when
// given, is held while each block is written and flushed.
BatchSummary RunBatch(LineReader& reader, std::ostream& out, unsigned jobs,
                      const BlockHandler& handle, const ProgressHandler& progress = {},
                      std::mutex* whileWriting = nullptr);
