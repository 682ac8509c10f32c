#pragma once

#include "app_state/dice_type.hpp"
#include "engine/json.hpp"
#include "engine/world.hpp"

/// Any other number counts as `UNLOCKED`.
enum class eUnlockType { UNLOCKED = 0, ADS = 2, COINS = 3 };

/// One way to get a skin.
struct InventoryItem {
    bool isForGood() const { return UnlockPeriod <= 0; }

    QString DisplayName;
    eDiceType DiceType = eDiceType::DEFAULT;
    eUnlockType UnlockType = eUnlockType::UNLOCKED;
    QString UnlockKey;    ///< The videos' placement, and the preference that counts them.
    int UnlockCost = 0;   ///< Videos or coins.
    int UnlockPeriod = 0; ///< Days.
};

struct InventoryData {
    /// Skips an item with an unknown skin or a negative cost.
    static std::optional<InventoryData> fromJson(const Json& json);
    Json toJson() const;

    std::vector<InventoryItem> InventoryItems;
};

/// The catalogue of dice skins.
class InventoryConfig {
public:
    static constexpr auto fileName = "InventoryConfig.txt";

    static InventoryConfig& instance() { return World::current().local<InventoryConfig>(); }

    void ReadDataFromPlugin();
    // For editing a catalogue: the game calls neither.
    bool SaveData() const;
    void ReadDataFromLocalFile();

    std::optional<InventoryData> inventoryData;
};
