/*
 * Moves values between JSON, the stored variant and the plain types that getters ask for. Each
 * conversion visits the variant and picks a case by the type held; the integer and flag
 * conversions handle text themselves and send everything else through convertToDouble. Nothing
 * here throws away a failure silently: an empty optional tells the caller that no value came out.
 */
#include "vxplugins/core/storage/stored_value.hpp"

#include "engine/parse.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

#include <charconv>
#include <cmath>

namespace VXPlugins::Utilities {

namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>; // Clang 16 does not deduce aggregates' arguments by itself.

// Works on the number's own type, since to_chars without a precision writes the fewest digits that
// read back the same: the float 0.1 gives "0.1", where widening it to double first would give
// 0.10000000149011612. From 1e-5 up to but not including 1e15 the text has no exponent.
template <class Number>
QString shortestText(Number number) {
    std::array<char, 64> digits{};
    const auto format = std::abs(number) < 1e15 && std::abs(number) >= 1e-5 ? std::chars_format::fixed
                                                                            : std::chars_format::general;
    return QString::fromLatin1(
        digits.data(), std::to_chars(digits.begin(), digits.end(), number, format).ptr - digits.data());
}

} // namespace

StoredValue storedValueOf(const Json& json) {
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    // An integer that asInt64 gives nothing for falls through to the double below.
    if (const auto integer = json.is_number_integer() ? asInt64(json) : std::nullopt)
        return *integer;
    if (json.is_number())
        return json.get<double>();
    // A string is taken as it is, because writing it as JSON would put quotes around it.
    return json.is_string() ? json.get<QString>() : QString(writeJson(json));
}

Json jsonOf(const StoredValue& value) {
    return std::visit(
        Overloaded{[](std::monostate) { return Json(); }, [](const auto& plain) { return Json(plain); }},
        value);
}

std::optional<QString> convertToText(const StoredValue& value) {
    using Result = std::optional<QString>;
    // A flag matches the plain bool case exactly and so does not end up among the integers.
    return std::visit(
        Overloaded{[](std::monostate) { return Result(); }, [](const QString& text) { return Result(text); },
                   [](bool flag) { return Result(boolText(flag)); },
                   [](std::floating_point auto number) { return Result(shortestText(number)); },
                   [](std::signed_integral auto number) { return Result(QString::number(number)); }},
        value);
}

std::optional<double> convertToDouble(const StoredValue& value) {
    using Result = std::optional<double>;
    const auto parse = [](const QString& text) {
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        return isNumber ? Result(number) : Result();
    };
    // For a text, parse wins over the generic case because it is no template. A flag takes the
    // generic case and becomes 1 or 0.
    return std::visit(Overloaded{[](std::monostate) { return Result(); }, parse,
                                 [](const auto& number) { return Result(static_cast<double>(number)); }},
                      value);
}

std::optional<int> convertToInt(const StoredValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return parseInt(*text);
    // NAN stands for no value and fails both comparisons below. The range is checked before the
    // cast, which is undefined for a double outside int; 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(convertToDouble(value).value_or(NAN));
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
        return static_cast<int>(rounded);
    return std::nullopt;
}

// A text must be one of the two words, in any case and with spaces around it, so the text "1"
// gives nothing while the number 1 gives true.
std::optional<bool> convertToBool(const StoredValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        const QString word = text->trimmed().toLower();
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    }
    const auto number = convertToDouble(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

} // namespace VXPlugins::Utilities
