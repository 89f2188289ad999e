// Sources read from a real PostgreSQL server: the private cluster that the tests start
// (tests/cli/CMakeLists.txt) holds the invoices of invoices.sql; the command line renders them
// and the tests read the PDF back.
#include "CliRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The server's folder, where the fixture that starts it writes its socket's folder.
const QString kDatabase = QStringLiteral(VEVEZO_DATABASE);

// A table of the invoices of source Invoices (number, customer and amount) under a heading that
// names the customer of the parameter.
const char* const kInvoiceDesign =
    "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">"
    "<div ID=\"H\" Left=\"10\" Top=\"10\" Width=\"500\" Height=\"30\" DataType=\"7\" "
    "DataField=\"客户：{Parameters.customer}\"/>"
    "<table ID=\"T\" AbsoluteLeft=\"10\" AbsoluteTop=\"60\" DataSource=\"Invoices\">"
    "<ColGroup Count=\"3\" Col1=\"60\" Col2=\"300\" Col3=\"100\"/>"
    "<TR Height=\"24\"><TD Col=\"0\">号</TD><TD Col=\"1\">客户</TD><TD Col=\"2\">金额</TD></TR>"
    "<TR RowType=\"1\" Height=\"24\"><TD Col=\"0\" DataType=\"1\" DataField=\"Invoices.id\"/>"
    "<TD Col=\"1\" DataType=\"1\" DataField=\"Invoices.customer\"/>"
    "<TD Col=\"2\" DataType=\"1\" DataField=\"Invoices.amount\"/></TR></table></BVReport>";

// The invoices of the customer of parameter :customer; the cast and the quoted text name no
// parameter.
constexpr const char* kByCustomer =
    "Invoices=select id, customer::text as customer, amount from invoices "
    "where customer = :customer and customer <> ':customer' order by id";

// The amounts of invoices.sql, by customer.
const struct {
    const char* customer;
    QStringList amounts;
} kAmounts[] = {
    {"O'Brien; DROP TABLE invoices", {"120.5", "80.25"}},
    {"O'Brien", {"999"}},
    {"张三 有限公司", {"300"}},
    {"Smith", {"45"}},
    {"", {"7.77"}},
};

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
        for (const auto& c : kAmounts) {
            EXPECT_TRUE(text.contains(c.amounts.first()))
                << c.customer << ": " << text.toStdString();
        }
    }
}

TEST_F(Database, AParameterSelectsExactlyItsCustomersInvoicesAndIsNeverReadAsSql) {
    for (const QByteArray& connection : {Connection(), Uri()}) {
        for (const auto& shown : kAmounts) {
            const CliResult run =
                Run({"render", "invoices.xml", "-o", "one.pdf", "--db", connection, "--source",
                     kByCustomer, "--param", QByteArray("customer=") + shown.customer});
            ASSERT_EQ(run.exit, 0) << shown.customer << ": " << run.err.toStdString();
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            const QString text = PdfText(Path("one.pdf"));
            EXPECT_TRUE(text.contains(QStringLiteral("客户：") + QString::fromUtf8(shown.customer)))
                << text.toStdString();
            for (const auto& other : kAmounts) {
                for (const QString& amount : other.amounts) {
                    // An amount stands alone on its line of the text.
                    const QRegularExpression line(
                        QStringLiteral("(^|\\n)%1\\n").arg(QRegularExpression::escape(amount)));
                    EXPECT_EQ(text.contains(line), &other == &shown)
                        << shown.customer << " shows " << amount.toStdString() << ": "
                        << text.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(InvoiceCount(), 7);
}

TEST_F(Database, ACommandNamingAParameterNotGivenFailsNamingIt) {
    const CliResult run = Run({"render", "invoices.xml", "-o", "none.pdf", "--db", Connection(),
                               "--source", kByCustomer, "--param", "Customers=Smith"});
    EXPECT_EQ(run.exit, 1);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("参数 customer 没有给出值")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("none.pdf")));
}

TEST_F(Database, SourcesOnlyReadTheDatabase) {
    for (const char* command : {"Invoices=delete from invoices returning id, customer, amount",
                                "Invoices=delete from invoices where customer = :customer "
                                "returning id, customer, amount",
                                "Invoices=drop table invoices"}) {
        const CliResult run = Run({"render", "invoices.xml", "-o", "out.pdf", "--db", Connection(),
                                   "--source", command, "--param", "customer=Smith"});
        EXPECT_EQ(run.exit, 1) << command;
        EXPECT_TRUE(run.err.contains("read-only transaction"))
            << command << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.pdf"))) << command;
    }
    EXPECT_EQ(InvoiceCount(), 7);
}
