#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Every reply to the page is one JSON object, its keys in the order written.
using Reply = nlohmann::ordered_json;

// The reply as the page reads it. Error messages may quote bytes of a malformed input, so what
// is not UTF-8 is replaced rather than failing the dump.
inline std::string ReplyText(const Reply& reply) {
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// {"error":"..."} for a request that cannot be answered.
inline std::string ErrorReply(const std::string& message) {
    return ReplyText(Reply{{"error", message}});
}
