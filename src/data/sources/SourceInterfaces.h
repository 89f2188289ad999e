#pragma once

#include "data/sources/ValueBinding.h"

#include <QString>
#include <QVariant>
#include <vevezo/RptSources.h>

namespace vevezo {

// What page information a lookup or script asks for while a page is made.
enum PageInfoCode : int {
    pageInfoNumber = 1,     // the page's number (run on across reports when asked)
    pageInfoCount = 2,      // the number of pages
    pageInfoMainSource = 3, // the index of the main data source, or -1
    pageInfoMainData = 4,   // 1 when the page shows the main data
    pageInfoLayered = 5,    // 1 when it shows records with nested ones
    pageInfoFirstRow = 6,   // the first data row on the page
    pageInfoLastRow = 7,    // the last data row on the page
};

// Answers the page-information codes while a page is made.
class IRptPageInfoEnumerator {
public:
    virtual ~IRptPageInfoEnumerator() = default;
    // A PageInfoCode; other codes answer 0.
    virtual int GetPageInfo(int code) = 0;
};

// The value lookup of a data-source collection.
class IRptSourcesValues {
public:
    virtual ~IRptSourcesValues() = default;
    // The value of a binding for a record position.
    virtual QVariant LookupValue(const ValueBinding& binding, RecordPosition at,
                                 IRptPageInfoEnumerator* pageInfo) = 0;
    // The same in its published form, each part of the binding and the position an argument.
    QVariant GetValue(int dataType, const QString& dataSource, const QString& dataField,
                      int formatType, const QString& format, int row, int subRow,
                      IRptPageInfoEnumerator* pageInfo) {
        return LookupValue({dataType, dataSource, dataField, formatType, format}, {row, subRow},
                           pageInfo);
    }
};

} // namespace vevezo
