#pragma once

#include "engine/event.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>
#include <memory>

class World;

/// The stage of a `World`: one scene at a time, under an overlay that stays.
class Scenes {
public:
    static constexpr QSizeF designSize{540, 960};

    struct Entry {
        QString name;
        QUrl source;
    };

    explicit Scenes(World& world);
    ~Scenes();

    /// The QML file `type` of a module, such as "Ludo.Game".
    static QUrl sourceOf(const QString& module, const QString& type);

    /// Scenes get their index in the order in which they are added.
    void add(const QString& name, const QUrl& source) { entries_.push_back({name, source}); }
    /// Replaces the scene at the end of the frame.
    void load(const QString& name);
    void load(int index);
    void loadPending();
    const QString& activeName() const { return activeName_; }
    /// Raised once the new scene's behaviours are awake.
    Event<const QString&> loaded;

    /// Makes an object from a template inside `parent`, and wakes its behaviours.
    QQuickItem* instantiate(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties = {});
    QQuickItem* instantiate(const QUrl& source, QQuickItem* parent, const QVariantMap& properties = {});

    QQuickItem* stage() const { return stage_.get(); }
    QQuickItem* root() const { return root_; }
    /// Above every scene, for what outlives them: toasts, dialogs, ads.
    QQuickItem* overlay() const { return overlay_; }
    /// Whether a window shows the stage. Work that is only for the eye may be skipped when none does.
    bool isDrawn() const { return stage_->window() != nullptr; }

    /// Deletes all that is on the stage.
    void clear();

private:
    QQmlComponent* componentFor(const QUrl& source);
    QQuickItem* create(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties);

    World& world_;
    std::unique_ptr<QQmlEngine> engine_;
    QMetaObject::Connection warnings_;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> components_;
    std::unique_ptr<QQuickItem> stage_;
    QQuickItem* sceneLayer_;
    QQuickItem* overlay_;
    QPointer<QQuickItem> root_;
    std::vector<Entry> entries_;
    std::optional<Entry> pending_;
    QString activeName_;
};
