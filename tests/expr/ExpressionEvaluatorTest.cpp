/*
 * Tests EvaluateExpression, which replaces {name} with a resolver's value and {#n} with a
 * character, then evaluates the text as arithmetic and returns a double on success. Text with a
 * non-numeric substituted value is returned as a string without evaluation, and text that fails
 * arithmetic comes back unchanged with a message. Messages are appended to the caller's string,
 * separated by CRLF, and options switch on keeping unresolved names, text-only substitution or
 * square brackets. FakeSource answers the lookups and records them, and ExpectCases runs each
 * table row against a fresh source.
 */
#include "expr/ExpressionEvaluator.h"

#include "TestSupport.h"
#include "expr/ArithmeticParser.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Answers a fixed set of names and records every name it was asked for.
class FakeSource {
public:
    // The lambda captures this, so the source must outlive the resolver. It ignores the owner and
    // the user value, and returns nullopt for unknown names, which the evaluator reports as
    // unresolved.
    VariableResolver Resolver() {
        return [this](void*, const QString& name, int) -> std::optional<QString> {
            asked.append(name);
            const auto it = values.constFind(name);
            return it == values.cend() ? std::nullopt : std::optional(*it);
        };
    }

    // Lookup is case-sensitive, so "A" and "a" differ. "Or}ders" holds a bracket that is reached
    // only through an escape, and Big squared overflows double.
    QHash<QString, QString> values{
        {QStringLiteral("A"), QStringLiteral("1")},
        {QStringLiteral("B"), QStringLiteral("2")},
        {QStringLiteral("a"), QStringLiteral("2")},
        {QStringLiteral("b"), QStringLiteral("3")},
        {QStringLiteral("Neg"), QStringLiteral("-3")},
        {QStringLiteral("Big"), QStringLiteral("1e300")},
        {QStringLiteral("X"), QStringLiteral("x")},
        {QStringLiteral("Or}ders"), QStringLiteral("5")},
        {QStringLiteral("Orders.Name"), QStringLiteral("张三")},
    };
    QStringList asked;
};

struct Case {
    const char* text;
    QVariant result;
    const char* errors;
};

// Wraps the text so that the expected type is a string rather than a number.
QVariant Text(const char* text) {
    return QString::fromUtf8(text);
}

// Comparing typeId first makes a double 3.0 against the string "3" fail with a clear message.
// Every case uses user value 0 and no owner.
void ExpectCases(const ExpressionOptions& options, const std::initializer_list<Case>& cases) {
    for (const auto& c : cases) {
        FakeSource source;
        QString errors;
        const QVariant result =
            EvaluateExpression(QString::fromUtf8(c.text), errors, 0, options, source.Resolver());
        EXPECT_EQ(result.typeId(), c.result.typeId()) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(errors, QString::fromUtf8(c.errors)) << c.text;
    }
}

} // namespace

// "{a}-{Neg}" becomes "2--3" = 5, and "{#49}{#50}" joins "1" and "2" into 12.
TEST(Expression, NumbersOnlySubstitutionIsEvaluated) {
    ExpectCases({}, {
                        {"{A}+{B}", 3.0, ""},
                        {"{a}*{b}", 6.0, ""},
                        {"1+2*3", 7.0, ""},
                        {"{a}*{Neg}", -6.0, ""},
                        {"{a}-{Neg}", 5.0, ""},
                        {"({A}+{B})^{B}", 9.0, ""},
                        {"{#49}{#50}", 12.0, ""},
                    });
}

// X's value "x" is not a number, so "1+x" is returned without being evaluated and without a
// message.
TEST(Expression, TextValuesAreNotEvaluated) {
    ExpectCases({}, {
                        {"{A}+{X}", Text("1+x"), ""},
                        {"{Orders.Name} 先生", Text("张三 先生"), ""},
                        {"{#65#66}", Text("AB"), ""},
                        {"{#13#10}", Text("\r\n"), ""},
                    });
}

// Each message quotes the substituted text. Sixteen parentheses exceed the fifteen stack entries.
TEST(Expression, FailedArithmeticGivesTheTextAndAMessage) {
    ExpectCases({},
                {
                    {"10/0", Text("10/0"), "\"10/0\" 错误。"},
                    {"-2^2", Text("-2^2"), "\"-2^2\" 错误。"},
                    {"   ", Text("   "), "\"   \" 错误。"},
                    {"((((((((((((((((1))))))))))))))))", Text("((((((((((((((((1))))))))))))))))"),
                     "\"((((((((((((((((1))))))))))))))))\" 错误。"},
                    // 1e600 has no double.
                    {"{Big}*{Big}", Text("1e300*1e300"), "\"1e300*1e300\" 错误。"},
                });
}

// By default an unresolved name becomes nothing, so "1+" is left and fails; keepUnresolved puts
// the name itself in. Empty text from "{Missing}" gets no arithmetic message.
TEST(Expression, UnresolvedVariablesAreDroppedOrKept) {
    ExpectCases({}, {{"{A}+{Missing}", Text("1+"), "变量\"Missing\"未能取到值。\r\n\"1+\" 错误。"},
                     {"{Missing}", Text(""), "变量\"Missing\"未能取到值。"}});
    ExpectCases({.keepUnresolved = true},
                {{"{A}+{Missing}", Text("1+Missing"),
                  "变量\"Missing\"未能取到值。\r\n\"1+Missing\" 错误。"},
                 {"{Missing} 先生", Text("Missing 先生"),
                  "变量\"Missing\"未能取到值。\r\n\"Missing 先生\" 错误。"}});
}

// An unclosed "{" drops the rest and quotes "{}". A stray "}" is kept and reported. A "{" inside a
// name is dropped, so the lookup is for "AB". "{}" yields nothing and no message.
TEST(Expression, MisplacedBrackets) {
    ExpectCases({}, {
                        {"{A", Text(""), "\"{}\" 错误。"},
                        {"A}", Text("A"), "\"}\" 错误。\r\n\"A\" 错误。"},
                        {"{A{B}", Text(""), "\"{\" 错误。\r\n变量\"AB\"未能取到值。"},
                        {"{}", Text(""), ""},
                    });
}

TEST(Expression, EscapedBracketsAreOrdinaryCharacters) {
    ExpectCases({}, {
                        // Nothing was substituted, so the literal text is evaluated, and fails.
                        {"\\{A\\}", Text("{A}"), "\"{A}\" 错误。"},
                        {"{Or\\}ders}", 5.0, ""},
                        {"1+{Or\\}ders}", 6.0, ""},
                        // A backslash does not escape a backslash: the second one escapes the "{".
                        {"\\\\{A}", Text("\\{A"), "\"}\" 错误。\r\n\"\\{A\" 错误。"},
                    });
    // In text-only mode escaped brackets become literal, while {A} is still replaced.
    ExpectCases({.textOnly = true}, {{"\\{A\\} {A}", Text("{A} 1"), ""}});
}

// Brackets that do not pair are kept as they are, with no bracket messages; unresolved names are
// still reported.
TEST(Expression, TextOnlySubstitutesWithoutEvaluatingOrBracketErrors) {
    ExpectCases({.textOnly = true}, {
                                        {"{A}+{B}", Text("1+2"), ""},
                                        {"{A}}", Text("1}"), ""},
                                        {"x}{A}", Text("x}1"), ""},
                                        {"{A{B}", Text("{A2"), ""},
                                        {"{A", Text("{A"), ""},
                                        {"{Missing}!", Text("!"), "变量\"Missing\"未能取到值。"},
                                        {"   ", Text("   "), ""},
                                    });
}

// With square brackets, braces are plain text, so "{A}+2" is evaluated and fails.
TEST(Expression, SquareBracketsMode) {
    ExpectCases({.squareBrackets = true}, {
                                              {"[A]+[B]", 3.0, ""},
                                              {"{A}+[B]", Text("{A}+2"), "\"{A}+2\" 错误。"},
                                              {"[A", Text(""), "\"[]\" 错误。"},
                                              {"\\[A\\]", Text("[A]"), "\"[A]\" 错误。"},
                                          });
}

// A null text gives an invalid QVariant and adds no message.
TEST(Expression, EmptyTextGivesAnEmptyResult) {
    FakeSource source;
    QString errors;
    EXPECT_FALSE(EvaluateExpression(QString(), errors, 0, {}, source.Resolver()).isValid());
    EXPECT_TRUE(errors.isEmpty());
}

TEST(Expression, CharacterCodesDoNotAskTheResolver) {
    FakeSource source;
    QString errors;
    EXPECT_EQ(EvaluateExpression(QStringLiteral("{#65#66}{#300}{#}{#65x}{A}"), errors, 0, {},
                                 source.Resolver()),
              QVariant(QStringLiteral("AB1")));
    // "#65#66" is turned into characters without a lookup, while "#300", "#" and "#65x" are not
    // taken as codes and go to the resolver as names. "AB1" holds letters, so it is not evaluated.
    EXPECT_EQ(source.asked, QStringList({QStringLiteral("#300"), QStringLiteral("#"),
                                         QStringLiteral("#65x"), QStringLiteral("A")}));
    EXPECT_EQ(errors, QStringLiteral("变量\"#300\"未能取到值。\r\n变量\"#\"未能取到值。\r\n"
                                     "变量\"#65x\"未能取到值。"));
}

TEST(Expression, OwnerAndUserValueReachTheResolver) {
    int owner = 0;
    QList<std::pair<void*, int>> calls;
    const VariableResolver resolver = [&](void* o, const QString& name, int user) {
        calls.append({o, user});
        // Single-letter names resolve to "4", so "{p}*{q}" is 4*4 = 16.
        return std::optional(name.size() == 1 ? QStringLiteral("4") : QStringLiteral("y"));
    };
    QString errors = QStringLiteral("earlier");
    EXPECT_EQ(EvaluateExpression(QStringLiteral("{p}*{q}"), errors, 42, {}, resolver, &owner),
              QVariant(16.0));
    // Every lookup receives the owner pointer and the user value.
    EXPECT_EQ(calls, (QList<std::pair<void*, int>>{{&owner, 42}, {&owner, 42}}));
    EXPECT_EQ(errors, QStringLiteral("earlier"));

    // Messages go after what the caller already collected, one per line.
    EvaluateExpression(QStringLiteral("{p}+"), errors, 42, {}, resolver, &owner);
    // A failure adds its message after the caller's earlier text, on a new line.
    EXPECT_EQ(errors, QStringLiteral("earlier\r\n\"4+\" 错误。"));
}

TEST(Expression, WithoutAResolverEveryNameIsUnresolved) {
    QString errors;
    // Character codes need no resolver, so "{#50}" still gives "2", while A is dropped.
    EXPECT_EQ(EvaluateExpression(QStringLiteral("{#50}*{A}"), errors, 0, {}, nullptr),
              QVariant(QStringLiteral("2*")));
    EXPECT_EQ(errors, QStringLiteral("变量\"A\"未能取到值。\r\n\"2*\" 错误。"));
}

TEST(Expression, FailedFormulaErrorNumberIsFoundOnItsText) {
    FakeSource source;
    QString errors;
    const QVariant result =
        EvaluateExpression(QStringLiteral("{A}+{Missing}"), errors, 0, {}, source.Resolver());
    // The returned text "1+" can be given back to EvaluateArithmetic to learn its syntax error
    // number.
    EXPECT_EQ(EvaluateArithmetic(result.toString()).syntaxError, kOperandExpected);
}
