/*
 * Keeps the current report and 1-based page over a list of shown reports and moves them. Every
 * move checks the target against each report's page count and leaves the position as it was when
 * the target is out of range. Status and the go-to prompt read the same state, adding a report's
 * numberOffset when the position was built with run-on numbers.
 */
#include "viewer/ViewPosition.h"

#include "common/Messages.h"
#include "common/Numbers.h"

namespace vevezo {

// With no reports, report stays at -1; the methods that index reports_ check HasPages or the range
// first.
ViewPosition::ViewPosition(QList<ShownReport> reports, bool runOnNumbers)
    : reports_(std::move(reports)), runOn_(runOnNumbers), report_(reports_.isEmpty() ? -1 : 0) {}

int ViewPosition::TotalPages() const {
    int total = 0;
    for (const ShownReport& r : reports_) {
        total += r.pages;
    }
    return total;
}

bool ViewPosition::Previous() {
    if (!HasPages()) {
        return false;
    }
    if (page_ > 1) {
        --page_;
        return true;
    }
    if (report_ > 0) {
        --report_;
        page_ = reports_[report_].pages;
        return true;
    }
    return false;
}

bool ViewPosition::Next() {
    if (!HasPages()) {
        return false;
    }
    if (page_ < reports_[report_].pages) {
        ++page_;
        return true;
    }
    if (report_ + 1 < reports_.size()) {
        ++report_;
        page_ = 1;
        return true;
    }
    return false;
}

void ViewPosition::First() {
    Select(0, 1);
}

void ViewPosition::Last() {
    if (HasPages()) {
        Select(static_cast<int>(reports_.size()) - 1, reports_.back().pages);
    }
}

void ViewPosition::SelectReport(int report) {
    Select(report, 1);
}

void ViewPosition::Select(int report, int page) {
    // Any out-of-range report or page is ignored, so First on no reports changes nothing.
    if (report >= 0 && report < reports_.size() && page >= 1 && page <= reports_[report].pages) {
        report_ = report;
        page_ = page;
    }
}

QString ViewPosition::Status() const {
    if (!HasPages()) {
        return {};
    }
    const ShownReport& r = reports_[report_];
    QString status = QStringLiteral("%1/%2").arg(page_).arg(r.pages);
    if (runOn_) {
        // For example, page 2 of 5 with offset 5 and 12 pages in all reads 2/5[7/12].
        status += QStringLiteral("[%1/%2]").arg(page_ + r.numberOffset).arg(TotalPages());
    }
    return status;
}

QString ViewPosition::GoToPrompt() const {
    const QString prompt = QString::fromUtf8(msg::GoToPagePrompt);
    if (reports_.size() > 1 && !runOn_ && HasPages()) {
        return reports_[report_].name + QStringLiteral("\r\n") + prompt;
    }
    return prompt;
}

QString ViewPosition::GoToSuggestion() const {
    if (!HasPages()) {
        return {};
    }
    return QString::number(page_ + (runOn_ ? reports_[report_].numberOffset : 0));
}

bool ViewPosition::GoTo(const QString& answer) {
    // Answering with the suggestion, which is the current page, counts as no move.
    if (!HasPages() || answer.isEmpty() || answer == GoToSuggestion()) {
        return false;
    }
    // A whole decimal number, without sign or blanks.
    if (answer.front() == u'+' || answer.front() == u'-') {
        return false;
    }
    const std::optional<int> number = TryStrictInt(answer);
    if (!number) {
        return false;
    }
    int report = report_;
    int page = *number;
    if (runOn_) {
        report = -1;
        for (qsizetype i = 0; i < reports_.size(); ++i) {
            const ShownReport& r = reports_[i];
            // For example, reports of 5 and 7 pages have offsets 0 and 5; answer 7 falls in the
            // second (5 < 7 ≤ 12) and becomes its page 2.
            if (r.numberOffset < page && page <= r.numberOffset + r.pages) {
                report = static_cast<int>(i);
                page -= r.numberOffset;
                break;
            }
        }
        if (report < 0) {
            return false;
        }
    }
    // Without run-on numbers this is the only check, made against the current report.
    if (page < 1 || page > reports_[report].pages) {
        return false;
    }
    report_ = report;
    page_ = page;
    return true;
}

} // namespace vevezo
