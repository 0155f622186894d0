#pragma once

#include <string>
#include <string_view>

// What the page asks of the engine about laminated panes, so that it never reads or writes a
// pane's text itself. Replies are JSON objects as in web_replies.h.

// {"thickness": mm, "plies": [{"material": "glass" or an interlayer's name, "thickness": mm}]}
// for a pane's text such as "6+1.52PVB+6", from outdoors; "plies" is null for glass ("8.76").
std::string ReadPaneReply(std::string_view paneText);

// {"pane": "6+1.52PVB+6"} for plies in the form ReadPaneReply gives them, written whatever their
// thicknesses: reading the unit that holds the pane is what refuses them.
std::string WritePaneReply(std::string_view pliesJson);

// {"interlayers": [{"name": "PVB", "conductivity": W/(m·K)}], "most_glass_plies": n}: the
// interlayers a laminate may have with their typical conductivities, and its most glass plies.
std::string LaminatesReply();
