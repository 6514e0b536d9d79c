/*
 * Checks the kit's general helpers: time stamps, digests, integer parsing, file writing and the
 * list of installed packages. What they read from outside is replaced by a fake clock, the
 * fixture's data folder and a local server that plays the device.
 */
#include <filesystem>
#include <memory>

#include "KitFixture.h"
#include "engine/Clock.h"
#include "engine/WebRequest.h"
#include "kit/VantorUtils.h"
#include "services/KorvAndroid.h"

namespace kit_test {
namespace {

namespace fs = std::filesystem;
using VantorSDK::VantorUtils;

using VantorUtilsTest = KitTest;

TEST_F(VantorUtilsTest, TimeStampsCountWholeSecondsFromTheEpochInUtcOrLocalTime) {
    // The clock stands 60 s after the epoch with a local offset of 3600 s, so UTC gives 60 and
    // local time 60 + 3600 = 3660.
    auto clock = std::make_shared<engine::FakeClock>(60, 3600);
    engine::Clock::Set(clock);
    EXPECT_EQ(VantorUtils::GetTimeStamp(true), 60);
    EXPECT_EQ(VantorUtils::GetTimeStamp(false), 3660);
    // The clock is set for the whole process, so the fake must not stay for later tests.
    engine::Clock::Set(nullptr);
}

TEST_F(VantorUtilsTest, DigestsAndIntegersReadAsTheKitNeedsThem) {
    EXPECT_EQ(VantorUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(VantorUtils::Md5Sum("http://127.0.0.1/a.png"), engine::Md5Hex("http://127.0.0.1/a.png"));
    EXPECT_TRUE(VantorUtils::IsMd5Sum(VantorUtils::Md5Sum("x")));
    EXPECT_FALSE(VantorUtils::IsMd5Sum("../../etc/passwd"));
    EXPECT_EQ(VantorUtils::ParserInt("42", 1), 42);
    EXPECT_EQ(VantorUtils::ParserInt("-7", 1), -7);
    // Text that is no number, and empty text, give the second argument back.
    EXPECT_EQ(VantorUtils::ParserInt("x", 3), 3);
    EXPECT_EQ(VantorUtils::ParserInt("", 3), 3);
}

TEST_F(VantorUtilsTest, AFileIsCreatedWholeInItsFolderOrNotAtAll) {
    const fs::path file = data() / "cache" / "deep" / "file.bin";
    ASSERT_TRUE(VantorUtils::CreateFile(file.string(), "first"));
    // The length is passed because the text would otherwise end at its zero byte; all 7 bytes must
    // replace the first content.
    ASSERT_TRUE(VantorUtils::CreateFile(file.string(), std::string("sec\0ond", 7)));
    EXPECT_EQ(ReadFile(file), std::string("sec\0ond", 7));
    EXPECT_FALSE(fs::exists(file.string() + ".part"));

    // A path that is a folder cannot take a file: refused, and nothing is left beside it.
    const fs::path folder = data() / "taken";
    // The inner folder shows afterwards that the refused write did not clear its target.
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(VantorUtils::CreateFile(folder.string(), "bytes"));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_FALSE(fs::exists(folder.string() + ".part"));
}

TEST_F(VantorUtilsTest, InstalledPackagesComeFromTheStandInActivityOnAndroidOnly) {
    TestServer server;
    server.Put("device/installed-packages.json", R"(["com.example.one", 7, "com.example.two"])");
    // The desktop has no activity: the list stays empty and nothing is asked.
    EXPECT_TRUE(VantorUtils::GetAllPackages().empty());
    EXPECT_EQ(server.TotalRequests(), 0);
    AsAndroid android(server.address());
    KorvAndroid* activity = KorvAndroid::Instance();
    // The list arrives some time after the request; the 7 is not a string and is dropped, which
    // leaves two names.
    ASSERT_TRUE(Await([&] { return activity->getInstalledPackages().size() == 2; }));
    EXPECT_FALSE(VantorUtils::IsPackageInstalled("com.example.one"))
        << "the list is as fresh as the last query";
    VantorUtils::GetAllPackages();
    EXPECT_TRUE(VantorUtils::IsPackageInstalled("com.example.one"));
    EXPECT_TRUE(VantorUtils::IsPackageInstalled("com.example.two"));
    // The whole name must match; a prefix is not enough.
    EXPECT_FALSE(VantorUtils::IsPackageInstalled("com.example"));
}

}  // namespace
}  // namespace kit_test
