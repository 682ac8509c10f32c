/*
 * Loads the skin catalogue from JSON into records and can write it back. A wrong outer shape
 * rejects the whole catalogue, while a bad entry only drops itself. After a failed load the
 * catalogue is empty as an optional, the failure is logged, and the inventory screen lists
 * nothing.
 */
#include "meta/inventory/inventory_config.hpp"

#include "meta/config_file.hpp"
#include "meta/inventory/sync_manager.hpp"

namespace {

constexpr auto projectFilePath =
    "Resources/VantoraGamesData/game_variable_api_files/cdn_files/InventoryConfig.txt";

std::optional<InventoryItem> readInventoryItem(const Json& json) {
    // An absent number counts as 0, but a value that `asInt` cannot read yields no number and so
    // rejects the entry.
    const auto number = [&](const char* key) {
        return member(json, key).is_null() ? 0 : asInt(member(json, key));
    };
    const auto skin = number("DiceType");
    const auto unlock = number("UnlockType");
    const auto cost = number("UnlockCost");
    const auto period = number("UnlockPeriod");
    // A skin number that `diceTypeFrom` maps to a different value is unknown, hence the comparison
    // after the round trip.
    if (!json.is_object() || !skin || !unlock || !cost || !period || *cost < 0 ||
        static_cast<int>(diceTypeFrom(*skin)) != *skin)
        return std::nullopt;
    // The unlock type is cast unchecked: 7, for example, is neither `ADS` nor `COINS`, so the
    // screen treats the skin as free. Missing texts become empty.
    return InventoryItem{.DisplayName = asText(member(json, "DisplayName")).value_or(QString()),
                         .DiceType = diceTypeFrom(*skin),
                         .UnlockType = static_cast<eUnlockType>(*unlock),
                         .UnlockKey = asText(member(json, "UnlockKey")).value_or(QString()),
                         .UnlockCost = *cost,
                         .UnlockPeriod = *period};
}

} // namespace

std::optional<InventoryData> InventoryData::fromJson(const Json& json) {
    const Json& items = member(json, "InventoryItems");
    // A missing list passes as an empty catalogue; a list of another type is an error.
    if (!json.is_object() || !(items.is_array() || items.is_null()))
        return std::nullopt;
    InventoryData data;
    for (const Json& entry : items)
        if (const auto item = readInventoryItem(entry))
            data.InventoryItems.push_back(*item);
    return data;
}

Json InventoryData::toJson() const {
    Json items = Json::array();
    for (const InventoryItem& item : InventoryItems)
        items.push_back({{"DisplayName", item.DisplayName},
                         {"DiceType", item.DiceType},
                         {"UnlockType", item.UnlockType},
                         {"UnlockKey", item.UnlockKey},
                         {"UnlockCost", item.UnlockCost},
                         {"UnlockPeriod", item.UnlockPeriod}});
    return {{"InventoryItems", items}};
}

void InventoryConfig::ReadDataFromPlugin() {
    const bool logs = World::current().options().isDebugBuild;
    if (logs)
        LogHandller::printErrorText("InventoryConfig -> Before ReadDataFromPlugin");
    inventoryData = SyncManager::ReadDataFromPlugin<InventoryData>(fileName, logs);
    if (logs)
        LogHandller::printErrorText("InventoryConfig -> After ReadDataFromPlugin");
    if (!inventoryData)
        logUnusableConfig(fileName);
}

bool InventoryConfig::SaveData() const {
    // With nothing loaded, this writes a catalogue without items.
    return SyncManager::SaveData(inventoryData.value_or(InventoryData()), projectFilePath, true);
}

void InventoryConfig::ReadDataFromLocalFile() {
    inventoryData = SyncManager::ReadDataFromLocalFile<InventoryData>(projectFilePath, true);
}
