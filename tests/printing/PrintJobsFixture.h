/*
 * Provides the fixture shared by the print tests: a recording print backend with one printer,
 * printer settings bound to it, and report providers with matching page makers built from inline
 * XML. Report adds one report per call, titled by its position, whose main data source holds one
 * row per name, so each name becomes a page. Printed flattens the backend's documents into text
 * for comparisons.
 */
#pragma once

#include "TestSupport.h"
#include "data/sources/RptDSOs.h"
#include "pages/RptEMFMakers.h"
#include "printing/PrinterSettings.h"
#include "printing/RecordingPrintBackend.h"
#include "providers/RptDocs.h"

#include <gtest/gtest.h>

using namespace vevezo;

// Field mask marking orientation, paper size, length and width as set; used in the printer's mode
// and expected in written modes.
inline constexpr int kAll =
    dmOrientationField | dmPaperSizeField | dmPaperLengthField | dmPaperWidthField;

// Reports of one page a person, each page showing the name; one printer taking A3, A4 and A5.
struct PrintJobs : ::testing::Test {
    TRptDocs docs;
    TRptEMFMakers makers;
    RecordingPrintBackend backend;
    // Declared after backend, because members are built in declaration order and backend must
    // exist when settings is constructed with it.
    TPrinterSettings settings{backend};

    void SetUp() override {
        // A single printer named office, set to portrait on paper code 9, offering codes 8, 9 and
        // 11 with their sizes in tenths of a millimetre.
        backend.printers = {{QStringLiteral("office"),
                             DeviceMode{kAll, dmOrientPortrait, 9, 0, 0},
                             {600, 600},
                             {{8, 2970, 4200}, {9, 2100, 2970}, {11, 1480, 2100}}}};
    }
    // The default page attributes give A4 by code and size; a caller's text replaces them
    // entirely.
    void Report(const QStringList& names, const char* page = "PaperConst=\"9\" "
                                                             "PaperWidth=\"2100\" "
                                                             "PaperHeight=\"2970\"") {
        TRptDoc* provider = docs.Add();
        // The title number is one more than the makers already present, so reports are numbered
        // from 1 in the order they are added.
        provider->SetXML(QStringLiteral("<BVReport Title=\"名册%1\" %2><div ID=\"Name\" "
                                        "Left=\"10\" Top=\"10\" Width=\"200\" Height=\"30\" "
                                        "DataType=\"1\" DataField=\"People.Name\"/></BVReport>")
                             .arg(makers.Count() + 1)
                             .arg(QLatin1String(page)));
        // Data sources are created before one is added; the source is then opened and made main,
        // so the report shows a page per row.
        provider->CreateDataSources();
        TRptDSO* people = provider->DataSources()->Add();
        QString rows;
        for (const QString& name : names) {
            rows += QStringLiteral("<Row Name=\"%1\"/>").arg(name);
        }
        people->SetSource(QStringLiteral("<BVDataPacket Name=\"People\"><MetaData><Fields><Field "
                                         "Name=\"Name\" Type=\"202\"/></Fields></MetaData>"
                                         "<RowData>%1</RowData></BVDataPacket>")
                              .arg(rows));
        people->SetDataType(EnumRptDSType::rptDSxmldb);
        people->Open();
        people->SetIsMain(true);
        // One maker per provider, added last, so that Count above still gave the number of earlier
        // reports.
        makers.Add()->SetProvider(provider);
    }
    // Every document as "title: page texts | page texts".
    QStringList Printed() const {
        QStringList printed;
        for (const PrintedDoc& doc : backend.docs) {
            QStringList pages;
            for (const PrintedPage& page : doc.pages) {
                pages << page.texts.join(u' ');
            }
            // Pages of one document are separated by a bar, and texts on one page by a space.
            printed << doc.title + QStringLiteral(": ") + pages.join(QStringLiteral(" | "));
        }
        return printed;
    }
};
