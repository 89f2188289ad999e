/*
 * Checks the mapping between numeric paper codes and Qt page sizes: each code maps to its
 * QPageSize id and back, and PaperTenths gives the size in tenths of a millimetre, width first.
 */
#include "printing/PaperCodes.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(PaperCodes, CodesMapToQtPageSizesOfTheirDimensions) {
    const struct {
        int code;
        QPageSize::PageSizeId id;
        QSize tenths;
    } cases[] = {
        {9, QPageSize::A4, {2100, 2970}},     {8, QPageSize::A3, {2970, 4200}},
        {11, QPageSize::A5, {1480, 2100}},    {70, QPageSize::A6, {1050, 1480}},
        {1, QPageSize::Letter, {2159, 2794}}, {5, QPageSize::Legal, {2159, 3556}},
        {13, QPageSize::JisB5, {1820, 2570}}, {27, QPageSize::DLE, {1100, 2200}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageSizeOfPaperCode(c.code), c.id) << c.code;
        EXPECT_EQ(PaperCodeOfPageSize(c.id), c.code) << c.code;
        EXPECT_EQ(PaperTenths(c.id), c.tenths) << c.code;
    }
    // Every code maps back to itself.
    for (int code = 1; code < 300; ++code) {
        if (const auto id = PageSizeOfPaperCode(code)) {
            EXPECT_EQ(PaperCodeOfPageSize(*id), code);
        }
    }
    EXPECT_FALSE(PageSizeOfPaperCode(kUserPaperCode));
    EXPECT_FALSE(PageSizeOfPaperCode(0));
    // Custom has no code of its own and maps to the user code, which in turn maps to no page size.
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize::Custom), kUserPaperCode);
}
