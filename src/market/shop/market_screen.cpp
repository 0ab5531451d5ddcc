/*
 * Runs the market screen: on creation it ties itself to the scene data, loads pictures and tips,
 * and opens the first tab. A tab is an index into kTabs, which binds title, header picture and
 * group of objects together, so the three tab handlers share one path. Choosing a tab also brings
 * a new tip from the guide. Both balances are read from the user data on each frame, so a purchase
 * shows up here without a call.
 */
#include "market/shop/market_screen.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "core/shell/swing.h"
#include "market/shop/timed_draw.h"
#include "platform/device.h"

namespace game {
namespace {

struct Tab {
  int title;
  const char* header;
  std::vector<Ref<Object>> Canvas_Market::*group;
};
constexpr Tab kTabs[] = {{10017, "PatchRes/Category/category23", &Canvas_Market::Group1},
                         {10018, "PatchRes/Category/category24", &Canvas_Market::Group2},
                         {10022, "PatchRes/Category/category25", &Canvas_Market::Group3}};

/// The place on the third tab for what is not sold on Android.
constexpr std::size_t kNotOnAndroid = 14;

// Matched by position to the 20 images of Product, so the order here must follow the order in the
// scene.
constexpr std::array kProductPictures{"2074", "2075", "2076", "memo1", "memo2", "memo3", "2340",
                                      "2341", "2129", "2065", "2130",  "2066",  "2067",  "2131",
                                      "2068", "2069", "2070", "2071",  "2072",  "2073"};

constexpr int kGuidePicture = 1302;
constexpr float kDimmestHalo = 0.4f, kBrightestHalo = 0.8f;

// Writes the label when the count differs from the last one written. As shown starts at 0, a first
// count of 0 leaves the label as the scene has it.
void showIfChanged(Text& label, int& shown, int count) {
  if (std::exchange(shown, count) != count) label.setNumber(count);
}

}  // namespace

COMPONENT(Canvas_Market) {
  FIELD(market_TimeGotCha);
  FIELD(scrollRect);
  FIELD(Group1);
  FIELD(Group2);
  FIELD(Group3);
  FIELD(Product);
  FIELD(engitalk);
  FIELD(makettitle);
  FIELD(MpText);
  FIELD(CouponText);
  FIELD(image);
  FIELD(image2);
  FIELD(enji);
  FIELD(enjiFace);
  HANDLER(onGroup1);
  HANDLER(onGroup2);
  HANDLER(onGroup3);
  HANDLER(PercentSheet);
}

void Canvas_Market::onCreate() {
  if (sceneData) {
    sceneData->matchCanvas(object());
    sceneData->Set_Canvas_Market(*this);
    timegotchacheck();
  } else {
    logDebug("Canvas_Market -> NotFound : SceneData");
  }
  enji->setSprite(actorPath(kGuidePicture));
  for (std::size_t i = 0; i < Product.size(); ++i) {
    Product[i]->setSprite(cardPath(kProductPictures[i]));
  }
  for (const auto& row : userData->tB_MARKET_TIPC.TB_MARKET_TIP) {
    List_Engi.push_back({row.comment, row.face, row.voice});
  }
  // The first tab opens through the same handler as a tap, which plays the menu sound, so effects
  // are held back here. It also picks a tip, so List_Engi has to be filled by now.
  sound->withoutEffects([&] { onGroup1(); });
}

void Canvas_Market::onFrame() {
  showIfChanged(*MpText, iMpPoint, userData->getUsermp());
  showIfChanged(*CouponText, iCoupon, userData->getSkipCouopn());
  swing(image2->color.a, OnOper, kBrightestHalo, kDimmestHalo, /*speed=*/1);
}

void Canvas_Market::showTab(int tab) {
  const Tab& chosen = kTabs[tab];
  sound->SFXChange(kMenuSound);
  Engi();
  scrollRect->scrollToStart();
  setUiText(makettitle, chosen.title);
  image->setSprite(chosen.header);
  for (const Tab& each : kTabs) {
    for (const Ref<Object>& member : this->*each.group) member->setActive(&each == &chosen);
  }
  // Must follow the loop, which switches on the whole chosen group and would bring this entry
  // back.
  if (device().kind() == platform::PlatformKind::kAndroid && kNotOnAndroid < Group3.size()) {
    Group3[kNotOnAndroid]->setActive(false);
  }
}

// With no tips, or a tip whose text is missing, the previous tip stays and first is not used up.
// The old value of first decides on the voice, so the first tip shown is silent and later ones
// speak.
void Canvas_Market::Engi() {
  const EngiData* tip = randomPick(List_Engi);
  const std::string* line = tip ? findUiText(tip->idx) : nullptr;
  if (!line) return;
  engitalk->setText(*line);
  if (std::exchange(first, true)) sound->CharChange(tip->voice);
  if (tip->face != 0) enjiFace->setSprite(facePath(tip->face));
  enjiFace->setActive(tip->face != 0);
}

void Canvas_Market::PercentSheet() {
  sound->SFXChange(kButtonSound);
  popupManager->Func_Percent();
}

void Canvas_Market::timegotchacheck() { market_TimeGotCha->checkTime(); }

// The pictures go with the scene.
void Canvas_Market::clearData() { sceneData->unload_Market(); }

}  // namespace game
