#pragma once
// A small asset folder written by the test into a temporary folder, with the
// test process working inside it for the test's duration.
#include <filesystem>
#include <string>

class FixtureAssetFolder {
   public:
    FixtureAssetFolder();
    ~FixtureAssetFolder();
    const std::filesystem::path& Root() const { return root_; }

   private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

// The login background: 512 x 512, four opaque quadrants, red top-left,
// green top-right, blue bottom-left, white bottom-right.
void WriteLoginBackground(const std::filesystem::path& assetRoot);
