#pragma once

#include "data/sources/RptDSOs.h"
#include "pages/RptEMFMakers.h"
#include "providers/RptDocs.h"

#include <QString>

// Adds a report of one page per record of a packet of `records` records, showing the design,
// and a maker that made its pages.
inline vevezo::TRptEMFMaker* AddPacketReport(vevezo::TRptDocs& docs, vevezo::TRptEMFMakers& makers,
                                             int records, const QString& design) {
    using namespace vevezo;
    TRptDoc* provider = docs.Add();
    provider->SetXML(design);
    provider->CreateDataSources();
    TRptDSO* rows = provider->DataSources()->Add();
    QString packet;
    for (int i = 0; i < records; ++i) {
        packet += QStringLiteral("<Row/>");
    }
    rows->SetSource(QStringLiteral("<BVDataPacket Name=\"R\"><MetaData><Fields><Field "
                                   "Name=\"a\" Type=\"3\"/></Fields></MetaData><RowData>%1"
                                   "</RowData></BVDataPacket>")
                        .arg(packet));
    rows->SetDataType(EnumRptDSType::rptDSxmldb);
    rows->Open();
    rows->SetIsMain(true);
    TRptEMFMaker* maker = makers.Add();
    maker->SetProvider(provider);
    return maker;
}
