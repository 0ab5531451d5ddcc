/*
 * Checks that settings outlive the object that wrote them, by changing them through one `Settings`
 * and reading them through another on the same file. The other tests spoil that file or kill the
 * process during a write, and look at what is left in the folder.
 */
#include "platform/settings.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "platform/files.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public testing::Test {
 protected:
  test::LogWatch log;
  test::TemporaryFolder folder;
  fs::path file = folder.path() / "settings.json";
};

TEST_F(SettingsTest, EveryChangeIsThereAtTheNextStart) {
  Settings settings(file);
  settings.setString("name", "ミオ \"\\\n");
  settings.setFloat("volume", 0.3f);
  // JSON has no NaN; it comes back as a stored 0, not as the default of 1 given below.
  settings.setFloat("broken", NAN);
  settings.setString("gone", "x");
  settings.remove("gone");

  const Settings reopened(file);
  EXPECT_EQ(reopened.getString("name"), "ミオ \"\\\n");
  EXPECT_EQ(reopened.getFloat("volume"), 0.3f);
  EXPECT_EQ(reopened.getFloat("broken", 1), 0);
  EXPECT_EQ(reopened.getFloat("name", 7), 7);
  EXPECT_FALSE(reopened.has("gone"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  settings.deleteAll();
  EXPECT_FALSE(Settings(file).has("name"));
}

TEST_F(SettingsTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
  log.expect("cannot be read");
  // Cut short, not an object, holding a nested object, and empty. The third is refused whole, so
  // even its plain "a" is absent.
  const std::vector<std::string> broken{R"({"device_uuid": "ab)", "[1]", R"({"a": 1, "b": {}})", ""};
  for (const std::string& content : broken) {
    folder.write("settings.json", content);
    Settings settings(file);
    EXPECT_FALSE(settings.has("a"));
    settings.setString("key", "value");
  }

  std::vector<std::string> kept;
  for (const fs::path& other : fs::directory_iterator(folder.path())) {
    if (other != file) kept.push_back(*readFile(other));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(broken));
}

TEST_F(SettingsTest, DeathInTheMiddleOfAWriteLeavesTheOldFile) {
  Settings(file).setString("key", "old");
  const auto dieWhileWriting = [&] {
    // The value of 1000 characters crosses the limit of 100 bytes, so the signal arrives during
    // the write. The limits bind only the child process that EXPECT_EXIT runs this in.
    const rlimit noCore{0, 0}, smallFiles{100, 100};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &smallFiles);
    std::signal(SIGXFSZ, SIG_DFL);
    Settings(file).setString("key", std::string(1000, 'n'));
  };
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(Settings(file).getString("key"), "old");
}

}  // namespace
}  // namespace platform
