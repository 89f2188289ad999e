/*
 * Checks that a ScopedServices puts its Services in force for as long as it lives, that a nested
 * scope sees only the copy it was given, and that leaving each scope brings back the one before
 * it.
 */
#include "common/Services.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(Services, ScopesPutTheirServicesInForceAndTheOnesBeforeBack) {
    const Services& before = CurrentServices();
    Services outer = before;
    outer.formats.decimalSeparator = u',';
    outer.choosePictureFile = [] { return QStringLiteral("outer.png"); };
    {
        const ScopedServices outerScope(outer);
        EXPECT_EQ(UserFormatSettings().decimalSeparator, u',');
        Services inner = CurrentServices();
        // An empty function object, so the inner scope differs from the outer one in this member
        // alone.
        inner.choosePictureFile = {};
        {
            const ScopedServices innerScope(inner);
            // The inner scope keeps what it copied and drops what it cleared.
            EXPECT_EQ(UserFormatSettings().decimalSeparator, u',');
            EXPECT_FALSE(CurrentServices().choosePictureFile);
        }
        ASSERT_TRUE(CurrentServices().choosePictureFile);
        EXPECT_EQ(CurrentServices().choosePictureFile(), QStringLiteral("outer.png"));
    }
    // Comparing addresses shows the outermost scope restored the very object that was current
    // before, not an equal copy of it.
    EXPECT_EQ(&CurrentServices(), &before);
}
