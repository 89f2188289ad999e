#pragma once

#include "common/IndexEnumerator.h"
#include "providers/RptDoc.h"

#include <QList>
#include <QObject>

namespace vevezo {

class TRptDocs;

// Walks the providers of a collection; a clone goes on from the same position.
class TRptPvdsEnumerator : public IndexEnumerator<TRptDocs, TRptDoc> {
public:
    using IndexEnumerator::IndexEnumerator;
    TRptPvdsEnumerator Clone() const { return TRptPvdsEnumerator(Source(), Position()); }
};

// The reports of one report set, optionally sharing one data-source collection.
class TRptDocs : public IRptProviders {
    Q_OBJECT

public:
    explicit TRptDocs(QObject* parent = nullptr);
    ~TRptDocs() override;

    TRptDoc* Add() override { return Insert(-1); }
    // Places a new provider at the index; an index outside the list appends.
    TRptDoc* Insert(int index) override;
    int Count() const override { return static_cast<int>(items_.size()); }
    void Clear() override;
    void Delete(int index) override;
    TRptDoc* Items(int index) const override;
    RptDocPtr Item(int index) const;
    // The item at the index copies the given provider; out of range does nothing.
    void SetItems(int index, IRptProvider* provider) override;
    TRptPvdsEnumerator NewEnum() const { return TRptPvdsEnumerator(this); }
    int IndexOfProvider(IRptProvider* provider) const override;
    TRptDoc* ProviderByID(int id) const override;

    int Tag() const override { return tag_; }
    void SetTag(int tag) override { tag_ = tag; }
    bool CoPages() const override { return coPages_; }
    void SetCoPages(bool value) override { coPages_ = value; }
    // Switching on gives every provider one new, empty shared collection; switching off only
    // clears the flag.
    int SingleDataSources() const override { return single_; }
    void SetSingleDataSources(int value) override;
    TRptDSOs* DataSources() const override { return sources_.get(); }
    const std::shared_ptr<TRptDSOs>& SharedSources() const { return sources_; }

private:
    QList<RptDocPtr> items_;
    int tag_ = 0;
    bool coPages_ = false;
    int single_ = 0;
    std::shared_ptr<TRptDSOs> sources_;
};

} // namespace vevezo
