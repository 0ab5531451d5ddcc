#pragma once

#include "core/game.h"

namespace game {

/// The first scene: it readies the device, tells a first run from a later one, and plays the opening video.
class OpenningSc : public Component {
 public:
  static constexpr std::string_view STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
  /// Set once the permission is held. Static, since the answer may come from outside the frame loop.
  static inline bool obbCheck = false;

  static bool CheckStoragePermission();
  /// Whether the version file is missing. If it is there, it is brought up to date.
  static bool CheckFirstPlay();
  /// Starts the video.
  void obbCompareFinish();
  /// Starts the closing fade, once.
  void funcblackout();
  void obbchangebutton();

  Ref<VideoPlayer> player;
  Ref<Image> blackimg, blackout;
  Ref<Object> downloadPopup;
  float fMatch = 0;
  bool Next = false;  ///< A tap has been taken.
  bool Onvideo = false, OnBlackout = false, Once = false;
  bool Ready = false;  ///< Taps are accepted.
  float Timer = 0;

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void begin();
  void stepBlackout();
  Routine OnPlayVideo();
};

}  // namespace game
