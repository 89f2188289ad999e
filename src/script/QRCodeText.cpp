/*
 * Turns text into QR segments. The single-byte forms test each UTF-16 unit and copy it as one
 * byte, the Unicode forms only check surrogate pairing before converting, and AutomaticSegment
 * picks the first form that carries the whole text. A refused character raises Error naming its
 * code point in hex and the form.
 */
#include "script/QRCodeText.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <QStringEncoder>
#include <algorithm>

namespace vevezo {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsAlphanumeric(char16_t c) {
    // The array ends in its terminating zero, which the loop skips so that NUL is not accepted.
    static constexpr char16_t kOthers[] = u" $%*+-./:";
    if (IsDigit(c) || (c >= u'A' && c <= u'Z')) {
        return true;
    }
    for (const char16_t other : kOthers) {
        if (other != 0 && c == other) {
            return true;
        }
    }
    return false;
}

bool IsLatin1(char16_t c) {
    return c < 256;
}

[[noreturn]] void ThrowNotCarried(char32_t character, const char* form) {
    // The code point is upper-case hex, padded to four digits: 0xE9 gives "00E9", U+1F600 gives
    // "1F600".
    throw Error(QString::fromUtf8(msg::CharacterNotInQRCode)
                    .arg(QString::number(character, 16).toUpper().rightJustified(4, u'0'))
                    .arg(QString::fromUtf8(form)));
}

// The text's characters as ASCII or Latin-1 bytes when every one passes the test.
template <typename Test>
QByteArray SingleBytes(const QString& text, Test carries, const char* form) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!carries(c)) {
            // When the refused unit begins a surrogate pair, the message names the whole code
            // point rather than its half.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                              QChar::isLowSurrogate(text.at(i + 1).unicode());
            ThrowNotCarried(pair ? QChar::surrogateToUcs4(c, text.at(i + 1).unicode()) : c, form);
        }
        // Every accepted unit is below 256, so keeping the low byte loses nothing.
        bytes.append(static_cast<char>(c));
    }
    return bytes;
}

// Unicode forms carry every character; only an unpaired surrogate is refused.
void RequirePairedSurrogates(const QString& text, const char* form) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A valid pair skips its low half; a lone high surrogate or a low one without its high is
        // refused.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
        } else if (QChar::isSurrogate(c)) {
            ThrowNotCarried(c, form);
        }
    }
}

template <typename Test> bool All(const QString& text, Test test) {
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return test(c.unicode()); });
}

} // namespace

QRSegment NumericSegment(const QString& text) {
    return {QRSegment::Numeric, SingleBytes(text, IsDigit, msg::QRFormNumeric)};
}

QRSegment AlphanumericSegment(const QString& text) {
    return {QRSegment::Alphanumeric, SingleBytes(text, IsAlphanumeric, msg::QRFormAlphanumeric)};
}

QRSegment Latin1Segment(const QString& text) {
    return {QRSegment::Byte, SingleBytes(text, IsLatin1, msg::QRFormLatin1)};
}

QRSegment Utf8Segment(const QString& text, bool withByteOrderMark) {
    RequirePairedSurrogates(text, msg::QRFormUtf8);
    QByteArray bytes = withByteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    bytes.append(text.toUtf8());
    return {QRSegment::Byte, bytes};
}

QRSegment Gb18030Segment(const QString& text) {
    RequirePairedSurrogates(text, msg::QRFormGb18030);
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid()) {
        throw Error(QString::fromUtf8(msg::EncodingMissing).arg(QStringLiteral("GB18030")));
    }
    return {QRSegment::Byte, encoder.encode(text)};
}

QRSegment AutomaticSegment(const QString& text) {
    // Empty text answers an empty segment, which Encode treats as no symbol.
    if (text.isEmpty()) {
        return {};
    }
    // Forms are tried from the most compact: "123" is numeric, "ABC 1" alphanumeric, "abc" Latin-1
    // since lower case is not alphanumeric.
    if (All(text, IsDigit)) {
        return NumericSegment(text);
    }
    if (All(text, IsAlphanumeric)) {
        return AlphanumericSegment(text);
    }
    if (All(text, IsLatin1)) {
        return Latin1Segment(text);
    }
    // Utf8Segment still refuses unpaired surrogates, so automatic encoding can raise too.
    return Utf8Segment(text, true);
}

} // namespace vevezo
