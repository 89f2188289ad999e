#pragma once

#include "document/PageData.h"
#include "table/RowGroups.h"
#include "table/RowMeasure.h"
#include "table/TableData.h"
#include "table/TablePaging.h"

#include <optional>

namespace vevezo {

class TRptTable;

// Cuts the rows a data-driven table repeats for its records into pages: the records (or records
// with their nested records, in bands) each page holds, and the totals and footers after the
// last record, on further pages when they do not fit. Heights are design pixels; the space of
// a page is the table's control height less the rows it repeats there.
class TablePlanner {
public:
    // `measure` is needed when a repeated group grows with its content; without it the design
    // heights are used.
    TablePlanner(const TRptTable& table, const TableData& data, std::optional<RowMeasure> measure,
                 AddPageFunction addPage, PlanProgress progress = {});

    void Plan();

private:
    // The free space for repeated rows of the first page or of a later one.
    qint64 PageSpace(bool first) const;
    std::shared_ptr<TPageInfo> NewPage();
    void Emit(std::shared_ptr<TPageInfo> page, bool last, qint64 rest);
    // Totals, then footers, as many as fit into `rest`.
    void FitClosingRows(TPageInfo& page, qint64 rest) const;
    // Pages for the totals and footers that did not fit on the last page.
    void ClosingPages(int totalLast, int footerLast);
    GroupHeights Heights(const RowGroup& group, RecordPosition at);
    // Tells the progress now and then; throws Cancelled when it asks to stop.
    void Planned(int record);

    void FixedFlat();
    void MeasuredFlat();

    // Band planning (TableBands.cpp).
    void Bands();
    void PutBand(size_t k, PageBand band);
    void ClosePage(bool last);
    void NewBandPage();
    void FixedNested(int record, int nested);
    void MeasuredNested(int record, int nested);
    void SubTotals(int record, int firstNested, int lastNested, bool ownBand);

    const TRptTable& table_;
    const TableData& data_;
    std::optional<RowMeasure> measure_;
    AddPageFunction addPage_;
    PlanProgress progress_;
    int told_ = 0;
    RowGroups groups_;
    std::optional<QString> subField_;
    bool dataMeasured_ = false;
    bool subMeasured_ = false;
    int pageCounter_ = -1;

    // The state of band planning.
    std::vector<PageBand> plan_;
    size_t band_ = 0;
    qint64 free_ = 0;
    bool continuing_ = false;
};

} // namespace vevezo
