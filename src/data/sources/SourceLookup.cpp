// The value lookup of a data-source collection: given a binding (kind, source, field path,
// format) and a record position, the one value an element shows.
#include "common/Error.h"
#include "common/ExactSum.h"
#include "common/Numbers.h"
#include "common/ScopeGuard.h"
#include "common/VariantType.h"
#include "data/format/FormatValue.h"
#include "data/packets/PacketIndex.h"
#include "data/packets/PacketText.h"
#include "data/sources/ExpressParser.h"
#include "data/sources/FieldPath.h"
#include "data/sources/RptDSOs.h"
#include "data/sources/SumListsProducer.h"
#include "data/sources/SystemSource.h"
#include "data/sources/ValueList.h"
#include "xml/XmlNames.h"

#include <QDate>

namespace vevezo {

namespace {

// A missing attribute gives a null QVariant, so it differs from an attribute that is present but
// empty.
QVariant AttrValue(xml::Node node, const char* name) {
    const auto text = xml::Attr(node, name);
    return text ? QVariant(*text) : QVariant();
}

// The index (from 0) of a record position (from 1); -1 for positions before the first.
int RecordIndex(int position) {
    // For example, position 1 gives index 0, and position 0 or any negative one gives -1.
    return position >= 1 ? position - 1 : -1;
}

// A null column value shows as the zero of its column type.
QVariant TypedZero(int type) {
    // Integer types give 0, float types a Currency 0, adBoolean false, and every other type an
    // empty string.
    if (IsIntegerType(type)) {
        return 0;
    }
    if (IsFloatType(type)) {
        return QVariant::fromValue(Currency{0});
    }
    if (type == adBoolean) {
        return false;
    }
    return QString();
}

// A column that does not exist gives a null QVariant, whereas a column holding null gives the zero
// of its type.
QVariant ColumnValue(const Recordset& records, const QString& name) {
    const int column = records.FieldIndex(name);
    if (column < 0) {
        return {};
    }
    const QVariant value = records.Value(column);
    return IsNull(value) ? TypedZero(records.Field(column).type) : value;
}

// Answers one binding against one source and is used once per LookupValue. parts_[1] names the
// field and parts_[2] a nested field; n_ counts the parts after the first (a path of three parts
// gives 2). format_ refers to the caller's shownFormat and is filled from the data when the format
// type is rftDefault.
class Lookup {
public:
    Lookup(TRptDSO& source, const QStringList& parts, bool list, int formatType, QString& format,
           RecordPosition at, IRptPageInfoEnumerator* pageInfo)
        : s_(source), parts_(parts), n_(parts.size() - 1), list_(list), formatType_(formatType),
          format_(format), row_(at.row), subRow_(at.subRow), allRecords_(at.allRecords),
          pageInfo_(pageInfo) {}

    QVariant Value(int kind) {
        switch (s_.DataType()) {
        case EnumRptDSType::rptDSxml:
            // An XML source named System, in any letter case, answers the built-in system fields;
            // any other XML source answers from its document.
            return s_.DataName().compare(QLatin1String(kSystemSourceName), Qt::CaseInsensitive) == 0
                       ? SystemValue(kind)
                       : XmlValue(kind);
        case EnumRptDSType::rptDSdb:
        case EnumRptDSType::rptDSxmldb: {
            const QVariant value = DataValue(kind);
            if (formatType_ == rftDefault) {
                // For database kinds the default format comes from the field description, found by
                // walking it with the same path parts as the value.
                format_ = xml::AttrOr(WalkFields(s_.FieldsNode(), parts_), "Format");
            }
            return value;
        }
        default:
            return {};
        }
    }

private:
    // Without a field part the result is null. Page and Pages are compared case-sensitively and
    // give 0 when there is no page information; an unknown field gives null, but its format is
    // still looked up.
    QVariant SystemValue(int kind) {
        if (n_ < 1) {
            return {};
        }
        const xml::Node root = s_.Document().node;
        const QString& field = parts_[1];
        QVariant value;
        if (kind == rdtDataCaption) {
            value = AttrValue(xml::ChildNoCase(root, field), "Caption");
        } else if (field == QLatin1String("Page")) {
            value = pageInfo_ ? pageInfo_->GetPageInfo(pageInfoNumber) : 0;
        } else if (field == QLatin1String("Pages")) {
            value = pageInfo_ ? pageInfo_->GetPageInfo(pageInfoCount) : 0;
        } else if (field == QLatin1String("Date")) {
            value = QDate::currentDate();
        } else if (field == QLatin1String("RegisteredOwner")) {
            value = RegisteredOwner();
        } else if (field == QLatin1String("RegisteredOrganization")) {
            value = RegisteredOrganization();
        }
        if (formatType_ == rftDefault) {
            format_ = xml::AttrOr(WalkPath(root, parts_), "Format");
        }
        return value;
    }

    QVariant XmlValue(int kind) {
        const xml::Node element = WalkPath(s_.Document().node, parts_);
        if (!element) {
            return {};
        }
        QVariant value;
        if (kind == rdtDataValue) {
            const QString type = xml::AttrOr(element, "DataType");
            // The DataType attribute must parse strictly as an integer; otherwise, or when it is
            // missing, type 0 is used for the conversion.
            value = ValueFromText(xml::Text(element), TryStrictInt(type).value_or(0));
        } else if (kind == rdtDataCaption) {
            value = AttrValue(element, "Caption");
        }
        if (formatType_ == rftDefault) {
            format_ = xml::AttrOr(element, "Format");
        }
        return value;
    }

    // Captions come from the field description, not from the records. Values need a field part;
    // sums and counts with one part use the source's cached whole-column aggregate.
    QVariant DataValue(int kind) {
        if (kind == rdtDataCaption) {
            return AttrValue(WalkFields(s_.FieldsNode(), parts_), "Caption");
        }
        const bool packet = s_.DataType() == EnumRptDSType::rptDSxmldb;
        if (kind == rdtDataValue && n_ >= 1) {
            const QVariant value = packet ? PacketRecordValue() : RecordSetValue();
            return list_ ? ApplyValueList(
                               xml::Child(WalkFields(s_.FieldsNode(), parts_), "DataList"), value)
                         : value;
        }
        if (kind == rdtDataSum || kind == rdtDataCount) {
            const EnumRptAggType aggregate =
                kind == rdtDataSum ? EnumRptAggType::rptAggSum : EnumRptAggType::rptAggCount;
            if (n_ == 1) {
                return s_.GetAggregateValue(parts_[1], aggregate);
            }
            if (n_ >= 2 && allRecords_) {
                // The key joins field, nested field and aggregate code with the 0x1F separator, so
                // that two different pairs of names cannot produce the same key.
                const QString key = parts_[1] + QChar(0x1F) + parts_[2] + QChar(0x1F) +
                                    QString::number(static_cast<int>(aggregate));
                return s_.NestedTotal(key, [&] {
                    return packet ? PacketNestedAggregateOfAll(aggregate)
                                  : RecordSetNestedAggregateOfAll(aggregate);
                });
            }
            // Without allRecords, the aggregate covers only the nested records of the record at
            // row_.
            if (n_ >= 2) {
                return packet ? PacketNestedAggregate(aggregate)
                              : RecordSetNestedAggregate(aggregate);
            }
            // A path with no field part gives null for a packet but 0 for a record set.
            return packet ? QVariant() : QVariant(0);
        }
        return {};
    }

    QVariant PacketRecordValue() {
        const QString nested = n_ == 2 ? parts_[2] : QString();
        const PacketIndex& packet = s_.Packet();
        // A source that is not the main one always reads its first record and first nested record;
        // only the main source follows row_ and subRow_.
        const int record = s_.IsMain() ? RecordIndex(row_) : 0;
        const int nestedRecord = s_.IsMain() ? RecordIndex(subRow_) : 0;
        const QVariant value = packet.Value(record, parts_[1], nested, nestedRecord);
        if (IsEmpty(value)) {
            // A packet holds no attribute for a null value: it shows as a record set's does.
            if (const auto type = packet.NullType(record, parts_[1], nested, nestedRecord)) {
                return TypedZero(*type);
            }
        }
        return value;
    }

    QVariant RecordSetValue() {
        const RecordsetPtr& records = s_.Records();
        // A record set that is closed or empty (BOF and EOF together) gives null before any move.
        if (!records || !records->IsOpen() || (records->IsBOF() && records->IsEOF())) {
            return {};
        }
        try {
            // A source that is not the main one is not moved and reads its current record.
            if (s_.IsMain()) {
                MoveTo(*records, row_);
            }
            if (n_ == 1) {
                return ColumnValue(*records, parts_[1]);
            }
            if (n_ != 2) {
                return {};
            }
            const RecordsetPtr nested = Chapter(*records);
            if (!nested || (nested->IsBOF() && nested->IsEOF())) {
                return {};
            }
            if (s_.IsMain()) {
                MoveTo(*nested, subRow_);
            }
            return ColumnValue(*nested, parts_[2]);
        } catch (const Error&) {
            return {};
        }
    }

    QVariant RecordSetNestedAggregate(EnumRptAggType aggregate) {
        const RecordsetPtr& records = s_.Records();
        try {
            if (!records || !records->IsOpen()) {
                return {};
            }
            // The record set is moved to row_ whether or not this is the main source.
            MoveTo(*records, row_);
            const RecordsetPtr nested = Chapter(*records);
            if (!nested || (nested->IsBOF() && nested->IsEOF())) {
                return {};
            }
            TRSSumListsProducer sums;
            sums.SetData(nested);
            return sums.GetValue(parts_[2], aggregate);
        } catch (const Error&) {
            return {};
        }
    }

    // A row outside the records sums (or counts) the nested records of every record, never
    // those of one record only.
    QVariant RecordSetNestedAggregateOfAll(EnumRptAggType aggregate) {
        const RecordsetPtr& records = s_.Records();
        try {
            if (!records || !records->IsOpen()) {
                return {};
            }
            // A source that is not the main one keeps its current record.
            QVariant bookmark;
            // A bookmark is taken only when the cursor is on a record and the record set supports
            // bookmarks; the ScopeExit puts the cursor back even when an Error leaves the loop.
            if (!records->IsBOF() && !records->IsEOF() && records->Supports(adBookmark)) {
                bookmark = records->Bookmark();
            }
            const ScopeExit restore([&] {
                if (bookmark.isValid()) {
                    records->SetBookmark(bookmark);
                }
            });
            ExactSum total;
            for (records->MoveFirst(); !records->IsEOF(); records->MoveNext()) {
                const RecordsetPtr nested = Chapter(*records);
                // Records whose field is not a chapter, or whose chapter is empty, add nothing.
                if (nested && !(nested->IsBOF() && nested->IsEOF())) {
                    TRSSumListsProducer sums;
                    sums.SetData(nested);
                    AddTo(total, sums.GetValue(parts_[2], aggregate));
                }
            }
            return total.ToDouble();
        } catch (const Error&) {
            return {};
        }
    }

    QVariant PacketNestedAggregateOfAll(EnumRptAggType aggregate) {
        const PacketIndex& packet = s_.Packet();
        ExactSum total;
        for (int r = 0; r < packet.RecordCount(); ++r) {
            const xml::Node record = packet.Record(r);
            // Packet records without nested rows under the field are skipped.
            if (NestedRowData(record, parts_[1])) {
                TXmlDBSumListsProducer sums;
                sums.SetData(record, parts_[1]);
                AddTo(total, sums.GetValue(parts_[2], aggregate));
            }
        }
        return total.ToDouble();
    }

    // Adds one record's aggregate as the decimal it prints as, so that the totals of records
    // add up exactly.
    static void AddTo(ExactSum& total, double value) {
        // A value that gives no DecimalNumber is left out of the total.
        if (const auto number = DecimalNumber::FromValue(value)) {
            total.Add(*number);
        }
    }

    QVariant PacketNestedAggregate(EnumRptAggType aggregate) {
        // The record is chosen by row_ whether or not this is the main source.
        const xml::Node record = s_.Packet().Record(RecordIndex(row_));
        if (!record || !NestedRowData(record, parts_[1])) {
            return {};
        }
        TXmlDBSumListsProducer sums;
        sums.SetData(record, parts_[1]);
        return sums.GetValue(parts_[2], aggregate);
    }

    // The chapter column part 1 of the current record, or none when it is not a chapter.
    RecordsetPtr Chapter(Recordset& records) const {
        const int column = records.FieldIndex(parts_[1]);
        // A missing column or one that is not adChapter gives no chapter.
        return column >= 0 && records.Field(column).type == adChapter ? records.Chapter(column)
                                                                      : nullptr;
    }

    // Record `row` from 1; 0 and 1 both mean the first; past the last leaves the cursor at the
    // end, where no value is found.
    static void MoveTo(Recordset& records, int row) {
        // For example, row 3 means MoveFirst and then Move(2).
        records.MoveFirst();
        if (row > 1) {
            records.Move(row - 1);
        }
    }

    TRptDSO& s_;
    const QStringList& parts_;
    const qsizetype n_;
    const bool list_;
    const int formatType_;
    QString& format_;
    const int row_;
    const int subRow_;
    const bool allRecords_;
    IRptPageInfoEnumerator* pageInfo_;
};

} // namespace

QVariant TRptDSOs::LookupValue(const ValueBinding& binding, RecordPosition at,
                               IRptPageInfoEnumerator* pageInfo) {
    // A data type at or above rdtDataListMask asks for the value to be mapped through the field's
    // DataList; BoundKind gives the kind without that flag.
    const bool list = binding.dataType >= rdtDataListMask;
    const int kind = BoundKind(binding.dataType);
    // Only rftDefine uses the binding's own format; rftDefault leaves it empty for Lookup to fill
    // from the data, and any other format type leaves no formatting.
    QString shownFormat = binding.formatType == rftDefine ? binding.format : QString();
    QVariant value;
    if (kind == rdtExpress) {
        value = TExpressParser(binding.dataField, pageInfo, at, binding.dataSource, this).Value();
    } else if (kind >= rdtDataValue && kind <= rdtDataCount) {
        const QString sourceName =
            binding.dataSource.isEmpty() ? SourceOfPath(binding.dataField) : binding.dataSource;
        const QStringList& parts = PathParts(binding.dataField);
        const int index = parts.isEmpty() ? -1 : IndexOf(sourceName);
        if (index >= 0) {
            TRptDSO& source = *Items(index);
            // The source is opened before the lookup, so a source that is not open and cannot be
            // opened answers from an empty state.
            source.Open();
            value = Lookup(source, parts, list, binding.formatType, shownFormat, at, pageInfo)
                        .Value(kind);
        }
    }
    // Formatting applies only when a format was found and the value is not empty.
    if (!shownFormat.isEmpty() && !IsEmpty(value)) {
        value = FormatValue(shownFormat, value);
    }
    return value;
}

} // namespace vevezo
