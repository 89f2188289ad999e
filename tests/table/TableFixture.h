#pragma once

#include "data/sources/XmlData.h"
#include "document/RptDesigner.h"
#include "table/RptTable.h"
#include "table/TablePaging.h"

#include <QStringList>
#include <vector>

// A packet source "Orders" of records with an id and nested "Items" records; record r has
// nested[r - 1] of them.
inline QVariant OrdersPacket(const std::vector<int>& nested) {
    QString rows;
    for (size_t r = 0; r < nested.size(); ++r) {
        QString items;
        for (int s = 1; s <= nested[r]; ++s) {
            items += QStringLiteral("<Row qty=\"%1\"/>").arg(s);
        }
        rows += QStringLiteral("<Row id=\"%1\"><RowData Field=\"Items\">%2</RowData></Row>")
                    .arg(r + 1)
                    .arg(items);
    }
    return QVariant::fromValue(vevezo::XmlData::Parse(
        QStringLiteral("<BVDataPacket><MetaData><Fields><Field Name=\"id\" Type=\"3\"/><Field "
                       "Name=\"Items\" Type=\"136\"><Fields><Field Name=\"qty\" Type=\"3\"/>"
                       "</Fields></Field></Fields></MetaData><RowData>%1</RowData>"
                       "</BVDataPacket>")
            .arg(rows)));
}

// A row of the given type and height with one cell bound to a field of Orders (none: unbound).
inline QString TableRow(vevezo::EnumGridRowType type, int height, const char* field = nullptr,
                        const char* extra = "") {
    const QString cell = field
                             ? QStringLiteral("<TD Col=\"0\" DataType=\"1\" DataField=\"%1\" %2/>")
                                   .arg(QLatin1String(field), QLatin1String(extra))
                             : QStringLiteral("<TD Col=\"0\" %1/>").arg(QLatin1String(extra));
    return QStringLiteral("<TR Height=\"%1\" RowType=\"%2\">%3</TR>")
        .arg(height)
        .arg(int(type))
        .arg(cell);
}

// A main table bound to Orders, one column, no margins, a control `height` high, of the rows.
inline vevezo::TRptTable* OrdersTable(vevezo::TRptDesigner& page, int height, const QString& rows,
                                      const char* pageStyle = "0") {
    auto* table = new vevezo::TRptTable(&page);
    page.AddElement(table, vevezo::MotherType::mmGrid);
    table->SetXSLContent(QStringLiteral("<Table Border=\"1\" CellSpacing=\"0\" CellPadding=\"0\" "
                                        "AbsoluteHeight=\"%1\" DataSource=\"Orders\" IsMain=\"-1\" "
                                        "PageStyle=\"%2\"><ColGroup Count=\"1\" Col1=\"100\"/>%3"
                                        "</Table>")
                             .arg(height)
                             .arg(QLatin1String(pageStyle))
                             .arg(rows));
    return table;
}
