/*
 * Builds and reads the XML document of the Parameters source, and checks by pattern whether a
 * design text refers to one of its fields.
 */
#include "data/sources/ParameterSource.h"

#include "data/sources/XmlData.h"

#include <QRegularExpression>

namespace vevezo {

QString ParameterSourceText(const QueryParameters& parameters) {
    const XmlData source =
        XmlData::Parse(QStringLiteral("<%1 Caption=\"参数\"/>").arg(kParameterSourceName));
    // Each parameter becomes a child element named with the Latin-1 bytes of its name, with the
    // name again as Caption and the value as element text.
    for (const auto& [name, value] : parameters.Values()) {
        xml::Node field = xml::AppendElement(source.node, name.toLatin1().constData());
        xml::SetAttr(field, "Caption", name);
        xml::SetText(field, value);
    }
    return xml::Serialize(source.node);
}

QueryParameters ParametersOf(xml::Node root) {
    QueryParameters parameters;
    for (const xml::Node field : xml::ChildElements(root)) {
        // Every child element becomes a parameter in document order; a repeated name is handled by
        // QueryParameters::Set.
        parameters.Set(xml::NodeName(field), xml::Text(field));
    }
    return parameters;
}

bool MentionsParameter(const QString& design, const QString& name) {
    // Field paths and the variables of expressions: Parameters.name, [Parameters].name.
    const QRegularExpression path(
        QStringLiteral(R"((?<![\w])\[?%1\]?\.%2(?![\w]))")
            .arg(QLatin1String(kParameterSourceName), QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern requires no word character before the source name and none after the parameter
    // name, so "Parameters.cust" does not match inside "Parameters.customer"; brackets are
    // optional only around the source name.
    return path.match(design).hasMatch();
}

} // namespace vevezo
