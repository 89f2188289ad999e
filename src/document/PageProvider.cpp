// The report page's hand-over with its provider: the design given back and taken, bound values
// and page information.
#include "common/Error.h"
#include "common/Messages.h"
#include "document/RptDesigner.h"

namespace vevezo {

void TRptDesigner::SetProvider(IRptDesignProvider* provider) {
    if (provider == provider_) {
        return;
    }
    lastError_.clear();
    try {
        if (provider_ && dirty_) {
            // A design that cannot be written keeps the old provider: no edit is dropped.
            const QString design = WrittenDesign();
            if (!design.isEmpty()) {
                provider_->SetXML(design);
                if (provider_->State() == RptProviderState::rpsUnspecial) {
                    provider_->SetState(RptProviderState::rpsDirty);
                }
            }
        }
        provider_ = provider;
        if (provider_) {
            const QString design = provider_->XML();
            if (!LoadDesignXML(design) && !design.isEmpty()) {
                lastError_ = NotLoadedReason();
            }
            provider_->OpenUnparsedSources(false);
        }
    } catch (const Error& e) {
        // A design that cannot be read completely leaves the page with what was read; the
        // designer shows it, the host can correct it, and the page makers report it.
        lastError_ = e.text();
    } catch (const std::bad_alloc&) {
        lastError_ = QString::fromUtf8(msg::OutOfMemory);
    } catch (const std::exception& e) {
        lastError_ = QString::fromLocal8Bit(e.what());
    }
}

void TRptDesigner::SetShowSource(bool value) {
    showSource_ = value;
    if (!value && provider_) {
        provider_->OpenUnparsedSources(true);
    }
    emit Changed();
}

int TRptDesigner::GetPageInfo(int code) {
    return pageInfoHandler_ ? pageInfoHandler_->GetPageInfo(code) : 0;
}

QVariant TRptDesigner::GetRptSourceData(const QObject*, MotherType, int dataType,
                                        const QString& dataSource, const QString& dataField,
                                        int formatType, const QString& format, int row,
                                        int subRow) {
    return SourceValue({dataType, dataSource, dataField, formatType, format}, {row, subRow});
}

QVariant TRptDesigner::SourceValue(const ValueBinding& binding, RecordPosition at) {
    IRptSourcesValues* values = provider_ ? provider_->SourcesValues() : nullptr;
    return values ? values->LookupValue(binding, at, this) : QVariant();
}

ValueLookup TRptDesigner::SourceDataLookup() {
    return [this](const QObject*, MotherType, const ValueBinding& binding, RecordPosition at) {
        return SourceValue(binding, at);
    };
}

} // namespace vevezo
