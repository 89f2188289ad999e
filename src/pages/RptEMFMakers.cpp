/*
 * Keeps the report set's page makers in a list, each also parented to this object, and answers for
 * all of them at once: whether any tiles pages on a sheet, how many pages they hold, and whether
 * their pages are numbered as one run or each from 1.
 */
#include "pages/RptEMFMakers.h"

namespace vevezo {

TRptEMFMaker* TRptEMFMakers::Add() {
    auto* maker = new TRptEMFMaker(this);
    makers_.append(maker);
    return maker;
}

// An index out of range is ignored rather than thrown on.
void TRptEMFMakers::Delete(int index) {
    if (index >= 0 && index < Count()) {
        delete makers_.takeAt(index);
    }
}

void TRptEMFMakers::Clear() {
    while (!makers_.isEmpty()) {
        delete makers_.takeLast();
    }
}

bool TRptEMFMakers::AnyTiled() const {
    for (TRptEMFMaker* maker : makers_) {
        if (maker->MakerPage()->PageMergeMode() != TPageMergeMode::pmmNone) {
            return true;
        }
    }
    return false;
}

int TRptEMFMakers::TotalPages() const {
    int total = 0;
    for (TRptEMFMaker* maker : makers_) {
        total += maker->Pages().Count();
    }
    return total;
}

void TRptEMFMakers::SetRunOn(bool on) {
    runOn_ = on;
    SetRunOnNumbers(makers_, on);
}

// Pages are totalled first so every maker gets the shared total along with its own offset. For
// makers of 3 and 2 pages with the run on, the offsets are 0 and 3 and the total is 5. With it
// off, every maker gets offset 0 and total 0.
void SetRunOnNumbers(const QList<TRptEMFMaker*>& makers, bool on) {
    int total = 0;
    for (TRptEMFMaker* maker : makers) {
        total += on ? maker->Pages().Count() : 0;
    }
    int offset = 0;
    for (TRptEMFMaker* maker : makers) {
        maker->Pages().SetNumbering(offset, total);
        if (on) {
            offset += maker->Pages().Count();
        }
    }
}

} // namespace vevezo
