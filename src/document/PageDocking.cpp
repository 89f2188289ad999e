// The report page's docking: docked elements laid out inside the content rectangle.
#include "common/ScopeGuard.h"
#include "document/RptDesigner.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace vevezo {

void TRptDesigner::AlignElements() {
    // While a design is read, docking waits until every element is in place.
    if (aligning_ || loading_) {
        return;
    }
    const ValueScope aligning(aligning_, true);
    // The edges move by the docked elements' sizes; kept wide, so that many large elements do
    // not overflow them (an element keeps what it is given within its bounds).
    const QRect area = GetContentRect();
    qint64 left = area.left();
    qint64 top = area.top();
    qint64 right = qint64(area.left()) + area.width();
    qint64 bottom = qint64(area.top()) + area.height();

    auto docked = [this](TAlign align, auto before) {
        QList<TRptElement*> list;
        for (TRptElement* e : elements_) {
            if (e->Align() == align) {
                list.append(e);
            }
        }
        std::stable_sort(list.begin(), list.end(), before);
        return list;
    };
    // Docked elements go in the order of their near edge, and of their far edge where those
    // meet: an empty element laid before another shares its near edge, and must stay before it
    // when the design is read again.
    const auto byTop = [](TRptElement* a, TRptElement* b) {
        return std::pair(a->Top(), qint64(a->Top()) + a->Height()) <
               std::pair(b->Top(), qint64(b->Top()) + b->Height());
    };
    const auto byBottom = [](TRptElement* a, TRptElement* b) {
        return std::pair(qint64(a->Top()) + a->Height(), a->Top()) >
               std::pair(qint64(b->Top()) + b->Height(), b->Top());
    };
    const auto byLeft = [](TRptElement* a, TRptElement* b) {
        return std::pair(a->Left(), qint64(a->Left()) + a->Width()) <
               std::pair(b->Left(), qint64(b->Left()) + b->Width());
    };
    const auto byRight = [](TRptElement* a, TRptElement* b) {
        return std::pair(qint64(a->Left()) + a->Width(), a->Left()) >
               std::pair(qint64(b->Left()) + b->Width(), b->Left());
    };

    for (TRptElement* e : docked(TAlign::alTop, byTop)) {
        e->SetGeometry(left, top, right - left, e->Height());
        top += e->Height();
    }
    for (TRptElement* e : docked(TAlign::alBottom, byBottom)) {
        e->SetGeometry(left, bottom - e->Height(), right - left, e->Height());
        bottom -= e->Height();
    }
    for (TRptElement* e : docked(TAlign::alLeft, byLeft)) {
        e->SetGeometry(left, top, e->Width(), bottom - top);
        left += e->Width();
    }
    for (TRptElement* e : docked(TAlign::alRight, byRight)) {
        e->SetGeometry(right - e->Width(), top, e->Width(), bottom - top);
        right -= e->Width();
    }
    for (TRptElement* e : docked(TAlign::alClient, byTop)) {
        e->SetGeometry(left, top, right - left, bottom - top);
    }
}

} // namespace vevezo
