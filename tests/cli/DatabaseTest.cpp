// Sources read from a real PostgreSQL server: the private cluster that the tests start
// (tests/cli/CMakeLists.txt) holds the invoices of invoices.sql; the command line renders them
// and the tests read the PDF back.
#include "CliRun.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The server's folder, where the fixture that starts it writes its socket's folder.
const QString kDatabase = QStringLiteral(VEVEZO_DATABASE);

// A table of the invoices of source Invoices: number, customer and amount.
const char* const kInvoiceDesign =
    "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">"
    "<table ID=\"T\" Left=\"10\" Top=\"100\" DataSource=\"Invoices\">"
    "<ColGroup Count=\"3\" Col1=\"200\" Col2=\"900\" Col3=\"300\"/>"
    "<TR Height=\"60\"><TD Col=\"0\">号</TD><TD Col=\"1\">客户</TD><TD Col=\"2\">金额</TD></TR>"
    "<TR RowType=\"1\" Height=\"60\"><TD Col=\"0\" DataType=\"1\" DataField=\"Invoices.id\"/>"
    "<TD Col=\"1\" DataType=\"1\" DataField=\"Invoices.customer\"/>"
    "<TD Col=\"2\" DataType=\"1\" DataField=\"Invoices.amount\"/></TR></table></BVReport>";

struct Database : ::testing::Test {
    QTemporaryDir dir;
    QString socket;

    void SetUp() override {
        QFile host(kDatabase + QStringLiteral("/host"));
        ASSERT_TRUE(host.open(QIODevice::ReadOnly)) << "the database.start test starts the server";
        socket = QString::fromUtf8(host.readAll()).trimmed();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteBytes(QFile::encodeName(Path("invoices.xml")), Gb(kInvoiceDesign)));
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The connection in its key=value form and as a URI.
    QByteArray Connection() const {
        return "Provider=PostgreSQL;Host=" + socket.toUtf8() + ";Database=reports;User ID=vevezo";
    }
    QByteArray Uri() const {
        return "postgresql://vevezo@localhost/reports?host=" + socket.toUtf8();
    }

    CliResult Run(const QList<QByteArray>& args) const { return RunCli(dir.path(), args); }

    // The number of invoices, asked of the server directly; -1 when the question fails.
    int InvoiceCount() const {
        int count = -1;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("check"));
            db.setHostName(socket);
            db.setDatabaseName(QStringLiteral("reports"));
            db.setUserName(QStringLiteral("vevezo"));
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("SELECT count(*) FROM invoices")) &&
                query.next()) {
                count = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return count;
    }
};

} // namespace

TEST_F(Database, BothFormsOfConnectionReadTheInvoices) {
    for (const QByteArray& connection : {Connection(), Uri()}) {
        const CliResult run =
            Run({"render", "invoices.xml", "-o", "all.pdf", "--db", connection, "--source",
                 "Invoices=select id, customer, amount from invoices order by id"});
        ASSERT_EQ(run.exit, 0) << connection.toStdString() << ": " << run.err.toStdString();
        const QString text = PdfText(Path("all.pdf"));
        for (const char* shown : {"O'Brien; DROP TABLE invoices", "张三 有限公司", "Smith"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown)))
                << shown << ": " << text.toStdString();
        }
    }
}

TEST_F(Database, SourcesOnlyReadTheDatabase) {
    for (const char* command : {"Invoices=delete from invoices returning id, customer, amount",
                                "Invoices=drop table invoices"}) {
        const CliResult run = Run(
            {"render", "invoices.xml", "-o", "out.pdf", "--db", Connection(), "--source", command});
        EXPECT_EQ(run.exit, 1) << command;
        EXPECT_TRUE(run.err.contains("read-only transaction"))
            << command << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.pdf"))) << command;
    }
    EXPECT_EQ(InvoiceCount(), 7);
}
