// The data layer at scale: a 10-column SQLite table of N rows is loaded into a record set,
// written as a data packet, read back into a record set and summed. Each size runs in its own
// process so that its peak memory is its own. Costs must grow linearly with the rows.
#include "data/packets/DataPacket.h"
#include "data/records/Connection.h"
#include "data/sources/SumListsProducer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds the seconds taken by each of the four measured stages of one run. Total, their sum, is the
// figure the parent compares across sizes.
struct Timings {
    double load = 0, toPacket = 0, fromPacket = 0, sum = 0;
    double Total() const { return load + toPacket + fromPacket + sum; }
};

// Builds table t with values computed from the row index, so every size gets data of the same
// shape. The inner block destroys the database handle and the query before removeDatabase, because
// Qt expects no handle of the named connection to remain when it is removed.
void MakeDatabase(const QString& path, int rows) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE t (id INTEGER, name VARCHAR(30), price REAL, "
                              "amount NUMERIC(12,2), day DATE, at DATETIME, note TEXT, "
                              "ok BOOLEAN, big BIGINT, code CHAR(6))"));
        // All inserts go into one transaction. The prepared statement is reused with ten fresh
        // bind values for each row.
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO t VALUES (?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("商品 %1").arg(i));
            q.addBindValue(i * 0.5);
            // For row 1234, amount is "234.25", day is "2024-11-03" (1234 % 12 + 1 = 11, 1234 % 28
            // + 1 = 3), and at is "2024-01-05 10:30:00".
            q.addBindValue(QStringLiteral("%1.25").arg(i % 1000));
            q.addBindValue(QStringLiteral("2024-%1-%2")
                               .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                               .arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
            q.addBindValue(
                QStringLiteral("2024-01-05 %1:30:00").arg(i % 24, 2, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("备注文字 %1").arg(i * 7));
            q.addBindValue(i % 2);
            q.addBindValue(qint64(i) * 100000);
            q.addBindValue(QStringLiteral("C%1").arg(i % 99999));
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

// Times the four stages in order, each working on the output of the one before: the SELECT load,
// the conversion to an XML packet, the conversion back to a record set, and the sum of price over
// the round-tripped records. The connection is built before the clock starts, so only Execute
// counts toward load. The sum is passed out through the reference.
Timings Measure(const QString& path, double& sum) {
    Timings t;
    QElapsedTimer clock;
    vevezo::Connection connection(QStringLiteral("Provider=SQLite;Data Source=") + path);
    clock.start();
    const vevezo::RecordsetPtr records = connection.Execute(QStringLiteral("SELECT * FROM t"));
    t.load = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const QString packet = vevezo::TransAdoToXml(records, QString());
    t.toPacket = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const vevezo::RecordsetPtr back = vevezo::TransXmlToAdo(packet);
    t.fromPacket = clock.nsecsElapsed() / 1e9;
    clock.restart();
    vevezo::TRSSumListsProducer sums;
    sums.SetData(back);
    sum = sums.GetValue(QStringLiteral("price"), vevezo::EnumRptAggType::rptAggSum);
    t.sum = clock.nsecsElapsed() / 1e9;
    return t;
}

// Runs one size in a child process; answers its total seconds (or -1).
double RunChild(const char* program, int rows) {
    // The child is this same program with the row count as its only argument, which sends it into
    // main's two-argument branch.
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, std::to_string(rows).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    std::fflush(stdout);
    wait4(pid, &status, 0, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB.
    std::printf("  peak memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    // Returns 0 for a clean exit and -1 otherwise. The child's total reaches the parent only
    // through the file it writes.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

} // namespace

int main(int argc, char** argv) {
    // Two arguments mean this is a child measuring one size. With no argument, the process is the
    // parent that runs both sizes.
    if (argc == 2) {
        QCoreApplication app(argc, argv);
        const int rows = std::atoi(argv[1]);
        // The temporary directory, and the database in it, are removed when the child returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        MakeDatabase(path, rows);
        double sum = 0;
        const Timings t = Measure(path, sum);
        std::printf("%d rows x 10 columns: load %.3f s, to packet %.3f s, from packet %.3f s, "
                    "sum %.3f s (sum %.0f)\n",
                    rows, t.load, t.toPacket, t.fromPacket, t.sum, sum);
        std::printf("  rows per second: load %.0f, to packet %.0f, from packet %.0f, sum %.0f\n",
                    rows / t.load, rows / t.toPacket, rows / t.fromPacket, rows / t.sum);
        std::printf("  total %.3f s\n", t.Total());
        std::fflush(stdout);
        // The parent reads the total from the last line of a pipe-free run: write it to a file.
        if (FILE* f =
                std::fopen(qPrintable(QStringLiteral("/tmp/vevezo-bench-%1").arg(rows)), "w")) {
            std::fprintf(f, "%.6f\n", t.Total());
            std::fclose(f);
        }
        return 0;
    }
    double totals[2] = {0, 0};
    const int sizes[2] = {10000, 100000};
    // Sizes run one after another. A failed child or an unreadable result file ends the program
    // with exit code 1 at once.
    for (int i = 0; i < 2; ++i) {
        if (RunChild(argv[0], sizes[i]) < 0) {
            std::printf("run of %d rows failed\n", sizes[i]);
            return 1;
        }
        FILE* f = std::fopen(qPrintable(QStringLiteral("/tmp/vevezo-bench-%1").arg(sizes[i])), "r");
        if (!f || std::fscanf(f, "%lf", &totals[i]) != 1) {
            return 1;
        }
        std::fclose(f);
    }
    // For example, totals of 0.8 s and 8.8 s give a ratio of 11.0, which passes. A 10 s total for
    // the larger size would give 12.5, which fails with exit code 1.
    const double ratio = totals[1] / totals[0];
    std::printf("10x the rows took %.2fx the time (linear growth allows at most 12x): %s\n", ratio,
                ratio <= 12 ? "linear" : "NOT LINEAR");
    return ratio <= 12 ? 0 : 1;
}
