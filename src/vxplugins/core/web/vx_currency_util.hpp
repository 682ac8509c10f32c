#pragma once

#include "engine/time/task.hpp"
#include "vxplugins/core/util/util.hpp"

namespace VXPlugins::Utilities {

/// Exchange rates against the US dollar, renewed once a day.
class VXCurrencyUtil {
public:
    /// Calls back when the table is as fresh as it can be made.
    static void Initialize(std::function<void()> onInitializationComplete);
    static bool isInitialized();
    /// Zero for a currency without a rate.
    static double GetPriceInUSD(double priceInLocalCurrency, const QString& currencyCode);

    static bool IsDateChanged();
    static bool IsCurrencyDataExist();
    static std::optional<CurrencyTable> GetSavedCurrencyData();
    /// Merges the records into the table, and saves it.
    static void AddCurrencyData(const std::vector<CurrencyData>& list);
    static void UpdateCurrencyData(const CurrencyTable& table);
    static QDateTime GetDateFromMillis(const QString& millis) { return Util::GetDateFromMillis(millis); }
    static QDateTime GetDateFromMillis(double millis) { return Util::GetDateFromMillis(millis); }

private:
    /// Read from the file when it is not in memory yet.
    static std::optional<CurrencyTable>& loadedTable();

    std::optional<CurrencyTable> currencyDataDict;
};

} // namespace VXPlugins::Utilities
