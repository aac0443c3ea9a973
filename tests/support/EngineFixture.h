#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/HeadlessApp.h"
#include "support/TempDir.h"

namespace lumora::test {

// A headless engine on a manual clock with a fresh data folder; `assets` points at the
// generated asset tree of the build.
class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(bool withAssets = false)
        : app_(HeadlessApp::Options::For(dir_.path(), withAssets ? LUMORA_TEST_ASSETS_DIR : "")) {}

    HeadlessApp& app() { return app_; }
    Engine& engine() { return app_.engine(); }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    HeadlessApp app_;
};

}  // namespace lumora::test
