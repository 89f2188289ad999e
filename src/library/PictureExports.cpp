// The plain C entries that turn pictures into text and back.
#include "elements/PictureCodec.h"
#include "library/ProcessApplication.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vevezo.h>

// The kind name is stored as Latin-1 bytes inside the struct, so VevezoPictureKind can return a
// pointer that stays valid as long as the picture is not freed.
struct VevezoPicture {
    vevezo::Picture picture;
    QByteArray kind; // its name, for the caller to read
};

namespace {

// The nothrow new returns null when allocation fails; callers turn that into VEVEZO_E_OUTOFMEMORY
// or a null result.
VevezoPicture* NewPicture(const vevezo::Picture& picture) {
    return new (std::nothrow)
        VevezoPicture{picture, vevezo::PictureKindName(picture.Kind()).toLatin1()};
}

} // namespace

extern "C" int OlePictureToBinary(const VevezoPicture* picture, char** text) {
    if (!text) {
        return VEVEZO_E_POINTER;
    }
    vevezo::EnsureApplication();
    const QByteArray hex =
        picture ? vevezo::PictureToBinary(picture->picture).toLatin1() : QByteArray();
    *text = static_cast<char*>(std::malloc(static_cast<size_t>(hex.size()) + 1));
    if (!*text) {
        return VEVEZO_E_OUTOFMEMORY;
    }
    std::memcpy(*text, hex.constData(), static_cast<size_t>(hex.size()) + 1);
    return VEVEZO_S_OK;
}

extern "C" int OleBinaryToPicture(const char* text, VevezoPicture** picture) {
    if (!picture) {
        return VEVEZO_E_POINTER;
    }
    vevezo::EnsureApplication();
    *picture = nullptr;
    // *picture was set to null first, so a text that does not read as a picture still returns
    // VEVEZO_S_OK with a null picture; a null text is read as empty.
    if (const auto read = vevezo::BinaryToPicture(QString::fromLatin1(text ? text : ""))) {
        *picture = NewPicture(*read);
        if (!*picture) {
            return VEVEZO_E_OUTOFMEMORY;
        }
    }
    return VEVEZO_S_OK;
}

extern "C" VevezoPicture* VevezoPictureFromBytes(const void* bytes, size_t size) {
    // Null, empty or oversized input gives null, as does data that ReadPictureBytes cannot read.
    if (!bytes || size == 0 || size > size_t(INT32_MAX)) {
        return nullptr;
    }
    vevezo::EnsureApplication();
    const auto read = vevezo::ReadPictureBytes(
        QByteArrayView(static_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    return read ? NewPicture(*read) : nullptr;
}

extern "C" const char* VevezoPictureKind(const VevezoPicture* picture) {
    return picture ? picture->kind.constData() : "";
}

extern "C" int VevezoPictureWidth(const VevezoPicture* picture) {
    return picture ? picture->picture.Width() : 0;
}

extern "C" int VevezoPictureHeight(const VevezoPicture* picture) {
    return picture ? picture->picture.Height() : 0;
}

// Out-of-range coordinates give -1: in a 10-pixel-wide picture, x = 10 is refused. Otherwise the
// pixel comes back as RGB in the low 24 bits, with alpha masked off.
extern "C" long VevezoPicturePixel(const VevezoPicture* picture, int x, int y) {
    if (!picture || x < 0 || y < 0 || x >= picture->picture.Width() ||
        y >= picture->picture.Height()) {
        return -1;
    }
    return static_cast<long>(picture->picture.ToImage().pixel(x, y) & 0xFFFFFF);
}

// Frees what this file allocates: pictures made with new go to delete, and texts made with malloc
// go to free.
extern "C" void VevezoFreePicture(VevezoPicture* picture) {
    delete picture;
}

extern "C" void VevezoFreeText(char* text) {
    std::free(text);
}
