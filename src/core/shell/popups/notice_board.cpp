/*
 * Builds the notice board from the cached banner rows, judged by the server's date. Each current
 * row gives a banner and a detail picture, both children of `tContent`, and a tap on the banner
 * toggles the detail. Closing removes them, frees the hub and lets it go on to the next login
 * board.
 */
#include "core/shell/popups/notice_board.h"

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"

namespace game {
namespace {

/// A date that cannot be read is never reached.
bool hasReached(std::optional<DateTime> now, std::string_view date) {
  // The moment itself counts as reached. Without a server date nothing does.
  const auto moment = parseDateTime(date);
  return now && moment && *now >= *moment;
}

}  // namespace

COMPONENT(BannerSc) {
  FIELD(Noticeimg);
  FIELD(stateimg);
  HANDLER(Clicked);
}

void BannerSc::setData(const Ref<Object>& obj, std::string_view img) {
  Notice = obj;
  Noticeimg->setSprite(noticePath(img));
  stateimg->setActive(false);
}

// The plain overload hides the badge, so it has to run before the badge is switched on. With `ing`
// at 10:00 and `end` at 12:00, 09:59 gives "event_new", 10:00 "event_now", and 12:00 "event_end"
// with a gray banner.
void BannerSc::setData(const Ref<Object>& obj, std::string_view img, std::string_view /*start*/,
                       std::string_view ing, std::string_view end) {
  setData(obj, img);
  stateimg->setActive(true);
  const auto now = userData->serverDate();
  if (!hasReached(now, ing)) return stateimg->setSprite(noticePath("event_new"));
  if (!hasReached(now, end)) return stateimg->setSprite(noticePath("event_now"));
  stateimg->setSprite(noticePath("event_end"));
  Noticeimg->color = kGray;
}

void BannerSc::Clicked() {
  sound->SFXChange(kButtonSound);
  Open = !Open;
  Notice->setActive(Open);
}

void BannerSc::ClearData() {
  // The detail is a sibling of the banner, not its child, so it would stay behind if only the
  // banner were destroyed.
  Notice->destroy();
  object().destroy();
}

COMPONENT(Popup_Notices) {
  FIELD(NoticeObj);
  FIELD(tContent);
  HANDLER(Exitthis);
}

void Popup_Notices::NoticeButtonSet() {
  // Opening the board twice would otherwise list the banners twice.
  clearBanners();
  NoticeObj->setSprite("Intro/Popup/contaner");
  setActive(true);
  const auto now = userData->serverDate();
  for (const auto& row : userData->f_Noti_BannerC.F_noti_banner) {
    // A row is shown from `start` up to, but not including, `end`. Without a server date the board
    // stays empty, and a row whose end cannot be read does not expire.
    if (!hasReached(now, row.start) || hasReached(now, row.end)) continue;
    const auto banner = instantiate<BannerSc>("PatchRes/PreFabs/BannerObj", *tContent);
    const auto detail = instantiate<Image>("PatchRes/PreFabs/BannerObjs", *tContent);
    detail->setSprite(noticePath(row.noti));
    detail->setNativeSize();
    if (row.no_tag == 1) {
      banner->setData(detail->object(), row.banner);
    } else {
      banner->setData(detail->object(), row.banner, row.start_tag, row.ing_tag, row.end_tag);
    }
  }
}

void Popup_Notices::clearBanners() {
  for (const Ref<Object>& child : tContent->children()) {
    if (auto* banner = child ? child->find<BannerSc>() : nullptr) banner->ClearData();
  }
}

void Popup_Notices::Exitthis() {
  clearBanners();
  sound->SFXChange(kButtonSound);
  // The flag is cleared before the next board opens; afterwards it would wipe the flag that board
  // may have set.
  popupManager->PopupOFF();
  setActive(false);
  // Dropping the sprite lets releaseUnusedResources free the background, which NoticeButtonSet
  // loads again.
  NoticeObj->sprite = {};
  popupManager->showNextLoginBoard();
  releaseUnusedResources();
}

}  // namespace game
