#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "text/batch/batch_line.h"

// Reads lines from a stream in large blocks.
class LineReader {
public:
    LineReader(std::istream& in, std::size_t maxLineBytes);

    // False at the end of the input; a last line without a line feed still counts.
    bool Next(InputLine& line);

    // True when reading stopped on an error rather than at the end of the input.
    bool failed() const { return failed_; }
    std::uint64_t bytesConsumed() const { return consumed_; }
    std::size_t maxLineBytes() const { return maxLineBytes_; }

private:
    bool Refill();

    std::istream& in_;
    std::size_t maxLineBytes_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumed_ = 0;
    bool failed_ = false;
};
