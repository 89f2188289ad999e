#include "library/LibraryStart.h"

#include "elements/ElementKinds.h"
#include "table/TableKind.h"

#include <mutex>

namespace vevezo {

void StartLibrary() {
    static std::once_flag started;
    std::call_once(started, [] {
        RegisterTableKind();
        RegisterPictureAndDocumentKinds();
    });
}

} // namespace vevezo
