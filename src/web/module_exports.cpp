// The WebAssembly module's functions, plain C so that JavaScript can call them. JavaScript
// writes a UTF-8 text into memory it takes with tavrilo_alloc, passes pointer and length, and
// reads the reply: a UTF-8 JSON text at the returned pointer, tavrilo_reply_length() bytes long,
// valid until the next call. Every call starts from a fresh engine; nothing else is kept.
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/design_replies.h"
#include "web/laminate_replies.h"
#include "web/vocabulary_reply.h"
#include "web/web_replies.h"

// extern "C" keeps the C++ name unmangled, and export_name puts the function among the module's
// exports under the same name, made into a string by #name.
#define TAVRILO_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// Holds the latest reply, so that the returned pointer stays good after the exported function has
// ended.
std::string reply;

// The new text is complete before it replaces the old one. The replacement invalidates the pointer
// handed out earlier, so JavaScript must copy a reply before asking for another.
const char* Answer(std::string text) {
    reply = std::move(text);
    return reply.c_str();
}

// A view, not a copy: the caller's memory must stay allocated until the call returns. With length
// 0 the pointer is not looked at, so it may be null.
std::string_view Input(const char* text, std::size_t length) {
    return length == 0 ? std::string_view() : std::string_view(text, length);
}

}  // namespace

// malloc(0) may return null, so a request for 0 bytes takes 1, and null then means that memory ran
// out. The caller releases the block with tavrilo_free.
TAVRILO_EXPORT(tavrilo_alloc) void* tavrilo_alloc(std::size_t bytes) {
    return std::malloc(bytes == 0 ? 1 : bytes);
}

// Meant for blocks from tavrilo_alloc only. A reply's pointer belongs to `reply` and must not be
// passed here; null does nothing.
TAVRILO_EXPORT(tavrilo_free) void tavrilo_free(void* memory) {
    std::free(memory);
}

// Counts bytes, not characters, and leaves out the closing zero. It must be read after the call it
// belongs to, since the next answer changes it.
TAVRILO_EXPORT(tavrilo_reply_length) std::size_t tavrilo_reply_length() {
    return reply.size();
}

TAVRILO_EXPORT(tavrilo_version) const char* tavrilo_version() {
    return Answer(TAVRILO_VERSION);
}

TAVRILO_EXPORT(tavrilo_evaluate)
const char* tavrilo_evaluate(const char* line, std::size_t length) {
    return Answer(EvaluateReply(Input(line, length)));
}

TAVRILO_EXPORT(tavrilo_read_notation)
const char* tavrilo_read_notation(const char* text, std::size_t length) {
    return Answer(ReadNotationReply(Input(text, length)));
}

TAVRILO_EXPORT(tavrilo_write_notation)
const char* tavrilo_write_notation(const char* unit, std::size_t length) {
    return Answer(WriteNotationReply(Input(unit, length)));
}

TAVRILO_EXPORT(tavrilo_compute)
const char* tavrilo_compute(const char* unit, std::size_t length, const char* separator,
                            std::size_t separatorLength) {
    return Answer(ComputeReply(Input(unit, length), Input(separator, separatorLength)));
}

TAVRILO_EXPORT(tavrilo_conditions) const char* tavrilo_conditions() {
    return Answer(ConditionsReply());
}

// The separator shapes only the figures written in the make-up. The humidity arrives as text and
// is parsed with a decimal point whatever the separator is.
TAVRILO_EXPORT(tavrilo_make_up)
const char* tavrilo_make_up(const char* unit, std::size_t length, const char* separator,
                            std::size_t separatorLength, const char* humidity,
                            std::size_t humidityLength) {
    return Answer(MakeUpReply(Input(unit, length), Input(separator, separatorLength),
                              Input(humidity, humidityLength)));
}

TAVRILO_EXPORT(tavrilo_gap_widths)
const char* tavrilo_gap_widths(const char* unit, std::size_t length, const char* standard,
                               std::size_t standardLength, const char* gas, std::size_t gasLength) {
    return Answer(
        GapWidthReply(Input(unit, length), Input(standard, standardLength), Input(gas, gasLength)));
}

// Takes lines separated by a newline, each a notation, a tab and a humidity. Empty input still
// gives a CSV, with its header alone.
TAVRILO_EXPORT(tavrilo_comparison_csv)
const char* tavrilo_comparison_csv(const char* notations, std::size_t length) {
    return Answer(ComparisonCsvReply(Input(notations, length)));
}

TAVRILO_EXPORT(tavrilo_u_value_units) const char* tavrilo_u_value_units() {
    return Answer(UValueUnitsReply());
}

TAVRILO_EXPORT(tavrilo_read_pane)
const char* tavrilo_read_pane(const char* text, std::size_t length) {
    return Answer(ReadPaneReply(Input(text, length)));
}

TAVRILO_EXPORT(tavrilo_write_pane)
const char* tavrilo_write_pane(const char* plies, std::size_t length) {
    return Answer(WritePaneReply(Input(plies, length)));
}

TAVRILO_EXPORT(tavrilo_laminates) const char* tavrilo_laminates() {
    return Answer(LaminatesReply());
}

TAVRILO_EXPORT(tavrilo_vocabulary) const char* tavrilo_vocabulary() {
    return Answer(VocabularyReply());
}
