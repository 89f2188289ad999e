/*
 * Tests the script host end to end. RunScriptText and RunScriptProc take script text and a list of
 * named items, each a name paired with a plain value or a host QObject, and return an error text
 * that is empty on success. Most tests pass a ScriptSample as "Out", so the script writes its
 * results into C++ properties that the assertions then read. The cases cover how values cross into
 * the script, case-insensitive host members, how errors are formatted, the time and call-depth
 * limits, object creation by registered identifier, which globals are absent, the refusal of
 * VBScript and iteration over host lists.
 */
#include "script/ScriptHost.h"

#include "common/Messages.h"
#include "common/VariantType.h"
#include "document/ScriptedDraw.h"
#include "script/ScriptClasses.h"
#include "script/ScriptSample.h"
#include "script/StringList.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Runs JScript text with the sample as the named item "Out".
QString RunWithOut(const QString& text, ScriptSample& out, const ScriptLimits& limits = {}) {
    // The sample crosses as a QObject pointer, so the script sees a host object rather than a
    // converted value; tests that need a time limit pass their own ScriptLimits.
    return RunScriptText(text, {{QStringLiteral("Out"), QVariant::fromValue<QObject*>(&out)}},
                         langJScript, limits);
}

} // namespace

TEST(ScriptHost, ValuesReachTheScriptExactlyWhateverTheyHold) {
    // The text mixes double and single quotes, backslashes, CR LF, non-Latin characters and a
    // trailing backslash, so only values bound intact, not pasted into the source, match exactly
    // below.
    const QString tricky = QStringLiteral("say \"hi\" \\ back\\\r\n第二行 ' end\\");
    ScriptSample out;
    // The item with an empty name must be passed over without error; 41 arrives as a number, so
    // number + 1 gives 42, and NullValue() arrives as null, so nothing === null is true.
    const QString errors = RunScriptText(
        QStringLiteral("Out.Value = [text, typeof text, number + 1, flag, nothing === null];"),
        {{QStringLiteral("text"), tricky},
         {QStringLiteral("number"), 41},
         {QStringLiteral("flag"), true},
         {QStringLiteral("nothing"), NullValue()},
         {QString(), QStringLiteral("skipped")},
         {QStringLiteral("Out"), QVariant::fromValue<QObject*>(&out)}},
        langJScript);
    EXPECT_EQ(errors, QString());
    EXPECT_EQ(out.Value(),
              QVariant(QVariantList{tricky, QStringLiteral("string"), 42, true, true}));
}

TEST(ScriptHost, DatesCrossAsDates) {
    ScriptSample out;
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 10));
    // getMonth is zero-based, so February adds 1 to the year times 100; the call works only
    // because the value arrives as a script Date, not as text.
    const QString errors =
        RunScriptText(QStringLiteral("Out.Value = when.getFullYear() * 100 + when.getMonth();"),
                      {{QStringLiteral("when"), when},
                       {QStringLiteral("Out"), QVariant::fromValue<QObject*>(&out)}},
                      langJScript);
    EXPECT_EQ(errors, QString());
    EXPECT_EQ(out.Value(), QVariant(202401));
}

TEST(ScriptHost, HostObjectsAreSeenIgnoringCaseAndTheirMembersAsGlobals) {
    ScriptSample out;
    // Trace: out.add(1, 2) is 3 and the bare ADD(1, 1, 1) is 3, so SIZE becomes 6; caption plus
    // OUT.coRightToLeft (1) gives the caption followed by "1"; the inner object's name is "Inner",
    // which adds 1 for a Size of 7.
    const QString errors = RunWithOut(QStringLiteral("out.SIZE = out.add(1, 2) + ADD(1, 1, 1);\n"
                                                     "value = caption + OUT.coRightToLeft;\n"
                                                     "var inner = Out.inner.objectName;\n"
                                                     "Size = Size + (inner === 'Inner' ? 1 : 0);"),
                                      out);
    EXPECT_EQ(errors, QString());
    EXPECT_EQ(out.Size(), 7);
    EXPECT_EQ(out.Value(), QVariant(QStringLiteral("样例1")));
}

TEST(ScriptHost, ReservedWordsAndUnknownMembers) {
    ScriptSample out;
    // The script calls end while the sample's method is named end_, so the host maps the name onto
    // the member with the trailing underscore.
    EXPECT_EQ(RunWithOut(QStringLiteral("Out.Value = Out.end();"), out), QString());
    EXPECT_EQ(out.Value(), QVariant(QStringLiteral("ended")));
    // Assigning to a member the object lacks is an error naming that member, not a new script
    // property on the wrapper.
    const QString errors = RunWithOut(QStringLiteral("Out.Nothing = 1;"), out);
    EXPECT_TRUE(
        errors.contains(QString::fromUtf8(msg::ScriptNoSuchMember).arg(QStringLiteral("Nothing"))))
        << errors.toStdString();
}

TEST(ScriptHost, AnObjectGoneDuringTheRunRaisesAScriptError) {
    ScriptSample out;
    // The script keeps a reference to Inner, deletes the object through the host and then reads
    // from the stale reference.
    const QString errors = RunWithOut(QStringLiteral("var inner = Out.Inner;\n"
                                                     "Out.DropInner();\n"
                                                     "Out.Value = inner.objectName;"),
                                      out);
    EXPECT_TRUE(errors.startsWith(
        QStringLiteral("Error: ") +
        QString::fromUtf8(msg::ScriptObjectGone).arg(QStringLiteral("objectName"))))
        << errors.toStdString();
    // No write to Value happened, so the error stopped the script before its last assignment
    // completed.
    EXPECT_EQ(out.writes, 0);
}

TEST(ScriptHost, ParseErrorsTellLineAndPositionFromZero) {
    const QString errors =
        RunScriptText(QStringLiteral("var a = 1;\nvar b = 2;\n  var c = ;\n"), {}, langJScript);
    // The failing token is on the third line, column 10, both counted from zero; CR LF and the
    // source line follow, with its leading spaces kept.
    EXPECT_EQ(errors, QStringLiteral(
                          "SyntaxError: Expected token `numeric literal' (2, 10)\r\n  var c = ;"));
    // On the first line only the description (and the line) are told.
    EXPECT_EQ(RunScriptText(QStringLiteral("var = 1;"), {}, langJScript),
              QStringLiteral("SyntaxError: Expected token `identifier'\r\nvar = 1;"));
}

TEST(ScriptHost, RunTimeErrorsTellTheirDescriptionAndSourceLine) {
    const QString errors = RunScriptText(QStringLiteral("var a = 1;\nmissing();"), {}, langJScript);
    // A run-time error gives its description, CR LF and the failing statement's source line,
    // without a position.
    EXPECT_EQ(errors, QStringLiteral("ReferenceError: missing is not defined\r\nmissing();"));
}

TEST(ScriptHost, AnEndlessLoopStopsAtTheTimeLimit) {
    ScriptSample out;
    ScriptLimits limits;
    limits.timeLimitMs = 300;
    QElapsedTimer timer;
    timer.start();
    const QString errors =
        RunWithOut(QStringLiteral("while (true) { Out.Size = 1; }"), out, limits);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_EQ(errors, QString::fromUtf8(msg::ScriptTimedOut).arg(300));
    // A positive Size shows that the loop ran before being stopped.
    EXPECT_GT(out.Size(), 0);
    // A pure loop stops the same way.
    timer.restart();
    // This loop makes no host calls at all, so the limit cannot depend on host calls to be
    // checked.
    EXPECT_EQ(RunScriptText(QStringLiteral("for (;;) {}"), {}, langJScript, limits),
              QString::fromUtf8(msg::ScriptTimedOut).arg(300));
    EXPECT_LT(timer.elapsed(), 3000);
}

TEST(ScriptHost, DeepRecursionStopsAtTheCallDepthLimit) {
    ScriptSample out;
    const QString errors =
        RunWithOut(QStringLiteral("var deepest = 0;\n"
                                  "function down(n) { deepest = n; "
                                  "return down(n + 1) + 1; }\n"
                                  "try { down(1); } finally { Out.Size = deepest; }"),
                   out);
    // The error text starts with the depth message formatted with kScriptCallDepthLimit.
    EXPECT_TRUE(errors.startsWith(QString::fromUtf8(msg::ScriptTooDeep).arg(kScriptCallDepthLimit)))
        << errors.toStdString();
    // The finally block still ran after the limit tripped and recorded the deepest level reached,
    // which lies above 10 and within the limit.
    EXPECT_GT(out.Size(), 10);
    EXPECT_LE(out.Size(), kScriptCallDepthLimit);
}

TEST(ScriptHost, UndefinedNamesStayErrors) {
    ScriptSample out;
    const QString errors = RunWithOut(QStringLiteral("Out.Value = 1;\nOut.Value = typo + 1;"), out);
    EXPECT_EQ(errors,
              QStringLiteral("ReferenceError: typo is not defined\r\nOut.Value = typo + 1;"));
    // Value stays 1, because the first statement took effect before the second one failed.
    EXPECT_EQ(out.Value(), QVariant(1));
}

TEST(ScriptHost, CreateObjectMakesOnlyRegisteredClasses) {
    // The class is registered in mixed case; the script asks for it in lower case and in the
    // registered spelling, so the lookup ignores case.
    RegisterScriptClass(QStringLiteral("VEvEzo.TestSample"),
                        [] { return std::make_unique<ScriptSample>(); });
    ScriptSample out;
    EXPECT_EQ(RunWithOut(QStringLiteral("var s = CreateObject('vevezo.testsample');\n"
                                        "var t = new ActiveXObject('VEvEzo.TestSample');\n"
                                        "Out.Value = s.Add(1, 2) + t.Size;"),
                         out),
              QString());
    // s.Add(1, 2) gives 3 and t.Size is a new sample's default of 12, for 15.
    EXPECT_EQ(out.Value(), QVariant(15));
    for (const QString& foreign : {QStringLiteral("CreateObject('Scripting.FileSystemObject')"),
                                   QStringLiteral("new ActiveXObject('WScript.Shell')")}) {
        // section(u'\'', 1, 1) takes the identifier between the quotes, which the unknown-class
        // message must name.
        const QString errors = RunWithOut(QStringLiteral("Out.Value = ") + foreign, out);
        EXPECT_TRUE(errors.contains(
            QString::fromUtf8(msg::ScriptClassUnknown).arg(foreign.section(u'\'', 1, 1))))
            << errors.toStdString();
    }
}

TEST(ScriptHost, TheLibrarysQRCodeClassIsCreatedByItsIdentifier) {
    ScriptSample out;
    // The library's class is reached without registering it here, and its member names are written
    // in mixed case.
    EXPECT_EQ(RunWithOut(QStringLiteral("var q = CreateObject('VEvEzo.QRCodeX');\n"
                                        "q.quietzone = 2; q.Data = '0123456789';\n"
                                        "Out.Value = q.Rows + ',' + q.Columns + ',' + "
                                        "(JSON.parse(q.AsJSON()).length);"),
                         out),
              QString());
    // Version 1 is 21 modules a side, two quiet modules on each side; the JSON has every row.
    EXPECT_EQ(out.Value(), QVariant(QStringLiteral("25,25,25")));
    // A text the chosen form cannot carry is a script error, not a symbol of what was left.
    const QString errors =
        RunWithOut(QStringLiteral("var q = CreateObject('VEvEzo.QRCodeX');\nq.Encoding = 1;\n"
                                  "q.Data = 'abc';"),
                   out);
    // Only that an error is reported is checked, not its wording.
    EXPECT_FALSE(errors.isEmpty());
}

TEST(ScriptHost, NothingReachesFilesProcessesOrTheNetwork) {
    ScriptSample out;
    // typeof on a name that is not defined yields "undefined" without throwing, so the join lists
    // six absent globals.
    EXPECT_EQ(
        RunWithOut(QStringLiteral("Out.Value = [typeof console, typeof print, typeof Qt, "
                                  "typeof XMLHttpRequest, typeof require, typeof gc].join();"),
                   out),
        QString());
    EXPECT_EQ(out.Value(), QVariant(QStringLiteral(
                               "undefined,undefined,undefined,undefined,undefined,undefined")));
}

TEST(ScriptHost, VBScriptIsRefusedWithItsMessage) {
    // Both entry points refuse VBScript with the same message; an unknown language number such as
    // 7 gets a message naming that number.
    EXPECT_EQ(RunScriptText(QStringLiteral("Dim a"), {}, langVBScript),
              QString::fromUtf8(msg::ScriptVBScriptUnavailable));
    QVariant result;
    EXPECT_EQ(RunScriptProc(QStringLiteral("Main"), QStringLiteral("Sub Main\nEnd Sub"), {}, result,
                            langVBScript, {}),
              QString::fromUtf8(msg::ScriptVBScriptUnavailable));
    EXPECT_EQ(RunScriptText(QStringLiteral("x"), {}, 7),
              QString::fromUtf8(msg::ScriptUnknownLanguage).arg(7));
}

TEST(ScriptHost, ProceduresTakeArgumentsAndAnswer) {
    ScriptSample out;
    QVariant result;
    const QString text =
        QStringLiteral("var base = 10;\n"
                       "function Sum(a, b, c) { return base + a + b + (c || 0); }\n"
                       "function Main() { Out.Value = 'main'; return 1; }");
    const QList<NamedItem> items{{QStringLiteral("Out"), &out}};
    // The top-level var base = 10 runs before Sum is called, so the result is 10 + 1 + 2 + 3 = 16.
    EXPECT_EQ(RunScriptProc(QStringLiteral("Sum"), text, QVariantList{1, 2, 3}, result, langJScript,
                            items),
              QString());
    EXPECT_EQ(result, QVariant(16));
    // The lower-case name still finds Sum; with b undefined the sum is NaN.
    EXPECT_EQ(RunScriptProc(QStringLiteral("sum"), text, 5, result, langJScript, items), QString());
    EXPECT_TRUE(std::isnan(result.toDouble()));
    // An empty procedure name runs Main, whose return value and write to Out both arrive.
    EXPECT_EQ(RunScriptProc(QString(), text, {}, result, langJScript, items), QString());
    EXPECT_EQ(result, QVariant(1));
    EXPECT_EQ(out.Value(), QVariant(QStringLiteral("main")));
    EXPECT_EQ(RunScriptProc(QStringLiteral("Nope"), text, {}, result, langJScript, items),
              QStringLiteral("Nope ") + QString::fromUtf8(msg::ScriptUnknownName));
    const QString thrown =
        RunScriptProc(QStringLiteral("Fails"), QStringLiteral("function Fails() { throw 'bad'; }"),
                      {}, result, langJScript, items);
    // A thrown string comes back as that string alone, with no prefix or source line.
    EXPECT_EQ(thrown, QStringLiteral("bad"));
}

TEST(ScriptHost, EnumeratorAndVBArrayWalkHostLists) {
    StringList list;
    list.SetCommaText(QStringLiteral("a,b,c"));
    ScriptSample out;
    const QString errors = RunScriptText(
        QStringLiteral(
            "var s = '';\n"
            "for (var e = new Enumerator(list); !e.atEnd(); e.moveNext()) s += e.item();\n"
            "for (var line of list) s += line.toUpperCase();\n"
            "s += list(1) + list.Count + new VBArray([4, 5]).toArray().length;\n"
            "Out.Value = s;"),
        {{QStringLiteral("list"), QVariant::fromValue<QObject*>(&list)},
         {QStringLiteral("Out"), QVariant::fromValue<QObject*>(&out)}},
        langJScript);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    // Trace: the Enumerator adds "abc" and for-of adds "ABC"; calling list(1) gives "b", and
    // concatenation appends Count 3 and the array length 2, giving "b32".
    EXPECT_EQ(out.Value(), QVariant(QStringLiteral("abcABCb32")));
}
