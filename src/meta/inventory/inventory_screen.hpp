#pragma once

#include "meta/inventory/dice_container.hpp"
#include "meta/inventory/inventory_config.hpp"

/// Lists the catalogue's skins, and lets the player select one or unlock one with coins or videos.
class InventoryScreen : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, contentParent)
    SCENE_REF(QQmlComponent, diceContainer)
    SCENE_LIST(DiceInfo, listOfDiceInfo)
    SCENE_REF_AS(QQuickItem, TotalCoinsText, totalCoinsText)

public:
    Q_INVOKABLE void OnSelectButtonClicked(int index);
    Q_INVOKABLE void OnBuyButtonClicked(int index);
    Q_INVOKABLE void OnAdButtonClicked(int index);
    /// Counts a video towards the item, whether or not the screen is still there.
    static void UpdateAdCount(const InventoryItem& item);

private:
    void onEnable() override;

    void UpdateCoins();
    void Populate();
    void UpdateItem(const DiceContainer& entry, const InventoryItem& item) const;
    const DiceInfo* GetDiceInfo(eDiceType type) const;

    std::vector<InventoryItem> listOfDiceInventory;
};
