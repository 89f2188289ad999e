#include "printing/PrintDialog.h"

#include "common/Error.h"
#include "printing/PrintJobsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

const QStringList kThree = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};

struct PrintDialog : PrintJobs {};

} // namespace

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
    form.CurrentPage()->setChecked(true);
    form.Copies()->setValue(1);
    EXPECT_EQ(form.Print(), 1);
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:名册1: 丙"}));
}

TEST_F(PrintDialog, SeveralReportsChoosePagesByNumberOnlyWhileNumbersRunOn) {
    Report(kThree);
    Report({QStringLiteral("丁"), QStringLiteral("戊")});
    TRptPrintForm form(settings);
    form.SetReports(&makers, 1, false);
    EXPECT_FALSE(form.CurrentPage()->isEnabled());
    EXPECT_TRUE(form.RunOn()->isVisibleTo(&form));
    EXPECT_FALSE(form.PageRange()->isEnabled());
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
    EXPECT_TRUE(form.AllPages()->isChecked());
    EXPECT_FALSE(form.Pages()->isEnabled());
}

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
    EXPECT_THROW(form.Print(), Cancelled);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("已完成 "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("% 的处理任务")));
    ASSERT_EQ(backend.docs.size(), 1);
    EXPECT_TRUE(backend.docs[0].aborted);
    EXPECT_LT(backend.docs[0].pages.size(), 30);
}
