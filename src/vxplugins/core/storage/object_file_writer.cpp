#include "vxplugins/core/storage/nrbf.hpp"
#include "vxplugins/core/storage/object_file.hpp"

#include <QtEndian>

namespace VXPlugins::Utilities {

namespace {

using namespace nrbf;

const QString systemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const QString frameworkLibrary = "VXPlugins, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class ObjectWriter {
public:
    template <class Map>
    QByteArray write(const Map& map) {
        constexpr bool holdsCurrencies = std::is_same_v<Map, CurrencyTable>;
        const QString key = "[System.String, " + systemLibrary + "]";
        const QString value = holdsCurrencies ? "[" + currencyClass + ", " + frameworkLibrary + "]"
                                              : "[System.Object, " + systemLibrary + "]";
        const QString comparer = genericNamespace + "GenericEqualityComparer`1[" + key + "]";
        const QString pair = genericNamespace + "KeyValuePair`2[" + key + "," + value + "]";
        const auto count = static_cast<int>(map.size());

        put(Record::Header, rootId, -1, 1, 0);
        if (holdsCurrencies)
            put(Record::Library, libraryId, frameworkLibrary);
        put(Record::SystemClassWithMembersAndTypes, rootId,
            genericNamespace + "Dictionary`2[" + key + "," + value + "]", 4, "Version", "Comparer",
            "HashSize", "KeyValuePairs");
        put(Type::Primitive, Type::SystemClass, Type::Primitive, Type::SystemClass);
        put(Primitive::Int32, comparer, Primitive::Int32, pair + "[]");
        put(count, Record::Reference, comparerId, count, Record::Reference, pairsId);
        put(Record::SystemClassWithMembersAndTypes, comparerId, comparer, 0);

        constexpr quint8 singleDimension = 0;
        put(Record::Array, pairsId, singleDimension, 1, count, Type::SystemClass, pair);
        int firstPairId = 0;
        for (const auto& [name, entry] : map) {
            // A pair is a value type, and those have negative ids.
            const int id = -nextId_++;
            if (firstPairId != 0) {
                put(Record::ClassWithId, id, firstPairId);
            } else {
                firstPairId = id;
                put(Record::SystemClassWithMembersAndTypes, id, pair, 2, "key", "value", Type::String);
                holdsCurrencies ? put(Type::Class, currencyClass, libraryId) : put(Type::Object);
            }
            putValue(name);
            putValue(entry);
        }
        putCurrencies();
        put(Record::End);
        return bytes_;
    }

private:
    static constexpr int rootId = 1, comparerId = 2, pairsId = 3, libraryId = 4;

    template <class... Values>
    void put(const Values&... values) {
        (putOne(values), ...);
    }

    template <class T>
    void putOne(const T& value) {
        if constexpr (std::is_convertible_v<T, QString>) {
            const QByteArray utf8 = QString(value).toUtf8();
            qsizetype length = utf8.size();
            for (; length >= 0x80; length >>= 7)
                bytes_ += static_cast<char>(length | 0x80);
            bytes_ += static_cast<char>(length) + utf8;
        } else if constexpr (sizeof(T) == 1) {
            bytes_ += static_cast<char>(value);
        } else {
            bytes_.resize(bytes_.size() + sizeof(T));
            qToLittleEndian(value, bytes_.end() - sizeof(T));
        }
    }

    void putValue(std::monostate) { put(Record::Null); }
    void putValue(const QString& text) { put(Record::String, nextId_++, text); }
    void putValue(int number) { put(Record::Primitive, Primitive::Int32, number); }
    void putValue(qint64 number) { put(Record::Primitive, Primitive::Int64, number); }
    void putValue(float number) { put(Record::Primitive, Primitive::Single, number); }
    void putValue(double number) { put(Record::Primitive, Primitive::Double, number); }
    void putValue(bool flag) { put(Record::Primitive, Primitive::Boolean, flag); }
    void putValue(const StoredValue& value) {
        std::visit([this](const auto& plain) { putValue(plain); }, value);
    }
    void putValue(const CurrencyData& currency) {
        put(Record::Reference, nextId_);
        currencies_.emplace_back(nextId_++, &currency);
    }

    void putCurrencies() {
        for (const auto& [id, currency] : currencies_) {
            if (const int firstId = currencies_.front().first; id != firstId) {
                put(Record::ClassWithId, id, firstId);
            } else {
                put(Record::ClassWithMembersAndTypes, id, currencyClass, 5, "name", "currencySymbol",
                    "currencyCode", "countryCode", "amount");
                put(Type::String, Type::String, Type::String, Type::String, Type::Primitive,
                    Primitive::Double, libraryId);
            }
            for (const QString& text :
                 {currency->name, currency->currencySymbol, currency->currencyCode, currency->countryCode})
                text.isNull() ? put(Record::Null) : putValue(text);
            put(currency->amount);
        }
    }

    QByteArray bytes_;
    int nextId_ = libraryId + 1;
    std::vector<std::pair<int, const CurrencyData*>> currencies_;
};

} // namespace

QByteArray encodeObjectFile(const StoredObject& object) {
    return std::visit([](const auto& map) { return ObjectWriter().write(map); }, object);
}

} // namespace VXPlugins::Utilities
