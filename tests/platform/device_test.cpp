#include "platform/audio_output.h"
#include "platform/desktop/desktop_device.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

class DeviceTest : public testing::Test {
 protected:
  SignInResult signIn(SignInService service) {
    SignInResult result;
    // A new device for every sign-in: an id can come back only from what the folder keeps. The
    // answer has to arrive before authenticate returns, because result is returned right after it.
    DesktopDevice(folder.path()).signIn(service).authenticate([&](const SignInResult& answer) {
      result = answer;
    });
    return result;
  }

  test::LogWatch log;
  test::TemporaryFolder folder;
  // Declared after folder, whose path it is built from.
  DesktopDevice device{folder.path()};
};

TEST_F(DeviceTest, EachSignInKeepsAnIdOfItsOwn) {
  const std::string id = signIn(SignInService::kSocialNetwork).accountId;
  EXPECT_THAT(id, testing::MatchesRegex("[0-9]+"));
  EXPECT_EQ(signIn(SignInService::kSocialNetwork).accountId, id);
  EXPECT_NE(signIn(SignInService::kGameServices).accountId, id);

  // An emptied record is not the same as none: it must fail, where a first sign-in makes an id.
  folder.write("sign-in/social-network", "");
  log.expect("Cannot read the sign-in id");
  const SignInResult lost = signIn(SignInService::kSocialNetwork);
  EXPECT_FALSE(lost.success) << "a lost id must not become a new account";
  EXPECT_EQ(lost.error, "サインインの記録を読み込めませんでした。") << "the player is shown no path";
}

TEST_F(DeviceTest, TheExpansionFileIsALocalFile) {
  EXPECT_FALSE(device.expansion().mainFile());
  const auto file = folder.write("expansion/main.obb", "data");
  EXPECT_EQ(device.expansion().mainFile(), file);
  EXPECT_EQ(device.expansion().load("file://" + file.string())->error(), "");
  EXPECT_NE(device.expansion().load("file://" + file.string() + ".old")->error(), "");
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
  log.expect("Not a web or mail address");
  device.openUrl("file:///nonexistent/program");
}

TEST_F(DeviceTest, TheMixerPlaysMusicAndEffectsAndRefusesWhatIsNeither) {
  // SDL's dummy driver accepts sound and plays it nowhere. The variable stays set afterwards, so
  // each sound test sets its own.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = openAudioOutput();
  const auto noise = folder.write("noise.ogg", "This is no sound.");
  EXPECT_FALSE(audio->play(noise, true, 1));
  EXPECT_FALSE(audio->play(noise, false, 1));

  const auto music = audio->play(RESOURCE_DIR "/PatchRes/mp3/bgm_main.ogg", true, 1);
  EXPECT_TRUE(music);
  EXPECT_TRUE(audio->play(RESOURCE_DIR "/PatchRes/mp3/sfx_levelup1.ogg", false, 1));
}

TEST_F(DeviceTest, WithoutAnAudioDeviceSoundsPlayInSilence) {
  // No driver has this name, so opening the device fails, yet play must still return something
  // that counts as playing.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  log.expect("No sound");
  EXPECT_TRUE(openAudioOutput()->play(RESOURCE_DIR "/PatchRes/mp3/bgm_main.ogg", true, 1));
}

}  // namespace
}  // namespace platform
