/*
 * An element showing a picture, either stored in the design as HexSource text under a Meta child,
 * or taken from data when DataType is not rdtNone. Its setters emit Changed so that views repaint.
 * An autosized element takes the picture's own size. ReadXml resets each flag to its default
 * before reading, because WriteXml leaves out attributes that hold their default.
 */
#include "elements/RptImage.h"

#include "elements/PictureCodec.h"

#include <QFile>

namespace vevezo {

TRptImage::TRptImage(TRptDesigner* page) : TRptElement(page) {}

ValueBinding TRptImage::Binding() const {
    return {dataType_, dataSource_, dataField_, rftNone, {}};
}

void TRptImage::ListBindings(std::vector<BoundReference>& into) const {
    // Only a bound element reports a binding.
    if (dataType_ != rdtNone) {
        into.push_back({Name(), Binding()});
    }
}

void TRptImage::WriteXml(xml::Node node) const {
    WriteCommonXml(node);
    // Center, Stretch and Transparent are written only when they differ from their defaults
    // (false, true, false).
    if (center_) {
        xml::SetBoolAttr(node, "Center", true);
    }
    if (!stretch_) {
        xml::SetBoolAttr(node, "Stretch", false);
    }
    if (transparent_) {
        xml::SetBoolAttr(node, "Transparent", true);
    }
    if (dataType_ != rdtNone) {
        xml::SetAttr(node, "DataType", dataType_);
    }
    if (!dataSource_.isEmpty()) {
        xml::SetAttr(node, "DataSource", dataSource_);
    }
    if (!dataField_.isEmpty()) {
        xml::SetAttr(node, "DataField", dataField_);
    }
    // A bound element's picture comes from its data and is never stored.
    if (dataType_ == rdtNone) {
        if (const QString hex = PictureToHexSource(picture_); !hex.isEmpty()) {
            xml::SetAttr(xml::AppendElement(node, "Meta"), "HexSource", hex);
        }
    }
}

void TRptImage::ReadXml(xml::Node node) {
    if (xml::HasAttributes(node)) {
        ReadBoundsXml(node, "Left", "Top", "Width", "Height");
        center_ = false;
        ReadBoolAttr(node, "Center", center_);
        stretch_ = true;
        ReadBoolAttr(node, "Stretch", stretch_);
        // Must follow reading Center and Stretch, since AutoSize derives from them. For example,
        // both false gives AutoSize true, so the SetPicture below resizes the element to the
        // picture.
        FollowPlacement();
        transparent_ = false;
        ReadBoolAttr(node, "Transparent", transparent_);
        ReadIntAttr(node, "DataType", dataType_);
        dataSource_ = xml::AttrOr(node, "DataSource", dataSource_);
        dataField_ = xml::AttrOr(node, "DataField", dataField_);
    }
    // DataType is read first, so a bound element ignores any stored Meta picture.
    if (dataType_ == rdtNone) {
        if (const xml::Node meta = xml::Child(node, "Meta")) {
            // A text that holds no picture leaves the picture as it was.
            if (const auto picture = HexSourceToPicture(xml::AttrOr(meta, "HexSource"))) {
                SetPicture(*picture);
            }
        }
    }
    emit Changed();
}

void TRptImage::SetPicture(const vevezo::Picture& picture) {
    picture_ = picture;
    // With a 120×80 picture the element becomes 120×80 at the same top-left.
    if (autoSize_ && !picture_.IsEmpty()) {
        SetGeometry(Left(), Top(), picture_.Width(), picture_.Height());
    }
    emit Changed();
}

bool TRptImage::LoadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 size = file.size();
    // No picture file of a report is larger than what may be decoded of one.
    const QByteArray bytes = size <= 4 * kMaxPicturePixels ? file.read(size) : QByteArray();
    SetPicture(ReadPictureBytes(bytes).value_or(vevezo::Picture()));
    return true;
}

QRect TRptImage::ResizedBounds(const QRect& /*old*/, const QRect& wanted) {
    // An autosized element keeps only the wanted top-left; its size stays the picture's.
    if (autoSize_ && !picture_.IsEmpty()) {
        return QRect(wanted.topLeft(), picture_.Size());
    }
    return wanted;
}

void TRptImage::FollowPlacement() {
    SetAutoSize(!stretch_ && !center_);
}

void TRptImage::Update(bool& field, bool value) {
    if (field != value) {
        field = value;
        emit Changed();
    }
}

void TRptImage::SetCenter(bool value) {
    Update(center_, value);
}

void TRptImage::SetStretch(bool value) {
    Update(stretch_, value);
}

void TRptImage::SetTransparent(bool value) {
    Update(transparent_, value);
}

void TRptImage::SetAutoSize(bool value) {
    if (autoSize_ != value) {
        autoSize_ = value;
        // Turning AutoSize on resizes at once; turning it off leaves the current size.
        if (autoSize_ && !picture_.IsEmpty()) {
            SetGeometry(Left(), Top(), picture_.Width(), picture_.Height());
        }
        emit Changed();
    }
}

void TRptImage::SetDataType(int value) {
    if (value == dataType_) {
        return;
    }
    // dataType_ is set before RefreshBound, which shows the bound picture or the placeholder for
    // the new binding.
    if (value != rdtNone) {
        picture_ = {};
        dataType_ = value;
        RefreshBound();
    } else {
        if (dataType_ != rdtNone) {
            picture_ = {};
        }
        dataType_ = rdtNone;
    }
    emit Changed();
}

} // namespace vevezo
