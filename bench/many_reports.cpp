// What a report costs: sets of many one-page reports, and a report of one long text, rendered to
// PDF. Each size runs in a process of its own, so that its peak memory is its own; the figures
// per report (and per byte of text) show that memory grows with the input by a small amount.
#include "ChildRun.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

namespace {

QString ManyReports(int count) {
    QString items;
    for (int i = 0; i < count; ++i) {
        items += QStringLiteral("<Item Name=\"r%1\"><BVReport PaperWidth=\"1000\" "
                                "PaperHeight=\"500\"><div ID=\"a\" Left=\"10\" Top=\"10\" "
                                "Width=\"300\" Height=\"30\">第 %1 张</div></BVReport></Item>")
                     .arg(i);
    }
    return QStringLiteral("<BVReports url=\"http://www.vevezo.org/\">%1</BVReports>").arg(items);
}

// A design of one text element holding `megabytes` of words.
QString LongText(int megabytes) {
    const QString words = QStringLiteral("Amount due 9,999.99 tax ");
    const QString text = words.repeated(megabytes * (1 << 20) / int(words.size()));
    return QStringLiteral("<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\"><div ID=\"a\" "
                          "Left=\"10\" Top=\"10\" Width=\"700\" Height=\"1000\">%1</div>"
                          "</BVReport>")
        .arg(text);
}

int Child(int argc, char** argv, const char* kind, int count, const char* file) {
    vevezo::PrepareHeadlessRuntime();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString text = std::strcmp(kind, "reports") == 0 ? ManyReports(count) : LongText(count);
    QElapsedTimer clock;
    clock.start();
    vevezo::ReportSet set;
    const bool done = set.OpenText(text) && set.MakePages() &&
                      set.Render(dir.filePath(QStringLiteral("out.pdf")), {72, {}});
    WriteChildResult(file, clock.nsecsElapsed() / 1e9, done ? set.PageCount() : 0);
    return done ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // A child is started with its kind, its size and the file for its figures.
    if (argc == 4) {
        return Child(argc, argv, argv[1], std::atoi(argv[2]), argv[3]);
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("result")).toStdString();
    bool ok = true;
    // The process alone, for what the reports add to it.
    const ChildRun base = RunChild(argv[0], "reports", 1, file.c_str(), file);
    for (const int count : {1000, 10000, 50000}) {
        const ChildRun run = RunChild(argv[0], "reports", count, file.c_str(), file);
        ok = ok && run.seconds >= 0;
        std::printf("%6d one-page reports: %.2f s, peak %.0f MiB, %.1f KiB a report\n", count,
                    run.seconds, run.mib, (run.mib - base.mib) * 1024 / count);
    }
    for (const int megabytes : {1, 10, 50}) {
        const ChildRun run = RunChild(argv[0], "text", megabytes, file.c_str(), file);
        ok = ok && run.seconds >= 0;
        std::printf("one text of %2d MiB: %.2f s, peak %.0f MiB, %.1f bytes a byte of text\n",
                    megabytes, run.seconds, run.mib, (run.mib - base.mib) / megabytes);
    }
    return ok ? 0 : 1;
}
