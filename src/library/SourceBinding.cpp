/*
 * Walks the commands in order, reusing or adding one database source for each and opening it at
 * once.
 */
#include "library/SourceBinding.h"

#include "common/Error.h"
#include "common/Messages.h"

namespace vevezo {

void BindDatabaseSources(TRptDSOs& sources, const QString& connection,
                         const QList<SourceCommand>& commands) {
    // An empty list leaves the collection untouched: no system source is added and no connection
    // string is set.
    if (commands.isEmpty()) {
        return;
    }
    sources.AddSystemSource();
    sources.SetConnectionString(connection);
    const bool hadMain = sources.MainIndex() >= 0;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const int existing = sources.IndexOf(commands[i].name);
        TRptDSO* source = existing >= 0 ? sources.Items(existing) : sources.Add();
        const bool wasMain = source->IsMain();
        source->SetData(QVariant()); // closes what the source held
        source->SetDataName(commands[i].name);
        source->SetSource(commands[i].command);
        source->SetDataType(EnumRptDSType::rptDSdb);
        source->Open();
        if (!source->Parsed()) {
            // Sources bound before the failing one stay bound; later ones are not touched.
            throw Error(
                QString::fromUtf8(msg::SourceNotOpened).arg(commands[i].name, source->LastError()));
        }
        // A replaced source keeps its main flag. Only the first command becomes main, and only
        // when no source was main before the loop.
        source->SetIsMain(wasMain || (i == 0 && !hadMain));
    }
}

} // namespace vevezo
