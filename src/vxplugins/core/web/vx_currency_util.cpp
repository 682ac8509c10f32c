/*
 * Converts local prices to US dollars with a table of amounts by currency code, and renews that
 * table from the server. Initialize decides whether to download; the answer is then unpacked,
 * merged into the table and saved to a file, and only after that is the update time recorded. The
 * table in memory belongs to the current World, and loadedTable fills it from the file when a
 * reader first needs it.
 */
#include "vxplugins/core/web/vx_currency_util.hpp"

#include "vxplugins/core/project_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_engine_manager.hpp"
#include "vxplugins/core/web/network_util.hpp"

namespace VXPlugins::Utilities {

namespace {

constexpr auto currencyUpdateTimeKey = "VX_CURRENCY_LAST_UPDATED_TIME";

QString currencyFilePath() {
    return Util::CombinePersistancePath("currency_data.txt");
}

void logCurrency(const QString& operation, const QString& text) {
    VXPluginsLogs::Log("VXCurrencyUtil." + operation + "()->>" + text);
}

void logCurrencyDownload(const QString& text) {
    logCurrency("GetCurrencyDataFromServer", text);
}

void takeCurrencyAnswer(const HttpResponse& response) {
    if (response.failed())
        return logCurrencyDownload("Error: " + response.error);
    if (response.body.isEmpty())
        return logCurrencyDownload("Server Bytes are Null");
    // The body is Base64 text around compressed JSON, so the two steps must run in this order. A
    // null result is logged as a decompression error, an empty one as missing data.
    const QString json = Util::DecompressToString(Util::DecodeBase64(response.body));
    if (json.isEmpty())
        return logCurrencyDownload(json.isNull() ? "Error In Decompressing Data" : "ServerData Is Null");
    // If the JSON does not parse, table and time stay unchanged, so a stale date remains stale and
    // the next Initialize tries again.
    if (const auto list = JsonHelper::DeserializeObject<std::vector<CurrencyData>>(json)) {
        VXCurrencyUtil::AddCurrencyData(*list);
        VXPlayerPref::SetString(currencyUpdateTimeKey, QString::number(Util::GetMilliSeconds()));
    }
}

Task GetCurrencyDataFromServer(std::function<void()> callback) {
    const QString url = ProjectManager::current().currencyUrl;
    if (url.isEmpty()) {
        logCurrencyDownload("currency url is null, please define the url in vx_game_info.json file");
    } else {
        logCurrencyDownload("Currency Url: " + url);
        const HttpResponse response = co_await NetworkUtil::Get(url);
        takeCurrencyAnswer(response);
    }
    // Runs with no address and after a failed download too, so the callback must not take a filled
    // table for granted.
    if (callback)
        callback();
}

} // namespace

void VXCurrencyUtil::Initialize(std::function<void()> onInitializationComplete) {
    // A stale date decides on its own, without reading the file. When no download is needed, the
    // callback runs before Initialize returns.
    if (IsDateChanged() || !IsCurrencyDataExist())
        VXEngineManager::StartTask(GetCurrencyDataFromServer(std::move(onInitializationComplete)));
    else if (onInitializationComplete)
        onInitializationComplete();
}

bool VXCurrencyUtil::isInitialized() {
    const auto& table = World::current().local<VXCurrencyUtil>().currencyDataDict;
    // Looks only at memory and never loads the file. An empty table counts as not initialized
    // here, though IsCurrencyDataExist accepts it.
    return table && !table->empty();
}

std::optional<CurrencyTable>& VXCurrencyUtil::loadedTable() {
    auto& table = World::current().local<VXCurrencyUtil>().currencyDataDict;
    // A failed read leaves the slot empty, so the next call tries the file again.
    if (!table)
        table = GetSavedCurrencyData();
    return table;
}

double VXCurrencyUtil::GetPriceInUSD(double priceInLocalCurrency, const QString& currencyCode) {
    if (const auto& table = loadedTable(); table && table->contains(currencyCode)) {
        const double amount = table->at(currencyCode).amount;
        // The amount is local units for one dollar: at an amount of 80, a price of 400 gives 5. A
        // zero amount gives 0 instead of a division by zero, the same result as an unknown code.
        return amount == 0 ? 0 : priceInLocalCurrency / amount;
    }
    logCurrency("GetPriceInUSD", "Unable to find CurrencyCode: " + orNullText(currencyCode));
    return 0;
}

bool VXCurrencyUtil::IsDateChanged() {
    constexpr std::chrono::milliseconds lifetime = 24h;
    const QString saved = VXPlayerPref::GetString(currencyUpdateTimeKey);
    if (saved.isEmpty())
        logCurrency("IsDateChanged", "Last Saved Millis are null");
    // Measures elapsed time, not the calendar day: a table saved at 23:00 is still fresh at 01:00,
    // and turns stale once a full 24 hours have passed.
    const bool isChanged =
        Util::GetMilliSeconds() - Util::GetMilliSeconds(GetDateFromMillis(saved)) >= lifetime.count();
    logCurrency("IsDateChanged", isChanged ? "Date Changed, Will hit currency update API"
                                           : "Date not Changed, Will not hit currency update API");
    return isChanged;
}

bool VXCurrencyUtil::IsCurrencyDataExist() {
    const bool exists = loadedTable().has_value();
    logCurrency("IsCurrencyDataExist", exists ? "Currency Data Found, Will not hit currency update API"
                                              : "No Saved Currency Data Found, Will hit currency update API");
    return exists;
}

std::optional<CurrencyTable> VXCurrencyUtil::GetSavedCurrencyData() {
    const auto stored = Util::ReadObjectFromStorage(currencyFilePath());
    if (!stored)
        return std::nullopt;
    const auto* table = std::get_if<CurrencyTable>(&*stored);
    logCurrency("GetSavedCurrencyData",
                "Saved Cuurency Data List Size :" + QString::number(table ? table->size() : 0));
    // A file that holds some other type of object is treated like no file at all.
    return table ? std::optional(*table) : std::nullopt;
}

void VXCurrencyUtil::AddCurrencyData(const std::vector<CurrencyData>& list) {
    auto& table = World::current().local<VXCurrencyUtil>().currencyDataDict;
    // With nothing in memory the merge starts from an empty table, not from the file. Codes absent
    // from the list keep their records, and the last of several records with one code wins.
    if (!table)
        table.emplace();
    for (const CurrencyData& currency : list)
        if (!currency.currencyCode.isEmpty())
            (*table)[currency.currencyCode] = currency;
    UpdateCurrencyData(*table);
}

void VXCurrencyUtil::UpdateCurrencyData(const CurrencyTable& table) {
    // A failed save is only logged; the table in memory stays in use.
    logCurrency("UpdateCurrencyData",
                "DataSaved :" + boolText(Util::WriteObjectToStorage(table, currencyFilePath())));
}

} // namespace VXPlugins::Utilities
