#pragma once

#include "elements/ShownRaster.h"

#include <QImage>
#include <QSize>
#include <memory>

namespace vevezo {

class SvgDrawing;

// What a picture's bytes decode to for drawing: a raster image, or a metafile's drawing.
struct DecodedPicture {
    QImage raster;
    std::shared_ptr<SvgDrawing> drawing;
    QSize size;
    // The raster's form last drawn, when it is not the raster itself.
    std::unique_ptr<ShownRaster> shown = std::make_unique<ShownRaster>();

    // The memory it takes, roughly.
    qint64 Cost() const;
};

// Decoded pictures kept for drawing again, within a budget of memory shared by the process
// (256 MiB): the least recently used go first, and are decoded again when next drawn. A
// design's pictures therefore never hold more than the budget however many there are, and a
// picture shown once (a record's photo) holds nothing once it is dropped.
namespace picture_cache {

inline constexpr qint64 kBudgetBytes = qint64(256) << 20;

// The key of a picture's decoded form, shared by the copies of the picture; when the last copy
// goes, so does what was kept for it.
class Key {
public:
    Key();
    ~Key();
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    quint64 Value() const { return value_; }

private:
    quint64 value_;
};

std::shared_ptr<const DecodedPicture> Find(const Key& key);
void Keep(const Key& key, std::shared_ptr<const DecodedPicture> decoded);
// The memory the kept pictures take.
qint64 KeptBytes();

} // namespace picture_cache

} // namespace vevezo
