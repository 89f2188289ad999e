#include "CommandLine.h"
#include "Commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <vevezo/Objects.h>

namespace vevezo::cli {

namespace {

const char* DockingName(int align) {
    static const char* const kNames[] = {"none", "top", "bottom", "left", "right", "client"};
    return align >= alNone && align <= alClient ? kNames[align] : "?";
}

const char* TypeName(int type) {
    static const char* const kNames[] = {"none", "text", "image", "table", "rich text"};
    return type >= mmNone && type <= mmDoc ? kNames[type] : "?";
}

const char* RowTypeName(int type) {
    static const char* const kNames[] = {"normal", "data", "nested data", "nested total", "total"};
    return type >= 0 && type <= 4 ? kNames[type] : "?";
}

// A table's grid as its properties give it: column widths, and rows with their heights and
// types.
struct TableGrid {
    explicit TableGrid(const IRptElement& e)
        : columns(e.property("ColumnWidths").toList()), heights(e.property("RowHeights").toList()),
          types(e.property("RowTypes").toList()), source(e.property("DataSource").toString()) {}

    QVariantList columns;
    QVariantList heights;
    QVariantList types;
    QString source;
};

// What a picture element shows: its own picture, or a field's for each record.
struct ImageInfo {
    explicit ImageInfo(const IRptElement& e)
        : kind(e.property("PictureKind").toString()), width(e.property("PictureWidth").toInt()),
          height(e.property("PictureHeight").toInt()), bound(e.property("DataType").toInt() != 0),
          field(e.property("DataField").toString()) {}

    QString kind;
    int width;
    int height;
    bool bound;
    QString field;
};

void PrintImage(const IRptElement& e) {
    const ImageInfo image(e);
    if (image.bound) {
        std::printf("%19spicture of each record from %s\n", "", VEVEZO_TEXT(image.field));
    } else if (image.kind.isEmpty()) {
        std::printf("%19sno picture\n", "");
    } else {
        std::printf("%19spicture: %s, %d x %d\n", "", VEVEZO_TEXT(image.kind), image.width,
                    image.height);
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
    if (e.ElementType() == mmGrid) {
        const TableGrid grid(e);
        QJsonArray rows;
        for (qsizetype i = 0; i < grid.heights.size(); ++i) {
            rows.append(QJsonObject{{"height", grid.heights[i].toInt()},
                                    {"type", RowTypeName(grid.types.value(i).toInt())}});
        }
        json["columns"] = QJsonArray::fromVariantList(grid.columns);
        json["rows"] = rows;
        json["dataSource"] = grid.source;
    }
    if (e.ElementType() == mmImage) {
        const ImageInfo image(e);
        if (image.bound) {
            json["dataField"] = image.field;
        } else if (!image.kind.isEmpty()) {
            json["picture"] =
                QJsonObject{{"kind", image.kind}, {"width", image.width}, {"height", image.height}};
        }
    }
    return json;
}

// "90, 100, 96"
QByteArray Joined(const QVariantList& values) {
    QByteArray text;
    for (const QVariant& value : values) {
        text += (text.isEmpty() ? "" : ", ") + QByteArray::number(value.toInt());
    }
    return text;
}

void PrintTable(const IRptElement& e) {
    const TableGrid grid(e);
    std::printf("%19s%lld columns: %s\n", "", static_cast<long long>(grid.columns.size()),
                Joined(grid.columns).constData());
    QByteArray rows;
    for (qsizetype i = 0; i < grid.heights.size(); ++i) {
        rows += (rows.isEmpty() ? "" : ", ") + QByteArray::number(grid.heights[i].toInt()) + " " +
                RowTypeName(grid.types.value(i).toInt());
    }
    std::printf("%19s%lld rows: %s\n", "", static_cast<long long>(grid.heights.size()),
                rows.constData());
    if (!grid.source.isEmpty()) {
        std::printf("%19sdata source: %s\n", "", VEVEZO_TEXT(grid.source));
    }
}

QJsonObject PageJson(const IRptPage& page) {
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
                              {"orientation",
                               page.Orientation() == poLandscape ? "landscape" : "portrait"}}},
        {"margins", QJsonObject{{"left", m.LeftMargin()},
                                {"top", m.TopMargin()},
                                {"right", m.RightMargin()},
                                {"bottom", m.BottomMargin()},
                                {"bind", m.Bind()},
                                {"bindPosition", m.BindPos() == bpTop ? "top" : "left"}}},
        {"pageMerge",
         QJsonObject{{"mode", page.PageMergeMode()}, {"count", page.PageMergeCount()}}},
        {"elements", elements},
    };
}

void PrintPage(const IRptPage& page) {
    const IRptMargins& m = *page.Margins();
    std::printf("title:    %s\n", VEVEZO_TEXT(page.Title()));
    std::printf("paper:    %d x %d (0.1 mm), code %d, %s\n", page.PaperWidth(), page.PaperHeight(),
                page.PaperConst(), page.Orientation() == poLandscape ? "landscape" : "portrait");
    std::printf("margins:  left %d, top %d, right %d, bottom %d, binding %d on the %s\n",
                m.LeftMargin(), m.TopMargin(), m.RightMargin(), m.BottomMargin(), m.Bind(),
                m.BindPos() == bpTop ? "top" : "left");
    if (page.PageMergeMode() != pmmNone) {
        std::printf("tiling:   mode %d, %d pages per sheet\n", page.PageMergeMode(),
                    page.PageMergeCount());
    }
    std::printf("elements: %d\n", page.ElementCount());
    for (int i = 0; i < page.ElementCount(); ++i) {
        const IRptElement* e = page.Element(i);
        std::printf("  %-16s %-9s at (%d, %d) size %d x %d%s%s%s\n", VEVEZO_TEXT(e->Name()),
                    TypeName(e->ElementType()), e->Left(), e->Top(), e->Width(), e->Height(),
                    e->Align() != alNone ? ", docked " : "",
                    e->Align() != alNone ? DockingName(e->Align()) : "",
                    e->IsMain() ? ", main" : "");
        if (e->ElementType() == mmGrid) {
            PrintTable(*e);
        } else if (e->ElementType() == mmImage) {
            PrintImage(*e);
        }
    }
}

const char* KindName(int kind) {
    static const char* const kNames[] = {"unknown", "xml", "database", "packet"};
    return kind >= rptDSUnknown && kind <= rptDSxmldb ? kNames[kind] : "?";
}

QJsonObject ReportSetJson(IRptProviders& providers) {
    QJsonArray reports;
    for (int i = 0; i < providers.Count(); ++i) {
        IRptProvider* p = providers.Items(i);
        QJsonArray sources;
        if (IRptSources* collection = p->DataSources()) {
            for (int s = 0; s < collection->Count(); ++s) {
                IRptSource* source = collection->Items(s);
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

void Print(const QJsonObject& json) {
    std::fputs(QJsonDocument(json).toJson().constData(), stdout);
}

} // namespace

int Info(const QStringList& args) {
    constexpr const char* kUsage = "vevezo info FILE [--json]";
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A report set or design."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Describe it as JSON.")});
    if (!Parse(parser, QStringLiteral("info"), args, kUsage)) {
        return kExitUsage;
    }
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: %s\n", kUsage);
        return kExitUsage;
    }
    const bool json = parser.isSet(QStringLiteral("json"));
    ReportSet set;
    if (const Result opened = set.OpenFile(parser.positionalArguments().first()); !opened) {
        return Fail(opened.message);
    }
    if (!set.IsSingleDesign()) {
        // The set is described either way; a design that does not load or a source that does
        // not open is its fault.
        Result checked = set.LoadDesigns();
        if (checked) {
            checked = set.OpenSources();
        }
        const QJsonObject description = ReportSetJson(set.Providers());
        json ? Print(description) : PrintReportSet(description);
        return checked ? kExitDone : Fail(checked.message);
    }
    const std::unique_ptr<IRptPage> page = CreateReportPage();
    if (!page->LoadDesign(set.Providers().Items(0)->XML())) {
        return Fail(page->LastError());
    }
    json ? Print(PageJson(*page)) : PrintPage(*page);
    return kExitDone;
}

} // namespace vevezo::cli
