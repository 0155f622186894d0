/*
 * Translates between a pane's text and a JSON list of its plies, and lists the interlayers with
 * their conductivities. Both directions go through PaneDescription, where a ply's material is a
 * number; MaterialName and MaterialNamed convert it to and from the names used in JSON. Input that
 * cannot be translated yields an error reply.
 */
#include "web/laminate_replies.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "model/laminate.h"
#include "model/unit_description.h"
#include "model/vocabulary.h"
#include "text/notation/pane_notation.h"
#include "web/reply_text.h"

namespace {

constexpr const char* kGlassName = "glass";

// kGlassPly has to be tested first, because it stands for glass and is not a position in
// kInterlayerNames.
const char* MaterialName(const PlyDescription& ply) {
    return ply.interlayer == kGlassPly ? kGlassName : kInterlayerNames[ply.interlayer];
}

// The inverse of MaterialName. Names must match exactly, including case; an unknown one gives no
// value, which is distinct from kGlassPly.
std::optional<int> MaterialNamed(const std::string& name) {
    if (name == kGlassName) return kGlassPly;
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        if (name == kInterlayerNames[kind]) return kind;
    }
    return std::nullopt;
}

}  // namespace

std::string ReadPaneReply(std::string_view paneText) {
    const std::optional<PaneDescription> pane = ReadPaneText(paneText);
    if (!pane || pane->plies.empty()) {
        return ErrorReply("'" + std::string(paneText) + "' is not a pane such as 6 or 6+1.52PVB+6");
    }
    // Summed from outdoors, as the engine sums a laminate's plies into its thickness.
    double thickness = 0.0;
    Reply plies = Reply::array();
    for (const PlyDescription& ply : pane->plies) {
        thickness += ply.thicknessMm;
        plies.push_back({{"material", MaterialName(ply)}, {"thickness", ply.thicknessMm}});
    }
    // For 6+1.52PVB+6 the thickness is 13.52 and the three plies are listed. A pane of one ply
    // gets null instead of a list of one.
    return ReplyText(
        Reply{{"thickness", thickness}, {"plies", pane->plies.size() > 1 ? plies : Reply()}});
}

std::string WritePaneReply(std::string_view pliesJson) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is no
    // array and so fails the next check.
    const Reply plies = Reply::parse(pliesJson, nullptr, false);
    if (!plies.is_array() || plies.empty()) return ErrorReply("the plies must be a JSON array");
    PaneDescription pane;
    for (const Reply& ply : plies) {
        const auto material = ply.find("material");
        const auto thickness = ply.find("thickness");
        // The order matters: each iterator is compared with end() before it is dereferenced.
        if (!ply.is_object() || material == ply.end() || !material->is_string() ||
            thickness == ply.end() || !thickness->is_number()) {
            return ErrorReply("a ply is {\"material\": name, \"thickness\": mm}: " + ply.dump());
        }
        const std::optional<int> kind = MaterialNamed(material->get<std::string>());
        if (!kind) return ErrorReply("no ply is made of " + material->dump());
        pane.plies.push_back(PlyDescription{*kind, thickness->get<double>()});
    }
    return ReplyText(Reply{{"pane", PaneText(pane)}});
}

std::string LaminatesReply() {
    Reply interlayers = Reply::array();
    for (int kind = 0; kind < kInterlayerKindCount; ++kind) {
        interlayers.push_back({{"name", kInterlayerNames[kind]},
                               {"conductivity", kTypicalInterlayerConductivity_W_per_mK[kind]}});
    }
    return ReplyText(Reply{{"interlayers", interlayers}, {"most_glass_plies", kMaxGlassPlies}});
}
