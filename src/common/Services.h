#pragma once

#include "common/FormatSettings.h"

#include <QString>
#include <functional>

class QWidget;

namespace vevezo {

// Services of higher layers, named here so that one object carries them all; each is declared
// where it is used (document/ScriptedDraw.h, providers/MailComposer.h).
class MailComposer;
class ScriptedDrawer;

// Asks the person for a picture file to load (titled "导入图片"); empty when none was chosen.
using PictureFileChooser = std::function<QString()>;
// Asks where to save: the dialog's title, its filters ("caption|patterns|caption|patterns", each
// patterns list separated by ";") and the extension a name without one gets. Empty: cancelled.
using SaveFileChooser = std::function<QString(QWidget* owner, const QString& title,
                                              const QString& filters, const QString& extension)>;

// What the library reaches outside itself for: the user's formatting settings, the script
// engine that element scripts draw through, the desktop's mail program and the questions for
// files. Library start puts the process's own in force; a test puts its doubles in force for a
// scope. A service left empty is not available: scripts do not run, mail is not sent, and a
// question for a file answers none.
struct Services {
    FormatSettings formats;
    ScriptedDrawer* scriptedDrawer = nullptr;
    MailComposer* mailComposer = nullptr;
    PictureFileChooser choosePictureFile;
    SaveFileChooser chooseSaveFile;
};

// The services in force. Before any are put in force, only the formatting settings of the
// user's locale.
const Services& CurrentServices();

// Puts services in force while it lives; the ones in force before come back when it ends.
// Scopes end in the reverse order of their start.
class ScopedServices {
public:
    explicit ScopedServices(Services services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services services_;
    const Services* previous_;
};

} // namespace vevezo
