#pragma once

// The application's title: its name for the desktop and the title of every error box.
inline constexpr char kApplicationTitle[] = "Tavrilo";
