// The plain C entry that shows a report-set file in the viewer window without a host.
#include "common/Messages.h"
#include "library/ProcessApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <vevezo.h>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

namespace {

constexpr int kShowMaximized = 3;

// Tells of an error in a message box, or on standard error when the host's application has no
// windows.
int ErrorBox(const QString& text) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::critical(nullptr, QString::fromUtf8(vevezo::msg::ViewerCaption), text);
    } else {
        std::fprintf(stderr, "%s\n", vevezo::LocalText(text).constData());
    }
    return 1;
}

} // namespace

extern "C" int BVOpenReportFile(void* /*window*/, void* /*instance*/, const char* commandLine,
                                int show) {
    using namespace vevezo;
    const QString name = StartFileEntry(commandLine);
    if (name.isEmpty()) {
        return -1;
    }
    const QFileInfo file(name);
    if (!file.isFile() || !file.isReadable() || file.size() == 0) {
        return ErrorBox(QString::fromUtf8(msg::FileError)
                            .replace(QStringLiteral("%s"), QStringLiteral(" - ") + name));
    }
    ReportSet set;
    Result step = set.OpenFile(name);
    if (step) {
        ViewOptions options;
        options.caption = QString::fromUtf8(msg::ViewerCaption) + u'-' + name;
        options.maximized = show == kShowMaximized;
        step = set.View(options);
    }
    return step ? 0 : ErrorBox(step.message);
}
