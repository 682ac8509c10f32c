#pragma once

#include "engine/files.hpp"
#include "harness/client.hpp"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

/// A client that fails the test on any caught error or QML warning that the test did not take.
template <class Base>
class Checked : public Base {
public:
    using Base::Base;
    ~Checked() override { EXPECT_THAT(this->takeErrors(), testing::IsEmpty()); }
};

/// An empty `World`: `TestClient client;`
using TestClient = Checked<Client>;

/// Makes the body of an `Item` the client's scene, with the engine and the shared controls imported.
inline QQuickItem* showQml(Client& client, const QByteArray& body, const QByteArray& moreImports = {}) {
    const QString file = client.simulation().makeFolder() + "/Scene.qml";
    writeFileAtomically(file, "import QtQuick\nimport Ludo.Engine\nimport Ludo.Ui\n" + moreImports +
                                  "\nItem { width: 540; height: 960\n" + body + "\n}");
    client.world().scenes().add(file, QUrl::fromLocalFile(file));
    client.world().scenes().load(file);
    client.advance(50ms);
    return client.world().scenes().root();
}
