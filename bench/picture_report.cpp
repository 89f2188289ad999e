// A photo list at scale: a main table over N records of a SQLite database, each with its number,
// name and a 64 x 64 JPEG photo held in the record, rendered to PDF at 300 dpi; against the same
// pages drawn with QPainter directly (each photo decoded from its bytes by Qt's reader, drawn
// into its cell, the texts and cell outlines drawn). Also how many pictures of each kind are
// read per second. Every run is a process of its own, so that its peak memory is its own.
#include "ChildRun.h"
#include "DirectPdf.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <vevezo.h>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

namespace {

// Resolution handed both to the engine's Render and to DirectPdf, so both outputs are drawn at the
// same 300 dpi.
constexpr int kDpi = 300;
// Height of a data row in design units. It matches Height="72" of the data row in Design, and
// Direct uses it to place each row and to size its photo.
constexpr int kRowHeight = 72;
// Path that each child process writes its seconds and pages to through WriteChildResult; the
// parent gives the same path to RunChild.
constexpr const char* kResultFile = "/tmp/vevezo-picture-report";
// Column widths matching Col1 to Col3 of the design's ColGroup. They add up to 340, the table's
// AbsoluteWidth.
const int kWidths[] = {60, 200, 80};

// Photo i of five: a coloured disc on a gradient, as a JPEG file.
QByteArray Photo(int i) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Red grows with x and green with y in steps of 4, reaching 252 at the far edge. Blue
            // is 40 * i, so photo 4 has blue 160.
            image.setPixel(x, y, qRgb(x * 4, y * 4, 40 * i));
        }
    }
    QPainter painter(&image);
    // Hues 0, 70, 140, 210 and 280 for i from 0 to 4 give each photo a disc of its own colour.
    painter.setBrush(QColor::fromHsv(i * 70, 200, 220));
    painter.drawEllipse(12, 12, 40, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // At quality 80 the encoded bytes land in `bytes` through the buffer, and those bytes are what
    // goes into the BLOB column.
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

// A three-column main table bound to the Photos source. It has a header row of height 24 and one
// data row (RowType 1) per record, whose third cell is bound to the photo column and centred.
QString Design() {
    return QStringLiteral(
        "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\"><table ID=\"T\" AbsoluteLeft=\"40\" "
        "AbsoluteTop=\"40\" AbsoluteWidth=\"340\" AbsoluteHeight=\"1040\" Border=\"1\" "
        "CellPadding=\"2\" DataSource=\"Photos\" IsMain=\"-1\"><ColGroup Count=\"3\" Col1=\"60\" "
        "Col2=\"200\" Col3=\"80\"/><TR Height=\"24\"><TD Col=\"0\">编号</TD><TD Col=\"1\">名称</TD>"
        "<TD Col=\"2\">照片</TD></TR><TR Height=\"72\" RowType=\"1\"><TD Col=\"0\" DataType=\"1\" "
        "DataField=\"Photos.id\"/><TD Col=\"1\" DataType=\"1\" DataField=\"Photos.name\"/>"
        "<TD Col=\"2\" Align=\"Center\" DataType=\"1\" DataField=\"Photos.photo\"/></TR>"
        "</table></BVReport>");
}

void MakeDatabase(const QString& path, int records) {
    // The connection name keeps this connection apart from the one Direct opens later in the same
    // process, since adding a name twice replaces the earlier connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery query(db);
    query.exec(QStringLiteral("CREATE TABLE photos (id INTEGER, name VARCHAR(30), photo BLOB)"));
    // One transaction around all inserts, so the records are committed once rather than once per
    // row.
    db.transaction();
    query.prepare(QStringLiteral("INSERT INTO photos VALUES (?, ?, ?)"));
    // The five photos are encoded once and reused, so building the database costs little beside
    // the measured work.
    QByteArray photos[5];
    for (int i = 0; i < 5; ++i) {
        photos[i] = Photo(i);
    }
    for (int i = 1; i <= records; ++i) {
        query.addBindValue(i);
        query.addBindValue(QStringLiteral("产品 %1").arg(i));
        // Record i takes photo i % 5: record 1 gets photo 1 and record 5 gets photo 0, and the
        // pattern repeats every five records.
        query.addBindValue(photos[i % 5]);
        query.exec();
    }
    db.commit();
}

int Engine(const QString& database, const QString& pdf) {
    vevezo::ReportSet set;
    if (!set.OpenText(Design()) ||
        !set.BindSources(database, {{QStringLiteral("Photos"),
                                     QStringLiteral("SELECT * FROM photos ORDER BY id")}})) {
        return -1;
    }
    // Answers the page count only when both planning and rendering succeed, else -1, which Measure
    // turns into exit status 1.
    return set.MakePages() && set.Render(pdf, {kDpi, {}}) ? set.PageCount() : -1;
}

// The same pages drawn directly, `perPage` records a page as the engine laid them out.
int Direct(const QString& database, int records, int perPage, const QString& pdf) {
    // Named "read" so it does not replace the "make" connection that MakeDatabase left in this
    // process.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
    db.setDatabaseName(database);
    db.open();
    QSqlQuery query(QStringLiteral("SELECT * FROM photos ORDER BY id"), db);
    DirectPdf pdfPages(pdf, kDpi);
    QPdfWriter& writer = pdfPages.writer;
    QPainter& painter = pdfPages.painter;
    const double scale = pdfPages.scale;
    // Draws one row of three cells starting at `top` in device units, with the height given in
    // design units, and answers the top of the next row.
    const auto row = [&](double top, double height, const QStringList& texts, const QImage& photo) {
        double left = 41 * scale;
        for (int j = 0; j < 3; ++j) {
            const QRectF cell(left, top, kWidths[j] * scale, height * scale);
            painter.drawRect(cell);
            // Only the photo column of a data row gets an image. The header row passes a null
            // image, so its third cell gets text like the other two.
            if (j == 2 && !photo.isNull()) {
                // For a 72-unit row the photo side is 66 design units, centred across the 80-unit
                // column and placed 3 units below the cell top.
                const double side = (height - 6) * scale;
                painter.drawImage(QRectF(cell.center().x() - side / 2, top + 3 * scale, side, side),
                                  photo);
            } else {
                // The inset of 3 on each side is in device units and is not scaled.
                painter.drawText(cell.adjusted(3, 3, -3, -3), Qt::AlignVCenter | Qt::AlignLeft,
                                 texts.value(j));
            }
            left += kWidths[j] * scale;
        }
        return top + height * scale;
    };
    int pages = 0;
    // The outer test fetches the first record of each page. Inside, later records are fetched only
    // for k > 0, so no record is skipped between pages.
    for (int i = 0; i < records && query.next();) {
        if (pages++ > 0) {
            writer.newPage();
        }
        double y = row(41 * scale, 24, {"编号", "名称", "照片"}, {});
        // `i` counts records across pages, so the last page stops at `records` even when perPage
        // would fit more.
        for (int k = 0; k < perPage && i < records; ++k, ++i) {
            if (k > 0 && !query.next()) {
                break;
            }
            y = row(y, kRowHeight, {query.value(0).toString(), query.value(1).toString()},
                    QImage::fromData(query.value(2).toByteArray(), "JPEG"));
        }
    }
    // Counts the pages started; main compares this number with the engine's page count.
    return pages;
}

// Child-process entry: it builds the database in a temporary directory, then times only the chosen
// drawing.
int Measure(const QString& kind, int records, int perPage, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString database = dir.filePath(QStringLiteral("photos.db"));
    // The database is built before the clock starts, so its cost stays out of the measured
    // seconds.
    MakeDatabase(database, records);
    QElapsedTimer clock;
    clock.start();
    const int pages = kind == QLatin1String("direct") ? Direct(database, records, perPage, pdf)
                                                      : Engine(database, pdf);
    WriteChildResult(kResultFile, clock.nsecsElapsed() / 1e9, pages);
    // Exit status 0 only when at least one page was made.
    return pages > 0 ? 0 : 1;
}

// Pictures read a second from their bytes, through the plain C entry, per kind.
void ReadRates() {
    // Each entry pairs the printed label with the format name Qt encodes to.
    const struct {
        const char* kind;
        const char* format;
    } kinds[] = {{"JPEG", "JPEG"}, {"bitmap", "BMP"}, {"PNG (as bitmap)", "PNG"}};
    for (const auto& k : kinds) {
        QImage image(64, 64, QImage::Format_RGB32);
        // A plain filled 64 x 64 image, encoded once per format before timing starts.
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, k.format);
        QElapsedTimer clock;
        clock.start();
        int read = 0;
        // Decodes the same bytes again and again for one second, counting only non-null pictures.
        while (clock.elapsed() < 1000) {
            VevezoPicture* picture = VevezoPictureFromBytes(bytes.constData(), bytes.size());
            read += picture ? 1 : 0;
            VevezoFreePicture(picture);
        }
        // The rate divides by the time read after the loop, which is slightly over one second.
        std::printf("read 64 x 64 %-16s %8.0f a second\n", k.kind,
                    read / (clock.nsecsElapsed() / 1e9));
    }
}

} // namespace

int main(int argc, char** argv) {
    vevezo::PrepareHeadlessRuntime();
    if (argc >= 3) {
        // Child mode: argv[1] is the kind, argv[2] the record count and argv[3] the optional rows
        // per page, 0 when absent. An argc of 1 is passed on, so Qt sees only the program name.
        return Measure(QString::fromLatin1(argv[1]), std::atoi(argv[2]),
                       argc > 3 ? std::atoi(argv[3]) : 0, 1, argv);
    }
    {
        // This application object lives only for the rate test and is destroyed before any child
        // run starts.
        QGuiApplication app(argc, argv);
        ReadRates();
    }
    std::printf("%-8s %8s %6s %9s %10s %8s\n", "drawing", "records", "pages", "seconds", "peak MiB",
                "ratio");
    bool ok = true;
    for (const int records : {1000, 10000}) {
        const ChildRun engine = RunChild(argv[0], "engine", records, kResultFile);
        // Rows per page come from the engine's page count, rounded up: 1000 records over 84 pages
        // gives (1000 + 83) / 84 = 12. The value is 1 when the engine made no pages.
        const int perPage = engine.pages > 0 ? (records + engine.pages - 1) / engine.pages : 1;
        const ChildRun direct =
            RunChild(argv[0], "direct", records, kResultFile, std::to_string(perPage));
        // The run fails when either child reported no time or failed, or when direct drawing made
        // a different number of pages.
        ok = ok && engine.seconds > 0 && direct.seconds > 0 && engine.pages == direct.pages;
        std::printf("%-8s %8d %6d %9.2f %10.1f %8s\n", "direct", records, direct.pages,
                    direct.seconds, direct.mib, "1.00");
        // The ratio is engine time over direct time, so a value above 1.00 means the engine was
        // slower.
        std::printf("%-8s %8d %6d %9.2f %10.1f %8.2f\n", "engine", records, engine.pages,
                    engine.seconds, engine.mib, engine.seconds / direct.seconds);
    }
    return ok ? 0 : 1;
}
