// Arbitrary bytes as a picture block and as a keep stream: reading never crashes, and a picture
// that reads writes back to bytes that read as the same picture.
#include "xml/PictureBlock.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const auto& picture : {vevezo::ReadPictureBlock(bytes), vevezo::ReadKeepStream(bytes)}) {
        if (!picture) {
            continue;
        }
        if (vevezo::ReadPictureBlock(vevezo::WritePictureBlock(*picture)) != picture ||
            vevezo::ReadKeepStream(vevezo::WriteKeepStream(*picture)) != picture) {
            std::abort();
        }
    }
    return 0;
}
