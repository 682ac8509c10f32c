#pragma once

#include "vxplugins/core/storage/stored_value.hpp"
#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins::Utilities {

struct CurrencyData {
    QString name;
    QString currencySymbol;
    QString currencyCode;
    QString countryCode;
    double amount = 0; ///< Units of this currency per US dollar.

    JSON_RECORD(name, currencySymbol, currencyCode, countryCode, amount)
    bool operator==(const CurrencyData&) const = default;
};

using CurrencyTable = std::map<QString, CurrencyData>;

/// All that an object file may hold.
using StoredObject = std::variant<StoredDictionary, CurrencyTable>;

/// One [MS-NRBF] stream: a generic dictionary with text keys.
QByteArray encodeObjectFile(const StoredObject& object);
/// Nothing for a damaged stream, or one that holds any other type. Bytes after its end are ignored.
std::optional<StoredObject> decodeObjectFile(const QByteArray& bytes);

} // namespace VXPlugins::Utilities
