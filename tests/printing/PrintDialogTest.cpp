/*
 * Drives the print dialog TRptPrintForm and the PrintReports entry point against the PrintJobs
 * fixture's recording backend. The tests check that the range, copies, collation and run-on
 * choices made on the form reach the printed documents. Most tests call the form's accessors and
 * Print directly. Where PrintReports opens modal windows itself, Answers polls the active modal
 * widget on a timer and either applies a choice to the form or records and closes a message box.
 * Printed() and backend.docs then show what reached the printer.
 */
#include "printing/PrintDialog.h"

#include "common/Error.h"
#include "printing/PrintJobsFixture.h"
#include "printing/PrintReports.h"
#include "printing/PrinterPropertiesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// Three names make a three-page report, one page per name.
const QStringList kThree = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};

// Local alias of the fixture so that the test names read as the dialog's.
struct PrintDialog : PrintJobs {};

} // namespace

// With one three-page report, typing into the page box switches to the range choice, and two
// collated copies of pages 2-3 give two documents and a returned count of four pages.
TEST_F(PrintDialog, TheRangeAndCopiesChosenReachTheJob) {
    Report(kThree);
    TRptPrintForm form(settings);
    form.SetReports(&makers, 3, false);
    EXPECT_EQ(form.Printers()->currentText(), QStringLiteral("office"));
    EXPECT_EQ(form.Status()->text(), QStringLiteral("空闲"));
    EXPECT_TRUE(form.CurrentPage()->isEnabled());
    EXPECT_FALSE(form.RunOn()->isVisibleTo(&form));

    // Pages by number: typing them picks the range.
    form.Pages()->setText(QStringLiteral("2-3"));
    emit form.Pages()->textEdited(form.Pages()->text());
    EXPECT_TRUE(form.PageRange()->isChecked());
    form.Copies()->setValue(2);
    form.Collate()->setChecked(true);
    EXPECT_EQ(form.Print(), 4);
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:名册1: 乙 | 丙", "晨岚报表:名册1: 乙 | 丙"}));

    // The current page of the only report.
    backend.docs.clear();
    // The current page is the 3 passed to SetReports, so one copy prints only the third name.
    form.CurrentPage()->setChecked(true);
    form.Copies()->setValue(1);
    EXPECT_EQ(form.Print(), 1);
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:名册1: 丙"}));
}

// With two reports, the current-page choice is disabled, and the range choice is enabled only once
// the run-on box numbers pages across reports.
TEST_F(PrintDialog, SeveralReportsChoosePagesByNumberOnlyWhileNumbersRunOn) {
    Report(kThree);
    Report({QStringLiteral("丁"), QStringLiteral("戊")});
    TRptPrintForm form(settings);
    form.SetReports(&makers, 1, false);
    EXPECT_FALSE(form.CurrentPage()->isEnabled());
    EXPECT_TRUE(form.RunOn()->isVisibleTo(&form));
    EXPECT_FALSE(form.PageRange()->isEnabled());
    // Clicking the box also switches the makers to run-on numbering, which is what lets a number
    // past 3 reach the second report.
    form.RunOn()->click();
    EXPECT_TRUE(makers.RunOn());
    EXPECT_TRUE(form.PageRange()->isEnabled());
    // Page 4 of the run is the second report's first.
    form.PageRange()->setChecked(true);
    form.Pages()->setText(QStringLiteral("4"));
    form.Print();
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:名册2: 丁"}));
    // Unticking numbers each report from 1 again and goes back to every page.
    form.RunOn()->click();
    EXPECT_FALSE(makers.RunOn());
    // Unticking the box also sets the choice back to all pages and disables the page box.
    EXPECT_TRUE(form.AllPages()->isChecked());
    EXPECT_FALSE(form.Pages()->isEnabled());
}

// Thirty pages keep the job running long enough to show progress; the progress window comes
// through ProgressShown, and its single label and button are found by type.
TEST_F(PrintDialog, ALongJobShowsItsProgressAndItsCancelStopsIt) {
    QStringList people;
    for (int i = 0; i < 30; ++i) {
        people << QStringLiteral("人%1").arg(i);
    }
    Report(people);
    TRptPrintForm form(settings);
    form.SetReports(&makers, 1, false);
    QString shown;
    QObject::connect(&form, &TRptPrintForm::ProgressShown, [&](QDialog* window) {
        // The cancel button is pressed once the job has begun.
        QTimer::singleShot(0, window, [window, &shown] {
            shown = window->findChild<QLabel*>()->text();
            window->findChild<QPushButton*>()->click();
        });
    });
    // Cancelling makes Print throw Cancelled; the backend's only document is aborted before all
    // thirty pages were sent.
    EXPECT_THROW(form.Print(), Cancelled);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("已完成 "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("% 的处理任务")));
    ASSERT_EQ(backend.docs.size(), 1);
    EXPECT_TRUE(backend.docs[0].aborted);
    EXPECT_LT(backend.docs[0].pages.size(), 30);
}

// LoadReports with a frame design prints that design, fed with the first provider's data, in place
// of the first report, and leaves the first provider's own design unchanged.
TEST_F(PrintDialog, ReportsGivenAsProvidersPrintTheFrameDesignInPlaceOfTheFirst) {
    Report(kThree);
    Report({QStringLiteral("丁")});
    // The frame is the first report's XML with only its title changed.
    const QString frame = docs.Items(0)->XML().replace(QStringLiteral("名册1"), "框架");
    TRptPrintForm form(settings);
    // The braced value is a SentReports of the providers, the run-on flag and the frame XML; a
    // true run-on flag ticks the box.
    form.LoadReports({{docs.Items(0), docs.Items(1)}, true, frame}, 0);
    EXPECT_TRUE(form.RunOn()->isChecked());
    form.Print();
    // The frame's title, the first report's data.
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:框架: 甲 | 乙 | 丙", "晨岚报表:名册2: 丁"}));
    EXPECT_FALSE(docs.Items(0)->XML().contains(QStringLiteral("框架")));
}

// Preview stays disabled until SetPreview supplies a handler; it then passes on the loaded
// providers together with the run-on state of the box.
TEST_F(PrintDialog, TheSendMenuHandsOnTheReportsWithNumbersAsTheBoxSays) {
    Report(kThree);
    Report({QStringLiteral("丁")});
    TRptPrintForm form(settings);
    QStringList captions;
    for (QAction* item : form.SendMenu()->actions()) {
        captions << item->text();
    }
    EXPECT_EQ(captions, (QStringList{"邮件收件人(&M)...", "保存为文件(&F)...", "", "预览(&W)"}));
    QAction* preview = form.SendMenu()->actions().value(3);
    form.LoadReports({{docs.Items(0), docs.Items(1)}, false, {}}, 0);
    EXPECT_FALSE(preview->isEnabled()); // no preview asked for

    QList<SentReports> previewed;
    form.SetPreview([&previewed](const SentReports& reports) { previewed << reports; });
    EXPECT_TRUE(preview->isEnabled());
    form.RunOn()->click();
    preview->trigger();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_EQ(previewed[0].providers, (QList<TRptDoc*>{docs.Items(0), docs.Items(1)}));
    EXPECT_TRUE(previewed[0].runOn);
}

// The properties dialog lists the printer's three papers and starts on its current A4 in portrait;
// applying A3 in landscape writes a full device mode and records paper code 8 in the settings.
TEST_F(PrintDialog, PrinterPropertiesPutThePaperAndOrientationOnThePrinter) {
    TRptPrintForm form(settings);
    EXPECT_TRUE(form.Properties()->isEnabled());
    PrinterPropertiesDialog properties(settings);
    ASSERT_EQ(properties.Papers()->count(), 3);
    EXPECT_EQ(properties.Papers()->currentIndex(), 1); // A4, as the printer has it
    EXPECT_TRUE(properties.Portrait()->isChecked());
    EXPECT_EQ(properties.Papers()->currentText(), QStringLiteral("A4 (210 × 297 mm)"));
    properties.Papers()->setCurrentIndex(0);
    properties.Landscape()->setChecked(true);
    ASSERT_TRUE(properties.Apply());
    ASSERT_FALSE(backend.written.isEmpty());
    // The last two values are the A3 dimensions in the reverse order of the printer's paper table
    // entry.
    EXPECT_EQ(backend.written.last(), (DeviceMode{kAll, dmOrientLandscape, 8, 4200, 2970}));
    EXPECT_EQ(settings.PaperCode(), 8);

    // A printer without a settings block has no properties to show.
    RecordedPrinter broken;
    broken.name = QStringLiteral("broken");
    broken.mode.reset();
    backend.printers.push_back(broken);
    // Index 1 is the broken printer just appended after office.
    settings.SelectPrinter(1);
    TRptPrintForm other(settings);
    EXPECT_FALSE(other.Properties()->isEnabled());
}

namespace {

// Answers every dialog the test meets: the print dialog as `choose` says, message boxes by
// keeping their caption and text.
struct Answers {
    // Called whenever the print dialog is the active modal window; tests swap it between runs.
    std::function<void(TRptPrintForm&)> choose;
    // Each message box seen, as its title, a bar, then its text.
    QStringList told;
    // Fires every 20 ms, including inside the nested event loop of any modal window that
    // PrintReports opens.
    QTimer timer;

    Answers() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Only the modal widget on top at each tick is handled, so nested windows are met one
            // at a time.
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* form = qobject_cast<TRptPrintForm*>(modal)) {
                choose(*form);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told << box->windowTitle() + u'|' + box->text();
                // Closing the box ends its modal loop so that PrintReports can go on.
                box->close();
            }
        });
        timer.start(20);
    }
};

} // namespace

// PrintReports returns the number of pages printed and shows a message box rather than throwing
// for a bad range or for no usable printer. A rejected dialog prints nothing, and silent mode
// skips the dialog.
TEST_F(PrintDialog, PrintingReportsTellsWhatStopsIt) {
    Report(kThree);
    const SentReports reports{{docs.Items(0)}, false, {}};
    Answers answers;
    answers.choose = [](TRptPrintForm& form) {
        form.PageRange()->setChecked(true);
        // The part x is not an integer, so accepting the form brings the ConvertError text up in a
        // message box.
        form.Pages()->setText(QStringLiteral("1,x"));
        form.accept();
    };
    // A bad range: the job does not start.
    EXPECT_EQ(PrintReports(reports, {}, settings, nullptr), 0);
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("晨岚报表|'x'不是有效整数")});
    EXPECT_TRUE(backend.docs.isEmpty());

    // Cancelled: nothing.
    answers.told.clear();
    answers.choose = [](TRptPrintForm& form) { form.reject(); };
    EXPECT_EQ(PrintReports(reports, {}, settings, nullptr), 0);
    EXPECT_TRUE(backend.docs.isEmpty());

    // Silent: every page at once, without the dialog.
    PrintReportsOptions silent;
    silent.silent = true;
    answers.choose = [](TRptPrintForm& form) {
        ADD_FAILURE() << "the dialog showed";
        form.reject();
    };
    EXPECT_EQ(PrintReports(reports, silent, settings, nullptr), 3);
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:名册1: 甲 | 乙 | 丙"}));

    // No printer with a settings block: told before any dialog.
    backend.printers[0].mode.reset();
    TPrinterSettings none(backend);
    EXPECT_EQ(PrintReports(reports, {}, none, nullptr), 0);
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("晨岚报表|未检测到打印机，请安装后再试。")});
}
