/*
 * Prints a report through the Qt print backend onto its PDF printer, then reads the file back with
 * the pdftotext and pdfinfo tools. The checks cover the pages chosen, the copy count, the paper
 * and the title. The report, its data source and the page maker are wired together before
 * RunPrintJob. The data source is opened and marked main so that each of its three rows gives a
 * page.
 */
#include "printing/QtPrintBackend.h"

#include "TestSupport.h"
#include "data/sources/RptDSOs.h"
#include "pages/RptEMFMakers.h"
#include "printing/PrintJob.h"
#include "printing/PrinterSettings.h"
#include "providers/RptDocs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Waits up to 20 seconds. A timeout is noted as a failure, but whatever output there is still
// comes back.
QString Output(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(QtPrintBackend, ThePdfPrinterIsAlwaysOfferedAndPrintsReports) {
    QtPrintBackend backend;
    TPrinterSettings settings(backend);
    ASSERT_TRUE(settings.GetPrinter());
    const QStringList printers = settings.GetPrinters();
    ASSERT_FALSE(printers.isEmpty());
    EXPECT_EQ(printers.last(), QStringLiteral("PDF 文件"));
    settings.SelectPrinter(static_cast<int>(printers.size()) - 1);
    ASSERT_TRUE(settings.CheckDeviceMode(false));
    EXPECT_EQ(settings.FindPaper(1480, 2100).code, 11);
    EXPECT_TRUE(settings.FindPaper(2970, 2100).landscape);

    // A report of three A5 pages, one name each.
    TRptDocs docs;
    TRptDoc* provider = docs.Add();
    provider->SetXML(QStringLiteral(
        "<BVReport Title=\"名册\" PaperConst=\"11\" PaperWidth=\"1480\" PaperHeight=\"2100\">"
        "<div ID=\"Name\" Left=\"10\" Top=\"10\" Width=\"200\" Height=\"30\" DataType=\"1\" "
        "DataField=\"People.Name\"/></BVReport>"));
    provider->CreateDataSources();
    TRptDSO* people = provider->DataSources()->Add();
    people->SetSource(QStringLiteral(
        "<BVDataPacket Name=\"People\"><MetaData><Fields><Field Name=\"Name\" Type=\"202\"/>"
        "</Fields></MetaData><RowData><Row Name=\"张三\"/><Row Name=\"李四\"/><Row "
        "Name=\"王五\"/></RowData></BVDataPacket>"));
    people->SetDataType(EnumRptDSType::rptDSxmldb);
    people->Open();
    people->SetIsMain(true);
    TRptEMFMakers makers;
    makers.Add()->SetProvider(provider);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // Sends the printed output to this file.
    backend.SetPdfFile(pdf);
    PrintOptions options;
    // Pages 3 and 1 in two copies make the four pages that pdfinfo must count. The second row's
    // name must never appear, and the first row's name comes out before the third's even though 3
    // is listed first.
    options.pages = QStringLiteral("3,1");
    options.copies = 2;
    RunPrintJob(makers, settings, options);
    const QString text = Output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("张三")), 2);
    EXPECT_EQ(text.count(QStringLiteral("王五")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("李四")));
    EXPECT_LT(text.indexOf(QStringLiteral("张三")), text.indexOf(QStringLiteral("王五")));
    const QString info = Output(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4"))))
        << info.toStdString();
    // The report's paper: A5, 420 x 595 points.
    EXPECT_TRUE(info.contains(QStringLiteral("420 x 595 pts (A5)"))) << info.toStdString();
    // The document title is a fixed prefix joined to the report's Title attribute.
    EXPECT_TRUE(info.contains(QStringLiteral("晨岚报表:名册"))) << info.toStdString();
}
