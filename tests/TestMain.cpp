// Shared entry of the unit-test programs: headless, silent, and pointed at the baked assets.
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("KV_ASSETS", KV_TEST_ASSETS, 0);
    setenv("KV_SOURCE", KV_TEST_SOURCE, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
