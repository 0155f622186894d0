#include "ui/design_page.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
               "<title>Tavrilo design tools</title>\n"
               "<p><a href=\"%1\">Design tools 设计工具</a></p>\n</html>\n")
        .arg(address)
        .toUtf8();
}

bool OpenDesignPage(const QUrl& target, const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    QSaveFile file(QDir(folder).filePath(QStringLiteral("design-tools.html")));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(ForwardingPage(target));
    if (!file.commit()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName()));
}
