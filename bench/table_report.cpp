// A list report at scale: a main table over N records (a header row, one data row of six bound
// cells, a total row of two sums, a footer row with "第 N 页" and "共 M 页", about 40 records a
// page) rendered to PDF at 600 dpi from a data packet and from a SQLite database, against the
// same page content drawn with QPainter directly (an outline and a drawText per cell, the same
// fonts, page after page into a QPdfWriter). Every run is a process of its own, so that its peak
// memory is its own.
#include "ChildRun.h"
#include "DirectPdf.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

namespace {

constexpr int kDpi = 600;
constexpr const char* kResultFile = "/tmp/vevezo-table-report";
constexpr int kPerPage = 40;
const char* const kProducts[] = {"签字笔", "复印纸", "文件夹", "订书机", "墨盒"};

// One record: the six values the data row shows.
struct Record {
    int id;
    QString product;
    int qty;
    qint64 priceCents;
    qint64 amountCents;
    QDate date;
};

Record RecordAt(int i) {
    const qint64 price = 680 + (i % 5) * 1725;
    const int qty = 1 + (i * 7) % 40;
    return {i,           QString::fromUtf8(kProducts[i % 5]), qty, price,
            price * qty, QDate(2026, 1, 1).addDays(i % 365)};
}

QString Money(qint64 cents) {
    return QLocale::c().toString(cents / 100) +
           QStringLiteral(".%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Columns of the list: widths in design pixels, as the design has them.
const int kWidths[] = {60, 150, 70, 100, 130, 120};

QString Design() {
    const auto cell = [](int col, const char* field, const char* extra = "") {
        return QStringLiteral("<TD Col=\"%1\" DataType=\"1\" DataField=\"Sales.%2\" %3/>")
            .arg(col)
            .arg(QLatin1String(field), QLatin1String(extra));
    };
    QString columns;
    for (int j = 0; j < 6; ++j) {
        columns += QStringLiteral(" Col%1=\"%2\"").arg(j + 1).arg(kWidths[j]);
    }
    const QString header = QStringLiteral(
        "<TR Height=\"24\"><TD Col=\"0\">序号</TD><TD Col=\"1\">产品</TD><TD Col=\"2\">数量</TD>"
        "<TD Col=\"3\">单价</TD><TD Col=\"4\">金额</TD><TD Col=\"5\">日期</TD></TR>");
    const QString data = QStringLiteral("<TR Height=\"20\" RowType=\"1\">") + cell(0, "id") +
                         cell(1, "product") + cell(2, "qty", "Align=\"Right\"") +
                         cell(3, "price", "Align=\"Right\" FormatType=\"2\" Format=\"#,##0.00\"") +
                         cell(4, "amount", "Align=\"Right\" FormatType=\"2\" Format=\"#,##0.00\"") +
                         cell(5, "saledate", "FormatType=\"2\" Format=\"yyyy-mm-dd\"") +
                         QStringLiteral("</TR>");
    const QString total = QStringLiteral(
        "<TR Height=\"24\" RowType=\"4\"><TD Col=\"0\" ColSpan=\"2\">合计</TD>"
        "<TD Col=\"2\" Align=\"Right\" DataType=\"3\" DataField=\"Sales.qty\"/><TD Col=\"3\"/>"
        "<TD Col=\"4\" Align=\"Right\" DataType=\"3\" DataField=\"Sales.amount\" FormatType=\"2\" "
        "Format=\"#,##0.00\"/><TD Col=\"5\"/></TR>");
    const QString footer = QStringLiteral(
        "<TR Height=\"24\"><TD Col=\"0\" ColSpan=\"3\" DataType=\"1\" DataSource=\"System\" "
        "DataField=\"System.Page\" FormatType=\"2\" Format=\"第 # 页\"/><TD Col=\"3\" "
        "ColSpan=\"3\" DataType=\"1\" DataSource=\"System\" DataField=\"System.Pages\" "
        "FormatType=\"2\" Format=\"共 # 页\"/></TR>");
    // 40 rows of 20 between the header and the footer: C - S + 2B - 24 - 24 = 800.
    return QStringLiteral(
               "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\"><table ID=\"Sales\" "
               "AbsoluteLeft=\"40\" AbsoluteTop=\"40\" AbsoluteHeight=\"846\" Border=\"2\" "
               "CellSpacing=\"0\" CellPadding=\"2\" PageStyle=\"0,1\" DataSource=\"Sales\" "
               "IsMain=\"-1\"><ColGroup Count=\"6\"%1/>%2</table></BVReport>")
        .arg(columns, header + data + total + footer);
}

QString PacketSet(int records) {
    QString rows;
    rows.reserve(records * 120);
    for (int i = 1; i <= records; ++i) {
        const Record r = RecordAt(i);
        rows += QStringLiteral("<Row id=\"%1\" product=\"%2\" qty=\"%3\" price=\"%4\" "
                               "amount=\"%5\" saledate=\"%6\"/>")
                    .arg(r.id)
                    .arg(r.product)
                    .arg(r.qty)
                    .arg(r.priceCents / 100.0, 0, 'f', 2)
                    .arg(r.amountCents / 100.0, 0, 'f', 2)
                    .arg(r.date.toString(Qt::ISODate));
    }
    const QString packet = QStringLiteral(
        "<BVDataPacket Name=\"Sales\"><MetaData><Fields><Field Name=\"id\" Type=\"3\"/>"
        "<Field Name=\"product\" Type=\"202\"/><Field Name=\"qty\" Type=\"3\"/><Field "
        "Name=\"price\" Type=\"6\"/><Field Name=\"amount\" Type=\"6\"/><Field Name=\"saledate\" "
        "Type=\"7\"/></Fields></MetaData><RowData>%1</RowData></BVDataPacket>");
    return QStringLiteral(
               "<BVReports url=\"http://www.vevezo.org/\"><Item Name=\"r\">%1"
               "<DataSources><Item DataType=\"3\" IsMain=\"-1\">%2</Item></DataSources></Item>"
               "</BVReports>")
        .arg(Design(), packet.arg(rows));
}

void MakeDatabase(const QString& path, int records) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("b"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE sales (id INTEGER, product VARCHAR(20), qty INTEGER, "
                          "price NUMERIC(10,2), amount NUMERIC(12,2), saledate DATE)"));
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO sales VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= records; ++i) {
        const Record r = RecordAt(i);
        q.addBindValue(r.id);
        q.addBindValue(r.product);
        q.addBindValue(r.qty);
        q.addBindValue(Money(r.priceCents).remove(u','));
        q.addBindValue(Money(r.amountCents).remove(u','));
        q.addBindValue(r.date.toString(Qt::ISODate));
        q.exec();
    }
    db.commit();
}

// The engine: the set opened (from the text of a set holding the packet, or the design with
// its source bound to the database), pages planned and rendered.
// Answers the number of pages made, -1 on failure.
int Engine(const QString& kind, const QString& input, const QString& pdf) {
    vevezo::ReportSet set;
    if (kind == QLatin1String("packet")) {
        if (!set.OpenText(input)) {
            return -1;
        }
    } else if (!set.OpenText(Design()) ||
               !set.BindSources(input, {{QStringLiteral("Sales"),
                                         QStringLiteral("SELECT * FROM sales ORDER BY id")}})) {
        return -1;
    }
    return set.MakePages() && set.Render(pdf, {kDpi, {}}) ? set.PageCount() : -1;
}

// The same pages drawn with QPainter directly; answers their number.
int Direct(int records, const QString& pdf) {
    DirectPdf pdfPages(pdf, kDpi);
    QPdfWriter& writer = pdfPages.writer;
    QPainter& painter = pdfPages.painter;
    const double scale = pdfPages.scale;
    // The total goes on a page of its own when the last page has no room for it.
    const int full = (records + kPerPage - 1) / kPerPage;
    const int onLast = records - (full - 1) * kPerPage;
    const int pages = full + (onLast * 20 + 24 > kPerPage * 20 ? 1 : 0);
    const auto row = [&](double top, double height, const QStringList& texts) {
        double left = 41 * scale;
        for (int j = 0; j < 6; ++j) {
            const QRectF cell(left, top, kWidths[j] * scale, height * scale);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(3, 3, -3, -3), Qt::AlignVCenter | Qt::AlignLeft,
                             texts.value(j));
            left += kWidths[j] * scale;
        }
        return top + height * scale;
    };
    qint64 qty = 0;
    qint64 amount = 0;
    for (int p = 0; p < pages; ++p) {
        if (p > 0) {
            writer.newPage();
        }
        double y = row(43 * scale, 24, {"序号", "产品", "数量", "单价", "金额", "日期"});
        for (int i = p * kPerPage + 1; i <= std::min(records, (p + 1) * kPerPage); ++i) {
            const Record r = RecordAt(i);
            qty += r.qty;
            amount += r.amountCents;
            y = row(y, 20,
                    {QString::number(r.id), r.product, QString::number(r.qty), Money(r.priceCents),
                     Money(r.amountCents), r.date.toString(Qt::ISODate)});
        }
        if (p == pages - 1) {
            y = row(y, 24, {"合计", "", QString::number(qty), "", Money(amount), ""});
        }
        row(y, 24,
            {QStringLiteral("第 %1 页").arg(p + 1), "", "", QStringLiteral("共 %1 页").arg(pages)});
    }
    return pages;
}

int Measure(const QString& kind, int records, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The input is made before the clock starts: the packet's text, or the database.
    QString input;
    if (kind == QLatin1String("packet")) {
        input = PacketSet(records);
    } else if (kind == QLatin1String("sqlite")) {
        input = dir.filePath(QStringLiteral("sales.db"));
        MakeDatabase(input, records);
    }
    QElapsedTimer clock;
    clock.start();
    int pages = 0;
    if (kind == QLatin1String("direct")) {
        pages = Direct(records, pdf);
    } else {
        pages = Engine(kind, input, pdf);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    WriteChildResult(kResultFile, seconds, pages);
    return pages > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    vevezo::PrepareHeadlessRuntime();
    if (argc == 3) {
        return Measure(QString::fromLatin1(argv[1]), std::atoi(argv[2]), argc, argv);
    }
    std::printf("%-8s %8s %6s %9s %9s %10s %8s\n", "source", "records", "pages", "seconds",
                "pages/s", "peak MiB", "ratio");
    bool ok = true;
    double engine[2][2] = {};
    for (const int records : {10000, 100000}) {
        const ChildRun direct = RunChild(argv[0], "direct", records, kResultFile);
        std::printf("%-8s %8d %6d %9.2f %9.0f %10.1f %8s\n", "direct", records, direct.pages,
                    direct.seconds, direct.pages / direct.seconds, direct.mib, "1.00");
        for (const char* kind : {"packet", "sqlite"}) {
            const ChildRun run = RunChild(argv[0], kind, records, kResultFile);
            // The engine makes the pages the direct drawing makes.
            ok = ok && run.seconds > 0 && direct.seconds > 0 && run.pages == direct.pages;
            std::printf("%-8s %8d %6d %9.2f %9.0f %10.1f %8.2f\n", kind, records, run.pages,
                        run.seconds, run.pages / run.seconds, run.mib,
                        run.seconds / direct.seconds);
            engine[records == 100000][std::strcmp(kind, "sqlite") == 0] = run.seconds;
        }
    }
    // Linear growth: ten times the records take at most eleven times the time.
    constexpr double kLinearBound = 11.0;
    for (int k = 0; k < 2; ++k) {
        const double growth = engine[1][k] / engine[0][k];
        const bool linear = growth <= kLinearBound;
        ok = ok && linear;
        std::printf("%s: 10x the records took %.2fx the time (%s, linear allows %.0fx)\n",
                    k == 0 ? "packet" : "sqlite", growth, linear ? "linear" : "NOT LINEAR",
                    kLinearBound);
    }
    return ok ? 0 : 1;
}
