#pragma once
// The two sizes the screens were tried at by a new player, as a test parameter: a 409x728
// desktop window and a phone 390 px wide. Each picture is named with its size.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/Transform.h"

namespace lumora::test {

struct ShotSize {
    const char* tag;
    Vec2 size;
};
// Names the case by its tag: the test list must not change from one build to the next.
inline void PrintTo(const ShotSize& w, std::ostream* os) { *os << w.tag; }

class TriedSizes : public ::testing::WithParamInterface<ShotSize> {
public:
    static auto All() { return ::testing::Values(ShotSize{"409x728", {409, 728}}, ShotSize{"390x844", {390, 844}}); }
    static std::string Name(const ::testing::TestParamInfo<ShotSize>& i) { return std::string("w") + i.param.tag; }

protected:
    static Vec2 Size() { return GetParam().size; }
    static std::string File(const std::string& name) { return name + "_" + GetParam().tag + ".png"; }
};

}  // namespace lumora::test
