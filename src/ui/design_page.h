#pragma once

#include <QString>
#include <QUrl>

#include "model/glazing_unit.h"

// The browser page with the design tools (profile, gap chart, comparison, tilt, own conditions),
// opened from the window with the window's unit.

// The page's index.html beside the program: installed under the program's own prefix
// (share/tavrilo/web), else built by scripts/build-web.sh in the source tree whose build folder
// holds the program. Empty when neither exists.
QString FindDesignPage(const QString& programFolder);

// The page's address with the unit's notation in its fragment, as the page writes its links.
QUrl DesignPageUrl(const QString& indexHtml, const GlazingUnit& unit);

// A small HTML file that sends the browser on to `target`. Desktops open a local file by its
// path and drop the fragment of its address, and with it the unit, so the window opens this
// instead; its own address has no fragment to lose.
QByteArray ForwardingPage(const QUrl& target);

// Writes the forwarding page into `folder` and opens it in the default browser. False when the
// file cannot be written or no browser takes it.
bool OpenDesignPage(const QUrl& target, const QString& folder);
