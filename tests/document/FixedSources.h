/*
 * Test helpers that turn a value request into one comparable line of text, and a provider that is
 * also its own data-source object. SourcesValues returns this, so any caller that asks it for
 * values reaches LookupValue. LookupValue appends the request text before returning the fixed
 * answer.
 */
#pragma once

#include "document/RptInterfaces.h"

#include <QStringList>

// A value request as text: "kind|source|field|format type|format|row|sub-row".
inline QString RequestText(const vevezo::ValueBinding& b, vevezo::RecordPosition at) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(b.dataType)
        .arg(b.dataSource, b.dataField)
        .arg(b.formatType)
        .arg(b.format)
        .arg(at.row)
        .arg(at.subRow);
}

// A provider whose data sources answer one fixed value and note every request.
struct FixedSources : vevezo::IRptDesignProvider, vevezo::IRptSourcesValues {
    // Returned as is by every lookup; a default-constructed QVariant stays invalid until a test
    // sets it.
    QVariant answer;
    QStringList requests;

    QString XML() const override { return QStringLiteral("<BVReport/>"); }
    void SetXML(const QString&) override {}
    vevezo::RptProviderState State() const override {
        return vevezo::RptProviderState::rpsUnspecial;
    }
    void SetState(vevezo::RptProviderState) override {}
    IRptSourcesValues* SourcesValues() override { return this; }
    void OpenUnparsedSources(bool) override {}
    QVariant LookupValue(const vevezo::ValueBinding& b, vevezo::RecordPosition at,
                         vevezo::IRptPageInfoEnumerator*) override {
        requests << RequestText(b, at);
        return answer;
    }
};
