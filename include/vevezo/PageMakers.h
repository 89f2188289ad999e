#pragma once

#include <QObject>
#include <QString>
#include <vevezo/Export.h>
#include <vevezo/RptPage.h>

namespace vevezo {

// Turns one report into pages: its design in a hidden report page, its pages counted (one per
// record of the main source, the pages a flowing main element plans, or one) and rendered when
// first needed.
class VEVEZO_EXPORT IRptPageMaker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption)
    Q_PROPERTY(int PageCount READ PageCount)

public:
    // The report's title.
    virtual QString Caption() const = 0;
    virtual int PageCount() const = 0;
    // The hidden page holding the report's design.
    virtual IRptPage* Page() = 0;

protected:
    explicit IRptPageMaker(QObject* parent = nullptr) : QObject(parent) {}
};

// The page makers of all reports of an opened report set, numbering their pages one by one or
// as one run.
class VEVEZO_EXPORT IRptPageMakers : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int TotalPages READ TotalPages)
    Q_PROPERTY(bool RunOn READ RunOn)

public:
    virtual int Count() const = 0;
    Q_INVOKABLE virtual vevezo::IRptPageMaker* Items(int index) const = 0;
    virtual int TotalPages() const = 0;
    // Whether page numbers run on from one report to the next.
    virtual bool RunOn() const = 0;

protected:
    explicit IRptPageMakers(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace vevezo
