#include "script/DrawObject.h"

#include "canvas/Canvas.h"
#include "common/Messages.h"
#include "data/format/FormatValue.h"
#include "document/RptInterfaces.h"
#include "script/DrawProvider.h"
#include "script/QRCode.h"
#include "script/ScriptClasses.h"
#include "script/ScriptError.h"
#include "script/ScriptValues.h"
#include "script/ScripterRegistry.h"

#include <QMetaMethod>

namespace vevezo {

DrawObject::DrawObject(const ScriptedDrawRequest& request, QObject* parent)
    : QObject(parent), rect_(request.rect), scaleX_(request.scaleX), scaleY_(request.scaleY),
      binding_(request.binding), data_(request.value), canvas_(request.canvas),
      provider_(request.provider), pageInfo_(request.pageInfo), handle_(request.canvas) {}

DrawObject::~DrawObject() = default;

QObject* DrawObject::Provider() {
    if (!providerView_) {
        // The view is made only for a provider that is also an IRptProvider; otherwise Provider
        // stays null and a later call tries again.
        if (auto* provider = dynamic_cast<IRptProvider*>(provider_)) {
            providerView_ = new DrawProvider(provider, this);
        }
    }
    return providerView_;
}

void DrawObject::SetData(const QVariant& value) {
    // An object the script hands over is not kept beyond the drawing: its value is.
    data_ = ObjectOf(value) ? QVariant() : value;
    // Set even when the value is unchanged or was dropped, so DataDirty reports any write.
    dirty_ = true;
}

QObject* DrawObject::QRCode() {
    if (!qrCode_) {
        qrCode_ = new TZXingQRCode(this);
    }
    return qrCode_;
}

QVariant DrawObject::GetRptSourceData(int ADataType, const QString& ADataField, int AFormatType,
                                      const QString& AFormatString, int RowPos, int SubRowPos) {
    IRptSourcesValues* values = provider_ ? provider_->SourcesValues() : nullptr;
    if (!values) {
        return {};
    }
    return values->GetValue(ADataType, QString(), ADataField, AFormatType, AFormatString, RowPos,
                            SubRowPos, nullptr);
}

QVariant DrawObject::GetPageInfo(int Which) {
    // Returns the integer 0 wrapped in a QVariant, not an empty variant, when no handler was
    // given.
    return pageInfo_ ? pageInfo_->GetPageInfo(Which) : 0;
}

QVariant DrawObject::FormatData(const QVariant& AData, const QString& FmtString) {
    return FmtString.isEmpty() ? AData : FormatValue(FmtString, AData);
}

QVariant DrawObject::CreateObject(const QString& ClassName) {
    std::unique_ptr<QObject> object = CreateScriptClass(ClassName);
    // release hands the object to ScriptObjectFor, so the unique_ptr no longer deletes it.
    return QVariant::fromValue(ScriptObjectFor(object.release(), true));
}

QVariant DrawObject::CreateOleCtrl(const QString& ClassID) {
    throw ScriptError(QString::fromUtf8(msg::ScriptNoForeignControls).arg(ClassID));
}

int DrawObject::OleVerb(const QVariant&, int, const QVariant&, int, int, int, int, int) {
    return kDrawInvalidArg;
}

int DrawObject::OleDraw(const QVariant& OleObj, int hdcDraw, int ALeft, int ATop, int ARight,
                        int ABottom, int dwAspect) {
    constexpr int kAspectContent = 1;
    QObject* object = ObjectOf(OleObj);
    Canvas* canvas = CanvasOfHandle(hdcDraw);
    if (!object || !canvas || dwAspect != kAspectContent) {
        return kDrawInvalidArg;
    }
    const QMetaObject* meta = object->metaObject();
    // The signature is normalized so it matches the form stored in the metaobject; an object
    // without this exact invokable gets kDrawInvalidArg.
    const int index = meta->indexOfMethod(
        QMetaObject::normalizedSignature("DrawInto(vevezo::Canvas*,int,int,int,int)"));
    if (index < 0) {
        return kDrawInvalidArg;
    }
    try {
        bool painted = false;
        const bool called =
            meta->method(index).invoke(object, Qt::DirectConnection, Q_RETURN_ARG(bool, painted),
                                       Q_ARG(vevezo::Canvas*, canvas), Q_ARG(int, ALeft),
                                       Q_ARG(int, ATop), Q_ARG(int, ARight), Q_ARG(int, ABottom));
        return called ? kDrawOk : kDrawUnexpected;
    } catch (...) {
        return kDrawUnexpected;
    }
}

bool DrawObject::DrawQRCode(const QVariant& AData) {
    auto* code = static_cast<TZXingQRCode*>(QRCode());
    // The object's own text is saved first because the same QR code object is reachable by scripts
    // through QRCode and should keep its Data afterwards.
    const QString kept = code->Data();
    const QString text = AData.toString();
    bool painted = false;
    try {
        // An empty AData falls back to Data as text: DrawQRCode('') with Data 42 encodes '42'.
        code->SetData(text.isEmpty() ? data_.toString() : text);
        painted = canvas_ && code->DrawInto(*canvas_, rect_);
    } catch (const Error&) {
        // A text no symbol carries paints nothing.
        painted = false;
    }
    try {
        code->SetData(kept);
    } catch (const Error&) {
        // The kept text failed to encode before the call too; it is kept all the same.
    }
    return painted;
}

} // namespace vevezo
