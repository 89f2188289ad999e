/*
 * Turns a number pattern text into sections, and each section into tokens that the formatter walks
 * in order. SplitNumberSections cuts the pattern at semicolons but copies quoted runs whole, quote
 * marks included, so a semicolon inside quotes stays in its section. ReadNumberSection then reads
 * one section: it strips quotes from literal text and counts the digit placeholders on each side
 * of the point. Both rely on ReadQuotedText to find the closing quote and to throw for an
 * unterminated one.
 */
#include "data/format/NumberPattern.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "data/format/QuotedText.h"

namespace vevezo {

namespace {

// A pattern holds at most a positive, a negative and a zero section, so a third ";" throws.
constexpr int MaxSections = 3;
// A run of exponent zeros counts up to four; a fifth "0" falls back to the main loop, where it
// reads as a digit placeholder.
constexpr int MaxExponentDigits = 4;

// Joins adjacent literal text into one token, so a quoted "ab" followed by a plain "c" makes a
// single Literal token "abc". A default-built NumberToken is already a Literal.
void AppendLiteral(NumberSection& section, const QString& text) {
    if (!section.tokens.empty() && section.tokens.back().kind == NumberToken::Literal) {
        section.tokens.back().text += text;
        return;
    }
    NumberToken token;
    token.text = text;
    section.tokens.push_back(token);
}

// An E or e counts as an exponent only when a sign follows it, so a lone "E" or "E5" is literal
// text. The bounds check runs before pos + 1 is read.
bool IsExponentStart(const QString& text, qsizetype pos) {
    return (text[pos] == u'E' || text[pos] == u'e') && pos + 1 < text.size() &&
           (text[pos + 1] == u'+' || text[pos + 1] == u'-');
}

} // namespace

QStringList SplitNumberSections(const QString& pattern) {
    // Starts with one empty section, so an empty pattern gives one empty section and "0;" gives
    // two sections, the second one empty.
    QStringList sections{QString()};
    for (qsizetype pos = 0; pos < pattern.size();) {
        const QChar c = pattern[pos];
        if (IsQuote(c)) {
            const qsizetype start = pos;
            // ReadQuotedText moves pos past the closing quote. The copied slice keeps both quote
            // marks, so ReadNumberSection can read the quoted text again.
            ReadQuotedText(pattern, pos);
            sections.back() += pattern.mid(start, pos - start);
        } else if (c == u';') {
            // Example: "0;-0;z;x" reaches its third ";" while holding three sections, and throws.
            if (sections.size() == MaxSections) {
                throw ConvertError(QString::fromUtf8(msg::BadFormatText).arg(pattern));
            }
            sections.append(QString());
            ++pos;
        } else {
            sections.back() += c;
            ++pos;
        }
    }
    return sections;
}

NumberSection ReadNumberSection(const QString& text) {
    NumberSection section;
    bool pointSeen = false;
    int leftmostZero = -1; // index among the integer placeholders
    for (qsizetype pos = 0; pos < text.size();) {
        const QChar c = text[pos];
        if (IsQuote(c)) {
            AppendLiteral(section, ReadQuotedText(text, pos));
            continue;
        }
        if (c == u'0' || c == u'#') {
            NumberToken token;
            token.kind = NumberToken::Digit;
            token.digit = c;
            token.afterPoint = pointSeen;
            if (pointSeen) {
                // minDecimalDigits takes the count at the latest "0", so "0.0#0#" gives 4 decimal
                // placeholders and a minimum of 3.
                ++section.decimalPlaceholders;
                if (c == u'0') {
                    section.minDecimalDigits = section.decimalPlaceholders;
                }
            } else {
                if (c == u'0' && leftmostZero < 0) {
                    leftmostZero = section.integerPlaceholders;
                }
                ++section.integerPlaceholders;
            }
            section.tokens.push_back(token);
            ++pos;
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            NumberToken token;
            token.kind = NumberToken::Point;
            section.tokens.push_back(token);
            ++pos;
        } else if (c == u',') {
            section.grouping = true;
            ++pos;
        } else if (!section.scientific && IsExponentStart(text, pos)) {
            NumberToken token;
            token.kind = NumberToken::Exponent;
            // The exponent letter keeps the case it was written in.
            token.text = c;
            token.sign = text[pos + 1];
            pos += 2;
            while (pos < text.size() && text[pos] == u'0' &&
                   token.exponentDigits < MaxExponentDigits) {
                ++token.exponentDigits;
                ++pos;
            }
            section.scientific = true;
            section.tokens.push_back(token);
        } else {
            AppendLiteral(section, c);
            ++pos;
        }
    }
    // Example: "##00.#" has four integer placeholders with the first "0" at index 2, so
    // minIntegerDigits is 4 - 2 = 2. With no "0" before the point it stays 0.
    if (leftmostZero >= 0) {
        section.minIntegerDigits = section.integerPlaceholders - leftmostZero;
    }
    return section;
}

} // namespace vevezo
