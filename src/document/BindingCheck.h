#pragma once

#include <QSet>
#include <QStringList>

namespace vevezo {

class TRptDesigner;
class TRptDSO;
class TRptDSOs;
struct ValueBinding;

// Finds the references of reports that cannot resolve against their data sources: a source that
// is not bound, a field the source does not have, a three-part path whose middle is no chapter,
// and sources that no report uses. Nothing is looked up for a record: only names are compared,
// so a check costs no more than opening the sources.
class BindingCheck {
public:
    // Checks one report by name: its loaded page and the sources it reads (none when it has no
    // sources). The design's own warnings (what the reader did not take) are included.
    void Report(const QString& report, const TRptDesigner& page, TRptDSOs* sources);
    // The warnings so far, with every source of the collections checked that no report used.
    QStringList Finish() const;

private:
    void Reference(const QString& where, const ValueBinding& binding, TRptDSOs* sources);
    void Field(const QString& where, TRptDSO& source, const QString& path);

    QString report_;
    QStringList warnings_;
    QList<TRptDSOs*> collections_;
    QSet<const TRptDSO*> used_;
};

} // namespace vevezo
