#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One of the ten home characters.
struct HomeCharacter {
  int id;
  std::string_view voiceCode;
};

inline constexpr int kSlotCount = 10;

/// The home characters by slot: the order of the carousel, the costume list and the teammate pickers.
inline constexpr std::array<HomeCharacter, kSlotCount> kHomeCharacters{{
    {1007, "ni"},
    {1008, "jid"},
    {1012, "ajr"},
    {1009, "od"},
    {1013, "kisr"},
    {1010, "rg"},
    {1011, "rd"},
    {1005, "bn"},
    {1006, "ro"},
    {1004, "aur"},
}};

/// The character id in `slot`, or 0 if there is no such slot.
constexpr int characterInSlot(int slot) {
  return slot >= 0 && slot < kSlotCount ? kHomeCharacters[slot].id : 0;
}

constexpr std::optional<int> slotOfCharacter(int id) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (kHomeCharacters[slot].id == id) return slot;
  }
  return std::nullopt;
}

// The lock rule: three slots are open from the start, and one more opens at every second user level.

inline constexpr int kFirstLockedSlot = 3;

enum class SlotLock { kOpen, kOneLevelShort, kLocked };

/// The user level at which `slot` opens; 0 for those that always are.
constexpr int slotOpeningLevel(int slot) { return slot < kFirstLockedSlot ? 0 : 2 * slot - 2; }

constexpr bool isSlotOpen(int slot, int userLevel) { return userLevel >= slotOpeningLevel(slot); }

constexpr SlotLock slotLock(int slot, int userLevel) {
  if (isSlotOpen(slot, userLevel)) return SlotLock::kOpen;
  return isSlotOpen(slot, userLevel + 1) ? SlotLock::kOneLevelShort : SlotLock::kLocked;
}

/// The first of the three pictures that announce the opening of `slot`.
constexpr int unlockNumber(int slot) { return 1901 + 3 * (slot - kFirstLockedSlot); }

// What follows from a character id.

/// The character's number in the talk tables, which is also that of its model in "PatchRes/Characters/".
constexpr int speakerId(int id) { return id + 2000; }

/// The interface text that holds the character's name.
constexpr int nameTextId(int id) { return id + 9000; }

std::string portraitPath(int id);
std::string balloonPortraitPath(int id);

/// The name of a voice clip, such as "episode-ni-9"; empty if `id` is no home character.
std::string episodeVoice(int id, int number);

}  // namespace game
