/*
 * Evaluates a text in one shift-reduce pass. Parse takes tokens from the lexer and asks ActionFor
 * what the top state does with each one. It then shifts onto a 15-entry stack, reduces by a rule,
 * accepts or stops. A reduction computes the rule's value at once, pops the right side and pushes
 * the left side in the state GotoState names. A failed calculation sets a flag and continues with
 * 0. Finish turns the flags into the outcome, and gaps in the tables throw ParserTableError.
 */
#include "expr/ArithmeticParser.h"

#include "common/Messages.h"
#include "expr/ArithmeticLexer.h"
#include "expr/ArithmeticOperators.h"
#include "expr/ArithmeticTables.h"
#include "expr/MessageLines.h"

#include <array>
#include <optional>

namespace vevezo {
namespace {

constexpr int kStackCapacity = 15;

// `value` is a Number's value or a reduced symbol's result; `function` matters only for a Function
// token.
struct StackEntry {
    int state = 0;
    long double value = 0;
    ArithmeticFunction function = ArithmeticFunction::Abs;
};

// One run of the parser over one text: the fixed stack and what went wrong so far.
class ArithmeticRun {
public:
    explicit ArithmeticRun(QStringView text) : lexer_(text) {}
    ArithmeticOutcome Parse();

private:
    bool Push(const StackEntry& entry);
    void Reduce(int ruleNumber);
    long double Calculate(int ruleNumber, const StackEntry* right);
    long double Checked(std::optional<long double> value);
    ArithmeticOutcome Finish(bool accepted);

    ArithmeticLexer lexer_;
    std::array<StackEntry, kStackCapacity> stack_{};
    int size_ = 0;
    int syntaxError_ = kNoSyntaxError;
    bool calculationError_ = false;
};

ArithmeticOutcome ArithmeticRun::Parse() {
    // The state-0 entry at the bottom keeps the stack non-empty, so the top entry always exists.
    // Reduce never pops it because it requires length < size_.
    Push({});
    Token token = lexer_.Next();
    for (;;) {
        // A malformed number is checked before its action, so it stops with error 7 even where no
        // number could stand.
        if (token.malformed) {
            syntaxError_ = kMalformedNumber;
            return Finish(false);
        }
        const ParserAction action = ActionFor(stack_[size_ - 1].state, token.kind);
        switch (action.kind) {
        case ActionKind::Shift:
            // A shift fails once 15 entries are on the stack, for example with deeply nested "(".
            if (!Push({action.argument, token.number, token.function})) {
                syntaxError_ = kStackOverflow;
                return Finish(false);
            }
            // Only a shift takes the next token; a reduction keeps the current one as lookahead
            // for the next action.
            token = lexer_.Next();
            break;
        case ActionKind::Reduce:
            Reduce(action.argument);
            break;
        case ActionKind::Accept:
            return Finish(true);
        case ActionKind::SyntaxError:
            syntaxError_ = action.argument;
            return Finish(false);
        case ActionKind::Reject:
            calculationError_ = true;
            return Finish(false);
        case ActionKind::BadState:
            throw ParserTableError(QString::fromUtf8(msg::BadTokenState));
        }
    }
}

bool ArithmeticRun::Push(const StackEntry& entry) {
    if (size_ == kStackCapacity) {
        return false;
    }
    stack_[size_++] = entry;
    return true;
}

// Pops the rule's right side, computes its value and pushes the left side with the state the
// goto table gives for the uncovered state.
void ArithmeticRun::Reduce(int ruleNumber) {
    const GrammarRule rule = RuleFor(ruleNumber);
    // An unproduced rule, or one longer than the stack below its top, yields -1 and throws.
    const int next = rule.produced && rule.length < size_
                         ? GotoState(stack_[size_ - 1 - rule.length].state, rule.left)
                         : -1;
    if (next < 0) {
        throw ParserTableError(QString::fromUtf8(msg::InvalidReduction));
    }
    // `right` points at the first popped entry. For "2 - 3" that is 2, then "-", then 3.
    const long double value = Calculate(rule.number, &stack_[size_ - rule.length]);
    size_ -= rule.length;
    // The function field is reset, since only a Function token uses it.
    stack_[size_++] = {next, value, ArithmeticFunction::Abs};
}

long double ArithmeticRun::Calculate(int ruleNumber, const StackEntry* right) {
    switch (ruleNumber) {
    case 1:
        return right[0].value + right[2].value;
    case 2:
        return right[0].value - right[2].value;
    case 4:
        return right[0].value * right[2].value;
    case 5:
        return Checked(Quotient(right[0].value, right[2].value));
    case 7:
        return Checked(Power(right[0].value, right[2].value));
    case 100:
        return Checked(Modulo(right[0].value, right[2].value));
    case 9:
        // Rule 9 is "-" then its operand, so the value sits in the second entry.
        return -right[1].value;
    case 14:
        // Rule 14 is "(" E ")".
        return right[1].value;
    case 16:
        // Rule 16 is a function, "(", its argument and ")".
        return Checked(ApplyArithmeticFunction(right[0].function, right[2].value));
    default: // the copy rules 3, 6, 8, 10, 12 and 15
        return right[0].value;
    }
}

// A broken calculation rule does not stop the parse; it is remembered and the value is 0.
long double ArithmeticRun::Checked(std::optional<long double> value) {
    if (!value) {
        calculationError_ = true;
    }
    return value.value_or(0);
}

ArithmeticOutcome ArithmeticRun::Finish(bool accepted) {
    ArithmeticOutcome outcome;
    outcome.syntaxError = syntaxError_;
    outcome.calculationError = calculationError_;
    // A "!" reaches here with calculationError_ set, so it is never ok.
    outcome.ok = accepted && !calculationError_;
    if (outcome.ok) {
        // On acceptance the top entry is the whole expression.
        outcome.value = stack_[size_ - 1].value;
        return outcome;
    }
    if (syntaxError_ != kNoSyntaxError) {
        AppendMessageLine(outcome.diagnostic,
                          QString::fromUtf8(msg::SyntaxErrorNumber).arg(syntaxError_));
    }
    // Every failure gets this line, so a syntax error produces two lines.
    AppendMessageLine(outcome.diagnostic, QString::fromUtf8(msg::CalculationRuleBroken));
    return outcome;
}

} // namespace

ArithmeticOutcome EvaluateArithmetic(QStringView text) {
    return ArithmeticRun(text).Parse();
}

} // namespace vevezo
