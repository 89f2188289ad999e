// The picture element's share of the designer's verbs.
#include "common/Messages.h"
#include "common/Services.h"
#include "elements/PictureCodec.h"
#include "elements/RptImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vevezo {

namespace {

// False when there is no clipboard or it holds no data.
bool ClipboardHoldsPicture() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasImage();
}

// The clipboard's picture as a bitmap; none when it holds none.
std::optional<vevezo::Picture> ClipboardPicture() {
    if (!ClipboardHoldsPicture()) {
        return std::nullopt;
    }
    return Picture::FromImage(QGuiApplication::clipboard()->image());
}

} // namespace

// The list is rebuilt on each call, so the paste entry follows the clipboard at that moment and
// the load entry follows whether the element is bound. The own-size entry shows the inverse of
// stretch.
QList<ElementVerb> TRptImage::Verbs() const {
    const QString separator = QStringLiteral("-");
    return {
        {verbImageCenter, QStringLiteral("rdpmiRptImgCenter"),
         QString::fromUtf8(msg::VerbImageCenter), center_},
        {verbImageTransparent, QStringLiteral("rdpmiRptImgTrans"),
         QString::fromUtf8(msg::VerbTransparent), transparent_},
        {verbImageOwnSize, QStringLiteral("rdpmiRptImgStretch"),
         QString::fromUtf8(msg::VerbImageOwnSize), !stretch_},
        {verbImageSeparator1, QStringLiteral("rdpmiRptImgSepa1"), separator},
        {verbImagePaste, QStringLiteral("rdpmiRptImgPaste"), QString::fromUtf8(msg::VerbImagePaste),
         false, ClipboardHoldsPicture()},
        {verbImageLoad, QStringLiteral("rdpmiRptImgLoad"), QString::fromUtf8(msg::VerbImageLoad),
         false, dataType_ == rdtNone},
        {verbImageSeparator2, QStringLiteral("rdpmiRptImgSepa2"), separator},
    };
}

void TRptImage::VerbAction(int verb, int /*subVerb*/, const QVariant& value) {
    switch (verb) {
    case verbImageCenter:
        SetCenter(value.toBool());
        // Only the two verbs that change placement call FollowPlacement.
        FollowPlacement();
        break;
    case verbImageTransparent:
        SetTransparent(value.toBool());
        break;
    case verbImageOwnSize:
        // The value is the own-size state, so it is inverted to get stretch, matching how Verbs
        // reports it.
        SetStretch(!value.toBool());
        FollowPlacement();
        break;
    case verbImagePaste:
        // A clipboard without a picture leaves the picture as it is.
        if (const auto picture = ClipboardPicture()) {
            SetPicture(*picture);
        }
        break;
    case verbImageLoad: {
        const PictureFileChooser& choose = CurrentServices().choosePictureFile;
        // The bound check is repeated here, so loading onto a bound element does nothing even if
        // the verb arrives. A missing chooser or a cancelled choice also does nothing.
        if (dataType_ == rdtNone && choose) {
            if (const QString path = choose(); !path.isEmpty()) {
                // Only a picture loaded into an empty element turns transparency on; loading over
                // an existing picture keeps the current setting.
                if (picture_.IsEmpty()) {
                    SetTransparent(true);
                }
                LoadPictureFile(path);
            }
        }
        break;
    }
    default:
        break;
    }
    // Every verb marks the document dirty, including unknown ones and a paste that found no
    // picture.
    MarkDirty();
}

// No verb reports a value back, so the result is always an empty QVariant.
QVariant TRptImage::VerbActionValue(int /*verb*/, int /*subVerb*/) const {
    return {};
}

} // namespace vevezo
