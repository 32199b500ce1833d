#include "shell/startup.h"

#include <gtest/gtest.h>

TEST(StartupTables, PaletteKeyEntriesAndRounding)
{
    EXPECT_EQ(RainbowPalette[0], 255u);
    EXPECT_EQ(RainbowPalette[256], RainbowPalette[0]);
    EXPECT_EQ(RainbowPalette[50], 0x007AFFu);
    EXPECT_EQ(RainbowPalette[135], 0x2AE410u);
}
