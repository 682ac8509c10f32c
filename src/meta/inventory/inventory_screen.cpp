/*
 * Builds the inventory's cards from the catalogue and carries out the player's choices. Enabling
 * the screen copies the catalogue, and the cards' indexes point into that copy. Each selection or
 * unlock changes the game state first and then rebuilds the cards from it, so no card keeps state
 * of its own. Coin purchases and finished video counts meet in one unlocking step, and the video
 * path works without the screen.
 */
#include "meta/inventory/inventory_screen.hpp"

#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/menu_popups.hpp"
#include "meta/meta_host.hpp"
#include "texts/rewards.hpp"

#include <set>

namespace {

/// The catalogue names a skin in English. The shipped names are also text keys; any other shows as it stands.
QString shownName(const InventoryItem& item) {
    Localisation& texts = World::current().texts();
    return texts.has(item.DisplayName) ? texts.lookUp(item.DisplayName) : item.DisplayName;
}

using Analytics = FireBaseAnalyticsIntegration;

constexpr auto diceContent = "dice";
constexpr auto permanent = "permanent";

// Skins bought for good and skins unlocked for a period both count.
bool isOwned(eDiceType skin) {
    return appState().IsDicePurchased(skin) || appState().IsDiceUnlocked(skin);
}

// Selects the skin and records it as owned. The caller must have taken the coins or counted the
// videos already, for the price is not checked here. Only a permanent skin triggers a profile
// upload.
void unlockSkin(const InventoryItem& item, const char* method, const QString& duration) {
    GameControler& app = appState();
    app.setSelectedDice(item.DiceType);
    if (item.isForGood()) {
        app.SetDicePurchased(item.DiceType);
        MetaHost::get().uploadProfile();
    } else {
        app.SetDiceUnlockPeriod(item.DiceType, item.UnlockPeriod);
    }
    Analytics::LogFirebaseEvent(analytics::Unlock_Content,
                                {{analytics::Content_Type, diceContent},
                                 {analytics::Item_Id, analytics::diceName(item.DiceType)},
                                 {analytics::Method, method},
                                 {analytics::Duration, duration}});
}

void showLook(const DiceContainer& entry, const DiceInfo& look) {
    for (const auto& [image, picture] :
         {std::pair(entry.DiceImage, look.DiceImage), std::pair(entry.ContainerBg, look.ContainerBg),
          std::pair(entry.DesignImage, look.DesignBg)})
        if (!picture.isEmpty())
            setSprite(image, picture);
    setItemProperty(entry.DiceName, "color", look.HeadingColor);
}

void showTimeLeft(const DiceContainer& entry, eDiceType skin) {
    const std::chrono::seconds left(
        World::current().localTime().secsTo(appState().GetDiceUnlockPeriod(skin)));
    // Whole hours only: 30 hours left shows as "1D:6H", and less than an hour as "0D:0H".
    setText(entry.RemTimer, QString("%1D:%2H").arg(left / 24h).arg(left / 1h % 24));
}

void showPrice(const DiceContainer& entry, const InventoryItem& item) {
    const int watched = appState().GetDiceAdCount(item.UnlockKey);
    setText(entry.CoinPrice, item.UnlockCost);
    setText(entry.AdCount, QString("%1/%2").arg(watched).arg(item.UnlockCost));
    // A cost of 0 would divide by zero, so the bar stays empty then. With 2 of 5 videos watched,
    // the bar gets 0.4 and the text reads "2/5".
    setItemProperty(entry.AdSlider, "value",
                    item.UnlockCost > 0 ? static_cast<double>(watched) / item.UnlockCost : 0.0);
    showText(entry.UnlockPeriod,
             item.isForGood()
                 ? localised(textkey::txtKeepForever)
                 : localised(textkey::txtForXDay).replace("{0}", QString::number(item.UnlockPeriod)));
}

} // namespace

void InventoryScreen::onEnable() {
    UpdateCoins();
    // Without a usable catalogue the list is empty, and no cards appear.
    listOfDiceInventory = InventoryConfig::instance().inventoryData.value_or(InventoryData()).InventoryItems;
    Populate();
}

void InventoryScreen::UpdateCoins() {
    setText(TotalCoinsText, appState().GetTotalCoins());
    MetaHost::get().showStoredCoins();
}

void InventoryScreen::Populate() {
    // `childItems()` returns a copy of the list, so removing children does not disturb the loop.
    // Each old card is hidden before it is destroyed, so it cannot show beside the new ones.
    for (QQuickItem* entry : contentParent->childItems()) {
        setActive(entry, false);
        destroyItem(entry);
    }
    // The first entry of an owned skin wins. If entries 3 and 4 offer the same owned skin, only 3
    // gets a card, and the next card still carries index 5, which the click handlers need.
    std::set<eDiceType> PurchasedDices;
    for (int index = 0; index < std::ssize(listOfDiceInventory); ++index) {
        const InventoryItem& item = listOfDiceInventory[index];
        // A skin that is owned is listed once, however many ways there were to get it.
        if (item.DiceType != eDiceType::DEFAULT && isOwned(item.DiceType) &&
            !PurchasedDices.insert(item.DiceType).second)
            continue;
        QQuickItem* card = world().scenes().instantiate(diceContainer, contentParent,
                                                        {{"objectName", "dice" + QString::number(index)}});
        DiceContainer& entry = *card->findChild<DiceContainer*>();
        entry.Index = index;
        UpdateItem(entry, item);
    }
}

void InventoryScreen::UpdateItem(const DiceContainer& entry, const InventoryItem& item) const {
    GameControler& app = appState();
    const eDiceType skin = item.DiceType;
    setText(entry.DiceName, shownName(item));
    if (const DiceInfo* look = GetDiceInfo(skin))
        showLook(entry, *look);

    // These flags decide which controls show. An unselected coin skin that is not owned is locked,
    // and gets the buy button and its price. Once rented and unselected, it gets the select button
    // and the timer instead. A skin whose unlock type is neither `ADS` nor `COINS` is never
    // locked.
    const bool isSelected = app.SelectedDice() == skin;
    const bool isKept = skin == eDiceType::DEFAULT || app.IsDicePurchased(skin);
    const bool isRented = app.IsDiceUnlocked(skin) && (isSelected || !isKept);
    const bool hasPrice = item.UnlockType == eUnlockType::ADS || item.UnlockType == eUnlockType::COINS;
    const bool isLocked = !isSelected && !isKept && !isRented && hasPrice;
    setActive(entry.DiceSelected, isSelected);
    setActive(entry.SelectButton, !isSelected && !isLocked);
    setActive(entry.BuyButton, isLocked && item.UnlockType == eUnlockType::COINS);
    setActive(entry.AdButton, isLocked && item.UnlockType == eUnlockType::ADS);
    setActive(entry.Timer, isRented);
    if (isRented)
        showTimeLeft(entry, skin);
    if (isLocked)
        showPrice(entry, item);
}

const DiceInfo* InventoryScreen::GetDiceInfo(eDiceType type) const {
    // Returns null for a skin without a listed look; its card then keeps its default appearance.
    const auto found = std::ranges::find(listOfDiceInfo, static_cast<int>(type), &DiceInfo::DiceType);
    return found == listOfDiceInfo.end() ? nullptr : *found;
}

void InventoryScreen::OnSelectButtonClicked(int index) {
    // `at` throws for an index outside the list.
    const eDiceType skin = listOfDiceInventory.at(index).DiceType;
    appState().setSelectedDice(skin);
    Analytics::LogFirebaseEvent(analytics::Select_Content, {{analytics::Content_Type, diceContent},
                                                            {analytics::Item_Id, analytics::diceName(skin)}});
    Populate();
}

void InventoryScreen::OnBuyButtonClicked(int index) {
    // The reference stays valid to the end, because `Populate` reads the list without changing it.
    const InventoryItem& item = listOfDiceInventory.at(index);
    if (item.UnlockType != eUnlockType::COINS)
        return;
    // A balance equal to the price is enough: 500 coins buy a skin that costs 500.
    if (appState().GetTotalCoins() < item.UnlockCost) {
        MessageScript& popup = *MessageScript::SharedInstance();
        popup.isIgnoreBackKey = true;
        return popup.showMessage(textkey::MaximumEnteredCoinValidation, textkey::InsufficientCoinsHeading);
    }
    appState().SubtractTotalCoins(item.UnlockCost);
    // Dashboards expect "permanent" for every purchase, a rental too.
    unlockSkin(item, analytics::Coins, permanent);
    Analytics::LogFirebaseEvent(analytics::Spend_Currency,
                                {{analytics::Currency_Name, analytics::Coins},
                                 {analytics::Item_Name, analytics::diceName(item.DiceType)}});
    Populate();
    // Runs after the deduction, so both the screen and the menu show the reduced balance.
    UpdateCoins();
}

void InventoryScreen::OnAdButtonClicked(int index) {
    const InventoryItem& item = listOfDiceInventory.at(index);
    // The callback keeps its own copy of the item, since the screen and its list may be gone when
    // the video ends. A video that earns no reward changes nothing.
    if (isOnlineOrComplain())
        VXAdSupportManager::ShowVideoRewardAd(item.UnlockKey, [item](const auto& result) {
            if (result.earnsReward())
                UpdateAdCount(item);
        });
}

void InventoryScreen::UpdateAdCount(const InventoryItem& item) {
    GameControler& app = appState();
    // Counting comes before reading, so the current video is included: at a cost of 3 with 2
    // already counted, this one unlocks the skin.
    app.UpdateDiceAdCount(item.UnlockKey);
    const int watched = app.GetDiceAdCount(item.UnlockKey);
    Analytics::LogFirebaseEvent(analytics::Rewarded_Ad,
                                {{analytics::Placement_Name, item.UnlockKey},
                                 {analytics::Item_Id, analytics::diceName(item.DiceType)},
                                 {analytics::Ad_Counter, QString::number(watched)}});
    if (watched >= item.UnlockCost) {
        unlockSkin(item, analytics::Rewarded_Ad,
                   item.isForGood() ? QString(permanent) : QString("limited_%1day").arg(item.UnlockPeriod));
        // A rental can be earned again, so its count restarts. A permanent skin keeps its count.
        if (!item.isForGood())
            app.ResetDiceAdCount(item.UnlockKey);
    }
    // The screen is looked up afresh because it may have closed meanwhile. If it is closed, its
    // next opening builds the cards from the new state.
    if (auto* screen = World::current().find<InventoryScreen>(); screen && screen->isActiveAndEnabled())
        screen->Populate();
}
