#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vevezo/Enums.h>

class QObject;

namespace vevezo {

// What a bound value is: the field's value, caption, sum or count, an expression, ...
enum EnumRptBoundDataType : int {
    rdtNone = 0,
    rdtDataValue = 1,
    rdtDataCaption = 2,
    rdtDataSum = 3,
    rdtDataCount = 4,
    rdtDBSet = 5,
    rdtDBSQL = 6,
    rdtExpress = 7,
    // Added to a kind when the field's value list applies.
    rdtDataListMask = 4095
};

// Which format applies to a bound value.
enum EnumRptBoundFormatType : int { rftNone = 0, rftDefault = 1, rftDefine = 2 };

// An element's (or cell's) binding to a data source.
struct ValueBinding {
    int dataType = rdtNone;
    QString dataSource;
    QString dataField;
    int formatType = 0;
    QString format;
};

// Which record a bound value is looked up for: the record of the main source (from 1) and the
// nested record within it (from 1). 0 is taken as the first.
struct RecordPosition {
    int row = 1;
    int subRow = 1;
    // Asked for a row that stands outside the records (a table's header, total and footer
    // rows): a sum or count over a chapter then covers the nested records of every record.
    bool allRecords = false;
};

// The kind of a data type without the value-list mark.
int BoundKind(int dataType);

// What a bound element shows in the designer instead of data: "Caption(field)", "Sum(field)",
// "Count(field)" or the field itself.
QString BindingPlaceholder(int dataType, const QString& dataField);

// The page's value lookup as elements call it (GetRptSourceData of the report page); an empty
// function when the report has no data sources.
using ValueLookup = std::function<QVariant(const QObject* element, MotherType elementType,
                                           const ValueBinding& binding, RecordPosition at)>;

} // namespace vevezo
