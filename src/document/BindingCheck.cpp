#include "document/BindingCheck.h"

#include "common/Messages.h"
#include "data/sources/ExpressParser.h"
#include "data/sources/FieldPath.h"
#include "data/sources/ParameterSource.h"
#include "data/sources/RptDSOs.h"
#include "data/sources/SystemSource.h"
#include "document/RptDesigner.h"
#include "document/RptElement.h"

#include <cstring>

namespace vevezo {

namespace {

// A column's entry in a field description holds nested records: a chapter of a packet, or of a
// record set (described by its nested columns instead of a type).
bool IsChapter(xml::Node entry) {
    const auto type = xml::Attr(entry, "DataType");
    if (type) {
        return *type == QLatin1String("136");
    }
    for (const xml::Node child : xml::ChildElements(entry)) {
        if (std::strcmp(child.name(), "DataList") != 0) {
            return true;
        }
    }
    return false;
}

bool IsSystem(const TRptDSO& source) {
    return source.DataName().compare(QLatin1String(kSystemSourceName), Qt::CaseInsensitive) == 0;
}

// The sources every report has whether it reads them or not: the System source, and the
// parameters (whose own use is told by the command that was given them).
bool IsBuiltIn(const TRptDSO& source) {
    return IsSystem(source) ||
           source.DataName().compare(QLatin1String(kParameterSourceName), Qt::CaseInsensitive) == 0;
}

} // namespace

void BindingCheck::Report(const QString& report, const TRptDesigner& page, TRptDSOs* sources) {
    report_ = report;
    for (const QString& warning : page.DesignWarnings()) {
        warnings_ << QString::fromUtf8(msg::InReport).arg(report_, warning);
    }
    if (sources && !collections_.contains(sources)) {
        collections_ << sources;
    }
    std::vector<BoundReference> references;
    for (int i = 0; i < page.ElementCount(); ++i) {
        page.Element(i)->ListBindings(references);
    }
    for (const BoundReference& reference : references) {
        if (BoundKind(reference.binding.dataType) == rdtExpress) {
            for (const ValueBinding& inner : TExpressParser::References(
                     reference.binding.dataField, reference.binding.dataSource)) {
                Reference(reference.where, inner, sources);
            }
        } else {
            Reference(reference.where, reference.binding, sources);
        }
    }
}

void BindingCheck::Reference(const QString& where, const ValueBinding& binding, TRptDSOs* sources) {
    const int kind = BoundKind(binding.dataType);
    // Only values, captions, sums and counts name a field; a table names its source alone.
    if (kind != rdtNone && (kind < rdtDataValue || kind > rdtDataCount)) {
        return;
    }
    const QString name =
        binding.dataSource.isEmpty() ? SourceOfPath(binding.dataField) : binding.dataSource;
    const int index = sources ? sources->IndexOf(name) : -1;
    if (index < 0) {
        warnings_ << QString::fromUtf8(msg::InReport)
                         .arg(report_, QString::fromUtf8(msg::SourceNotBound).arg(where, name));
        return;
    }
    TRptDSO& source = *sources->Items(index);
    used_.insert(&source);
    if (kind != rdtNone) {
        Field(where, source, binding.dataField);
    }
}

void BindingCheck::Field(const QString& where, TRptDSO& source, const QString& path) {
    const QStringList parts = SplitFieldPath(path);
    const auto warn = [&](const QString& text) {
        warnings_ << QString::fromUtf8(msg::InReport).arg(report_, text);
    };
    if (parts.size() < 2) {
        warn(QString::fromUtf8(msg::NoFieldInPath).arg(where, path));
        return;
    }
    source.Open();
    if (!source.Parsed()) {
        return; // told when the sources are opened
    }
    const QString shown = source.ShownName();
    if (source.DataType() == EnumRptDSType::rptDSxml) {
        // A document is walked part by part; the System source knows its fields by exact name.
        xml::Node at = source.Document().node;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            at = xml::ChildNoCase(at, parts[i]);
            if (!at || (IsSystem(source) && xml::NodeName(at) != parts[i])) {
                warn(QString::fromUtf8(msg::FieldNotInSource).arg(where, shown, parts[i], path));
                return;
            }
        }
        return;
    }
    if (parts.size() > 3) {
        warn(QString::fromUtf8(msg::PathTooLong).arg(where, path));
        return;
    }
    // A packet's values are found through its own field list, which names every column (the
    // description shown to designers leaves out those without a caption).
    const bool packet = source.DataType() == EnumRptDSType::rptDSxmldb;
    const xml::Node fields =
        packet ? xml::ChildPath(source.Document().node, "MetaData/Fields") : source.FieldsNode();
    if (!fields) {
        return;
    }
    const auto find = [packet](xml::Node in, const QString& name) {
        return packet ? xml::ChildWithAttrNoCase(in, "Field", "Name", name)
                      : WalkFields(in, {QString(), name});
    };
    const xml::Node column = find(fields, parts[1]);
    if (!column) {
        warn(QString::fromUtf8(msg::FieldNotInSource).arg(where, shown, parts[1], path));
    } else if (parts.size() == 3 && !(packet ? xml::AttrOr(column, "Type") == QLatin1String("136")
                                             : IsChapter(column))) {
        warn(QString::fromUtf8(msg::NotAChapter).arg(where, shown, parts[1], path));
    } else if (parts.size() == 3 &&
               !find(packet ? xml::Child(column, "Fields") : column, parts[2])) {
        warn(QString::fromUtf8(msg::FieldNotInSource).arg(where, shown, parts[2], path));
    }
}

QStringList BindingCheck::Finish() const {
    // A reference made twice (an expression naming a field twice) is told once.
    QStringList warnings = warnings_;
    warnings.removeDuplicates();
    for (TRptDSOs* sources : collections_) {
        for (int i = 0; i < sources->Count(); ++i) {
            const TRptDSO* source = sources->Items(i);
            if (!used_.contains(source) && !IsBuiltIn(*source)) {
                warnings << QString::fromUtf8(msg::SourceUnused).arg(source->ShownName());
            }
        }
    }
    return warnings;
}

} // namespace vevezo
