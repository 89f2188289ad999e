/*
 * Runs the info command, which describes a report set or a single report design as plain text or,
 * with --json, as JSON on standard output. A set is opened, given the --param values, its designs
 * loaded and checked, and its providers and sources turned into one JSON object. The text printer
 * reads that same object, so both forms show the same data. A single design is loaded into a fresh
 * report page and printed from the page's getters. The name functions map enum values to words by
 * indexing tables, and answer "?" outside the range.
 */
#include "CommandLine.h"
#include "Commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <vevezo/Objects.h>
#include <vevezo/RptElements.h>

namespace vevezo::cli {

namespace {

// Each table is indexed by the enum's integer value, so its entries must follow the enumerators in
// order from the first to the last value tested.
const char* DockingName(TAlign align) {
    static const char* const kNames[] = {"none", "top", "bottom", "left", "right", "client"};
    return align >= TAlign::alNone && align <= TAlign::alClient ? kNames[int(align)] : "?";
}

const char* TypeName(MotherType type) {
    static const char* const kNames[] = {"none", "text", "image", "table", "rich text"};
    return type >= MotherType::mmNone && type <= MotherType::mmDoc ? kNames[int(type)] : "?";
}

const char* RowTypeName(EnumGridRowType type) {
    static const char* const kNames[] = {"normal", "data", "nested data", "nested total", "total"};
    return type >= EnumGridRowType::rtNormal && type <= EnumGridRowType::rtLoopAgg
               ? kNames[int(type)]
               : "?";
}

const char* PictureKindName(PictureKind kind) {
    // Index 0 is PictureKind::Empty and gives an empty string; both callers skip Empty pictures
    // before naming a kind.
    static const char* const kNames[] = {"", "bitmap", "JPEG", "metafile", "icon", "PNG", "GIF"};
    return kind >= PictureKind::Empty && kind <= PictureKind::Gif ? kNames[int(kind)] : "?";
}

const char* OrientationName(PrinterOrientation orientation) {
    // Any value other than landscape prints as portrait.
    return orientation == PrinterOrientation::poLandscape ? "landscape" : "portrait";
}

const char* BindSideName(TMarginBindPos side) {
    // Any side other than top prints as left.
    return side == TMarginBindPos::bpTop ? "top" : "left";
}

void PrintImage(const IRptImage& image) {
    if (image.DataType() != 0) {
        std::printf("%19spicture of each record from %s\n", "", VEVEZO_TEXT(image.DataField()));
    } else if (image.Kind() == PictureKind::Empty) {
        std::printf("%19sno picture\n", "");
    } else {
        std::printf("%19spicture: %s, %d x %d\n", "", PictureKindName(image.Kind()),
                    image.PictureWidth(), image.PictureHeight());
    }
}

QJsonObject ElementJson(const IRptElement& e) {
    QJsonObject json{
        {"name", e.Name()},
        {"type", TypeName(e.ElementType())},
        {"left", e.Left()},
        {"top", e.Top()},
        {"width", e.Width()},
        {"height", e.Height()},
        {"docking", DockingName(e.Align())},
        {"main", e.IsMain()},
    };
    // qobject_cast yields null for other element types, so only tables gain columns, rows and
    // dataSource. The two casts are tested separately, not as else-if.
    if (const auto* table = qobject_cast<const IRptTable*>(&e)) {
        QJsonArray columns;
        for (int i = 0; i < table->ColumnCount(); ++i) {
            columns.append(table->ColumnWidth(i));
        }
        QJsonArray rows;
        for (int i = 0; i < table->RowCount(); ++i) {
            rows.append(QJsonObject{{"height", table->RowHeight(i)},
                                    {"type", RowTypeName(table->RowType(i))}});
        }
        json["columns"] = columns;
        json["rows"] = rows;
        json["dataSource"] = table->DataSource();
    }
    if (const auto* image = qobject_cast<const IRptImage*>(&e)) {
        // A bound image gets dataField and a stored picture gets picture. An empty, unbound image
        // gets neither key.
        if (image->DataType() != 0) {
            json["dataField"] = image->DataField();
        } else if (image->Kind() != PictureKind::Empty) {
            json["picture"] = QJsonObject{{"kind", PictureKindName(image->Kind())},
                                          {"width", image->PictureWidth()},
                                          {"height", image->PictureHeight()}};
        }
    }
    return json;
}

void PrintTable(const IRptTable& table) {
    QByteArray columns;
    for (int i = 0; i < table.ColumnCount(); ++i) {
        // Builds a comma-separated list: widths 100 and 250 give "100, 250". The separator is
        // added only once the list has an entry.
        columns += (columns.isEmpty() ? "" : ", ") + QByteArray::number(table.ColumnWidth(i));
    }
    std::printf("%19s%d columns: %s\n", "", table.ColumnCount(), columns.constData());
    QByteArray rows;
    for (int i = 0; i < table.RowCount(); ++i) {
        // Each row reads as its height and then its type, for example "20 data".
        rows += (rows.isEmpty() ? "" : ", ") + QByteArray::number(table.RowHeight(i)) + " " +
                RowTypeName(table.RowType(i));
    }
    std::printf("%19s%d rows: %s\n", "", table.RowCount(), rows.constData());
    if (!table.DataSource().isEmpty()) {
        std::printf("%19sdata source: %s\n", "", VEVEZO_TEXT(table.DataSource()));
    }
}

QJsonObject PageJson(const IRptPage& page) {
    // Margins() is dereferenced without a test, so every page is expected to have margins.
    const IRptMargins& m = *page.Margins();
    QJsonArray elements;
    for (int i = 0; i < page.ElementCount(); ++i) {
        elements.append(ElementJson(*page.Element(i)));
    }
    return QJsonObject{
        {"title", page.Title()},
        {"fileVersion", page.FileVersion()},
        {"paper", QJsonObject{{"width", page.PaperWidth()},
                              {"height", page.PaperHeight()},
                              {"code", page.PaperConst()},
                              {"orientation", OrientationName(page.Orientation())}}},
        {"margins", QJsonObject{{"left", m.LeftMargin()},
                                {"top", m.TopMargin()},
                                {"right", m.RightMargin()},
                                {"bottom", m.BottomMargin()},
                                {"bind", m.Bind()},
                                {"bindPosition", BindSideName(m.BindPos())}}},
        {"pageMerge",
         QJsonObject{{"mode", int(page.PageMergeMode())}, {"count", page.PageMergeCount()}}},
        {"elements", elements},
    };
}

void PrintPage(const IRptPage& page) {
    const IRptMargins& m = *page.Margins();
    std::printf("title:    %s\n", VEVEZO_TEXT(page.Title()));
    std::printf("paper:    %d x %d (0.1 mm), code %d, %s\n", page.PaperWidth(), page.PaperHeight(),
                page.PaperConst(), OrientationName(page.Orientation()));
    std::printf("margins:  left %d, top %d, right %d, bottom %d, binding %d on the %s\n",
                m.LeftMargin(), m.TopMargin(), m.RightMargin(), m.BottomMargin(), m.Bind(),
                BindSideName(m.BindPos()));
    // Tiling is printed only when merging is on, while the JSON always carries pageMerge.
    if (page.PageMergeMode() != TPageMergeMode::pmmNone) {
        std::printf("tiling:   mode %d, %d pages per sheet\n", int(page.PageMergeMode()),
                    page.PageMergeCount());
    }
    std::printf("elements: %d\n", page.ElementCount());
    for (int i = 0; i < page.ElementCount(); ++i) {
        const IRptElement* e = page.Element(i);
        // The two Align conditionals together print ", docked top" and the like, or nothing when
        // undocked. Names pad to 16 columns and types to 9.
        std::printf("  %-16s %-9s at (%d, %d) size %d x %d%s%s%s\n", VEVEZO_TEXT(e->Name()),
                    TypeName(e->ElementType()), e->Left(), e->Top(), e->Width(), e->Height(),
                    e->Align() != TAlign::alNone ? ", docked " : "",
                    e->Align() != TAlign::alNone ? DockingName(e->Align()) : "",
                    e->IsMain() ? ", main" : "");
        // Because this is else-if, an element is described as a table or as an image, never both.
        if (const auto* table = qobject_cast<const IRptTable*>(e)) {
            PrintTable(*table);
        } else if (const auto* image = qobject_cast<const IRptImage*>(e)) {
            PrintImage(*image);
        }
    }
}

const char* KindName(EnumRptDSType kind) {
    static const char* const kNames[] = {"unknown", "xml", "database", "packet"};
    // rptDSxmldb is the last value tested and takes index 3, "packet".
    return kind >= EnumRptDSType::rptDSUnknown && kind <= EnumRptDSType::rptDSxmldb
               ? kNames[int(kind)]
               : "?";
}

QJsonObject ReportSetJson(IRptProviders& providers) {
    QJsonArray reports;
    for (int i = 0; i < providers.Count(); ++i) {
        IRptProvider* p = providers.Items(i);
        QJsonArray sources;
        if (IRptSources* collection = p->DataSources()) {
            for (int s = 0; s < collection->Count(); ++s) {
                IRptSource* source = collection->Items(s);
                // A negative count is written as JSON null, which PrintReportSet then leaves out.
                const qint64 records = RecordCount(*source);
                sources.append(
                    QJsonObject{{"name", source->DataName()},
                                {"kind", KindName(source->DataType())},
                                {"main", source->IsMain()},
                                {"records", records < 0 ? QJsonValue() : QJsonValue(records)}});
            }
        }
        reports.append(QJsonObject{{"name", p->Name()},
                                   {"id", p->RptID()},
                                   {"default", p->Default() != 0},
                                   {"tag", p->Tag()},
                                   {"sources", sources}});
    }
    return QJsonObject{{"runOnPageNumbers", providers.CoPages()},
                       {"sharedSources", providers.SingleDataSources() != 0},
                       {"reports", reports}};
}

void PrintReportSet(const QJsonObject& set) {
    std::printf("run-on page numbers: %s\n", set["runOnPageNumbers"].toBool() ? "yes" : "no");
    if (set["sharedSources"].toBool()) {
        std::printf("data sources shared by all reports\n");
    }
    for (const QJsonValue& value : set["reports"].toArray()) {
        const QJsonObject report = value.toObject();
        std::printf("report %s (ID %d, tag %d%s)\n", VEVEZO_TEXT(report["name"].toString()),
                    report["id"].toInt(), report["tag"].toInt(),
                    report["default"].toBool() ? ", default" : "");
        for (const QJsonValue& sourceValue : report["sources"].toArray()) {
            const QJsonObject source = sourceValue.toObject();
            std::printf("  source %-12s %-8s%s", VEVEZO_TEXT(source["name"].toString()),
                        VEVEZO_TEXT(source["kind"].toString()),
                        source["main"].toBool() ? " main" : "");
            if (!source["records"].isNull()) {
                std::printf(" %lld records", static_cast<long long>(source["records"].toDouble()));
            }
            std::printf("\n");
        }
    }
}

// The description with the set's warnings, for hosts that read it.
QJsonObject WithWarnings(QJsonObject json, const ReportSet& set) {
    // Added to the description so JSON readers get the same warnings that TellWarnings printed on
    // standard error.
    json["warnings"] = QJsonArray::fromStringList(set.Warnings());
    return json;
}

void Print(const QJsonObject& json) {
    // toJson uses its default, indented format.
    std::fputs(QJsonDocument(json).toJson().constData(), stdout);
}

} // namespace

int Info(const QStringList& args) {
    constexpr const char* kUsage = "vevezo info FILE [--json] [--param NAME=VALUE]...";
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A report set or design."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Describe it as JSON.")});
    AddParameterOption(parser);
    if (const auto done = Parse(parser, QStringLiteral("info"), args, kUsage)) {
        return *done;
    }
    const std::optional<QList<ParameterOption>> parameters = ParameterOptions(parser);
    // A wrong count of files and refused parameters both end with the usage line and kExitUsage.
    if (parser.positionalArguments().size() != 1 || !parameters) {
        return UsageError(kUsage);
    }
    const bool json = parser.isSet(QStringLiteral("json"));
    ReportSet set;
    Result opened = set.OpenFile(parser.positionalArguments().first());
    if (opened) {
        // A set's sources open with the parameters, and list them as the source Parameters.
        opened = SetParameters(set, *parameters);
    }
    if (!opened) {
        return Fail(opened.message);
    }
    if (!set.IsSingleDesign()) {
        // The set is described either way; a design that does not load or a source that does
        // not open is its fault.
        Result checked = set.LoadDesigns();
        // Check runs only when every design loaded.
        if (checked) {
            checked = set.Check();
        }
        TellWarnings(set);
        const QJsonObject description = WithWarnings(ReportSetJson(set.Providers()), set);
        // The description prints before the failure is told, so a set whose check fails is still
        // described.
        json ? Print(description) : PrintReportSet(description);
        return checked ? kExitDone : Fail(checked.message);
    }
    // The single design is read again from the first provider's XML into a new page, so
    // Providers() must hold at least one item here.
    const std::unique_ptr<IRptPage> page = CreateReportPage();
    // A false answer means the design did not load, and the page's LastError holds the reason.
    if (!page->LoadDesign(set.Providers().Items(0)->XML())) {
        return Fail(page->LastError());
    }
    // A single design binds no database here: the check tells what it names and reads.
    if (const Result checked = set.Check(); !checked) {
        return Fail(checked.message);
    }
    TellWarnings(set);
    // Warnings are told on standard error before the description. With --json they are also inside
    // it, while the text form leaves them off standard output.
    json ? Print(WithWarnings(PageJson(*page), set)) : PrintPage(*page);
    return kExitDone;
}

} // namespace vevezo::cli
