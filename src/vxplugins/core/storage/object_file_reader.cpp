#include "vxplugins/core/storage/nrbf.hpp"
#include "vxplugins/core/storage/object_file.hpp"

#include <QtEndian>

namespace VXPlugins::Utilities {

namespace {

using namespace nrbf;

struct MalformedStream {};

void expect(bool condition) {
    if (!condition)
        throw MalformedStream();
}

/// A member or an array element: a plain value, or the id of a record.
struct Slot {
    StoredValue value;
    std::optional<int> id;
};

struct ClassLayout {
    QString name;
    QStringList memberNames;
    /// The type of each member that is written bare, without a record of its own.
    std::vector<std::optional<Primitive>> bareTypes;
};

/// A string (`value`), an instance (`layout` and `parts`) or an array (`parts`).
struct Node {
    StoredValue value;
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> parts;
};

/// Reads a stream's records. No length is believed beyond the bytes that are left.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView bytes) : rest_(bytes) {}

    /// Gives the id of the root.
    int readStream() {
        expect(take<Record>() == Record::Header);
        const int rootId = take<int>();
        take<int>();
        expect(take<int>() == 1 && take<int>() == 0);
        while (!rest_.startsWith(static_cast<char>(Record::End)))
            readRecord(0);
        return rootId;
    }

    std::map<int, Node> nodes;

private:
    static constexpr int maxDepth = 8;
    static constexpr int maxMembers = 16;

    QByteArrayView takeBytes(qint64 count) {
        expect(count <= rest_.size());
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    template <class T>
    T take() {
        if constexpr (sizeof(T) == 1)
            return static_cast<T>(takeBytes(1).front());
        else
            return qFromLittleEndian<T>(takeBytes(sizeof(T)).data());
    }

    int takeCount(qint64 most) {
        const int count = take<int>();
        expect(count >= 0 && count <= most);
        return count;
    }

    QString takeText() {
        qint64 length = 0;
        for (int shift = 0;; shift += 7) {
            expect(shift <= 28);
            const auto byte = take<quint8>();
            length |= qint64{byte & 0x7f} << shift;
            if (byte < 0x80)
                break;
        }
        // The decoder would drop a byte-order mark at the very start, which here is part of the text.
        return QString::fromUtf8(' ' + takeBytes(length).toByteArray()).sliced(1);
    }

    StoredValue takePrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean:
            return take<bool>();
        case Primitive::Double:
            return take<double>();
        case Primitive::Int32:
            return take<int>();
        case Primitive::Int64:
            return take<qint64>();
        case Primitive::Single:
            return take<float>();
        }
        throw MalformedStream();
    }

    /// Reads what follows a member's or an element's type, and gives the type of a bare value.
    std::optional<Primitive> takeTypeDetail(Type type) {
        expect(type <= Type::Class);
        if (type == Type::Primitive)
            return take<Primitive>();
        if (type >= Type::SystemClass)
            takeText();
        if (type == Type::Class)
            take<int>();
        return std::nullopt;
    }

    std::shared_ptr<const ClassLayout> takeLayout(bool hasLibrary) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = takeText();
        const int count = takeCount(maxMembers);
        for (int index = 0; index < count; ++index)
            layout->memberNames.append(takeText());
        for (const char type : takeBytes(count))
            layout->bareTypes.push_back(takeTypeDetail(static_cast<Type>(type)));
        if (hasLibrary)
            take<int>();
        return layout;
    }

    Node& addNode(int id) {
        const auto [node, isNew] = nodes.try_emplace(id);
        expect(isNew);
        return node->second;
    }

    void readInstance(Node& node, Record kind, int depth) {
        if (kind == Record::ClassWithId) {
            const auto model = nodes.find(take<int>());
            expect(model != nodes.end() && model->second.layout);
            node.layout = model->second.layout;
        } else {
            node.layout = takeLayout(kind == Record::ClassWithMembersAndTypes);
        }
        for (const auto& bareType : node.layout->bareTypes)
            node.parts.push_back(bareType ? Slot{takePrimitive(*bareType)} : readRecord(depth + 1));
    }

    void readArray(Node& node, int depth) {
        expect(take<quint8>() == 0 && take<int>() == 1);
        const int length = takeCount(rest_.size());
        expect(!takeTypeDetail(take<Type>()));
        for (int index = 0; index < length; ++index)
            node.parts.push_back(readRecord(depth + 1));
    }

    Slot readRecord(int depth) {
        expect(depth <= maxDepth);
        auto kind = take<Record>();
        for (; kind == Record::Library; kind = take<Record>()) {
            take<int>();
            takeText();
        }
        if (kind == Record::Null)
            return {};
        if (kind == Record::Primitive)
            return {takePrimitive(take<Primitive>())};

        const int id = take<int>();
        if (kind == Record::String)
            addNode(id).value = takeText();
        else if (kind == Record::Array)
            readArray(addNode(id), depth);
        else if (kind == Record::ClassWithId || kind == Record::SystemClassWithMembersAndTypes ||
                 kind == Record::ClassWithMembersAndTypes)
            readInstance(addNode(id), kind, depth);
        else
            expect(kind == Record::Reference);
        return {.id = id};
    }

    QByteArrayView rest_;
};

/// Makes sense of the records as one of the two dictionaries.
class GraphReader {
public:
    explicit GraphReader(const std::map<int, Node>& nodes) : nodes_(nodes) {}

    StoredObject read(int rootId) const {
        const Node& root = instance({.id = rootId}, genericNamespace + "Dictionary`2[[System.String,");
        if (root.layout->name.contains("],[" + currencyClass + ','))
            return entries<CurrencyTable>(root, &GraphReader::currency);
        expect(root.layout->name.contains("],[System.Object,"));
        return entries<StoredDictionary>(root, &GraphReader::value);
    }

private:
    const Node& node(const Slot& slot) const {
        const auto found = slot.id ? nodes_.find(*slot.id) : nodes_.end();
        expect(found != nodes_.end());
        return found->second;
    }

    const Node& instance(const Slot& slot, const QString& classPrefix) const {
        const Node& found = node(slot);
        expect(found.layout && found.layout->name.startsWith(classPrefix));
        return found;
    }

    static const Slot& part(const Node& instance, const QString& name) {
        const qsizetype index = instance.layout->memberNames.indexOf(name);
        expect(index >= 0);
        return instance.parts[index];
    }

    StoredValue value(const Slot& slot) const { return slot.id ? as<QString>(node(slot).value) : slot.value; }

    template <class T>
    static T as(const StoredValue& value) {
        expect(std::holds_alternative<T>(value));
        return std::get<T>(value);
    }

    CurrencyData currency(const Slot& slot) const {
        const Node& record = instance(slot, currencyClass);
        const auto text = [&](const char* name) {
            const StoredValue found = value(part(record, name));
            return found == StoredValue() ? QString() : as<QString>(found);
        };
        return {text("name"), text("currencySymbol"), text("currencyCode"), text("countryCode"),
                as<double>(value(part(record, "amount")))};
    }

    template <class Map>
    Map entries(const Node& root,
                typename Map::mapped_type (GraphReader::*readValue)(const Slot&) const) const {
        Map map;
        // Other writers leave the pairs out of an empty dictionary.
        if (!root.layout->memberNames.contains("KeyValuePairs"))
            return map;
        const Node& pairs = node(part(root, "KeyValuePairs"));
        expect(!pairs.layout && pairs.value == StoredValue());
        for (const Slot& slot : pairs.parts) {
            const Node& pair = instance(slot, genericNamespace + "KeyValuePair`2[");
            map[as<QString>(value(part(pair, "key")))] = (this->*readValue)(part(pair, "value"));
        }
        return map;
    }

    const std::map<int, Node>& nodes_;
};

} // namespace

std::optional<StoredObject> decodeObjectFile(const QByteArray& bytes) {
    try {
        RecordReader records(bytes);
        const int rootId = records.readStream();
        return GraphReader(records.nodes).read(rootId);
    } catch (const MalformedStream&) {
        return std::nullopt;
    }
}

} // namespace VXPlugins::Utilities
