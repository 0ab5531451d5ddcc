#pragma once

#include "core/game.h"

namespace game {

class Market_TimeGotCha;
class PopupManager;
class SceneData;
class SoundManager;
class UserData;

/// One of the guide's tips.
struct EngiData {
  int idx = 0;   ///< Its interface text.
  int face = 0;  ///< 0 for her usual one.
  std::string voice;
};

/// The market: three tabs of goods, and a guide who gives a tip whenever one is chosen.
class Canvas_Market : public Component {
 public:
  void onGroup1() { showTab(0); }
  void onGroup2() { showTab(1); }
  void onGroup3() { showTab(2); }
  /// Shows a random tip. All but the first are spoken.
  void Engi();
  void PercentSheet();
  void timegotchacheck();
  void clearData();

  Ref<Market_TimeGotCha> market_Time;        ///< The timed draw, as it entered itself.
  Ref<Market_TimeGotCha> market_TimeGotCha;  ///< The same, as the scene names it.
  Ref<ScrollView> scrollRect;
  std::vector<Ref<Object>> Group1, Group2, Group3;
  std::array<Ref<Image>, 20> Product;
  Ref<Text> engitalk, makettitle, MpText, CouponText;
  Ref<Image> image;   ///< The tab's header.
  Ref<Image> image2;  ///< A pulsing highlight.
  Ref<Image> enji, enjiFace;
  bool OnOper = false;  ///< The highlight is fading.
  bool first = false;   ///< A tip has been shown.
  int iMpPoint = 0, iCoupon = 0;
  std::vector<EngiData> List_Engi;

 private:
  void onCreate() override;
  void onFrame() override;
  void showTab(int tab);

  Found<SceneData> sceneData{"SceneData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
