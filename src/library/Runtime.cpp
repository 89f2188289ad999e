/*
 * Prepares the process environment for Qt and converts command-line arguments and text through the
 * local file-name encoding. The offscreen platform is chosen only when no platform and no X11 or
 * Wayland display is set. A per-user runtime directory under /tmp is made with mode 0700, and one
 * that already exists is accepted; any other mkdir failure leaves XDG_RUNTIME_DIR unset.
 */
#include "common/LocalFileNames.h"

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vevezo/Runtime.h>

namespace vevezo {

void PrepareHeadlessRuntime() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = "/tmp/runtime-" + QByteArray::number(getuid());
        if (mkdir(dir.constData(), 0700) == 0 || errno == EEXIST) {
            qputenv("XDG_RUNTIME_DIR", dir);
        }
    }
}

QStringList CommandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << FileNameFromLocal(argv[i]);
    }
    return arguments;
}

QByteArray LocalText(const QString& text) {
    return LocalFileName(text);
}

} // namespace vevezo
