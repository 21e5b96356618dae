#pragma once

namespace Engine {
class KeyValueStore;
class Log;
} // namespace Engine

namespace Managers::Data {

// The four values that survive between runs. Every setter writes through to
// the device store at once (each write is durable when it returns) and says
// whether it was stored; the value in memory changes either way, so play
// goes on and the next save that works stores it.
class GameData {
public:
    static constexpr const char* CurrentLevelKey = "__FISHLEVELSAVEKEY__";
    static constexpr const char* ScoreKey = "__SCORESAVEKEY__";
    static constexpr const char* KeyCountKey = "__REWARDEDKEYKEY__";
    static constexpr const char* VibrationKey = "__VIBRATIONKEY__";
    // The sound setting, kept like the vibration setting: 1 on, 0 off.
    static constexpr const char* SoundKey = "__SOUNDKEY__";
    // Written with the key count, so that a key and the level it came from
    // are stored together (see the rewarded keys).
    static constexpr const char* LastKeyCollectedLevelKey = "__LASTKEYCOLLECTEDLEVEL__";
    // The chest room's keys not yet spent and the money of chests that are
    // opening but have not paid yet. Both are 0 while no room is open; after
    // a crash inside the room they let the next start finish the visit
    // without paying twice or losing a key.
    static constexpr const char* ChestRoomKeysKey = "__CHESTROOMKEYS__";
    static constexpr const char* ChestRoomPayoutKey = "__CHESTROOMPAYOUT__";

    GameData(Engine::KeyValueStore& store, Engine::Log& log) : _store(store), _log(log) {}

    // Reads the four keys. A value of the wrong type or out of range is
    // reported and replaced by its default, in memory and in the store.
    void LoadFromStorage();

    int Score() const { return _score; }
    bool SetScore(int value);
    int CurrentLevel() const { return _currentLevel; }
    bool SetCurrentLevel(int value);
    int CurrentKeyCount() const { return _currentKeyCount; }
    bool SetCurrentKeyCount(int value);
    bool Vibration() const { return _vibration; }
    bool SetVibration(bool value);
    bool Sound() const { return _sound; }
    bool SetSound(bool value);
    // A completed level: the new total and the next level are stored in one
    // write, so a crash can never keep the money without the level (which
    // would pay the level twice) or the level without its money.
    bool SetScoreAndCurrentLevel(int score, int currentLevel);

    int ChestRoomKeys() const { return _chestRoomKeys; }
    int ChestRoomPayout() const { return _chestRoomPayout; }
    // The key changes of the rewarded keys and the chest room, each stored
    // in one write, so that a crash between two of them cannot give a key
    // twice or lose one.
    bool SetKeyCountAndLastKeyLevel(int keyCount, int level);
    bool SetKeyCountAndChestRoomKeys(int keyCount, int chestRoomKeys);
    bool SetChestRoomKeysAndPayout(int chestRoomKeys, int payout);
    bool SetScoreAndChestRoomPayout(int score, int payout);
    bool SetScoreAndChestRoom(int score, int chestRoomKeys, int payout);

private:
    int ReadInt(const char* key, int fallback, bool allowNegative);

    Engine::KeyValueStore& _store;
    Engine::Log& _log;
    int _score = 0;
    int _currentLevel = 0;
    int _currentKeyCount = 0;
    bool _vibration = true;
    bool _sound = true;
    int _chestRoomKeys = 0;
    int _chestRoomPayout = 0;
};

} // namespace Managers::Data
