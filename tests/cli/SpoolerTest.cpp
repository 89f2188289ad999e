// Printing through a real print spooler: the command line prints to the private CUPS daemon
// that the tests start (tests/cli/CMakeLists.txt), whose queue keeps every job it receives as a
// PDF file; the tests read those files back.
#include "CliRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The spooler's folder, where the fixture that starts it writes its address.
const QString kSpooler = QStringLiteral(VEVEZO_SPOOLER);

int PageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.waitForFinished(20000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype at = text.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : text.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// The amounts, in Chinese money, that pages 1 to 3 of the example set show.
const QStringList kAmounts = {QStringLiteral("壹万贰仟捌佰伍拾圆伍角"),
                              QStringLiteral("叁仟贰佰圆整"),
                              QStringLiteral("玖万玖仟玖佰玖拾玖圆玖角玖分")};

struct Spooler : ::testing::Test {
    QTemporaryDir dir;
    QDir jobs{kSpooler + QStringLiteral("/out")};

    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kSpooler + QStringLiteral("/server")))
            << "the spooler.start test starts the spooler";
        ASSERT_TRUE(QFile::copy(QStringLiteral(VEVEZO_EXAMPLES "/sales.rpp"),
                                dir.filePath(QStringLiteral("set.rpp"))));
        for (const QString& job : jobs.entryList({QStringLiteral("job-*.pdf")})) {
            jobs.remove(job);
        }
    }
    // Prints through the spooler and answers the jobs it kept, by their numbers.
    QStringList Print(const QList<QByteArray>& options, int jobCount) {
        QFile server(kSpooler + QStringLiteral("/server"));
        EXPECT_TRUE(server.open(QIODevice::ReadOnly));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("CUPS_SERVER"),
                           QString::fromUtf8(server.readAll()).trimmed());
        const CliResult run = RunCli(
            dir.path(), QList<QByteArray>{"print", "set.rpp", "--printer", "vevezo-test"} + options,
            environment);
        EXPECT_EQ(run.exit, 0) << run.err.toStdString();
        // The spooler works on its own time: wait for the jobs to be kept.
        QElapsedTimer clock;
        clock.start();
        QStringList kept;
        while (clock.elapsed() < 30000) {
            kept = jobs.entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
            if (kept.size() >= jobCount &&
                std::all_of(kept.begin(), kept.end(), [&](const QString& job) {
                    return PageCount(jobs.filePath(job)) > 0;
                })) {
                break;
            }
            QThread::msleep(100);
        }
        EXPECT_EQ(kept.size(), jobCount);
        QStringList paths;
        for (const QString& job : kept) {
            paths << jobs.filePath(job);
        }
        return paths;
    }
};

} // namespace

TEST_F(Spooler, AReportSetIsPrintedThroughTheQueue) {
    const QStringList printed = Print({"--pages", "1-3"}, 1);
    ASSERT_EQ(printed.size(), 1);
    ASSERT_EQ(PageCount(printed[0]), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(PdfText(printed[0], page).contains(kAmounts[page - 1])) << page;
    }
}

TEST_F(Spooler, CollatedCopiesComeAsWholeDocumentsInOrder) {
    // Two copies of pages 2 and 3, each a document of its own.
    const QStringList printed = Print({"--pages", "2-3", "--copies", "2", "--collate"}, 2);
    ASSERT_EQ(printed.size(), 2);
    for (const QString& job : printed) {
        ASSERT_EQ(PageCount(job), 2) << job.toStdString();
        EXPECT_TRUE(PdfText(job, 1).contains(kAmounts[1]));
        EXPECT_TRUE(PdfText(job, 2).contains(kAmounts[2]));
    }
}
