#include "script/DeviceHandles.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace vevezo {

namespace {

struct HandleTable {
    QMutex mutex;
    QHash<int, Canvas*> canvases;
    // Handles count up from here and wrap within the positive numbers; a drawing lives far
    // shorter than the two thousand million drawings a wrap takes.
    int next = 0x10000;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

DeviceHandle::DeviceHandle(Canvas* canvas) {
    if (!canvas) {
        return;
    }
    HandleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    do {
        value_ = table.next;
        table.next = table.next == 0x7fffffff ? 0x10000 : table.next + 1;
    } while (table.canvases.contains(value_));
    table.canvases.insert(value_, canvas);
}

DeviceHandle::~DeviceHandle() {
    if (value_ == 0) {
        return;
    }
    HandleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    table.canvases.remove(value_);
}

Canvas* CanvasOfHandle(int handle) {
    HandleTable& table = Table();
    QMutexLocker lock(&table.mutex);
    return table.canvases.value(handle, nullptr);
}

} // namespace vevezo
