/*
 * Converts bit sets to and from comma lists, and writes or reads a report font as XML attributes,
 * using the set text for the font style. FontToXml and FontFromXml are not exact inverses: the
 * html-mode Size and the Height are written but never read back.
 */
#include "data/format/XmlCons.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"

#include <QRegularExpression>

namespace vevezo {

QString SetToText(quint32 bits, bool brackets) {
    QStringList numbers;
    // Example: bits 0b1010 give "1,3", or "[1,3]" with brackets. Zero gives an empty list, or "[]"
    // with brackets.
    for (int bit = 0; bit < 32; ++bit) {
        if ((bits >> bit) & 1u) {
            numbers << QString::number(bit);
        }
    }
    const QString list = numbers.join(QLatin1Char(','));
    return brackets ? QLatin1Char('[') + list + QLatin1Char(']') : list;
}

quint32 SetFromText(const QString& text) {
    QStringView rest = QStringView(text);
    // The two brackets are stripped independently, so "[1,2" and "1,2]" are read as well.
    if (rest.startsWith(u'[')) {
        rest = rest.mid(1);
    }
    if (rest.endsWith(u']')) {
        rest.chop(1);
    }
    static const QRegularExpression separators(QStringLiteral("[ ,]"));
    quint32 bits = 0;
    // Blanks and commas both separate tokens and empty tokens are skipped, so "1, ,3" gives bits 1
    // and 3.
    for (const QString& token : rest.toString().split(separators, Qt::SkipEmptyParts)) {
        const auto number = TryStrictInt64(token);
        if (!number) {
            throw ConvertError(QString::fromUtf8(msg::NotASetMember).arg(token));
        }
        // Numbers out of range, such as -1 or 32, are dropped without error, which also keeps the
        // shift below 32.
        if (*number >= 0 && *number <= 31) {
            bits |= 1u << *number;
        }
    }
    return bits;
}

// Maps point ranges onto the seven HTML sizes; for example, 12 points gives 3. Anything below 4 or
// above 35 gives 7.
int HtmlFontSize(int points) {
    if (points >= 4 && points <= 7) {
        return 1;
    }
    if (points >= 8 && points <= 9) {
        return 2;
    }
    if (points >= 10 && points <= 13) {
        return 3;
    }
    if (points >= 14 && points <= 17) {
        return 4;
    }
    if (points >= 18 && points <= 23) {
        return 5;
    }
    if (points >= 24 && points <= 35) {
        return 6;
    }
    return 7;
}

void FontToXml(const RptFont& font, xml::Node node, bool html) {
    xml::SetAttr(node, "Face", font.face);
    if (html) {
        xml::SetAttr(node, "Size", HtmlFontSize(font.size));
    } else {
        xml::SetAttr(node, "AbsoluteSize", font.size);
        xml::SetAttr(node, "Height", font.height);
        if (font.charset != 1) {
            xml::SetAttr(node, "Charset", font.charset);
        }
    }
    // Colours are compared by their RGB value, so any colour that resolves to black is left out.
    if (ColorToRGB(font.color) != clBlack) {
        xml::SetAttr(node, "Color", ColorToText(font.color));
    }
    if (!html) {
        if (font.pitch != 0) {
            xml::SetAttr(node, "Pitch", font.pitch);
        }
        if (font.style != 0) {
            xml::SetAttr(node, "Style", SetToText(font.style, false));
        }
    }
}

void FontFromXml(RptFont& font, xml::Node node) {
    if (const auto face = xml::Attr(node, "Face")) {
        font.face = *face;
    }
    if (const auto size = xml::Attr(node, "AbsoluteSize")) {
        font.SetSize(StrictInt(*size));
    }
    if (const auto charset = xml::Attr(node, "Charset")) {
        font.charset = StrictInt(*charset);
    }
    if (const auto color = xml::Attr(node, "Color")) {
        font.color = ColorFromText(*color);
    }
    if (const auto pitch = xml::Attr(node, "Pitch")) {
        font.pitch = StrictInt(*pitch);
    }
    if (const auto style = xml::Attr(node, "Style")) {
        // A font has four styles; higher members of the set have no meaning for it.
        font.style = SetFromText(*style) & 0xFu;
    }
    // The height in pixels follows from the size at each device's resolution.
    xml::TakeAttr(node, "Height");
}

} // namespace vevezo
