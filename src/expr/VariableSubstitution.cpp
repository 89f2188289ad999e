/*
 * Replaces bracketed variables in one left-to-right pass over the characters, building the
 * substituted text and appending a message for each bracket or variable problem. A Substitution
 * object lives for one call and is never reused. Run feeds each character to Escape, Open, Close
 * or the current buffer; Close hands the collected name to Resolve, and FinishUnclosed settles a
 * variable still open at the end. While a variable is open, ordinary characters gather in name_
 * instead of output_. When not text-only, Resolve clears numbersOnly_ if a value is not a decimal
 * number, which decides whether the caller evaluates the text as arithmetic.
 */
#include "expr/VariableSubstitution.h"

#include "common/Messages.h"
#include "expr/CharacterCodes.h"
#include "expr/DecimalText.h"
#include "expr/MessageLines.h"

namespace vevezo {
namespace {

class Substitution {
public:
    Substitution(QString& errors, int userValue, const ExpressionOptions& options,
                 const VariableResolver& resolver, void* owner)
        : errors_(errors), userValue_(userValue), options_(options), resolver_(resolver),
          owner_(owner), open_(options.squareBrackets ? u'[' : u'{'),
          close_(options.squareBrackets ? u']' : u'}') {}

    SubstitutedText Run(QStringView text);

private:
    // Where an ordinary character goes: the name buffer inside a variable, else the output.
    QString& Current() { return inside_ ? name_ : output_; }
    // Out of text-only mode, a stray bracket is reported and the value of every variable is
    // checked for being a number; in text-only mode brackets pass into the text instead.
    bool Strict() const { return !options_.textOnly; }

    void Escape(QChar bracket);
    void Open();
    void Close();
    void Resolve(const QString& name);
    void FinishUnclosed();
    void ReportBracket(const QString& brackets);

    QString& errors_;
    const int userValue_;
    const ExpressionOptions& options_;
    const VariableResolver& resolver_;
    void* const owner_;
    const QChar open_;
    const QChar close_;

    QString output_;
    QString name_;
    bool inside_ = false;
    bool numbersOnly_ = true;
};

SubstitutedText Substitution::Run(QStringView text) {
    QChar previous;
    for (const QChar c : text) {
        const bool bracket = c == open_ || c == close_;
        // The check uses the raw previous character, so in "\{" the backslash has already been
        // copied and Escape removes it again; the escaped bracket then becomes the new previous
        // character.
        if (bracket && previous == u'\\') {
            Escape(c);
        } else if (c == open_) {
            Open();
        } else if (c == close_) {
            Close();
        } else {
            Current().append(c);
        }
        previous = c;
    }
    FinishUnclosed();
    return {output_, numbersOnly_};
}

// The "\" just copied, into the name inside a variable or into the output outside one,
// becomes the bracket itself.
void Substitution::Escape(QChar bracket) {
    QString& target = Current();
    target.chop(1);
    target.append(bracket);
}

void Substitution::Open() {
    if (!inside_) {
        inside_ = true;
    } else if (Strict()) {
        ReportBracket(QString(open_));
    } else {
        // Text only: what looked like a variable was text; a new variable starts here.
        output_ += open_;
        output_ += name_;
        name_.clear();
    }
}

void Substitution::Close() {
    // In strict mode a stray closing bracket is reported and dropped from the text; name_ is empty
    // here because characters outside a variable go to output_.
    if (inside_) {
        inside_ = false;
    } else if (Strict()) {
        ReportBracket(QString(close_));
    } else {
        name_.clear();
        output_ += close_;
    }
    // An empty pair "{}" has no name, so nothing is resolved and nothing is added to the text.
    if (!name_.isEmpty()) {
        Resolve(name_);
        name_.clear();
    }
}

void Substitution::Resolve(const QString& name) {
    // A name made of character codes is answered without the resolver; the resolver is asked only
    // when that fails and one is set.
    std::optional<QString> value = CharacterCodesText(name);
    if (!value && resolver_) {
        value = resolver_(owner_, name, userValue_);
    }
    // An unresolved variable adds a message but leaves numbersOnly_ as it is; with keepUnresolved
    // the bare name is kept, without its brackets, so "{x}" becomes "x".
    if (!value) {
        AppendMessageLine(errors_, QString::fromUtf8(msg::VariableUnresolved).arg(name));
        if (options_.keepUnresolved) {
            output_ += name;
        }
        return;
    }
    output_ += *value;
    if (Strict() && !ParseDecimal(*value)) {
        numbersOnly_ = false;
    }
}

void Substitution::FinishUnclosed() {
    if (!inside_) {
        return;
    }
    // In strict mode the collected name of an unclosed variable is dropped and "{}" is reported;
    // in text-only mode the bracket and the name go back into the text as written.
    if (Strict()) {
        ReportBracket(QString(open_) + close_);
    } else {
        output_ += open_;
        output_ += name_;
    }
}

void Substitution::ReportBracket(const QString& brackets) {
    AppendMessageLine(errors_, QString::fromUtf8(msg::ExpressionFault).arg(brackets));
}

} // namespace

SubstitutedText SubstituteVariables(const QString& text, QString& errors, int userValue,
                                    const ExpressionOptions& options,
                                    const VariableResolver& resolver, void* owner) {
    return Substitution(errors, userValue, options, resolver, owner).Run(text);
}

} // namespace vevezo
