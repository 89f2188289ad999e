#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

// What a run of the command line gave.
struct CliResult {
    int exit = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the command line in `folder` with the arguments exactly as bytes (as a shell passes
// them, in whatever encoding), under the environment given (C.UTF-8 when none).
CliResult RunCli(const QString& folder, const QList<QByteArray>& args,
                 QProcessEnvironment environment = {});

// Writes bytes to a file named by bytes; false when it cannot.
bool WriteBytes(const QByteArray& name, const QByteArray& bytes);

// Text in the report files' 8-bit code page, GB18030.
QByteArray Gb(const char* utf8);

// The text of a PDF as pdftotext reads it: page `page` alone, or every page when it is 0.
QString PdfText(const QString& pdf, int page = 0);

// The examples' SQLite database (examples/orders.sql, through the sqlite3 program) at `path`.
bool MakeExampleDatabase(const QString& path);

// A SQLite database of two orders (id, customer: 甲, 乙) at `path`; false when it cannot be made.
bool MakeOrders(const QString& path);
