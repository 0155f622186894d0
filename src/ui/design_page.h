#pragma once

#include <QString>
#include <QUrl>
#include <functional>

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

// Hands a page to the desktop's browser. `failed` is called, perhaps after the call has returned,
// when the desktop reports that no browser took the page.
using UrlOpener = std::function<void(const QUrl& page, const std::function<void()>& failed)>;

// `program` (found on PATH) run with the page's address, as a process whose start and exit
// status say whether a browser took it; its messages are not shown.
UrlOpener ProcessOpener(const QString& program);

// The desktop's opener: on X11 and Wayland xdg-open as a process, since Qt starts it detached
// and never learns that it failed; elsewhere Qt's own.
UrlOpener DesktopOpener();

// Writes the forwarding page into `folder` and hands it to `opener`; `failed` is called when the
// file cannot be written, at once, or when the opener reports failure.
void OpenDesignPage(const QUrl& target, const QString& folder, const UrlOpener& opener,
                    const std::function<void()>& failed);
