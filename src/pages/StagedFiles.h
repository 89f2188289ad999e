#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vevezo {

// Output files written under temporary names beside their final ones and put in place together
// once all are complete. Until then the files they replace stay as they were; whatever was not
// put in place is removed when the set goes.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // A fresh temporary path to write the file of this final name to. Throws Error when the
    // folder cannot take it.
    QString Stage(const QString& finalName);
    // Moves every staged file to its final name (replacing what is there); throws Error, with
    // the final name, when one cannot be moved.
    QStringList Commit();

private:
    std::vector<std::pair<QString, QString>> staged_; // temporary and final name
};

} // namespace vevezo
