// The mistakes a newcomer makes in a design and its binding: each is told as a warning while the
// report is still made as designed; --strict makes it a failure that writes nothing, and `check`
// finds it without making pages. Correct designs are told nothing.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Folder of the example designs and report sets, fixed at build time; the tests read designs under
// its designs folder, the sets sales.rpp and office.zrp, and the design format's reference
// examples one folder up.
const QString kExamples = QStringLiteral(VEVEZO_EXAMPLES);
// Exit codes the tests expect: 0 when a command finishes, even after warnings; 1 when it fails,
// when --strict meets a warning, or when check finds one.
constexpr int kDone = 0;
constexpr int kFailed = 1;

const QString kOrders = QStringLiteral("Orders=SELECT * FROM orders ORDER BY id");
// The SHAPE command nests each order's lines under it as the child source Lines, so a path such as
// Orders.Lines.amount reaches the nested records.
const QString kOrderLines =
    QStringLiteral("Orders=SHAPE {SELECT * FROM orders ORDER BY id} APPEND ({SELECT * FROM "
                   "order_lines ORDER BY id} RELATE id TO order_id) AS Lines");

// A page with one text element of the given attributes.
QString TextDesign(const QString& attributes) {
    return QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\">\n<div ID=\"A\" "
                          "Left=\"10\" Top=\"10\" Width=\"300\" Height=\"30\" %1/>\n</BVReport>")
        .arg(attributes);
}

// Each test gets its own temporary folder holding orders.db; the tests pass file names relative to
// it and look for the results with Path.
struct Diagnostics : ::testing::Test {
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(MakeExampleDatabase(Path("orders.db")));
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // QFile::encodeName turns the path into the local file-name bytes that WriteBytes takes; the
    // design is stored as UTF-8.
    void Write(const QString& name, const QString& text) const {
        ASSERT_TRUE(WriteBytes(QFile::encodeName(Path(name)), text.toUtf8()));
    }

    // Every argument is passed to RunCli as UTF-8 bytes, so Chinese text and paths keep one
    // encoding.
    CliResult Run(const QStringList& args) const {
        QList<QByteArray> bytes;
        for (const QString& arg : args) {
            bytes << arg.toUtf8();
        }
        return RunCli(dir.path(), bytes);
    }

    // The database options of the sources: none without sources.
    QStringList SourceArgs(const QStringList& sources) const {
        QStringList args;
        // With no sources the command gets no --db either; for example, the case of an element of
        // no kind renders with no database at all.
        if (!sources.isEmpty()) {
            args << QStringLiteral("--db") << Path("orders.db");
        }
        for (const QString& source : sources) {
            args << QStringLiteral("--source") << source;
        }
        return args;
    }

    // Renders a file over the example database with the given sources.
    CliResult Render(const QString& file, const QStringList& sources, const QString& out,
                     const QStringList& more = {}) const {
        // Arguments go in this order: render, the file, -o and the output, the --db and --source
        // pairs, then any extras such as --strict.
        return Run(QStringList{QStringLiteral("render"), file, QStringLiteral("-o"), out} +
                   SourceArgs(sources) + more);
    }
};

// Each case runs three ways: a plain render must exit 0, print the warning after the 警告： prefix
// and write told.pdf; --strict must exit 1 with the same text and write no file; check must also
// exit 1 with it.
TEST_F(Diagnostics, EachMistakeIsToldAndStrictWritesNothing) {
    const struct {
        const char* what;
        QString design;
        QStringList sources;
        const char* warning;
    } cases[] = {
        {"a misspelt attribute",
         TextDesign("DataType=\"1\" DataSource=\"Orders\" DataFeild=\"Orders.amount\""),
         {kOrders},
         "第 2 行：元素 \"A\" 的属性 DataFeild 没有读入"},
        {"an element of no kind",
         QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\">\n\n<TRptText ID=\"B\" "
                        "DataField=\"Orders.amount\"/></BVReport>"),
         {},
         "第 3 行：元素 <TRptText> 不是报表元素"},
        {"a format without its format type",
         TextDesign("DataType=\"1\" DataField=\"Orders.amount\" Format=\"#,##0.00\""),
         {kOrders},
         "属性 Format 没有读入"},
        {"a misspelt field",
         TextDesign("DataType=\"3\" DataField=\"Orders.amout\""),
         {kOrders},
         "A：数据源 Orders 中没有字段 amout（Orders.amout）"},
        {"a source that is not bound",
         TextDesign("DataType=\"1\" DataSource=\"Invoices\" DataField=\"Invoices.amount\""),
         {kOrders},
         "A：数据源 Invoices 没有绑定"},
        {"a source no report uses",
         TextDesign("DataType=\"1\" DataField=\"Orders.customer\""),
         {kOrders, QStringLiteral("Extra=SELECT * FROM products")},
         "数据源 Extra 没有被任何报表用到"},
        {"a middle part that is no chapter",
         TextDesign("DataType=\"3\" DataField=\"Orders.customer.qty\""),
         {kOrders},
         "Orders 中的 customer 不是子数据字段"},
        {"a misspelt field in an expression",
         TextDesign("DataType=\"7\" DataField=\"{Orders.amount}*2+{SUM(Orders.amout)}\""),
         {kOrders},
         "数据源 Orders 中没有字段 amout"},
        {"a path without a field",
         TextDesign("DataType=\"1\" DataField=\"Orders\""),
         {kOrders},
         "字段路径 \"Orders\" 没有给出字段"},
        {"a table placed with the text element's names",
         QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\"><table ID=\"T\" "
                        "Left=\"10\"><ColGroup Count=\"1\" Col1=\"40\"/><TR Height=\"22\"><TD "
                        "Col=\"0\">x</TD></TR></table></BVReport>"),
         {},
         "元素 \"T\" 的属性 Left 没有读入"},
    };
    for (const auto& c : cases) {
        Write(QStringLiteral("mistake.xml"), c.design);
        // Removing the old output first means the exists check proves that this case wrote
        // told.pdf, not an earlier case.
        QFile::remove(Path("told.pdf"));
        const CliResult told = Render(QStringLiteral("mistake.xml"), c.sources, "told.pdf");
        const QString err = QString::fromUtf8(told.err);
        EXPECT_EQ(told.exit, kDone) << c.what << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("警告：")) &&
                    err.contains(QString::fromUtf8(c.warning)))
            << c.what << ": " << err.toStdString();
        EXPECT_TRUE(QFile::exists(Path("told.pdf"))) << c.what;

        const CliResult strict = Render(QStringLiteral("mistake.xml"), c.sources, "strict.pdf",
                                        {QStringLiteral("--strict")});
        EXPECT_EQ(strict.exit, kFailed) << c.what;
        EXPECT_TRUE(QString::fromUtf8(strict.err).contains(QString::fromUtf8(c.warning))) << c.what;
        EXPECT_FALSE(QFile::exists(Path("strict.pdf"))) << c.what;

        const CliResult checked =
            Run(QStringList{QStringLiteral("check"), QStringLiteral("mistake.xml")} +
                SourceArgs(c.sources));
        EXPECT_EQ(checked.exit, kFailed) << c.what;
        EXPECT_TRUE(QString::fromUtf8(checked.err).contains(QString::fromUtf8(c.warning)))
            << c.what;
    }
}

TEST_F(Diagnostics, CorrectDesignsAreToldNothing) {
    const struct {
        const char* design;
        QString source;
    } examples[] = {
        {"invoice.xml", kOrders},
        {"receipt_stub.xml", kOrders},
        {"receipt_copy.xml", kOrders},
        {"sales_list.xml", QStringLiteral("Sales=SELECT * FROM sales ORDER BY id")},
        {"sales_by_region.xml", QStringLiteral("Sales=SELECT * FROM sales ORDER BY region, id")},
        {"order_lines.xml", kOrderLines},
        {"catalogue.xml", QStringLiteral("Products=SELECT * FROM products ORDER BY id")},
        {"product_photos.xml", QStringLiteral("Products=SELECT * FROM products ORDER BY id")},
        {"labels.xml", QStringLiteral("Customers=SELECT * FROM customers ORDER BY id")},
        {"letter.xml", {}},
        {"quotation.xml", {}},
    };
    for (const auto& e : examples) {
        // An empty source means no sources, so letter.xml and quotation.xml are checked with no
        // database.
        const QStringList sources = e.source.isEmpty() ? QStringList() : QStringList{e.source};
        const CliResult run =
            Run(QStringList{QStringLiteral("check"),
                            kExamples + QStringLiteral("/designs/") + QString::fromUtf8(e.design)} +
                SourceArgs(sources));
        EXPECT_EQ(run.exit, kDone) << e.design << ": " << run.err.toStdString();
        // An empty error stream means not even a warning was printed for a correct design.
        EXPECT_TRUE(run.err.isEmpty()) << e.design << ": " << run.err.toStdString();
    }
    // The report sets, and the examples of the design format's reference, carry their data.
    QStringList sets{kExamples + QStringLiteral("/sales.rpp"),
                     kExamples + QStringLiteral("/office.zrp")};
    // Every file in the reference folder is treated as a report set and must check without a word.
    const QDir reference(kExamples + QStringLiteral("/../docs/examples"));
    for (const QString& name : reference.entryList(QDir::Files)) {
        sets << reference.filePath(name);
    }
    // The two sets plus at least four reference files make more than 5; this stops the loop from
    // passing trivially when the reference folder is not found.
    ASSERT_GT(sets.size(), 5);
    for (const QString& set : sets) {
        const CliResult run = Run({QStringLiteral("check"), set});
        EXPECT_EQ(run.exit, kDone) << set.toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << set.toStdString() << ": " << run.err.toStdString();
    }
}

TEST_F(Diagnostics, ADesignOfManyMistakesIsToldItsFirstOnesWithTheirLines) {
    QString design = QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\">\n");
    for (int i = 1; i <= 150; ++i) {
        design += QStringLiteral("<div ID=\"E%1\" Lfet=\"1\"/>\n").arg(i);
    }
    Write(QStringLiteral("many.xml"), design + QStringLiteral("</BVReport>"));
    const CliResult run = Run({QStringLiteral("check"), QStringLiteral("many.xml")});
    EXPECT_EQ(run.exit, kFailed);
    const QStringList told = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(told.size(), 101) << run.err.toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("第 2 行：元素 \"E1\" 的属性 Lfet")));
    EXPECT_TRUE(told[99].contains(QStringLiteral("第 101 行：元素 \"E100\" 的属性 Lfet")));
    EXPECT_TRUE(told[100].contains(QStringLiteral("另有 50 处")));
}

TEST_F(Diagnostics, InfoListsTheWarningsForHosts) {
    Write(QStringLiteral("mistake.xml"), TextDesign("DataType=\"1\" DataFeild=\"Orders.id\""));
    const CliResult run =
        Run({QStringLiteral("info"), QStringLiteral("mistake.xml"), QStringLiteral("--json")});
    // info exits 0 here even though the design has a mistake, because it lists warnings rather
    // than failing on them.
    ASSERT_EQ(run.exit, kDone) << run.err.toStdString();
    const QJsonArray warnings = QJsonDocument::fromJson(run.out).object()["warnings"].toArray();
    // Two warnings are expected and only the first is checked by text; the same DataFeild warning
    // must also appear on the error stream.
    ASSERT_EQ(warnings.size(), 2) << run.out.toStdString();
    EXPECT_TRUE(warnings[0].toString().contains(QStringLiteral("DataFeild")));
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("DataFeild")));
}

// A value that does not parse stops render with exit 1 and no output, and the message names the
// line, the element (by ID, or by tag when it has none), the attribute and the value.
TEST_F(Diagnostics, ABadValueNamesTheLineTheElementAndTheAttribute) {
    const struct {
        QString design;
        const char* message;
    } cases[] = {
        {QStringLiteral("<BVReport PaperWidth=\"x10\"/>"),
         "第 1 行：元素 <BVReport> 的属性 PaperWidth：\"x10\" 不是有效的整数值"},
        {TextDesign("Padding=\"1x\""),
         "第 2 行：元素 \"A\" 的属性 Padding：\"1x\" 不是有效的整数值"},
        {QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\">\n<div ID=\"A\">\n<Font "
                        "AbsoluteSize=\"big\">x</Font></div></BVReport>"),
         "第 3 行：元素 \"A\" 中的 <Font> 的属性 AbsoluteSize：\"big\" 不是有效的整数值"},
    };
    for (const auto& c : cases) {
        Write(QStringLiteral("bad.xml"), c.design);
        const CliResult run = Run({QStringLiteral("render"), QStringLiteral("bad.xml"),
                                   QStringLiteral("-o"), QStringLiteral("bad.pdf")});
        EXPECT_EQ(run.exit, kFailed);
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.message)))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("bad.pdf")));
    }
}

// The same report from the live database and from a set packed from it prints alike.
struct Packed : Diagnostics {
    // The text of a design rendered live over `source`, and rendered from a set packed with it.
    std::pair<QString, QString> LiveAndPacked(const QString& design, const QString& source) {
        // Renders live with --db and the source, packs the same design and source into packed.rpp,
        // then renders that set without --db; failures are only expected, so both texts are still
        // returned for comparison.
        Write(QStringLiteral("design.xml"), design);
        const CliResult live = Render(QStringLiteral("design.xml"), {source}, "live.pdf");
        EXPECT_EQ(live.exit, kDone) << live.err.toStdString();
        const CliResult pack =
            Run({QStringLiteral("pack"), QStringLiteral("-o"), QStringLiteral("packed.rpp"),
                 QStringLiteral("--db"), Path("orders.db"), QStringLiteral("--source"), source,
                 QStringLiteral("design.xml")});
        EXPECT_EQ(pack.exit, kDone) << pack.err.toStdString();
        const CliResult packed = Run({QStringLiteral("render"), QStringLiteral("packed.rpp"),
                                      QStringLiteral("-o"), QStringLiteral("packed.pdf")});
        EXPECT_EQ(packed.exit, kDone) << packed.err.toStdString();
        return {PdfText(Path("live.pdf")), PdfText(Path("packed.pdf"))};
    }
};

// Row 2 carries NULL in both its amount and its note, to show how each prints.
TEST_F(Packed, ANullNumberPrintsAsZeroEitherWay) {
    const QString design = QStringLiteral(
        "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\"><table ID=\"T\" DataSource=\"Inv\" "
        "IsMain=\"-1\"><ColGroup Count=\"3\" Col1=\"100\" Col2=\"150\" Col3=\"150\"/><TR "
        "Height=\"22\" RowType=\"1\"><TD Col=\"0\" DataType=\"1\" DataField=\"Inv.id\"/><TD "
        "Col=\"1\" DataType=\"1\" DataField=\"Inv.amount\" FormatType=\"2\" "
        "Format=\"#,##0.00\"/><TD Col=\"2\" DataType=\"1\" DataField=\"Inv.note\"/></TR>"
        "</table></BVReport>");
    {
        // A named connection adds the inv table to the fixture's orders.db; the inner block
        // destroys db and query before removeDatabase, so Qt is not left removing a connection
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "nulls");
        db.setDatabaseName(Path("orders.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("CREATE TABLE inv (id INTEGER, amount NUMERIC(12,2), "
                               "note VARCHAR(10))"));
        ASSERT_TRUE(query.exec("INSERT INTO inv VALUES (1, 12.5, 'a'), (2, NULL, NULL)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nulls"));
    const auto [live, packed] =
        LiveAndPacked(design, QStringLiteral("Inv=SELECT * FROM inv ORDER BY id"));
    // The NULL amount goes through the #,##0.00 format as 0.00, while the NULL note prints
    // nothing, which gives "1 12.50 a 2 0.00" once whitespace is simplified.
    EXPECT_EQ(live.simplified(), QStringLiteral("1 12.50 a 2 0.00"));
    // The packed set must print the NULL rows the same way as the live query.
    EXPECT_EQ(packed.simplified(), live.simplified());
}

// The example design's grand total is redirected from the orders' amounts to the nested line
// amounts, so it must sum records across every order.
TEST_F(Packed, AGrandTotalOverNestedRecordsAddsEveryRecord) {
    QFile file(kExamples + QStringLiteral("/designs/order_lines.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString design = QString::fromUtf8(file.readAll());
    // The grand total sums the lines of every order instead of the orders' amounts.
    const QString total = QStringLiteral("DataType=\"3\" DataField=\"Orders.amount\"");
    // Exactly one match makes sure the replace changes only the grand-total cell.
    ASSERT_EQ(design.count(total), 1);
    design.replace(total, QStringLiteral("DataType=\"3\" DataField=\"Orders.Lines.amount\""));
    const auto [live, packed] = LiveAndPacked(design, kOrderLines);
    // The capture takes the formatted number after 总计, with its thousands separators and two
    // decimals kept, so it can be compared as exact text.
    const QRegularExpression grand(QStringLiteral("总计\\s+([\\d,.]+)"));
    // The lines' sub-totals: 12,850.50 + 3,200.00 + 99,999.99 + 460.25 + 100,010,000.00.
    EXPECT_EQ(grand.match(live).captured(1), QStringLiteral("100,126,510.74"))
        << live.toStdString();
    // The packed set must give the same total as the live database: 16,050.50 after two orders,
    // 116,510.74 after four, and 100,126,510.74 after all five.
    EXPECT_EQ(grand.match(packed).captured(1), QStringLiteral("100,126,510.74"))
        << packed.toStdString();
}

} // namespace
