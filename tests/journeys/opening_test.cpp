/*
 * Launches the game on a scripted device and watches what happens before the title: the opening
 * video, the first-run wipe of the settings, the storage permission and the loading of the
 * expansion file. Tests set the device's platform, permissions, build or expansion state, launch,
 * and read the result from the screen and the device. Several launch more than once, since
 * settings, files and device state outlast a launch.
 */
#include "core/shell/opening/download_popup.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/journey.h"

namespace game {
namespace {

using platform::Permissions;
using testing::ElementsAre;

class Opening : public Journey {
 protected:
  // Must stay ahead of expansion and versionFile, which are initialised from it in the order of
  // declaration.
  ScriptedDevice& phone = player.device();
  ScriptedExpansion& expansion = phone.expansion();
  const std::filesystem::path versionFile = phone.dataFolder() / ".version";
};

TEST_F(Opening, TheVideoLeadsToTheTitleByItself) {
  player.launch().wait(2.5f).snapshot("opening").waitFor("TitleCanvas").wait(0.1f).snapshot("curtain");
  EXPECT_FALSE(phone.screenSleeps);
  EXPECT_TRUE(player.heard("bgm_intro"));
}

TEST_F(Opening, OnlyAFirstRunWipesTheSettings) {
  player.launch("");
  settings().setString("device_uuid", "left over");
  player.launch().frames(2);
  EXPECT_FALSE(settings().has("device_uuid"));

  // A second name for the old file shows whether it was replaced or written over.
  const std::filesystem::path oldFile = phone.dataFolder() / "old";
  std::filesystem::create_hard_link(versionFile, oldFile);
  // A new build version is an update and not a first run, so the settings have to survive the next
  // launch.
  const std::string oldVersion = std::exchange(phone.build.version, "9.9");
  settings().setString("device_uuid", "mine");
  player.launch().frames(2);
  EXPECT_EQ(settings().getString("device_uuid"), "mine");
  EXPECT_EQ(platform::readFile(versionFile), "9.9\n");
  // The old text survives under its second name, so the new version file took the old one's place
  // instead of being written into it.
  EXPECT_EQ(platform::readFile(oldFile), oldVersion + "\n");
}

TEST_F(Opening, AndroidNeedsTheStoragePermission) {
  phone.platformKind = platform::PlatformKind::kAndroid;
  phone.permissions().held = false;
  player.launch().frames(2);
  EXPECT_THAT(phone.permissions().requested, ElementsAre("android.permission.READ_EXTERNAL_STORAGE"));
  EXPECT_TRUE(player.the<VideoPlayer>().isPlaying());
  EXPECT_FALSE(phone.quitRequested());

  // Taken away again, because the request in the first half was granted.
  phone.permissions().held = false;
  phone.permissions().outcome = Permissions::Outcome::kDenied;
  player.launch().frames(2);
  EXPECT_FALSE(player.the<VideoPlayer>().isPlaying());
  EXPECT_TRUE(phone.quitRequested());
}

TEST_F(Opening, AnExpansionFileIsLoadedBeforeTheVideo) {
  phone.platformKind = platform::PlatformKind::kAndroid;
  expansion.mainPath = "/expansion/main.obb";
  expansion.error = "broken";
  player.launch().tap("DownloadButton").wait(3);
  EXPECT_TRUE(player.shows("DownloadProgress")) << "a failed load goes no further";

  expansion.error.clear();
  // Tells cutting from rounding: 40.9 percent has to show as 0.4, where rounding to whole percents
  // would give 0.41.
  expansion.progress = 0.409f;
  player.launch()
      .wait(3)
      .snapshot("download-notice")
      .tap("DownloadButton")
      .wait(1)
      .snapshot("download-progress");
  EXPECT_FLOAT_EQ(player.the<Popup_Download>().DownloadSlider->value(), 0.4f);
  // The path begins with a slash of its own, hence three after "file:".
  EXPECT_EQ(expansion.loaded.back(), "file:///expansion/main.obb");
  expansion.progress = 1;
  player.waitForGone("Popup_Download").waitFor("TitleCanvas");
}

TEST_F(Opening, TheDownloadCanBeDeclined) {
  phone.platformKind = platform::PlatformKind::kAndroid;
  expansion.mainPath = "/expansion/main.obb";
  player.launch().tap("CloseDownload");
  EXPECT_TRUE(phone.quitRequested());
  // A fresh launch, because declining has already asked the device to quit.
  player.launch().tap("StoreButton");
  EXPECT_THAT(phone.openedUrls, ElementsAre(phone.build.androidStorePage));
}

TEST_F(Opening, ThePlainCheckDownloadsAMissingFileAndLoadsItOnce) {
  player.launch("0_ExpansionCheck").waitForText("only on Android");
  // Changed without a new launch: the running check has to notice it, and the missing folder too.
  phone.platformKind = platform::PlatformKind::kAndroid;
  expansion.folderPath.reset();
  player.waitForText("External storage is not available!");

  expansion.folderPath = "/expansion";
  // While no file has arrived, the button stays and each tap starts a download.
  player.tapText("Start Download !").tapText("Start Download !").wait(1).snapshot("expansion-check");
  EXPECT_EQ(expansion.downloadsStarted, 2);
  expansion.mainPath = "/expansion/main.obb";
  // Loading is kept at zero for two seconds, in which a check that repeats itself could start a
  // second load; the list at the end must hold just one.
  expansion.progress = 0;
  player.wait(2);
  expansion.progress = 1;
  player.waitFor("TitleCanvas");
  EXPECT_THAT(expansion.loaded, ElementsAre("file:///expansion/main.obb"));
}

}  // namespace
}  // namespace game
