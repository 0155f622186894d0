#pragma once

#include <functional>

// Asked between the steps of a long evaluation (the trials of a refusal's bound search, the rounds
// of interleaved sweeps) whether its caller wants it stopped, so that an interrupt is answered
// within a trial rather than after a block of units. Once it says yes the evaluation returns as
// soon as it can, and what it leaves means nothing: the caller drops it. Empty: never stopped.
using StopRequest = std::function<bool()>;

inline bool IsStopRequested(const StopRequest& stop) {
    return stop && stop();
}
