/*
 * Locates the design tools page on disk, puts a glazing unit's notation into its address and hands
 * it to a browser. OpenDesignPage does not pass the target to the opener directly: it saves a
 * small redirecting file and passes that file's address. Openers report failure through a
 * callback, either during the call or, for a process, after it has returned.
 */
#include "ui/design_page.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>

#include "text/notation/notation_line.h"
#include "text/notation/notation_writer.h"

namespace {

// Relative to the program's folder; set by the build from the install layout and the folder
// scripts/build-web.sh writes.
constexpr char kInstalledSite[] = TAVRILO_INSTALLED_SITE;
constexpr char kBuiltSite[] = TAVRILO_BUILT_SITE;

}  // namespace

QString FindDesignPage(const QString& programFolder) {
    const QDir folder(programFolder);
    for (const char* site : {kInstalledSite, kBuiltSite}) {
        const QFileInfo index(folder.filePath(QString::fromUtf8(site) + "/index.html"));
        // The canonical path has links and ".." steps resolved, so the address built from it does
        // not depend on how the program's folder was reached.
        if (index.isFile()) return index.canonicalFilePath();
    }
    return {};
}

QUrl DesignPageUrl(const QString& indexHtml, const GlazingUnit& unit) {
    QUrl url = QUrl::fromLocalFile(indexHtml);
    const std::string notation = NotationLineText(WriteUnitNotation(unit));
    // Every character but letters, digits and "-._~" encoded, so the page's decodeURIComponent
    // reads the notation back exactly.
    url.setFragment(QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(notation))),
                    QUrl::StrictMode);
    return url;
}

QByteArray ForwardingPage(const QUrl& target) {
    const QString address = QString::fromLatin1(target.toEncoded()).toHtmlEscaped();
    // One arg call fills both %1 places. A second chained call would search the inserted address
    // too and could take one of its percent escapes, such as %20, for a place marker.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
               "<title>Tavrilo design tools</title>\n"
               "<p><a href=\"%1\">Design tools 设计工具</a></p>\n</html>\n")
        .arg(address)
        .toUtf8();
}

UrlOpener ProcessOpener(const QString& program) {
    // Both handlers keep a copy of `failed`, which may run long after this call; whatever it
    // refers to must live until the process ends.
    return [program](const QUrl& page, const std::function<void()>& failed) {
        // Owned by the application: a browser that xdg-open runs in the foreground may outlive
        // the window's wait, and the process object goes once the opener ends.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process,
                         [process, failed](int exitCode, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || exitCode != 0) failed();
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, failed](QProcess::ProcessError error) {
                             // Only a failed start is handled here, because finished never follows
                             // it. A crash emits both signals, so acting on it here as well would
                             // report the failure twice.
                             if (error != QProcess::FailedToStart) return;
                             failed();
                             process->deleteLater();
                         });
        // Started only once both handlers are connected, so that no early failure is missed. The
        // address is passed as one argument without a shell.
        process->start(program, {page.toString(QUrl::FullyEncoded)});
    };
}

UrlOpener DesktopOpener() {
    const QString platform = QGuiApplication::platformName();
    // The prefix test also accepts platform names that extend "wayland", such as "wayland-egl".
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        return ProcessOpener(QStringLiteral("xdg-open"));
    }
    return [](const QUrl& page, const std::function<void()>& failed) {
        if (!QDesktopServices::openUrl(page)) failed();
    };
}

void OpenDesignPage(const QUrl& target, const QString& folder, const UrlOpener& opener,
                    const std::function<void()>& failed) {
    QSaveFile file(QDir(folder).filePath(QStringLiteral("design-tools.html")));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) return failed();
    file.write(ForwardingPage(target));
    // A failed write also surfaces here, since commit then returns false. The file gets its final
    // name only at this point, so the opener must come after it.
    if (!file.commit()) return failed();
    opener(QUrl::fromLocalFile(file.fileName()), failed);
}
