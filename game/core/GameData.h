#pragma once

namespace Engine {
class KeyValueStore;
class Log;
} // namespace Engine

namespace Managers::Data {

// The four values that survive between runs. Every setter writes through to
// the device store at once (each write is durable when it returns).
class GameData {
public:
    static constexpr const char* CurrentLevelKey = "__FISHLEVELSAVEKEY__";
    static constexpr const char* ScoreKey = "__SCORESAVEKEY__";
    static constexpr const char* KeyCountKey = "__REWARDEDKEYKEY__";
    static constexpr const char* VibrationKey = "__VIBRATIONKEY__";

    GameData(Engine::KeyValueStore& store, Engine::Log& log) : _store(store), _log(log) {}

    // Reads the four keys. A value of the wrong type or out of range is
    // reported and replaced by its default, in memory and in the store.
    void LoadFromStorage();

    int Score() const { return _score; }
    void SetScore(int value);
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int value);
    int CurrentKeyCount() const { return _currentKeyCount; }
    void SetCurrentKeyCount(int value);
    bool Vibration() const { return _vibration; }
    void SetVibration(bool value);

private:
    int ReadInt(const char* key, int fallback, bool allowNegative);

    Engine::KeyValueStore& _store;
    Engine::Log& _log;
    int _score = 0;
    int _currentLevel = 0;
    int _currentKeyCount = 0;
    bool _vibration = true;
};

} // namespace Managers::Data
