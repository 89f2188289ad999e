/*
 * Helpers for the command-line tests. RunCli starts the program through /bin/sh, so its arguments
 * arrive as exact bytes whatever their encoding. The other helpers prepare inputs (raw files,
 * GB18030 text, SQLite databases) or read outputs (PDF text through pdftotext). main creates a
 * QCoreApplication before running the tests, so Qt's process and SQL classes have an application
 * object.
 */
#include "CliRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A shell word that prints the bytes: every byte as an octal escape of printf, so that no byte
// passes through any text decoding on the way.
QString PrintedWord(const QByteArray& bytes) {
    // Each byte becomes a three-digit octal escape padded with zeros; byte 0xE7 (231) becomes
    // \347.
    QString format;
    for (const char byte : bytes) {
        format += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QChar(u'0'));
    }
    // The double quotes around the substitution keep the printed bytes as a single word, even when
    // they hold spaces.
    return QStringLiteral("\"$(printf '%1')\"").arg(format);
}

} // namespace

CliResult RunCli(const QString& folder, const QList<QByteArray>& args,
                 QProcessEnvironment environment) {
    // An empty environment means none was given. The system environment is used instead, with
    // LC_ALL set to C.UTF-8 so the locale is UTF-8 whatever the machine's is.
    if (environment.isEmpty()) {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    // The program carries no leak-checker options of its own.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" VEVEZO_LSAN_SUPPRESSIONS));
    // The program's path is passed after the script and becomes $0, so it needs no quoting. exec
    // replaces the shell, so the exit code and outputs are the program's own.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& arg : args) {
        script += u' ' + PrintedWord(arg);
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(VEVEZO_CLI)});
    CliResult result;
    // A run that takes over 120 seconds or ends abnormally leaves exit at -1 with empty outputs,
    // which the tests' checks then report.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return result;
    }
    result.exit = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

bool WriteBytes(const QByteArray& name, const QByteArray& bytes) {
    std::FILE* file = std::fopen(name.constData(), "wb");
    if (!file) {
        return false;
    }
    // The write counts only when every byte was written. fclose must also succeed, since buffered
    // data is flushed then.
    const bool written =
        std::fwrite(bytes.constData(), 1, bytes.size(), file) == static_cast<size_t>(bytes.size());
    return std::fclose(file) == 0 && written;
}

QByteArray Gb(const char* utf8) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(QString::fromUtf8(utf8));
}

QString PdfText(const QString& pdf, int page) {
    QStringList args;
    // A page above 0 sets the first and last page to that page. The "-" that follows sends the
    // text to standard output.
    if (page > 0) {
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    }
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    // On a timeout or a failed start the test is marked failed, but the function still returns
    // whatever text was read, possibly none.
    EXPECT_TRUE(extract.waitForFinished(20000)) << "pdftotext is installed by scripts/setup";
    return QString::fromUtf8(extract.readAllStandardOutput());
}

bool MakeExampleDatabase(const QString& path) {
    QProcess sqlite;
    // sqlite3 reads the SQL script on its standard input and builds the database at path; success
    // needs a normal exit with code 0.
    sqlite.setStandardInputFile(QStringLiteral(VEVEZO_EXAMPLES "/orders.sql"));
    sqlite.start(QStringLiteral("sqlite3"), {path});
    return sqlite.waitForFinished(20000) && sqlite.exitStatus() == QProcess::NormalExit &&
           sqlite.exitCode() == 0;
}

bool MakeOrders(const QString& path) {
    bool made = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("orders"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        made =
            db.open() &&
            query.exec(QStringLiteral("CREATE TABLE orders (id INTEGER, customer VARCHAR(30))")) &&
            query.exec(QStringLiteral("INSERT INTO orders VALUES (1, '甲'), (2, '乙')"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("orders"));
    return made;
}

// The application object is created before GoogleTest parses its arguments and runs the tests.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
