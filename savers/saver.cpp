/*
 * Maps a saver's menu number to a fresh saver and holds two small helpers that the savers share.
 */
#include "savers/saver.h"

#include "platform/tables.h"
#include "savers/hypercube.h"
#include "savers/mathsavers.h"
#include "savers/simplesavers.h"

#include <cmath>

// In the default rounding mode, nearbyint takes ties to even: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double v) { return int(std::nearbyint(v)); }

// Out-of-range indices stick to the ends: -5 reads entry 0 and 300 reads entry 256.
std::uint32_t PaletteColor(int index) { return RainbowPalette[std::clamp(index, 0, 256)]; }

std::unique_ptr<Saver> MakeSaver(int number, int width, int height, RandomFn random)
{
    // The saver gets the screen size and the random source. The caller must check for null.
    switch (number) {
    case 200: return std::make_unique<BouncingCircles>(width, height, std::move(random));
    case 201: return std::make_unique<ColorTest>(width, height, std::move(random));
    case 202: return std::make_unique<NiftySaver>(width, height, std::move(random));
    case 203: return std::make_unique<DragonCurves>(width, height, std::move(random));
    case 204: return std::make_unique<FlyingRibbon>(width, height, std::move(random));
    case 205: return std::make_unique<GaussianDrops>(width, height, std::move(random));
    case 206: return std::make_unique<Hypercubes>(width, height, std::move(random));
    case 207: return std::make_unique<PiStampede>(width, height, std::move(random));
    case 208: return std::make_unique<HanoiSaver>(width, height, std::move(random));
    default: return nullptr;
    }
}
