/*
 * Drives SaveReportSetAs and MailReportSet on two reports from the print jobs fixture, with the
 * save dialog, the mail program and message boxes replaced by doubles. The chooser returns the
 * path held in chosen and notes each title and extension it is asked for. The composer keeps
 * subjects and attachment bytes, and AnswerBox answers the next modal box. Every saved or mailed
 * file is loaded back to check its report names and run-on flag.
 */
#include "printing/SendCommands.h"

#include "common/Services.h"
#include "printing/PrintJobsFixture.h"
#include "providers/MailComposer.h"
#include "providers/ReportSetFiles.h"
#include "xml/FileContent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

namespace {

// Mail programs that keep what they were handed.
struct KeepingComposer : MailComposer {
    QStringList subjects;
    QByteArrayList attached;
    // The attachment's bytes are read at once so the tests can inspect them after the call. Every
    // mail counts as sent.
    bool Compose(const QString& subject, const QString& attachment) override {
        subjects << subject;
        attached << ReadFileContent(attachment);
        return true;
    }
};

// Two reports sent on, saved where the test says.
struct Sending : PrintJobs {
    QTemporaryDir dir;
    // An empty path stands for a cancelled dialog.
    QString chosen;
    QStringList asked; // title and extension of each question
    KeepingComposer composer;
    QStringList told; // the texts of message boxes, answered with Yes
    // Built in SetUp once the doubles are ready, from a copy of CurrentServices with two members
    // replaced.
    std::optional<ScopedServices> doubles;

    void SetUp() override {
        PrintJobs::SetUp();
        Report({QStringLiteral("甲")});
        Report({QStringLiteral("乙"), QStringLiteral("丙")});
        Services services = CurrentServices();
        services.chooseSaveFile = [this](QWidget*, const QString& title, const QString&,
                                         const QString& extension) {
            asked << title + u'|' + extension;
            return chosen;
        };
        services.mailComposer = &composer;
        doubles.emplace(services);
    }
    // Returns the first two reports, run on by default. With a frame, its design stands in for the
    // first report's.
    SentReports Sent(bool runOn = true, const QString& frame = {}) const {
        return {{docs.Items(0), docs.Items(1)}, runOn, frame};
    }
    // Answers the next message box with Yes, keeping its text.
    void AnswerBox() {
        // The box blocks inside its own event loop, so this must be armed before the call that
        // shows it. Until a modal widget is up, the timer re-arms itself every 20 ms. A box
        // without a Yes button is closed instead.
        QTimer::singleShot(20, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told << box->windowTitle() + u'|' + box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    box->close();
                }
            } else {
                AnswerBox();
            }
        });
    }
    // The report names and run-on flag of a saved file.
    static QString Loaded(const QByteArray& bytes) {
        // Anything that does not load as a report set gives a marker text, so a failed load shows
        // up in the comparison.
        TRptDocs loaded;
        if (!LoadReportSetFileContent(loaded, bytes)) {
            return QStringLiteral("(not a report set)");
        }
        QStringList names;
        for (int i = 0; i < loaded.Count(); ++i) {
            names << loaded.Items(i)->Name();
        }
        return names.join(u',') + (loaded.CoPages() ? QStringLiteral(" run on") : QString());
    }
};

} // namespace

TEST_F(Sending, ASetIsSavedInTheFormItsExtensionNames) {
    docs.Items(0)->SetName(QStringLiteral("一月"));
    docs.Items(1)->SetName(QStringLiteral("二月"));
    const struct {
        const char* name;
        QByteArray start;
    } cases[] = {
        {"set.zrp", QByteArray("\x78\xDA", 2)},
        {"SET2.ZRP", QByteArray("\x78\xDA", 2)},
        {"set.rpp", "<BVReports"},
        {"set.htm", "<!DOCTYPE HTML"},
        {"set.txt", "<!DOCTYPE HTML"},
        {"月 报 set.zrp", QByteArray("\x78\xDA", 2)},
        {"no extension", "<!DOCTYPE HTML"},
    };
    // The extension picks the form whatever its case. zrp files start with the two bytes listed
    // and rpp files with the report set root. htm, txt or no extension give an HTML page, and
    // names with spaces or non-ASCII letters save as well.
    for (const auto& c : cases) {
        chosen = dir.filePath(QString::fromUtf8(c.name));
        SaveReportSetAs(nullptr, Sent());
        const QByteArray saved = ReadFileContent(chosen);
        EXPECT_TRUE(saved.startsWith(c.start)) << c.name;
        EXPECT_EQ(Loaded(saved), QStringLiteral("一月,二月 run on")) << c.name;
    }
    // The first question offers zrp as the extension.
    EXPECT_EQ(asked.first(), QStringLiteral("将报表保存为|zrp"));
    // The page form, not the mail form: no full-size table around the viewer.
    EXPECT_FALSE(ReadFileContent(dir.filePath("set.htm")).contains("<TABLE"));

    // The frame design is saved in place of the first report's.
    chosen = dir.filePath(QStringLiteral("framed.rpp"));
    // Only the copy returned by XML() is changed, as the last check confirms: the first report's
    // own design is left as it was.
    const QString frame = docs.Items(0)->XML().replace(QStringLiteral("名册1"), "框架");
    SaveReportSetAs(nullptr, Sent(false, frame));
    TRptDocs loaded;
    ASSERT_TRUE(LoadReportSetFileContent(loaded, ReadFileContent(chosen)));
    EXPECT_TRUE(loaded.Items(0)->XML().contains(QStringLiteral("框架")));
    EXPECT_FALSE(loaded.CoPages());
    EXPECT_FALSE(docs.Items(0)->XML().contains(QStringLiteral("框架")));
}

TEST_F(Sending, NothingIsSavedWhenTheUserCancelsOrTheFileCannotBeMade) {
    chosen.clear();
    // An empty choice saves nothing.
    SaveReportSetAs(nullptr, Sent());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // A folder that does not exist makes the save fail. The error is shown in a box titled like
    // the save dialog, and its text must say more than the title.
    chosen = dir.filePath(QStringLiteral("missing/set.zrp"));
    AnswerBox();
    SaveReportSetAs(nullptr, Sent());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("将报表保存为|"))) << told[0].toStdString();
    EXPECT_GT(told[0].size(), QStringLiteral("将报表保存为|").size());
}

TEST_F(Sending, MailCarriesTheSetAsAPageInMailForm) {
    MailReportSet(nullptr, Sent());
    ASSERT_EQ(composer.attached.size(), 1);
    // No subject is given, and the mail form wraps the viewer page in a table. The reports read
    // back as Untitled because this test leaves them unnamed.
    EXPECT_EQ(composer.subjects, QStringList{QString()});
    EXPECT_TRUE(composer.attached[0].contains("<TABLE"));
    EXPECT_TRUE(composer.attached[0].contains("BVReportView1"));
    EXPECT_EQ(Loaded(composer.attached[0]), QStringLiteral("Untitled,Untitled run on"));
}

TEST_F(Sending, MailThatCannotBeMadeReadyOffersToSaveThePage) {
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // The temporary "directory" is a file: nothing can be made in it.
    QFile notADirectory(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(notADirectory.open(QIODevice::WriteOnly));
    notADirectory.close();
    qputenv("TMPDIR", QFile::encodeName(notADirectory.fileName()));
    chosen = dir.filePath(QStringLiteral("mail.htm"));
    AnswerBox();
    MailReportSet(nullptr, Sent());
    qputenv("TMPDIR", oldTemp);
    // The composer is never called. The box gives the error between a fixed heading and a closing
    // question. Answering Yes opens the save dialog with htm, and the mail form page is saved
    // there.
    EXPECT_TRUE(composer.attached.isEmpty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("晨岚报表|制作EMail时发现如下错误:\r\n")));
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("\r\n\r\n是否需要将发送的内容先存为文件?")));
    EXPECT_EQ(asked, QStringList{QStringLiteral("将报表保存为|htm")});
    const QByteArray page = ReadFileContent(chosen);
    EXPECT_TRUE(page.contains("<TABLE"));
    EXPECT_EQ(Loaded(page), QStringLiteral("Untitled,Untitled run on"));
}
