#pragma once

#include <QQmlComponent>
#include <QQuickItem>

/// Makes its one delegate when it first shows, and keeps it: for what most visits to a scene never see, since
/// making objects is most of what a scene costs. The delegate takes this item's place among its siblings, and
/// nothing outside it may refer to what it holds. Behaviours inside it wake at that first showing, as they
/// would anyway.
class Deferred : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* delegate MEMBER delegate_)
    Q_CLASSINFO("DefaultProperty", "delegate")

public:
    explicit Deferred(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void makeOnceShown();

    QQmlComponent* delegate_ = nullptr;
    bool wasShown_ = false;
};
