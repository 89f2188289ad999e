/*
 * Holds one report provider's settings and picks the data-source collection it reads: its own when
 * sources_ is set, else its owning collection's shared one. SetDataSources and CreateDataSources
 * both replace sources_, and ownsSources_ records whether the current one was made here.
 * AssignFrom copies the plain fields and takes the other provider's effective sources only when
 * there is an owner with single sources off.
 */
#include "providers/RptDoc.h"

#include "providers/RptDocs.h"

#include <atomic>

namespace vevezo {

namespace {

// Atomic so that providers made on several threads still get distinct numbers; the pre-increment
// makes the first one 1.
std::atomic<int> g_lastProviderId{0};

} // namespace

TRptDoc::TRptDoc() : id_(++g_lastProviderId) {}

TRptDoc::~TRptDoc() = default;

void TRptDoc::SetXML(const QString& xml) {
    if (xml != xml_) {
        xml_ = xml;
    }
}

void TRptDoc::SetDefault(int value) {
    // Compares truth, not value: from 1, setting 5 stores nothing, while setting 0 stores 0.
    if ((value != 0) != (default_ != 0)) {
        default_ = value;
    }
}

std::shared_ptr<TRptDSOs> TRptDoc::SharedSources() const {
    if (sources_) {
        return sources_;
    }
    return owner_ ? owner_->SharedSources() : nullptr;
}

void TRptDoc::SetDataSources(IRptSources* sources) {
    auto* collection = qobject_cast<TRptDSOs*>(sources);
    SetDataSources(collection ? collection->weak_from_this().lock() : nullptr);
}

IRptProviders* TRptDoc::Owner() const {
    return owner_;
}

void TRptDoc::SetDataSources(std::shared_ptr<TRptDSOs> sources) {
    if (sources == sources_) {
        return;
    }
    sources_ = std::move(sources);
    ownsSources_ = false;
}

bool TRptDoc::CreateDataSources() {
    if (ownsSources_) {
        return false;
    }
    sources_ = std::make_shared<TRptDSOs>();
    ownsSources_ = true;
    return true;
}

void TRptDoc::AssignFrom(IRptProvider* provider) {
    auto* source = qobject_cast<TRptDoc*>(provider);
    if (!source || source == this) {
        return;
    }
    name_ = source->name_;
    xml_ = source->xml_;
    tag_ = source->tag_;
    rptId_ = source->rptId_;
    fileName_ = source->fileName_;
    default_ = source->default_;
    state_ = source->state_;
    defaultChanged_ = source->defaultChanged_;
    if (owner_ && !owner_->SingleDataSources()) {
        SetDataSources(source->SharedSources());
    }
}

void TRptDoc::OpenUnparsedSources(bool databaseOnly) {
    if (TRptDSOs* sources = DataSources()) {
        sources->OpenUnparsed(databaseOnly);
    }
}

} // namespace vevezo
