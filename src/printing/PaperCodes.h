#pragma once

#include <QPageSize>
#include <QSize>
#include <optional>

namespace vevezo {

// Paper code of a size of the user's: width and length travel with it.
inline constexpr int kUserPaperCode = 256;

// The Qt page size of a report's paper code (9 A4, 1 Letter, 11 A5, ...); none for code 256 and
// for codes of papers Qt does not know.
std::optional<QPageSize::PageSizeId> PageSizeOfPaperCode(int code);
// The paper code of a Qt page size; 256 for one without a code.
int PaperCodeOfPageSize(QPageSize::PageSizeId id);
// A Qt page size's portrait size in tenths of a millimetre, rounded.
QSize PaperTenths(QPageSize::PageSizeId id);

} // namespace vevezo
