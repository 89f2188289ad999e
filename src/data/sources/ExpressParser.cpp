/*
 * Evaluates an element's expression by having the expression evaluator call back for each
 * {reference}. Each reference is turned into a ValueBinding and looked up through the sources
 * interface at one fixed record position. References runs the same substitution with a resolver
 * that only records the bindings and looks nothing up. KindOf and ReferenceBinding split off the
 * "?format" text, detect an aggregate wrapper and pick the source part of the path.
 */
#include "data/sources/ExpressParser.h"

#include "common/VariantType.h"
#include "data/format/ValueText.h"
#include "data/sources/FieldPath.h"
#include "data/sources/SourceInterfaces.h"
#include "expr/ExpressionEvaluator.h"
#include "expr/VariableSubstitution.h"

namespace vevezo {

namespace {

// "SUM(path)", "COUNT(path)", "CAPTION(path)" in any letter case give their kind and the path
// inside; anything else is a value with its value list applied.
std::pair<int, QString> KindOf(const QString& reference) {
    // Each prefix includes the opening parenthesis and the reference must also end with ")", so
    // "SUM(A.B)" gives rdtDataSum while "SUMMARY" or "SUM(A" fall through to a plain value.
    static const std::pair<const char*, int> kAggregates[] = {
        {"CAPTION(", rdtDataCaption}, {"SUM(", rdtDataSum}, {"COUNT(", rdtDataCount}};
    for (const auto& [prefix, kind] : kAggregates) {
        const QLatin1String word(prefix);
        if (reference.startsWith(word, Qt::CaseInsensitive) && reference.endsWith(u')')) {
            // Worked: "Count(Orders.Id)" has size 16 and "COUNT(" size 6, so mid(6, 16 - 6 - 1 =
            // 9) gives "Orders.Id" without the closing ")".
            return {kind, reference.mid(word.size(), reference.size() - word.size() - 1)};
        }
    }
    // A plain value carries the list mask added to the value kind, so its value list is applied.
    return {rdtDataListMask + rdtDataValue, reference};
}

// Only these five variant types count as a computed number here; 64-bit integers or decimals are
// kept even when errors were collected.
bool IsComputedNumber(const QVariant& value) {
    switch (VarTypeOf(value)) {
    case varSmallint:
    case varInteger:
    case varSingle:
    case varDouble:
    case varCurrency:
        return true;
    default:
        return false;
    }
}

// The lookup a reference ("Orders.Amount", "SUM(Orders.Amount)?#,##0.00") makes: a source named
// like the default source, ignoring letter case, is the default source.
ValueBinding ReferenceBinding(const QString& reference, const QString& defaultSource) {
    // Only the first "?" separates the format; everything after it, including any later "?", is
    // format text.
    const qsizetype mark = reference.indexOf(u'?');
    const QString format = mark < 0 ? QString() : reference.mid(mark + 1);
    const auto [kind, path] = KindOf(mark < 0 ? reference : reference.left(mark));
    const QStringList parts = SplitFieldPath(path);
    // An empty path has no parts, so the source stays the empty path.
    QString source = path;
    if (!parts.isEmpty()) {
        // Worked: with default source "Orders", "orders.Amount" gives source "Orders", so the
        // binding carries the default source's own spelling.
        source = parts.first().compare(defaultSource, Qt::CaseInsensitive) == 0 ? defaultSource
                                                                                : parts.first();
    }
    // Without format text the binding gets rftNone; any format text makes it rftDefine and keeps
    // the text.
    return {kind, source, path, format.isEmpty() ? rftNone : rftDefine, format};
}

} // namespace

TExpressParser::TExpressParser(const QString& expression, IRptPageInfoEnumerator* pageInfo,
                               RecordPosition at, const QString& defaultSource,
                               IRptSourcesValues* lookup)
    : pageInfo_(pageInfo), at_(at), defaultSource_(defaultSource), lookup_(lookup) {
    QString errors;
    // The resolver captures this, so Resolve runs during construction with pageInfo_, at_,
    // defaultSource_ and lookup_ already set by the initializer list.
    const VariableResolver resolver = [this](void*, const QString& name, int) {
        return Resolve(name);
    };
    const QVariant result =
        EvaluateExpression(expression, errors, 0, ExpressionOptions{}, resolver);
    value_ = IsComputedNumber(result) && !errors.isEmpty() ? QVariant(errors) : result;
}

std::optional<QString> TExpressParser::Resolve(const QString& reference) const {
    // Without a lookup interface every reference resolves to nothing.
    if (!lookup_) {
        return std::nullopt;
    }
    const QVariant value =
        lookup_->LookupValue(ReferenceBinding(reference, defaultSource_), at_, pageInfo_);
    // Only an empty value counts as unresolved; any other value, null included, is turned into
    // text by ValueText.
    if (IsEmpty(value)) {
        return std::nullopt;
    }
    return ValueText(value);
}

std::vector<ValueBinding> TExpressParser::References(const QString& expression,
                                                     const QString& defaultSource) {
    std::vector<ValueBinding> references;
    // The recorder answers nothing for every name, so substitution only collects bindings in the
    // order it meets them; a reference that appears twice is recorded twice.
    const VariableResolver record = [&](void*, const QString& name, int) {
        references.push_back(ReferenceBinding(name, defaultSource));
        return std::optional<QString>();
    };
    QString errors;
    SubstituteVariables(expression, errors, 0, ExpressionOptions{}, record, nullptr);
    return references;
}

} // namespace vevezo
