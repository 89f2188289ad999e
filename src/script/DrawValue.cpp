#include "script/DrawValue.h"

#include "script/ScriptValues.h"

namespace vevezo {

DrawValue::DrawValue(const ScriptedDrawRequest& request, QObject* parent)
    : QObject(parent), rect_(request.rect), scaleX_(request.scaleX), scaleY_(request.scaleY),
      binding_(request.binding), data_(request.value) {}

void DrawValue::SetData(const QVariant& value) {
    // An object the script hands over is not kept beyond the drawing: its value is.
    data_ = ObjectOf(value) ? QVariant() : value;
    dirty_ = true;
}

} // namespace vevezo
