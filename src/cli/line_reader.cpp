/*
 * Splits a stream into lines held in one reusable block. Next copies bytes up to each line feed
 * and calls Refill whenever the block is used up, so a long line is pieced together from several
 * blocks. An overlong line is read to its end with its text dropped, which leaves the following
 * call at the next line.
 */
#include "cli/line_reader.h"

#include <cstring>

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

LineReader::LineReader(std::istream& in, std::size_t maxLineBytes)
    : in_(in), maxLineBytes_(maxLineBytes), buffer_(kBlockBytes) {}

bool LineReader::Refill() {
    if (failed_ || !in_.good()) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    begin_ = 0;
    end_ = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) failed_ = true;
    return end_ > 0;
}

bool LineReader::Next(InputLine& line) {
    line.text.clear();
    line.tooLong = false;
    bool sawAnything = false;
    for (;;) {
        if (begin_ == end_ && !Refill()) break;
        sawAnything = true;
        const char* start = buffer_.data() + begin_;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t length =
            newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
        // With a limit of 10, 11 bytes pass here; the line fits if the last is a carriage return,
        // removed below, and otherwise the final check marks it too long.
        if (!line.tooLong && line.text.size() + length <= maxLineBytes_ + 1) {
            line.text.append(start, length);  // one spare byte for a "\r" before the line feed
        } else {
            line.tooLong = true;
            std::string().swap(line.text);
        }
        const std::size_t used = length + (newline ? 1 : 0);
        begin_ += used;
        consumed_ += used;
        if (newline) break;
    }
    if (!line.tooLong && !line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    if (line.text.size() > maxLineBytes_) {
        line.tooLong = true;
        std::string().swap(line.text);
    }
    return sawAnything;
}
