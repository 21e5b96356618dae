/*
 * Keeps the saved progress as plain ints and bools in memory, with a copy of each in the key-value
 * store. LoadFromStorage fills the fields once through ReadInt, which checks every stored number
 * before it is accepted. After that the setters assign the fields first and then write, so a
 * getter called right after a setter sees the new value even when the result is false. Values that
 * must agree after a crash go through a setter that hands them to the store in one call.
 */
#include "game/core/GameData.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <climits>
#include <fmt/format.h>

namespace Managers::Data {

int GameData::ReadInt(const char* key, int fallback, bool allowNegative) {
    // A missing key is normal on a first run, so it gives the fallback with no warning and no
    // write.
    if (!_store.HasKey(key)) {
        return fallback;
    }
    const auto stored = _store.GetStoredInt(key);
    if (!stored) {
        _log.Warning(fmt::format("Stored \"{}\" is not an integer; using {}", key, fallback));
    } else if (*stored < INT_MIN || *stored > INT_MAX) {
        // The range is tested before the cast below: 3000000000 would not fit an int and gives the
        // fallback instead.
        _log.Warning(fmt::format("Stored \"{}\" = {} is beyond the integer range; using {}", key, *stored, fallback));
    } else if (!allowNegative && *stored < 0) {
        _log.Warning(fmt::format("Stored \"{}\" = {} is negative; using {}", key, *stored, fallback));
    } else {
        return static_cast<int>(*stored);
    }
    // Replace the bad value so that it is not kept behind the default.
    _store.SetInt(key, fallback);
    return fallback;
}

void GameData::LoadFromStorage() {
    _currentLevel = ReadInt(CurrentLevelKey, 0, false);
    // A negative total is a legal state of the money (spending is checked
    // by the spender), so only the type and range are checked.
    _score = ReadInt(ScoreKey, 0, true);
    _currentKeyCount = ReadInt(KeyCountKey, 0, false);
    // Zero is off and every other value is on, negative ones included, so no number is rejected
    // for its sign.
    _vibration = ReadInt(VibrationKey, 1, true) != 0;
    _sound = ReadInt(SoundKey, 1, true) != 0;
    _chestRoomKeys = ReadInt(ChestRoomKeysKey, 0, false);
    _chestRoomPayout = ReadInt(ChestRoomPayoutKey, 0, false);
}

bool GameData::SetScore(int value) {
    _score = value;
    return static_cast<bool>(_store.SetInt(ScoreKey, value));
}

bool GameData::SetCurrentLevel(int value) {
    _currentLevel = value;
    return static_cast<bool>(_store.SetInt(CurrentLevelKey, value));
}

bool GameData::SetScoreAndCurrentLevel(int score, int currentLevel) {
    _score = score;
    _currentLevel = currentLevel;
    return static_cast<bool>(_store.SetIntsTogether({{ScoreKey, score}, {CurrentLevelKey, currentLevel}}));
}

bool GameData::SetCurrentKeyCount(int value) {
    _currentKeyCount = value;
    return static_cast<bool>(_store.SetInt(KeyCountKey, value));
}

// The level goes to the store only; no field holds it, so a reader has to ask the store.
bool GameData::SetKeyCountAndLastKeyLevel(int keyCount, int level) {
    _currentKeyCount = keyCount;
    return static_cast<bool>(_store.SetIntsTogether({{KeyCountKey, keyCount}, {LastKeyCollectedLevelKey, level}}));
}

bool GameData::SetKeyCountAndChestRoomKeys(int keyCount, int chestRoomKeys) {
    _currentKeyCount = keyCount;
    _chestRoomKeys = chestRoomKeys;
    return static_cast<bool>(_store.SetIntsTogether({{KeyCountKey, keyCount}, {ChestRoomKeysKey, chestRoomKeys}}));
}

// Both values are written each time, so a caller changing one passes the present value of the
// other.
bool GameData::SetChestRoomKeysAndPayout(int chestRoomKeys, int payout) {
    _chestRoomKeys = chestRoomKeys;
    _chestRoomPayout = payout;
    return static_cast<bool>(_store.SetIntsTogether({{ChestRoomKeysKey, chestRoomKeys}, {ChestRoomPayoutKey, payout}}));
}

bool GameData::SetScoreAndChestRoomPayout(int score, int payout) {
    _score = score;
    _chestRoomPayout = payout;
    return static_cast<bool>(_store.SetIntsTogether({{ScoreKey, score}, {ChestRoomPayoutKey, payout}}));
}

// Ends a visit: with a score of 100 and 50 owed, the caller passes 150, 0 and 0.
bool GameData::SetScoreAndChestRoom(int score, int chestRoomKeys, int payout) {
    _score = score;
    _chestRoomKeys = chestRoomKeys;
    _chestRoomPayout = payout;
    return static_cast<bool>(
        _store.SetIntsTogether({{ScoreKey, score}, {ChestRoomKeysKey, chestRoomKeys}, {ChestRoomPayoutKey, payout}}));
}

bool GameData::SetVibration(bool value) {
    _vibration = value;
    return static_cast<bool>(_store.SetInt(VibrationKey, value ? 1 : 0));
}

bool GameData::SetSound(bool value) {
    _sound = value;
    return static_cast<bool>(_store.SetInt(SoundKey, value ? 1 : 0));
}

} // namespace Managers::Data
