#pragma once

#include <QList>
#include <QString>

namespace vevezo {

// What the viewer knows of each report it shows.
struct ShownReport {
    QString name;
    int pages = 0;
    int numberOffset = 0; // pages of the reports before it, when numbers run on
};

// The current report and page of a viewer, and how they move: page by page across reports,
// to the first and last, by the report selector, or to a page number asked for.
class ViewPosition {
public:
    ViewPosition() = default;
    ViewPosition(QList<ShownReport> reports, bool runOnNumbers);

    bool HasPages() const { return !reports_.isEmpty(); }
    int Report() const { return report_; }
    int Page() const { return page_; }
    int TotalPages() const;
    const QList<ShownReport>& Reports() const { return reports_; }

    // One page back, to the previous report's last page from a first page; false at the very
    // first page.
    bool Previous();
    // One page on, to the next report's first page from a last page; false at the very last.
    bool Next();
    void First();
    void Last();
    // Page 1 of a report.
    void SelectReport(int report);
    void Select(int report, int page);

    // "k/m", with run-on numbers followed by "[k + offset/total]": 2/5[7/12].
    QString Status() const;
    // Asking for a page: the prompt (the report's name first when several are shown without
    // run-on numbers) and the suggested answer (the page's number, run on when numbers are).
    QString GoToPrompt() const;
    QString GoToSuggestion() const;
    // Goes to the page an answer names: a whole decimal number of a page of the current report,
    // or with run-on numbers of the report whose run holds it. False (nothing changes) for any
    // other answer.
    bool GoTo(const QString& answer);

private:
    QList<ShownReport> reports_;
    bool runOn_ = false;
    int report_ = -1;
    int page_ = 1;
};

} // namespace vevezo
