#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vevezo {

// Output files written under temporary names beside their final ones and put in place together
// once all are complete. Until then the files they replace stay as they were; whatever was not
// put in place is removed when the set goes. Final names may be in the locale's encoding.
//
// A temporary name is ".NAME.vevezo-PID.XXXXXX": what a process that was killed left behind is
// removed the first time a set stages a file in the same folder.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // A fresh temporary file for the file of this final name, with the permissions the final
    // file has (or a new file would get); the name under which Qt writes it. Throws Error when
    // the folder cannot take it.
    QString Stage(const QString& finalName);
    // Tells that the file staged for this final name is written and closed by its writer: its
    // descriptor is closed too, so that a set of many files keeps few open.
    void Written(const QString& finalName);
    // Moves every staged file to its final name (replacing what is there); throws Error, with
    // the final name, when one cannot be moved.
    QStringList Commit();

private:
    struct Staged {
        QByteArray temporary; // as the system names it
        QString final;
        int descriptor; // -1 once written
    };
    std::vector<Staged> staged_;
    QByteArray cleanedFolder_;
};

} // namespace vevezo
