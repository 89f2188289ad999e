/*
 * Tests EvaluateArithmetic, which returns an ArithmeticOutcome with an ok flag, a value, a syntax
 * error number, a calculation error flag and a diagnostic. One helper checks tables of successes
 * and another checks the two error kinds of failures. Together the cases fix the operator levels,
 * number forms, function ranges, modulo rounding and the depth limit of the parse stack.
 */
#include "expr/ArithmeticParser.h"

#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace vevezo;

namespace {

struct ValueCase {
    const char* text;
    double value;
};

// Success means more than a value: there must be no syntax error number and an empty diagnostic.
// EXPECT_DOUBLE_EQ allows a few ULPs, so results such as pi/4 compare without exact bits.
void ExpectValues(const std::initializer_list<ValueCase>& cases) {
    for (const auto& c : cases) {
        const ArithmeticOutcome outcome = EvaluateArithmetic(QString::fromUtf8(c.text));
        EXPECT_TRUE(outcome.ok) << c.text << ": " << outcome.diagnostic.toStdString();
        EXPECT_DOUBLE_EQ(static_cast<double>(outcome.value), c.value) << c.text;
        EXPECT_EQ(outcome.syntaxError, kNoSyntaxError) << c.text;
        EXPECT_TRUE(outcome.diagnostic.isEmpty()) << c.text;
    }
}

struct FailureCase {
    const char* text;
    int syntaxError;
    bool calculationError;
};

// The value is not checked for failures, only which error kinds were raised; both kinds can be set
// at once.
void ExpectFailures(const std::initializer_list<FailureCase>& cases) {
    for (const auto& c : cases) {
        const ArithmeticOutcome outcome = EvaluateArithmetic(QString::fromUtf8(c.text));
        EXPECT_FALSE(outcome.ok) << c.text;
        EXPECT_EQ(outcome.syntaxError, c.syntaxError) << c.text;
        EXPECT_EQ(outcome.calculationError, c.calculationError) << c.text;
    }
}

// For example, Nested(3) gives "(((1)))".
QString Nested(int depth) {
    return QString(depth, u'(') + QStringLiteral("1") + QString(depth, u')');
}

} // namespace

// The cases give the levels from loosest to tightest as + -, then * /, then MOD, then ^. "4 * 5
// MOD 3" is 4*(5 MOD 3) = 8, "17 MOD 5 MOD 3" is (17 MOD 5) MOD 3 = 2, so MOD groups to the left,
// and "2^3^2" is 2^9 = 512, so ^ groups to the right.
TEST(Arithmetic, PrecedenceAndAssociativity) {
    ExpectValues({
        {"1+2*3", 7},
        {"2*3+4*5", 26},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"100/10/5", 2},
        {"2^3^2", 512},
        {"2^3*2", 16},
        {"4 * 5 MOD 3", 8},
        {"5 MOD 3 * 4", 8},
        {"20 / 7 MOD 4", 20.0 / 3},
        {"17 MOD 5 MOD 3", 2},
        {"2^3 MOD 5", 3},
        {"1 + 5 MOD 3", 3},
        {"9 MOD 2^3", 1},
        {"  1 + 2 ", 3},
    });
}

TEST(Arithmetic, UnaryMinusBindsTighterThanPowerAndAppliesOnce) {
    ExpectValues({{"-3+5", 2},
                  {"2*-3", -6},
                  {"1--1", 2},
                  {"-(1+2)", -3},
                  {"2^-1", 0.5},
                  {"-abs(-4)", -4},
                  {"(-2)*(-2)", 4}});
    // A minus sign may open an operand only once, even with a space between the signs. "-2^2" is
    // read as (-2)^2, which fails as a calculation, not as a syntax error.
    ExpectFailures({{"--1", kOperandExpected, false},
                    {"1---1", kOperandExpected, false},
                    {"-2^2", kNoSyntaxError, true},
                    {"- -1", kOperandExpected, false}});
}

// 1e4000 is accepted as an operand even though it lies beyond double range; only the quotient, 10,
// must come back as a value.
TEST(Arithmetic, NumberForms) {
    ExpectValues({{"1.5e3", 1500},
                  {"1E+2", 100},
                  {"2e-1", 0.2},
                  {".5", 0.5},
                  {"5.", 5},
                  {"007", 7},
                  {"1e4000/1e3999", 10}});
    ExpectFailures({{"1.2.3", kMalformedNumber, false},
                    {"1e", kMalformedNumber, false},
                    {"1e+", kMalformedNumber, false},
                    {"..", kMalformedNumber, false},
                    {"1e5000", kMalformedNumber, false},
                    // The exponent takes at most four digits: "1e1234" and then "5".
                    {"1e12345", kOperatorExpected, false},
                    {".", kOperandExpected, false},
                    {"1,5", kOperatorExpected, false}});
}

// The round cases show halves going to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), and
// trunc drops the fraction toward zero.
TEST(Arithmetic, FunctionsInAnyLetterCase) {
    ExpectValues({
        {"abs(-2.5)", 2.5},
        {"ATAN(1)", std::numbers::pi / 4},
        {"cos(0)", 1},
        {"Sin(0)", 0},
        {"exp(1)", std::numbers::e},
        {"ln(1)", 0},
        {"round(2.5)", 2},
        {"ROUND(3.5)", 4},
        {"round(-2.5)", -2},
        {"round(2.6)", 3},
        {"sqrt(16)", 4},
        {"SqRt(2)", std::sqrt(2.0)},
        {"sqr(-3)", 9},
        {"trunc(-2.7)", -2},
        {"TRUNC(2.7)", 2},
        {"sqr(sqrt(9)+1)", 16},
        {"exp(ln(5))", 5},
        {"cos(atan(1)*4)", -1},
    });
}

// The limits lie between the passing and failing pairs: round and trunc accept 1e9 but not 1e10 or
// -2e9, and sin accepts 9e18 but not 1e19.
TEST(Arithmetic, FunctionArgumentsOutsideTheirRange) {
    ExpectFailures({
        {"sqrt(-1)", kNoSyntaxError, true},
        {"ln(0)", kNoSyntaxError, true},
        {"ln(-1)", kNoSyntaxError, true},
        {"exp(11357)", kNoSyntaxError, true},
        {"exp(-11357)", kNoSyntaxError, true},
        {"round(1e10)", kNoSyntaxError, true},
        {"trunc(-2e9)", kNoSyntaxError, true},
        {"sin(1e19)", kNoSyntaxError, true},
        {"cos(-1e19)", kNoSyntaxError, true},
        {"sqr(1e2467)", kNoSyntaxError, true},
    });
    ExpectValues({{"round(1e9)", 1e9}, {"trunc(-1e9)", -1e9}, {"sin(9e18)", std::sin(9e18)}});
}

// Both operands are rounded half to even before the remainder, so 2.5 MOD 2 is 2 MOD 2 = 0 and 7
// MOD 1.5 is 7 MOD 2 = 1. The sign follows the left operand, and the smallest 64-bit integer MOD
// -1 gives 0.
TEST(Arithmetic, ModuloRoundsOperandsHalvesToEven) {
    ExpectValues({{"7 MOD 3", 1},
                  {"-7 MOD 3", -1},
                  {"7 mod -3", 1},
                  {"2.5 MOD 2", 0},
                  {"3.5 Mod 3", 1},
                  {"7 MOD 2.5", 1},
                  {"7 MOD 1.5", 1},
                  {"-9223372036854775808 MOD -1", 0}});
    // 0.4 rounds to 0, so it fails like a zero divisor, and 1e30 is too large to round.
    ExpectFailures({{"5 MOD 0", kNoSyntaxError, true},
                    {"5 MOD 0.4", kNoSyntaxError, true},
                    {"1e30 MOD 7", kNoSyntaxError, true},
                    {"MOD 3", kOperandExpected, false},
                    {"1 MOD", kOperandExpected, false}});
}

TEST(Arithmetic, PowerAndDivisionRules) {
    ExpectValues({{"2^10", 1024}, {"4^0.5", 2}, {"0.5^2", 0.25}, {"10^-2", 0.01}});
    // Both a zero base and a negative base fail, even with a whole exponent.
    ExpectFailures({{"0^2", kNoSyntaxError, true},
                    {"(-2)^2", kNoSyntaxError, true},
                    {"10^5000", kNoSyntaxError, true},
                    {"10/0", kNoSyntaxError, true},
                    {"1/(2-2)", kNoSyntaxError, true}});
}

// A tab is not skipped like a space, so "\t1" has no operand. "sqrt4" is not read as a function
// name, and "(1 2)" is reported as a missing close rather than a missing operator.
TEST(Arithmetic, SyntaxErrorNumbers) {
    ExpectFailures({
        {"", kOperandExpected, false},
        {"   ", kOperandExpected, false},
        {"1+", kOperandExpected, false},
        {"1+x", kOperandExpected, false},
        {"abc", kOperandExpected, false},
        {"\t1", kOperandExpected, false},
        {"2^^3", kOperandExpected, false},
        {"1 2", kOperatorExpected, false},
        {"1)", kOperatorExpected, false},
        {"2 & 3", kOperatorExpected, false},
        {"1!", kOperatorExpected, false},
        {"sqrt 4", kOpenAfterFunction, false},
        {"sqrt", kOpenAfterFunction, false},
        {"sqrt4", kOperandExpected, false},
        {"(1", kCloseExpected, false},
        {"1*(2", kCloseExpected, false},
        {"abs(1", kCloseExpected, false},
        {"(1 2)", kCloseExpected, false},
    });
}

TEST(Arithmetic, RejectedOperandStopsWithACalculationError) {
    // "!" where an operand belongs is refused as a calculation error, while "1!" is a syntax
    // error.
    ExpectFailures(
        {{"!", kNoSyntaxError, true}, {"1+!", kNoSyntaxError, true}, {"(!", kNoSyntaxError, true}});
}

TEST(Arithmetic, CalculationErrorDoesNotStopTheParse) {
    // The parse goes on after 1/0 and still finds the syntax error at the end.
    ExpectFailures({{"1/0+", kOperandExpected, true}, {"1/0 2", kOperatorExpected, true}});
    // With no syntax error left, only the calculation flag remains.
    ExpectFailures({{"1/0+1", kNoSyntaxError, true}});
}

TEST(Arithmetic, DiagnosticNamesTheErrorNumber) {
    // A syntax error names its number, here the 4 that "1 2" gets, then adds the calculation-rule
    // line after CRLF; a calculation error alone gives only that line.
    EXPECT_EQ(EvaluateArithmetic(u"1 2").diagnostic, QStringLiteral("错误号4。\r\n违反计算规则。"));
    EXPECT_EQ(EvaluateArithmetic(u"10/0").diagnostic, QStringLiteral("违反计算规则。"));
}

TEST(Arithmetic, FifteenStackEntriesAtMost) {
    // The stack holds state 0, every open parenthesis, the inner expression and ")".
    for (int depth = 1; depth <= 12; ++depth) {
        const ArithmeticOutcome outcome = EvaluateArithmetic(Nested(depth));
        EXPECT_TRUE(outcome.ok) << depth;
        EXPECT_EQ(static_cast<double>(outcome.value), 1.0) << depth;
    }
    for (const int depth : {13, 16, 1000}) {
        const ArithmeticOutcome outcome = EvaluateArithmetic(Nested(depth));
        EXPECT_FALSE(outcome.ok) << depth;
        EXPECT_EQ(outcome.syntaxError, kStackOverflow) << depth;
    }
    // A long flat expression never grows the stack.
    QString sum = QStringLiteral("0");
    for (int i = 0; i < 1000; ++i) {
        sum += QStringLiteral("+1*2^1");
    }
    const ArithmeticOutcome flat = EvaluateArithmetic(sum);
    EXPECT_TRUE(flat.ok);
    // Each "+1*2^1" adds 2, so 1000 repetitions after the leading 0 give 2000.
    EXPECT_DOUBLE_EQ(static_cast<double>(flat.value), 2000);
}
