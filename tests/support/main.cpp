/*
 * Hands the arguments to GoogleMock, then runs the tests inside one application object.
 */
#include "harness/headless_app.hpp"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const HeadlessApp app(argc, argv);
    return RUN_ALL_TESTS();
}
