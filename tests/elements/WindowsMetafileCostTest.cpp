// What playing a Windows metafile costs is bounded by its object slots times its records, and
// following its fonts' character sets is linear in its records.
#include "elements/HostileMetafiles.h"
#include "elements/PictureCodec.h"
#include "elements/WindowsMetafileRecords.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(WindowsMetafileCost, ObjectSlotsTimesRecordsAreBounded) {
    const struct {
        const char* what;
        quint16 tableSlots;
        int pens;
        bool played;
    } cases[] = {
        {"65,535 slots filled by 65,534 pens", 65535, 65534, false},
        {"1,024 slots over 65,536 records", 1024, 65536, true},
        {"1,024 slots over 65,537 records", 1024, 65537, false},
        {"64 slots over 100,000 records", 64, 100'000, true},
    };
    for (const auto& c : cases) {
        // Each pen made is deleted at once but in the first case, which fills the table.
        WmfWriter wmf(c.tableSlots);
        if (c.pens < c.tableSlots) {
            wmf.Repeat(CreatePen(), c.pens);
        } else {
            for (int i = 0; i < c.pens / 2; ++i) {
                wmf.Add(CreatePen()).Add(DeleteObject(0));
            }
            wmf.Repeat(LineTo(10, 10), c.pens % 2);
        }
        const QByteArray file = wmf.File();
        EXPECT_EQ(CheckWindowsMetafile(file).has_value(), c.played) << c.what;
        if (!c.played) {
            EXPECT_FALSE(ReadPictureBytes(file).has_value()) << c.what;
        }
    }
}

TEST(WindowsMetafileCost, ObjectsTakeTheLowestFreeSlot) {
    // A pen in slot 0 and a Chinese font in 1; the pen goes, and a Japanese font takes its slot.
    const QByteArray file = WmfWriter(3)
                                .Add(CreatePen())
                                .Add(CreateFont(134))
                                .Add(DeleteObject(0))
                                .Add(CreateFont(128))
                                .Add(SelectObject(1))
                                .Add(TextOut("ab", 10, 10))
                                .Add(SelectObject(0))
                                .Add(TextOut("cd", 10, 50))
                                .Add(DeleteObject(1))
                                .Add(DeleteObject(1)) // twice: the second changes nothing
                                .Add(CreateFont(161))
                                .Add(CreatePen())
                                .Add(SelectObject(1))
                                .Add(TextOut("ef", 10, 90))
                                .File();
    ASSERT_TRUE(CheckWindowsMetafile(file).has_value());
    EXPECT_EQ(TextCharsets(file), QList<int>({134, 128, 161}));
}
