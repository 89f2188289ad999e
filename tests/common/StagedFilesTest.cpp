/*
 * Tests StagedFiles, where Stage hands back a path to write in place of the target and Commit puts
 * each staged file at its target and returns the targets, here in the order they were staged. A
 * file that replaces another keeps the old file's permission bits, while a new one gets those the
 * process umask allows. Destroying the object without Commit removes what was staged and leaves
 * the old file as it was.
 */
#include "common/StagedFiles.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vevezo;

namespace {

mode_t ModeOf(const QString& name) {
    struct stat info {};
    EXPECT_EQ(stat(QFile::encodeName(name).constData(), &info), 0) << name.toStdString();
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits that st_mode also carries.
    return info.st_mode & 07777;
}

void Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
}

QByteArray Read(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(StagedFiles, CommittedFilesTakeTheOldFilesPermissionsOrTheMasksOnes) {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
    // The non-ASCII name makes the new file also cover names outside ASCII.
    const QString fresh = dir.filePath(QStringLiteral("新.pdf"));
    Write(kept, "old");
    ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0604), 0);
    // umask returns the mask it replaces, which is put back once the files are committed; under
    // mask 027 a file created with mode 0666 gets 0640, the mode the fresh file is expected to
    // have.
    const mode_t mask = umask(027);
    {
        StagedFiles files;
        Write(files.Stage(kept), "new");
        Write(files.Stage(fresh), "fresh");
        EXPECT_EQ(files.Commit(), (QStringList{kept, fresh}));
    }
    umask(mask);
    EXPECT_EQ(Read(kept), QByteArray("new"));
    EXPECT_EQ(ModeOf(kept), mode_t(0604));
    EXPECT_EQ(Read(fresh), QByteArray("fresh"));
    EXPECT_EQ(ModeOf(fresh), mode_t(0640));
    // Hidden files are listed too, so a leftover staged file with a dot name would still be
    // counted; exactly the two targets must remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(StagedFiles, WhatIsNotCommittedLeavesNoTraceAndTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.svg"));
    Write(old, "old");
    {
        StagedFiles files;
        Write(files.Stage(old), "half");
    }
    EXPECT_EQ(Read(old), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.svg"});
    StagedFiles files;
    // Staging under a directory that does not exist throws at once, before anything is written.
    EXPECT_THROW(files.Stage(dir.filePath(QStringLiteral("none/out.pdf"))), Error);
}
