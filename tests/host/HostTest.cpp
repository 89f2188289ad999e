// A small host of the library: it opens, binds, makes pages and renders through the public
// surface only, and drives the automation objects late-bound as scripts do.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <vevezo.h>
#include <vevezo/Objects.h>
#include <vevezo/ReportSet.h>
#include <vevezo/ReportView.h>
#include <vevezo/RptElements.h>
#include <vevezo/Runtime.h>

using namespace vevezo;

namespace {

// Drives the reporting library from outside, the way a host program would. Each test opens designs
// or report sets, binds SQLite databases built on the spot, makes pages and renders them to PDF or
// PNG. It then checks the output, reading PDF text back with pdftotext and pdfinfo or sampling
// image pixels. The Host fixture gives every test a fresh temporary directory, and its helpers
// build databases, write files and read PDFs there. The later tests drive the viewer control and
// the plain calls, which open modal windows; WindowCloser or single-shot timers close or fill
// those windows from inside the call's own event loop, so they are armed before the call.
const QString kExamples = QStringLiteral(VEVEZO_EXAMPLES);

// A design that shows one order per page: its customer and amount.
const QString kOrderDesign = QStringLiteral(
    "<BVReport Title=\"订单\" PaperWidth=\"1000\" PaperHeight=\"500\">"
    "<div ID=\"Customer\" Left=\"10\" Top=\"10\" Width=\"300\" Height=\"30\" DataType=\"1\" "
    "DataSource=\"Orders\" DataField=\"Orders.customer\"/></BVReport>");

// gtest builds a new fixture for each test, so each test starts with its own empty directory,
// which is removed along with the fixture.
struct Host : ::testing::Test {
    // Every file a test writes lives here, so tests can reuse file names without clashing.
    QTemporaryDir dir;

    // Only joins the name onto the temporary directory; the file need not exist yet.
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Writes a file of the test's own and answers its path.
    QString Write(const char* name, const QByteArray& bytes) const {
        // The QFile closes when it goes out of scope at return, so the bytes are on disk before
        // the caller uses the path. A failed open is only recorded as a failure, and the path is
        // still returned.
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The example database, made from its script as make demo makes it.
    QString ExampleDatabase() const {
        const QString path = File("example.db");
        {
            // The connection has its own name so it does not replace the default one. The inner
            // block ends the handle's life before removeDatabase, which Qt needs in order to drop
            // the connection while nothing still uses it.
            QSqlDatabase sqlite =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("example"));
            sqlite.setDatabaseName(path);
            EXPECT_TRUE(sqlite.open());
            QFile script(kExamples + QStringLiteral("/orders.sql"));
            EXPECT_TRUE(script.open(QIODevice::ReadOnly));
            QString text;
            // Whole lines whose trimmed text starts with "--" are dropped before splitting, so a
            // ';' inside such a comment cannot cut a statement. A comment that follows code on the
            // same line is kept.
            for (const QString& line : QString::fromUtf8(script.readAll()).split(u'\n')) {
                if (!line.trimmed().startsWith(QLatin1String("--"))) {
                    text += line + u'\n';
                }
            }
            // Every ';' ends a statement, so the script may hold none inside string literals.
            // Empty or blank pieces, such as the tail after the last ';', are skipped.
            for (const QString& statement : text.split(u';', Qt::SkipEmptyParts)) {
                if (!statement.trimmed().isEmpty()) {
                    QSqlQuery query(sqlite);
                    // The failing statement is printed with the failure, so a broken script points
                    // at the statement that broke.
                    EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("example"));
        return path;
    }

    // The text of a PDF, laid out as on the page.
    static QString PdfText(const QString& pdf) {
        // Needs pdftotext on PATH. "-layout" keeps a row's fields on one text line so one pattern
        // can match a record, and "-" sends the text to standard output.
        QProcess extract;
        extract.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // If the tool is missing or runs longer than 20 seconds, this expectation fails and the
        // text read back is empty, so the content checks that follow fail too.
        EXPECT_TRUE(extract.waitForFinished(20000));
        return QString::fromUtf8(extract.readAllStandardOutput());
    }

    // An example design rendered over the example database with one source bound.
    QString RenderedExample(const char* design, const QString& source, const QString& command) {
        // Every call writes the same table.pdf, so a second call in one test overwrites the first.
        ReportSet set;
        EXPECT_TRUE(set.OpenFile(kExamples + QStringLiteral("/designs/") + QLatin1String(design)));
        // Binds the design's source of the given name to the rows of the command, over a database
        // freshly built from the example script.
        EXPECT_TRUE(set.BindSources(ExampleDatabase(), {{source, command}}));
        const Result rendered = set.Render(File("table.pdf"));
        EXPECT_TRUE(rendered) << rendered.message.toStdString();
        return PdfText(File("table.pdf"));
    }

    // A database of three orders.
    QString Database() const {
        const QString path = File("orders.db");
        {
            // The results of the two exec calls are not checked, so a failure here shows up only
            // later, as a wrong page or record count.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("host"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE orders (id INTEGER, customer VARCHAR(30))"));
            // Three rows make three pages wherever the design makes one page for each record of
            // its main source.
            q.exec(QStringLiteral("INSERT INTO orders VALUES (1, '甲'), (2, '乙'), (3, '丙')"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("host"));
        return path;
    }
};

} // namespace

TEST_F(Host, OpensRendersAndSavesAReportSet) {
    ReportSet set;
    ASSERT_TRUE(set.OpenFile(kExamples + QStringLiteral("/sales.rpp")));
    // sales.rpp holds more than one design, so it is a set and not a single design.
    EXPECT_FALSE(set.IsSingleDesign());
    ASSERT_GE(set.Providers().Count(), 1);
    ASSERT_TRUE(set.MakePages());
    ASSERT_GT(set.PageCount(), 1);
    // After MakePages, the page makers' total must agree with the set's own page count.
    EXPECT_EQ(set.PageMakers().TotalPages(), set.PageCount());

    QList<int> seen;
    QStringList written;
    // The range "1-2" limits the render to two pages. The callback records each (done, total) pair
    // and returns true to carry on.
    const Result rendered = set.Render(
        File("sales.pdf"), {0, QStringLiteral("1-2")},
        [&](int done, int total) {
            seen << done << total;
            return true;
        },
        &written);
    ASSERT_TRUE(rendered) << rendered.message.toStdString();
    // Two pages give the calls (1,2) and then (2,2), which flatten to 1,2,2,2.
    EXPECT_EQ(seen, (QList<int>{1, 2, 2, 2}));
    // A PDF target gives one file however many pages it holds, so written lists only the target
    // path.
    EXPECT_EQ(written, QStringList{File("sales.pdf")});
    EXPECT_GT(QFile(File("sales.pdf")).size(), 1000);

    // Save picks its format from the extension. Each saved form must reopen with as many providers
    // as the set it came from.
    for (const char* name : {"again.zrp", "again.txt"}) {
        ASSERT_TRUE(set.Save(File(name))) << name;
        ReportSet again;
        ASSERT_TRUE(again.OpenFile(File(name))) << name;
        EXPECT_EQ(again.Providers().Count(), set.Providers().Count()) << name;
    }
}

TEST_F(Host, RenderingThatIsStoppedOrFindsNoPageFails) {
    ReportSet set;
    ASSERT_TRUE(set.OpenFile(kExamples + QStringLiteral("/sales.rpp")));
    const Result stopped =
        set.Render(File("stopped.pdf"), {}, [](int done, int) { return done < 2; });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(stopped.message, QStringLiteral("操作已取消。"));
    // A stopped render leaves no partial file at the target.
    EXPECT_FALSE(QFile::exists(File("stopped.pdf")));

    // The range "900" lies beyond the set's pages, and the failure message names the range that
    // was asked for.
    const Result none = set.Render(File("none.png"), {0, QStringLiteral("900")});
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.message.contains(QStringLiteral("900"))) << none.message.toStdString();
    // A .doc target is refused outright.
    EXPECT_FALSE(set.Render(File("report.doc")));
}

TEST_F(Host, BindsDatabaseSourcesByNameAndKeepsTheDatabasesReason) {
    const QString db = Database();
    ReportSet set;
    // The second argument names the opened text. The text holds one bare design, not a set of
    // them.
    ASSERT_TRUE(set.OpenText(kOrderDesign, QStringLiteral("orders")));
    EXPECT_TRUE(set.IsSingleDesign());
    ASSERT_TRUE(set.BindSources(
        db, {{QStringLiteral("Orders"), QStringLiteral("SELECT * FROM orders ORDER BY id")}}));
    ASSERT_TRUE(set.MakePages());
    EXPECT_EQ(set.PageCount(), 3); // one page a record of the main source

    IRptSources* sources = set.Providers().Items(0)->DataSources();
    ASSERT_NE(sources, nullptr);
    // The name is looked up in lower case and still found, so IndexOf ignores case.
    const int orders = sources->IndexOf(QStringLiteral("orders"));
    ASSERT_GE(orders, 0);
    EXPECT_EQ(RecordCount(*sources->Items(orders)), 3);
    // The built-in System source answers -1 for its record count.
    EXPECT_EQ(RecordCount(*sources->Items(sources->IndexOf(QStringLiteral("System")))), -1);

    const Result failed =
        set.BindSources(db, {{QStringLiteral("Orders"), QStringLiteral("SELECT * FROM nothing")}});
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.message.contains(QStringLiteral("nothing"))) << failed.message.toStdString();
    EXPECT_FALSE(sources->Items(orders)->LastError().isEmpty());
}

TEST_F(Host, TellsWhatCannotResolveAndRefusesItWhenStrict) {
    const QString db = Database();
    QString design = kOrderDesign;
    // Misspelling the field leaves a reference that no column of the bound source resolves.
    design.replace(QStringLiteral("Orders.customer"), QStringLiteral("Orders.custmer"));
    ReportSet set;
    ASSERT_TRUE(set.OpenText(design, QStringLiteral("orders")));
    const QList<SourceCommand> sources{
        {QStringLiteral("Orders"), QStringLiteral("SELECT * FROM orders ORDER BY id")}};
    ASSERT_TRUE(set.BindSources(db, sources));
    // Without strict mode, Check succeeds and leaves exactly one warning, which names the bad
    // field.
    ASSERT_TRUE(set.Check());
    const QStringList found = set.Warnings();
    ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("custmer"))) << found[0].toStdString();
    // Made as designed, and told.
    ASSERT_TRUE(set.MakePages());
    // Making the pages gives the same warning list again, not a second copy of the warning.
    EXPECT_EQ(set.Warnings(), found);

    // Strict mode turns that warning into a failure: Render fails before any file exists, and
    // Check now fails too.
    set.SetStrict(true);
    const Result strict = set.Render(File("strict.pdf"));
    EXPECT_FALSE(strict);
    EXPECT_FALSE(QFile::exists(File("strict.pdf")));
    EXPECT_FALSE(set.Check());

    // The correct design is told nothing, strict or not.
    ASSERT_TRUE(set.OpenText(kOrderDesign, QStringLiteral("orders")));
    // The strict flag set above is still on at this point.
    ASSERT_TRUE(set.BindSources(db, sources));
    ASSERT_TRUE(set.Render(File("strict.pdf")));
    // The warning list is empty after the corrected design renders, so the earlier warning does
    // not carry over.
    EXPECT_TRUE(set.Warnings().isEmpty());
}

TEST_F(Host, ReportsWhatCannotBeOpenedOrRead) {
    ReportSet set;
    // Each failed open comes back as a false Result rather than an exception.
    EXPECT_FALSE(set.OpenFile(File("missing.rpp")));
    EXPECT_FALSE(set.OpenText(QStringLiteral("<NotAReport/>"), QStringLiteral("x")));
    // A truncated three-byte buffer and an empty buffer are both refused by OpenBytes.
    EXPECT_FALSE(set.OpenBytes(QByteArray("\x78\xda\x00", 3), QStringLiteral("broken.zrp")));
    EXPECT_FALSE(set.OpenBytes({}, QStringLiteral("empty")));
    const Result nothing = set.Save(File("nothing.rpp")); // nothing was opened
    EXPECT_FALSE(nothing);
    // A failed save creates no file.
    EXPECT_FALSE(QFile::exists(File("nothing.rpp")));

    // A design with a malformed number opens, but its pages are not made.
    ASSERT_TRUE(set.OpenText(QStringLiteral("<BVReport><div Left=\"x1\"/></BVReport>")));
    // The malformed Left value is caught only when pages are made, and the message quotes the bad
    // value.
    const Result made = set.MakePages();
    EXPECT_FALSE(made);
    EXPECT_TRUE(made.message.contains(QStringLiteral("x1"))) << made.message.toStdString();

    const std::unique_ptr<IRptPage> page = CreateReportPage();
    // The page loader is stricter than OpenText: it rejects a decimal Top at load time and records
    // a reason.
    EXPECT_FALSE(page->LoadDesign(QStringLiteral("<BVReport><div Top=\"1.5\"/></BVReport>")));
    EXPECT_FALSE(page->LastError().isEmpty());
    EXPECT_TRUE(page->LoadDesign(kOrderDesign));
    // A successful load clears the earlier error.
    EXPECT_TRUE(page->LastError().isEmpty());
    ASSERT_EQ(page->ElementCount(), 1);
    EXPECT_EQ(page->Element(0)->Name(), QStringLiteral("Customer"));
    EXPECT_EQ(page->Element(0)->ElementType(), MotherType::mmText);
    // Element answers nullptr past the last index instead of failing.
    EXPECT_EQ(page->Element(1), nullptr);
}

TEST_F(Host, TheExampleInvoiceShowsEveryAmountAsExactChineseMoney) {
    const QString db = ExampleDatabase();
    ReportSet set;
    ASSERT_TRUE(set.OpenFile(kExamples + QStringLiteral("/designs/invoice.xml")));
    ASSERT_TRUE(set.BindSources(
        db, {{QStringLiteral("Orders"), QStringLiteral("SELECT * FROM orders ORDER BY id")}}));
    const Result rendered = set.Render(File("invoice.pdf"));
    ASSERT_TRUE(rendered) << rendered.message.toStdString();
    // The five orders in the example database give five invoice pages.
    EXPECT_EQ(set.PageCount(), 5);

    const QString text = PdfText(File("invoice.pdf"));
    for (const char* amount :
         {"壹万贰仟捌佰伍拾圆伍角", "叁仟贰佰圆整", "玖万玖仟玖佰玖拾玖圆玖角玖分",
          "肆佰陆拾圆贰角伍分", "壹亿零壹万圆整"}) {
        // On failure the whole extracted text is printed, so it shows how each amount was actually
        // drawn.
        EXPECT_TRUE(text.contains(QString::fromUtf8(amount))) << amount << "\n"
                                                              << text.toStdString();
    }
}

TEST_F(Host, TheExampleListShowsEveryRecordOnceInOrderWithItsTotal) {
    const QString text = RenderedExample("sales_list.xml", QStringLiteral("Sales"),
                                         QStringLiteral("SELECT * FROM sales ORDER BY id"));
    QList<int> ids;
    // With the multiline option, ^ anchors at each layout line. A record line begins with its id,
    // followed by the date column of the example data.
    const QRegularExpression record(QStringLiteral("^\\s*(\\d+)\\s+2026-"),
                                    QRegularExpression::MultilineOption);
    for (auto match = record.globalMatch(text); match.hasNext();) {
        ids << match.next().captured(1).toInt();
    }
    QList<int> expected;
    // The example sales table holds ids 1 to 240, and each must appear exactly once, in ascending
    // order, across all pages.
    for (int id = 1; id <= 240; ++id) {
        expected << id;
    }
    EXPECT_EQ(ids, expected);
    // The grand total is printed once in the whole document, not repeated on every page.
    EXPECT_EQ(text.count(QStringLiteral("319,662.00")), 1);
    // The footer that gives the page count must be on each of the six pages.
    EXPECT_EQ(text.count(QStringLiteral("共 6 页")), 6);
    EXPECT_TRUE(text.contains(QStringLiteral("第 6 页")));
}

TEST_F(Host, TheExampleOrdersShowTheirLinesWithSubTotalsAndAGrandTotal) {
    const QString text = RenderedExample(
        "order_lines.xml", QStringLiteral("Orders"),
        QStringLiteral("SHAPE {SELECT * FROM orders ORDER BY id} APPEND ({SELECT * FROM "
                       "order_lines ORDER BY id} RELATE id TO order_id) AS Lines"));
    QStringList subTotals;
    const QRegularExpression subTotal(QStringLiteral("小计\\s+([\\d,.]+)"));
    for (auto match = subTotal.globalMatch(text); match.hasNext();) {
        subTotals << match.next().captured(1);
    }
    // There is one subtotal per order, in order. They sum to the grand total checked next:
    // 12,850.50 + 3,200.00 + 99,999.99 + 460.25 + 100,010,000.00 = 100,126,510.74.
    EXPECT_EQ(subTotals,
              (QStringList{"12,850.50", "3,200.00", "99,999.99", "460.25", "100,010,000.00"}));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("总计\\s+100,126,510.74"))));
    // Every line once, under its order.
    for (const char* line : {"签字笔", "复印纸", "运费", "办公椅", "服务器", "交换机", "订书机",
                             "墨盒", "厂房", "设计费"}) {
        EXPECT_EQ(text.count(QString::fromUtf8(line)), 1) << line;
    }
    // The freight line must come before the first "1002" in the text, which places it under an
    // earlier order.
    EXPECT_LT(text.indexOf(QStringLiteral("运费")), text.indexOf(QStringLiteral("1002")));
}

TEST_F(Host, PicturesBoundToAPacketAreDrawnForEachRecord) {
    // Two records: the first picture a blob column, the second text of hexadecimal digits in a
    // text column, each of a red and a blue half.
    auto bmp = [](QRgb left, QRgb right) {
        // Builds an 8×4 picture whose left half is the first colour and right half the second,
        // saves it as BMP and returns it as upper-case hexadecimal text, the form the packet row
        // carries.
        QImage image(8, 4, QImage::Format_RGB32);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 4; ++y) {
                image.setPixel(x, y, x < 4 ? left : right);
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return QString::fromLatin1(bytes.toHex().toUpper());
    };
    const QString red = bmp(qRgb(255, 0, 0), qRgb(0, 0, 255));
    // Despite the variable names, the first picture is red then blue, and the second is green then
    // blue.
    const QString green = bmp(qRgb(0, 255, 0), qRgb(0, 0, 255));
    // The first row fills both fields: photo with the first picture, text with the second. The
    // second row has no photo and an empty text.
    const QString set =
        QStringLiteral(
            "<BVReports url=\"http://www.vevezo.org/\"><Item Name=\"r\"><BVReport "
            "PaperWidth=\"500\" PaperHeight=\"500\"><img ID=\"A\" Left=\"10\" Top=\"10\" "
            "Width=\"80\" Height=\"40\" DataType=\"1\" DataSource=\"P\" DataField=\"P.photo\"/>"
            "<img ID=\"B\" Left=\"10\" Top=\"60\" Width=\"80\" Height=\"40\" DataType=\"1\" "
            "DataSource=\"P\" DataField=\"P.text\"/></BVReport><DataSources><Item DataType=\"3\" "
            "IsMain=\"-1\"><BVDataPacket Name=\"P\"><MetaData><Fields><Field Name=\"photo\" "
            "Type=\"205\"/><Field Name=\"text\" Type=\"203\"/></Fields></MetaData><RowData>"
            "<Row photo=\"%1\" text=\"%2\"/><Row text=\"\"/></RowData></BVDataPacket></Item>"
            "</DataSources></Item></BVReports>")
            .arg(red, green);
    ReportSet reports;
    ASSERT_TRUE(reports.OpenText(set));
    QStringList written;
    // A PNG target writes one file per page, and the two-row packet as main source gives two
    // pages, so written holds two images.
    ASSERT_TRUE(reports.Render(File("bound.png"), {}, {}, &written));
    ASSERT_EQ(written.size(), 2);
    const QImage first(written[0]);
    const QImage second(written[1]);
    // One pixel further for the page's frame; the pictures stretched to their elements.
    EXPECT_EQ(first.pixel(12, 12) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(first.pixel(88, 48) & 0xFFFFFF, 0x0000FFu);
    // Element B starts at y 61, so (12,62) and (88,98) fall in its green and blue halves.
    EXPECT_EQ(first.pixel(12, 62) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(first.pixel(88, 98) & 0xFFFFFF, 0x0000FFu);
    // The second record has neither picture: nothing is drawn.
    EXPECT_EQ(second.pixel(12, 12) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(second.pixel(12, 62) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Host, TheExampleCatalogueShowsTheLogoAndEachProductsPhoto) {
    ReportSet set;
    ASSERT_TRUE(set.OpenFile(kExamples + QStringLiteral("/designs/product_photos.xml")));
    ASSERT_TRUE(set.BindSources(ExampleDatabase(), {{QStringLiteral("Products"),
                                                     QStringLiteral("SELECT * FROM products")}}));
    ASSERT_TRUE(set.Render(File("photos.png")));
    const QImage page(File("photos.png"));
    ASSERT_FALSE(page.isNull());
    // Where a colour is first found in a region: the logo's blue above the table, the pen's
    // blue, the paper's green band and the folder's yellow in the photo column, in that order.
    // Elements stand where the design puts them on the paper (one pixel further for the page's
    // frame): the table 72 pixels down, its photo column 54 to 134 pixels across.
    auto found = [&](QRgb colour, const QRect& region) {
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb p = page.pixel(x, y);
                if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                        std::abs(qBlue(p) - qBlue(colour)) <
                    30) {
                    return y;
                }
            }
        }
        return -1;
    };
    const int margin = 1;
    // The top band covers rows 0 to 70, above the table, which starts at row 73.
    const QRect top(0, 0, page.width(), margin + 70);
    // Starts two pixels inside the column's left edge and is 76 pixels wide, so it stays clear of
    // the column's borders.
    const QRect photos(margin + 56, margin + 72, 76, page.height() - margin - 72);
    EXPECT_GE(found(qRgb(0x1F, 0x4E, 0x9C), top), 0);
    const int pen = found(qRgb(30, 60, 160), photos);
    const int paper = found(qRgb(60, 140, 80), photos);
    const int folder = found(qRgb(240, 190, 60), photos);
    // The pen's photo lies below the top of the table, and the three photos follow one another
    // downward in that order.
    EXPECT_GT(pen, margin + 72);
    EXPECT_LT(pen, paper);
    EXPECT_LT(paper, folder);
}

namespace {

// Closes the first modal window or top-level window whose title starts with a text, once it
// shows, and keeps what it showed: its title and, for a message box, its text.
struct WindowCloser {
    // The title of the closed window; it stays empty until a window matches.
    QString title;
    // The message box's text; it stays empty for any other kind of window.
    QString text;

    // The timer fires only while an event loop runs, so arm it before a blocking call that opens a
    // window. The closer must outlive the timer, because the timer captures this.
    void CloseWhenShown(const QString& titleStart) {
        QTimer::singleShot(50, [this, titleStart] { Close(titleStart); });
    }
    // Takes the first visible top-level window whose title starts with the text. If none is
    // showing yet, it re-arms for another 50 ms, so it keeps polling until a window matches.
    void Close(const QString& titleStart) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle().startsWith(titleStart)) {
                title = window->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(window)) {
                    text = box->text();
                }
                window->close();
                return;
            }
        }
        CloseWhenShown(titleStart);
    }
};

} // namespace

TEST_F(Host, APlainCallShowsAReportFileInTheViewerWindow) {
    // A null name, and a name that is only a pair of quotes, both return -1.
    EXPECT_EQ(BVOpenReportFile(nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(BVOpenReportFile(nullptr, nullptr, "\"\"", 0), -1);
    // A name with a blank, in double quotes.
    const QString name = File("my report.rpp");
    ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/sales.rpp"), name));
    WindowCloser viewer;
    viewer.CloseWhenShown(QStringLiteral("晨岚报表浏览器-"));
    // The quotes are stripped. The closer runs inside the call, so the title is known by the time
    // the call returns 0, and it shows the prefix followed by the bare path.
    EXPECT_EQ(BVOpenReportFile(nullptr, nullptr, ("\"" + name + "\"").toLocal8Bit().constData(), 0),
              0);
    EXPECT_EQ(viewer.title, QStringLiteral("晨岚报表浏览器-") + name);
    // A file that is not there, or holds no report set: an error box, and no window.
    WindowCloser missing;
    missing.CloseWhenShown(QStringLiteral("晨岚报表浏览器"));
    // A missing file returns 1, and the message box holds the prefix, the full path and a closing
    // full stop.
    EXPECT_EQ(BVOpenReportFile(nullptr, nullptr, File("none.rpp").toLocal8Bit().constData(), 0), 1);
    EXPECT_EQ(missing.text,
              QStringLiteral("文件错误 - ") + File("none.rpp") + QStringLiteral("。"));
    Write("junk.rpp", "<Junk/>");
    WindowCloser refused;
    refused.CloseWhenShown(QStringLiteral("晨岚报表浏览器"));
    // A file holding no report set also returns 1, and its message only has to name the file.
    EXPECT_EQ(BVOpenReportFile(nullptr, nullptr, File("junk.rpp").toLocal8Bit().constData(), 0), 1);
    EXPECT_TRUE(refused.text.contains(QStringLiteral("junk.rpp"))) << refused.text.toStdString();
}

TEST_F(Host, TheViewerControlOpensFilesAndContentAndTellsWhatItCannotOpen) {
    const std::unique_ptr<IBVReportView> viewer = CreateReportView();
    QSignalSpy errors(viewer.get(), &IBVReportView::OnError);
    viewer->Window()->resize(600, 400);
    // White pages on the viewer's grey once a set is open.
    auto whitePixels = [&] {
        const QImage shown = viewer->Window()->grab().toImage();
        int white = 0;
        for (int y = 0; y < shown.height(); y += 4) {
            for (int x = 0; x < shown.width(); x += 4) {
                white += (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
            }
        }
        return white;
    };
    EXPECT_EQ(whitePixels(), 0);

    const QString name = File("set.rpp");
    ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/sales.rpp"), name));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Setting FileName through the property system opens the file at once, as the white-pixel
    // count shows.
    ASSERT_TRUE(viewer->setProperty("FileName", name));
    EXPECT_GT(whitePixels(), 100);
    // The text of the file, read in the system's code page (.rpp files are GB18030).
    QStringDecoder codePage("GB18030");
    EXPECT_EQ(viewer->Content(), QString(codePage(bytes)));
    // Shown already: opening again reads nothing, even when the file has changed meanwhile.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<Junk/>");
    file.close();
    bool opened = false;
    // Called by name through the meta-object system, the way a script would call it. An empty name
    // stands for the current file.
    ASSERT_TRUE(QMetaObject::invokeMethod(viewer.get(), "Open", Q_RETURN_ARG(bool, opened),
                                          Q_ARG(QString, QString())));
    EXPECT_TRUE(opened);
    EXPECT_EQ(errors.count(), 0);
    // Switching SaveAsContent off forgets the text; the file stays the source.
    viewer->SetSaveAsContent(false);
    EXPECT_TRUE(viewer->Content().isEmpty());

    // Content that is no report set: failure, OnError 110 with its reason, an empty viewer.
    EXPECT_FALSE(viewer->OpenContent(QStringLiteral("neither XML nor content text")));
    ASSERT_EQ(errors.count(), 1);
    // Each OnError carries the code as its first argument and the message as its second.
    EXPECT_EQ(errors[0][0].toInt(), 110);
    const QString message = errors[0][1].toString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("文件错误 - "))) << message.toStdString();
    // The message must be fully formatted: no leftover "%s" placeholder, and exactly one closing
    // full stop.
    EXPECT_FALSE(message.contains(QStringLiteral("%s")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("。"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("。。"))) << message.toStdString();
    // The same text stays available as LastError after the signal.
    EXPECT_EQ(viewer->LastError(), message);
    EXPECT_EQ(whitePixels(), 0);
    // A file that cannot be read fails and keeps what is shown.
    EXPECT_FALSE(viewer->Open(File("none.rpp")));
    EXPECT_FALSE(viewer->LastError().isEmpty());

    viewer->setProperty("Color", 0x0000FF); // red, as 0x00BBGGRR
    EXPECT_EQ(viewer->property("Color").toInt(), 0x0000FF);
}

TEST_F(Host, TheViewerControlSendsItsReportsOnAsPrintAsks) {
    // The desktop's mail program is a script that keeps the page it is handed.
    QFile::setPermissions(Write("xdg-email", "#!/bin/sh\ncp \"$2\" \"" +
                                                 QFile::encodeName(File("mailed.htm")) + "\"\n"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Putting the directory first on PATH finds the script before any installed program of that
    // name. The old PATH is put back at the end.
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);

    const std::unique_ptr<IBVReportView> viewer = CreateReportView();
    ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/sales.rpp"), File("sales.rpp")));
    // Nothing stored yet: nothing to send (a dialog asking would never be answered).
    EXPECT_TRUE(viewer->Print(3));
    EXPECT_FALSE(QFile::exists(File("mailed.htm")));

    // The stored file is opened first; 3 mails the set as a page that carries it.
    viewer->SetSaveAsContent(false);
    viewer->setProperty("FileName", File("sales.rpp"));
    // With SaveAsContent off, the viewer holds no text, so Print(3) reads the stored file first.
    // The mailed page must reopen as a report set with the same number of providers.
    EXPECT_TRUE(viewer->Print(3));
    ReportSet mailed;
    ASSERT_TRUE(mailed.OpenFile(File("mailed.htm")));
    ReportSet original;
    ASSERT_TRUE(original.OpenFile(File("sales.rpp")));
    EXPECT_EQ(mailed.Providers().Count(), original.Providers().Count());

    // 1 (a preview), other numbers, strings and other kinds do nothing; no options, or 2,
    // opens the print dialog.
    // Only 16- and 32-bit numbers choose; 64-bit numbers and decimals are other kinds.
    for (const QVariant& nothing :
         {QVariant(1), QVariant(7), QVariant(0), QVariant(-1), QVariant(INT_MAX),
          QVariant(static_cast<short>(-32768)), QVariant::fromValue(qint64(2)),
          QVariant::fromValue(std::numeric_limits<qint64>::min()), QVariant(2.0), QVariant(4.5),
          QVariant(QStringLiteral("工具")), QVariant(QString()), QVariant(true)}) {
        // Each call returns true without opening a window. No closer is armed here, so any dialog
        // would hang the test.
        EXPECT_TRUE(viewer->Print(nothing));
    }
    for (const QVariant& dialog : {QVariant(), QVariant(2)}) {
        WindowCloser print;
        print.CloseWhenShown(QStringLiteral("打印"));
        // The closer is armed first because the dialog blocks inside Print.
        EXPECT_TRUE(viewer->Print(dialog));
        EXPECT_EQ(print.title, QStringLiteral("打印"));
    }
    // A file that cannot be read fails before anything is sent.
    viewer->SetFileName(File("none.rpp"));
    // Print fails, and nothing new is mailed.
    EXPECT_FALSE(viewer->Print(3));
    qputenv("PATH", path);
}

TEST_F(Host, TheViewerControlTellsItsWindowsEvents) {
    int destroyed = 0;
    {
        // The block ends the viewer's life before the last check, so OnDestroy can be counted.
        const std::unique_ptr<IBVReportView> viewer = CreateReportView();
        QSignalSpy created(viewer.get(), &IBVReportView::OnCreate);
        QSignalSpy painted(viewer.get(), &IBVReportView::OnPaint);
        QSignalSpy clicked(viewer.get(), &IBVReportView::OnClick);
        QObject::connect(viewer.get(), &IBVReportView::OnDestroy, [&destroyed] { ++destroyed; });
        // OnCreate may arrive after construction, so the spy waits up to a second for it.
        ASSERT_TRUE(created.wait(1000));
        QWidget* window = viewer->Window();
        window->resize(400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Grabbing paints the widget, so at least one OnPaint is recorded.
        window->grab();
        EXPECT_GT(painted.count(), 0);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 150));
        EXPECT_EQ(clicked.count(), 1);

        // A character key goes to the host, which may clear it.
        QList<int> keys;
        // The key arrives by reference; setting it to zero is how the host clears it.
        QObject::connect(viewer.get(), &IBVReportView::OnKeyPress, [&keys](short& key) {
            keys << key;
            key = 0;
        });
        QTest::keyClick(window, Qt::Key_A, {}, -1);
        QTest::keyClick(window, Qt::Key_PageDown, {}, -1); // no character
        // Only 'a' is recorded: PageDown produces no character and is not passed to the host.
        EXPECT_EQ(keys, QList<int>{'a'});

        // Dialogs belong to the viewer's window until the host gives one of its own.
        EXPECT_EQ(viewer->AppWnd(), static_cast<qint64>(window->winId()));
        QWidget host;
        const auto hostId = static_cast<qint64>(host.winId());
        // A window id belonging to the process hands dialogs to that window. Setting -1 returns
        // them to the viewer's own window.
        viewer->setProperty("AppWnd", hostId);
        EXPECT_EQ(viewer->AppWnd(), hostId);
        viewer->SetAppWnd(-1);
        EXPECT_EQ(viewer->AppWnd(), static_cast<qint64>(window->winId()));
        // An id that names no window of the process goes back to the viewer's own.
        viewer->SetAppWnd(hostId);
        viewer->SetAppWnd(INT_MAX);
        EXPECT_EQ(viewer->AppWnd(), static_cast<qint64>(window->winId()));

        viewer->setProperty("BgColor", 0x0000FF);
        EXPECT_EQ(viewer->BgColor(), 0x0000FF);
        // BgColor is read as 0x00BBGGRR, so 0x0000FF makes the window's palette red.
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(destroyed, 0);
    }
    // OnDestroy fired exactly once, when the viewer was destroyed at the end of the block.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Host, APlainCallPrintsAReportFileThroughThePrintDialog) {
    // No print system to reach: the PDF-file printer is the current one.
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/sales.rpp"), File("sales.rpp")));
    // A null name, an empty name and a quoted empty name all return -1.
    EXPECT_EQ(BVPrintReportFile(nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(BVPrintReportFile(nullptr, nullptr, "", 0), -1);
    EXPECT_EQ(BVPrintReportFile(nullptr, nullptr, "\"\"", 0), -1);

    // The name comes with quotes; the dialog asks for two copies of pages 2 to 3, which go to
    // the same name with ".pdf".
    QString caption;
    // Runs inside the dialog's own event loop. It finds the active modal dialog, records its
    // caption, sets range 2-3, two copies and collation, then accepts.
    QTimer::singleShot(50, [&caption] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form) {
            return;
        }
        caption = form->windowTitle();
        // A template lambda: the null pointer argument only carries the control type. It returns
        // the first child of that type whose text matches, or nullptr.
        const auto named = [form]<typename Control>(Control*, const char* text) -> Control* {
            for (Control* control : form->findChildren<Control*>()) {
                if (control->text() == QString::fromUtf8(text)) {
                    return control;
                }
            }
            return nullptr;
        };
        // The first line edit found is taken to be the page range field.
        form->findChild<QLineEdit*>()->setText(QStringLiteral("2-3"));
        named(static_cast<QRadioButton*>(nullptr), "页码范围")->setChecked(true);
        form->findChild<QSpinBox*>()->setValue(2);
        named(static_cast<QCheckBox*>(nullptr), "逐份打印(&O)")->setChecked(true);
        form->accept();
    });
    const QByteArray quoted = '"' + QFile::encodeName(File("sales.rpp")) + '"';
    EXPECT_EQ(BVPrintReportFile(nullptr, nullptr, quoted.constData(), 0), 0);
    EXPECT_EQ(caption, QStringLiteral("打印 - ") + File("sales.rpp"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {File("sales.pdf")});
    ASSERT_TRUE(info.waitForFinished(20000));
    // The range 2-3 gives a two-page document, matched against pdfinfo's aligned "Pages:" line.
    EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:           2"));
    // Each collated copy is a document of its own: the second goes beside the first.
    EXPECT_TRUE(QFile::exists(File("sales-2.pdf")));

    // Cancelled: nothing is printed.
    QFile::remove(File("sales.pdf"));
    WindowCloser cancelled;
    cancelled.CloseWhenShown(QStringLiteral("打印 - "));
    // A cancelled dialog still returns 0.
    EXPECT_EQ(BVPrintReportFile(nullptr, nullptr, quoted.constData(), 0), 0);
    EXPECT_FALSE(cancelled.title.isEmpty());
    EXPECT_FALSE(QFile::exists(File("sales.pdf")));

    // A file that is no report set is told, and nothing is printed.
    Write("junk.rpp", "<Junk/>");
    WindowCloser refused;
    refused.CloseWhenShown(QStringLiteral("打印"));
    // Unlike the open call, this call returns 0 for a file that is not a report set, and its
    // message box names the file.
    EXPECT_EQ(BVPrintReportFile(nullptr, nullptr, QFile::encodeName(File("junk.rpp")), 0), 0);
    EXPECT_EQ(refused.text, QStringLiteral("打开") + File("junk.rpp") +
                                QStringLiteral("出错，可请检查是否是正确的报表文档文件。"));
    EXPECT_FALSE(QFile::exists(File("junk.pdf")));
}

TEST_F(Host, APrintCancelledPartWayLeavesTheSetWholeAndNoFileBehind) {
    // Two receipts of every order, stub and copy side by side on a sheet: five sheets.
    ReportSet set;
    ASSERT_TRUE(set.OpenFile(kExamples + QStringLiteral("/designs/receipt_stub.xml")));
    // Appends a second design to the set opened from the first, so one binding serves both
    // designs.
    ASSERT_TRUE(set.AddDesignFile(kExamples + QStringLiteral("/designs/receipt_copy.xml")));
    ASSERT_TRUE(set.BindSources(
        ExampleDatabase(), {{QStringLiteral("Orders"), QStringLiteral("SELECT * FROM orders")}}));
    const QString printed = File("printed.pdf");
    const Result cancelled =
        set.Print({PrinterNames().constLast(), QStringLiteral("1"), 1, false, printed},
                  [](int done, int) { return done < 2; });
    EXPECT_FALSE(cancelled);
    // A print stopped part way leaves no file behind.
    EXPECT_FALSE(QFile::exists(printed));

    // Every receipt is still drawn, and the pages of the range print whole.
    ASSERT_TRUE(set.Render(File("receipts.pdf")));
    const QString text = PdfText(File("receipts.pdf"));
    // Five orders give five stub labels and five copy labels, so the stopped print dropped no
    // receipt from the set.
    EXPECT_EQ(text.count(QStringLiteral("存根）")), 5) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("客户联）")), 5) << text.toStdString();
    ASSERT_TRUE(set.Print({PrinterNames().constLast(), QStringLiteral("1"), 1, false, printed}));
    // Range "1" is the first sheet, and it holds one stub.
    EXPECT_EQ(PdfText(printed).count(QStringLiteral("存根）")), 1);
}

TEST_F(Host, RenderingOrPrintingForAnotherDeviceLeavesTheScreensPagesAsTheyWere) {
    // Views each set at a fixed 600×500 and saves a screenshot, so images from different sets
    // compare pixel for pixel.
    const auto screenshot = [this](ReportSet& set, const char* name) {
        ViewOptions options;
        options.width = 600;
        options.height = 500;
        options.screenshot = File(name);
        EXPECT_TRUE(set.View(options));
        return QImage(options.screenshot);
    };
    ReportSet fresh;
    ASSERT_TRUE(fresh.OpenFile(kExamples + QStringLiteral("/sales.rpp")));
    const QImage shown = screenshot(fresh, "fresh.png");

    ReportSet rendered;
    ASSERT_TRUE(rendered.OpenFile(kExamples + QStringLiteral("/sales.rpp")));
    // This render lays pages out for another device; the screen view afterward must still match
    // the fresh one exactly.
    ASSERT_TRUE(rendered.Render(File("page.png"), {300, QStringLiteral("1")}));
    EXPECT_EQ(screenshot(rendered, "rendered.png"), shown);

    ReportSet printed;
    ASSERT_TRUE(printed.OpenFile(kExamples + QStringLiteral("/sales.rpp")));
    // Printing to a PDF file must leave the screen layout unchanged as well.
    ASSERT_TRUE(printed.Print(
        {PrinterNames().constLast(), QStringLiteral("1"), 1, false, File("printed.pdf")}));
    EXPECT_EQ(screenshot(printed, "printed.png"), shown);
}

TEST_F(Host, ElementsOfAKindOfferTheirTypedViews) {
    const std::unique_ptr<IRptPage> page = CreateReportPage();
    ASSERT_TRUE(page->LoadDesign(QStringLiteral(
        "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">"
        "<div ID=\"Title\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\"/>"
        "<table ID=\"RptTable1\" DataSource=\"Orders\"><ColGroup Count=\"2\" Col1=\"40\" "
        "Col2=\"60\"/><TR Height=\"25\"><TD Col=\"0\"/><TD Col=\"1\"/></TR>"
        "<TR Height=\"30\" RowType=\"1\"><TD Col=\"0\"/><TD Col=\"1\"/></TR></table>"
        "<img ID=\"Photo\" DataType=\"1\" DataSource=\"Orders\" DataField=\"Orders.photo\"/>"
        "</BVReport>")))
        << page->LastError().toStdString();
    ASSERT_EQ(page->ElementCount(), 3);
    // qobject_cast answers nullptr for an element of another kind, so a host can test an element's
    // kind by casting.
    EXPECT_EQ(qobject_cast<IRptTable*>(page->Element(0)), nullptr);
    EXPECT_EQ(qobject_cast<IRptImage*>(page->Element(1)), nullptr);

    const IRptTable* table = qobject_cast<IRptTable*>(page->Element(1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ColumnCount(), 2);
    // ColumnWidth and RowHeight count from 0, so index 1 is Col2 and the second row.
    EXPECT_EQ(table->ColumnWidth(1), 60);
    EXPECT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->RowHeight(1), 30);
    // A row without RowType is normal; RowType="1" marks a looping data row.
    EXPECT_EQ(table->RowType(0), EnumGridRowType::rtNormal);
    EXPECT_EQ(table->RowType(1), EnumGridRowType::rtLoopData);
    EXPECT_EQ(table->DataSource(), QStringLiteral("Orders"));

    const IRptImage* image = qobject_cast<const IRptImage*>(page->Element(2));
    ASSERT_NE(image, nullptr);
    // The image is bound to a field but holds no picture, so it reports Empty.
    EXPECT_EQ(image->Kind(), PictureKind::Empty);
    EXPECT_EQ(image->DataType(), 1);
    EXPECT_EQ(image->DataField(), QStringLiteral("Orders.photo"));
}

TEST_F(Host, EnumerationPropertiesTakeNumbersAndNames) {
    const std::unique_ptr<IRptPage> page = CreateReportPage();
    ASSERT_TRUE(page->LoadDesign(kOrderDesign));
    EXPECT_EQ(page->property("Orientation").toInt(), 0);
    // Orientation accepts a plain number through the property system; 1 gives landscape.
    EXPECT_TRUE(page->setProperty("Orientation", 1));
    EXPECT_EQ(page->Orientation(), PrinterOrientation::poLandscape);
    // PageMergeMode accepts the enumerator's name, and reading the property back gives that name.
    EXPECT_TRUE(page->setProperty("PageMergeMode", QStringLiteral("pmmCombine")));
    EXPECT_EQ(page->PageMergeMode(), TPageMergeMode::pmmCombine);
    EXPECT_EQ(page->property("PageMergeMode").toString(), QStringLiteral("pmmCombine"));

    IRptElement* element = page->Element(0);
    EXPECT_EQ(element->property("ElementType").toInt(), int(MotherType::mmText));
    // Align takes the number 5 as alClient.
    EXPECT_TRUE(element->setProperty("Align", 5));
    EXPECT_EQ(element->Align(), TAlign::alClient);
    // A number of no docking leaves the docking as it was.
    EXPECT_TRUE(element->setProperty("Align", 9));
    EXPECT_EQ(element->Align(), TAlign::alClient);
    // BindPos reads back as the enum type through the property system and starts at bpLeft.
    EXPECT_EQ(page->Margins()->property("BindPos").value<TMarginBindPos>(), TMarginBindPos::bpLeft);
}

TEST_F(Host, AutomationObjectsAnswerLateBoundCalls) {
    const std::unique_ptr<IRptProviders> providers = CreateProviders();
    IRptProvider* first = nullptr;
    // Add is reached by name through the meta-object system, the way a script calls it.
    ASSERT_TRUE(QMetaObject::invokeMethod(providers.get(), "Add",
                                          Q_RETURN_ARG(vevezo::IRptProvider*, first)));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->setProperty("Name", QStringLiteral("月报")));
    EXPECT_EQ(providers->property("Count").toInt(), 1);
    EXPECT_EQ(providers->Items(0)->Name(), QStringLiteral("月报"));
    // The new provider points back, through Owner, to the collection that made it.
    EXPECT_EQ(first->property("Owner").value<IRptProviders*>(), providers.get());

    // Sources a host made are shared with the provider that is given them.
    const std::shared_ptr<IRptSources> sources = CreateSources();
    IRptSource* source = sources->Add();
    source->SetSource(QStringLiteral("<Shop><Name>小店</Name></Shop>"));
    source->Open();
    // A source opened without a type set still parses this XML, and takes its data name from the
    // root element.
    EXPECT_EQ(source->property("DataName").toString(), QStringLiteral("Shop"));
    first->SetDataSources(sources.get());
    EXPECT_EQ(first->DataSources(), sources.get());

    IRptSource* broken = sources->Add();
    broken->SetSource(QStringLiteral("<unclosed"));
    broken->SetDataType(EnumRptDSType::rptDSxml);
    // With the XML type set explicitly, unclosed XML fails to parse and leaves a reason in
    // LastError.
    broken->Open();
    EXPECT_FALSE(broken->Parsed());
    EXPECT_FALSE(broken->LastError().isEmpty());
}

int main(int argc, char** argv) {
    // Called before QApplication is built, so its preparation is in place when Qt starts.
    PrepareHeadlessRuntime();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
