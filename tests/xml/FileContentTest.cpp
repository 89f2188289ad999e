/*
 * Checks WriteFileContent and ReadFileContent against real files, special files and device nodes
 * in a temporary directory. Writing stores bytes unchanged and other values as encoded text, and
 * it replaces the whole file. Failures throw Error, with different messages for a file that cannot
 * be created and for one whose write fails. Reading has a size limit that it applies to a regular
 * file's size before reading and to the bytes an endless device yields, and a pipe without a
 * writer reads as empty.
 */
#include "xml/FileContent.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "xml/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace vevezo;

namespace {

// The bytes are read with QFile directly, so the writer is checked apart from ReadFileContent.
// EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's fatal assertions need a void
// function.
QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

} // namespace

TEST(FileContent, WritesBytesAsTheyAreAndOtherValuesAsEightBitText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray binary("x\xDA\0\x01\xFF", 5);
    // A QByteArray is written as it is, a string through EncodeText, a number as its text, and a
    // null variant as an empty file.
    const struct {
        const char* what;
        QVariant value;
        QByteArray bytes;
    } cases[] = {
        {"bytes", binary, binary},
        {"text", QStringLiteral("<BVReports>报表</BVReports>"),
         EncodeText(QStringLiteral("<BVReports>报表</BVReports>"))},
        {"number", 42, "42"},
        {"empty", QVariant(), QByteArray()},
    };
    for (const auto& c : cases) {
        const QString name = dir.filePath(QString::fromLatin1(c.what));
        WriteFileContent(name, c.value);
        EXPECT_EQ(FileBytes(name), c.bytes) << c.what;
        EXPECT_EQ(ReadFileContent(name), c.bytes) << c.what;
    }
}

TEST(FileContent, WritingReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("月报.rpp"));
    WriteFileContent(name, QByteArray(1000, 'a'));
    // The shorter second write must truncate, or 995 of the first 'a's would remain.
    WriteFileContent(name, QByteArray("short"));
    EXPECT_EQ(ReadFileContent(name), QByteArray("short"));
}

TEST(FileContent, FileThatCannotBeCreatedThrowsTheSystemsMessage) {
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    WriteFileContent(plainFile, QByteArray("x"));
    // The paths are a missing directory, a path under a plain file, and a directory itself.
    for (const QString& name : {dir.filePath(QStringLiteral("missing/a.zrp")),
                                plainFile + QStringLiteral("/a.zrp"), dir.path()}) {
        try {
            WriteFileContent(name, QByteArray("content"));
            ADD_FAILURE() << "wrote " << name.toStdString();
        } catch (const Error& error) {
            // The file named, and the system's reason after it.
            const QString named = QStringLiteral("不能写入文件 \"%1\"：").arg(name);
            EXPECT_TRUE(error.text().startsWith(named)) << error.text().toStdString();
            EXPECT_GT(error.text().size(), named.size()) << name.toStdString();
        }
    }
    // The failed attempt under plainFile must leave the plain file untouched.
    EXPECT_EQ(ReadFileContent(plainFile), QByteArray("x"));
}

TEST(FileContent, WriteThatFailsAfterCreationThrowsNotSaved) {
    // A device that accepts the open but refuses every write ("no space left").
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full"));
    // Making a device node needs privileges, so the test is skipped where mknod fails.
    if (mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "cannot make a device node here";
    }
    try {
        WriteFileContent(full, QByteArray(100, 'a'));
        ADD_FAILURE() << "a write to a full device succeeded";
    } catch (const Error& error) {
        // Once the file is open, a failing write gives the not-saved message rather than the
        // cannot-write message with a reason.
        EXPECT_EQ(error.text(), QString::fromUtf8(msg::NotSavedToFile));
    }
    struct stat info {};
    // The node is checked with stat after the write, so the test would see it if the device had
    // been replaced by a regular file.
    ASSERT_EQ(stat(QFile::encodeName(full).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)); // the device was written to, not replaced
}

TEST(FileContent, ReadingAMissingFileThrows) {
    QTemporaryDir dir;
    EXPECT_THROW(ReadFileContent(dir.filePath(QStringLiteral("none.zrp"))), Error);
    // An empty file name throws like a missing file.
    EXPECT_THROW(ReadFileContent(QString()), Error);
}

TEST(FileContent, ReadingStopsAtTheLimitForFilesAndEndlessDevices) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("eight.bin"));
    WriteFileContent(file, QByteArray(8, 'x'));
    EXPECT_EQ(ReadFileContent(file, 8).size(), 8);
    // The limit is inclusive: 8 bytes read under a limit of 8 and throw under 7.
    EXPECT_THROW(ReadFileContent(file, 7), Error);
    try {
        // /dev/zero never ends, so only the limit stops the read, and the error names the device.
        ReadFileContent(QStringLiteral("/dev/zero"), 3 * 1024 * 1024 + 1);
        ADD_FAILURE() << "an endless device read through";
    } catch (const Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("/dev/zero"))) << e.text().toStdString();
    }
}

TEST(FileContent, AFileBeyondTheLimitIsRefusedByItsSizeUnread) {
    // A sparse gigabyte: reading it up to the limit would take half a gigabyte of memory.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("大 文件.zrp"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing makes a sparse file of 2^30 bytes that takes almost no disk space.
    ASSERT_TRUE(file.resize(qint64(1) << 30));
    file.close();
    try {
        ReadFileContent(name);
        ADD_FAILURE() << "read a file beyond the limit";
    } catch (const Error& e) {
        // The message gives the size, 1073741824, and the default limit, 536870912, so the file is
        // refused by its size.
        EXPECT_EQ(e.text(), QStringLiteral("文件 \"%1\" 有 1073741824 字节，超过了 536870912 "
                                           "字节的上限。")
                                .arg(name));
    }
}

TEST(FileContent, APipeWithoutWriterReadsAsEmptyWithoutWaiting) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("pipe.zrp"));
    // With no writer on the pipe, a blocking open would hang this test, so the test also checks
    // that reading does not wait.
    ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    EXPECT_EQ(ReadFileContent(name), QByteArray());
}
