/*
 * Translates between report-file paper codes and Qt page size ids through one fixed table, and
 * gives a Qt size in tenths of a millimetre. Both lookups scan the table from the start and stop
 * at the first matching entry, so the order of entries matters only if a code or id appeared
 * twice.
 */
#include "printing/PaperCodes.h"

#include "common/Numbers.h"

#include <array>
#include <utility>

namespace vevezo {

namespace {

// Paper codes as report files number them, with the Qt page size of the same dimensions.
constexpr std::array<std::pair<int, QPageSize::PageSizeId>, 56> kPapers = {{
    {1, QPageSize::Letter},
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {6, QPageSize::Statement},
    {7, QPageSize::ExecutiveStandard},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
    {15, QPageSize::Quarto},
    {16, QPageSize::Imperial10x14},
    {18, QPageSize::Note},
    {19, QPageSize::Envelope9},
    {20, QPageSize::Comm10E},
    {21, QPageSize::Envelope11},
    {22, QPageSize::Envelope12},
    {23, QPageSize::Envelope14},
    {24, QPageSize::AnsiC},
    {25, QPageSize::AnsiD},
    {26, QPageSize::AnsiE},
    {27, QPageSize::DLE},
    {28, QPageSize::C5E},
    {29, QPageSize::EnvelopeC3},
    {30, QPageSize::EnvelopeC4},
    {31, QPageSize::EnvelopeC6},
    {32, QPageSize::EnvelopeC65},
    {33, QPageSize::EnvelopeB4},
    {34, QPageSize::EnvelopeB5},
    {35, QPageSize::EnvelopeB6},
    {36, QPageSize::EnvelopeItalian},
    {37, QPageSize::EnvelopeMonarch},
    {38, QPageSize::EnvelopePersonal},
    {39, QPageSize::FanFoldUS},
    {40, QPageSize::FanFoldGerman},
    {41, QPageSize::FanFoldGermanLegal},
    {42, QPageSize::B4},
    {43, QPageSize::Postcard},
    {44, QPageSize::Imperial9x11},
    {45, QPageSize::Imperial10x11},
    {46, QPageSize::Imperial15x11},
    {47, QPageSize::EnvelopeInvite},
    {50, QPageSize::LetterExtra},
    {51, QPageSize::LegalExtra},
    {52, QPageSize::TabloidExtra},
    {53, QPageSize::A4Extra},
    {59, QPageSize::LetterPlus},
    {2, QPageSize::LetterSmall},
    {60, QPageSize::A4Plus},
    {64, QPageSize::A5Extra},
    {63, QPageSize::A3Extra},
    {66, QPageSize::A2},
    {69, QPageSize::DoublePostcard},
    {70, QPageSize::A6},
    {88, QPageSize::JisB6},
}};

} // namespace

// Code 256 has no entry, so a size of the user's yields none, as does any code missing from the
// table.
std::optional<QPageSize::PageSizeId> PageSizeOfPaperCode(int code) {
    for (const auto& [paper, id] : kPapers) {
        if (paper == code) {
            return id;
        }
    }
    return std::nullopt;
}

// Gives the code of the first pair holding the id. An id absent from the table falls back to 256.
int PaperCodeOfPageSize(QPageSize::PageSizeId id) {
    for (const auto& [paper, size] : kPapers) {
        if (size == id) {
            return paper;
        }
    }
    return kUserPaperCode;
}

QSize PaperTenths(QPageSize::PageSizeId id) {
    const QSizeF mm = QPageSize::definitionSize(id);
    const QPageSize::Unit unit = QPageSize::definitionUnits(id);
    // Inch definitions scale by 254, since an inch is 25.4 mm or 254 tenths; every other unit
    // scales by 10. Letter at 8.5 x 11 in gives 2159 x 2794, and A4 at 210 x 297 mm gives 2100 x
    // 2970.
    const double factor = unit == QPageSize::Inch ? 254.0 : 10.0;
    return QSize(RoundToInt(mm.width() * factor), RoundToInt(mm.height() * factor));
}

} // namespace vevezo
