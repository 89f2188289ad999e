// How soon the viewer shows a long report: a set of 2,000 one-record pages of 40 bound texts
// each (a packet), opened, its pages made, and the viewer window laid out and its first pages
// drawn and written as a screenshot; against rendering every page to PDF, which the viewer
// never waits for.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

namespace {

QString LongSet(int records) {
    QString rows;
    for (int i = 1; i <= records; ++i) {
        rows += QStringLiteral("<Row n=\"%1\"/>").arg(i);
    }
    QString texts;
    for (int k = 0; k < 40; ++k) {
        texts += QStringLiteral("<div ID=\"N%1\" Left=\"40\" Top=\"%2\" Width=\"600\" "
                                "Height=\"24\" Border=\"1\" DataType=\"1\" DataSource=\"R\" "
                                "DataField=\"R.n\"/>")
                     .arg(k)
                     .arg(40 + 26 * k);
    }
    return QStringLiteral(
               "<BVReports url=\"http://www.vevezo.org/\"><Item Name=\"长报表\">"
               "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">%1</BVReport><DataSources>"
               "<Item DataType=\"3\" IsMain=\"-1\"><BVDataPacket Name=\"R\"><MetaData><Fields>"
               "<Field Name=\"n\" Type=\"3\"/></Fields></MetaData><RowData>%2</RowData>"
               "</BVDataPacket></Item></DataSources></Item></BVReports>")
        .arg(texts, rows);
}

} // namespace

int main(int argc, char** argv) {
    vevezo::PrepareHeadlessRuntime();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString text = LongSet(2000);
    QElapsedTimer clock;
    clock.start();
    vevezo::ReportSet set;
    vevezo::ViewOptions options;
    options.screenshot = dir.filePath(QStringLiteral("first.png"));
    const bool shown = set.OpenText(text) && set.MakePages() && set.View(options);
    const double firstPage = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const bool rendered = bool(set.Render(dir.filePath(QStringLiteral("all.pdf")), {300, {}}));
    const double allPages = clock.nsecsElapsed() / 1e9;
    std::printf("pages %d: viewer shows the first page %.2f s after opening; rendering every page "
                "takes %.2f s more\n",
                set.PageCount(), firstPage, allPages);
    return shown && rendered ? 0 : 1;
}
