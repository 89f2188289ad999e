#include "providers/MailComposer.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "xml/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Mail sent with the temporary directory in a directory of the test's own, by mail programs
// that are shell scripts.
struct Mail : ::testing::Test {
    QTemporaryDir dir;
    QByteArray oldTemp = qgetenv("TMPDIR");
    QString temp = dir.path() + QStringLiteral("/tmp");

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(temp));
        qputenv("TMPDIR", QFile::encodeName(temp));
    }
    void TearDown() override { qputenv("TMPDIR", oldTemp); }
    QString Program(const QString& name, const QByteArray& body) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QStringList Attachments() const {
        return QDir(temp).entryList({QStringLiteral("*")}, QDir::Files);
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

const QString kPage = QStringLiteral("<HTML><TITLE>晨岚报表文档</TITLE></HTML>");

} // namespace

TEST_F(Mail, TheMailProgramGetsThePageAttachedAndTheFileStaysForIt) {
    // The program notes its arguments and what the attachment holds when it runs.
    XdgMailComposer composer(
        Program(QStringLiteral("mailer"),
                "printf '%s\\n' \"$@\" > \"" + QFile::encodeName(dir.filePath("args")) +
                    "\"\ncp \"$2\" \"" + QFile::encodeName(dir.filePath("sent.htm")) + "\"\n"));
    ASSERT_TRUE(SendHtmlMail(kPage, QStringLiteral("月报"), composer));
    const QStringList args = QString::fromUtf8(Read(dir.filePath("args"))).split(u'\n');
    ASSERT_EQ(args.size(), 5) << args.join(u'|').toStdString();
    EXPECT_EQ(args[0], QStringLiteral("--attach"));
    EXPECT_EQ(args[2], QStringLiteral("--subject"));
    EXPECT_EQ(args[3], QStringLiteral("月报"));
    const QString attachment = args[1];
    const QString name = QFileInfo(attachment).fileName();
    EXPECT_EQ(QFileInfo(attachment).path(), temp);
    EXPECT_TRUE(name.startsWith(QStringLiteral("ATT")) && name.endsWith(QStringLiteral(".htm")))
        << name.toStdString();
    EXPECT_EQ(Read(dir.filePath("sent.htm")), EncodeText(kPage));
    // The mail program may read it after it has returned.
    EXPECT_TRUE(QFile::exists(attachment));

    // Without a subject, none is given.
    ASSERT_TRUE(SendHtmlMail(kPage, {}, composer));
    EXPECT_EQ(QString::fromUtf8(Read(dir.filePath("args"))).split(u'\n').size(), 3);
}

TEST_F(Mail, AProgramStillComposingKeepsTheAttachment) {
    XdgMailComposer composer(Program(QStringLiteral("composing"), "sleep 1\n"), 50);
    EXPECT_TRUE(SendHtmlMail(kPage, {}, composer));
    EXPECT_EQ(Attachments().size(), 1);
    // Let the program end, and its object go.
    QTest::qWait(1500);
}

TEST_F(Mail, WithoutAMailProgramNothingIsLeftBehind) {
    for (const QString& program :
         {dir.filePath(QStringLiteral("none")), Program(QStringLiteral("refuses"), "exit 3\n"),
          Program(QStringLiteral("dies"), "kill -9 $$\n")}) {
        XdgMailComposer composer(program);
        EXPECT_FALSE(SendHtmlMail(kPage, {}, composer)) << program.toStdString();
        EXPECT_EQ(Attachments(), QStringList()) << program.toStdString();
    }
}

TEST_F(Mail, AnAttachmentThatCannotBeMadeThrows) {
    // The temporary "directory" is a file: nothing can be made in it.
    qputenv("TMPDIR", QFile::encodeName(Program(QStringLiteral("mailer"), "exit 0\n")));
    XdgMailComposer composer(dir.filePath(QStringLiteral("mailer")));
    EXPECT_THROW(SendHtmlMail(kPage, {}, composer), Error);
}
