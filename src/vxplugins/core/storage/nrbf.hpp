#pragma once

#include <QString>

/// The words of [MS-NRBF] that object files use.
namespace VXPlugins::nrbf {

enum class Record : quint8 {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Primitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
};

enum class Type : quint8 { Primitive, String, Object, SystemClass, Class };

enum class Primitive : quint8 { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

inline const QString genericNamespace = "System.Collections.Generic.";
inline const QString currencyClass = "VXPlugins.Utilities.VXCurrencyUtil+CurrencyData";

} // namespace VXPlugins::nrbf
