/*
 * Keeps one scene at a time on a layer below the overlay, and builds QML objects for scenes and
 * templates. load() only notes the wish and asks for a frame; loadPending() destroys the old
 * scene, creates the new one, wakes its behaviours, raises `loaded` and starts them. The QML
 * engine is obtained with the first component, from the pool in the world's options if it has one
 * to give. Cached components belong to that engine, so they go before it is given back.
 */
#include "engine/scene/scenes.hpp"

#include "engine/localisation.hpp"
#include "engine/scene/fonts.hpp"
#include "engine/scene/qml_engines.hpp"
#include "engine/world.hpp"

#include <QQmlContext>

namespace {

QQuickItem* newLayer(QQuickItem* parent) {
    auto* layer = new QQuickItem(parent);
    layer->setSize(Scenes::designSize);
    return layer;
}

} // namespace

// The overlay is made after the scene layer, so it is stacked above it. `stage_` owns both as
// their QObject parent.
Scenes::Scenes(World& world)
    : world_(world), stage_(newLayer(nullptr)), sceneLayer_(newLayer(stage_.get())),
      overlay_(newLayer(stage_.get())) {}

Scenes::~Scenes() {
    components_.clear();
    if (!engine_ || !world_.options().engines)
        return;
    // The engine may outlive this object, whose `this` the handler has captured.
    QObject::disconnect(warnings_);
    world_.options().engines->giveBack(std::move(engine_));
}

QUrl Scenes::sourceOf(const QString& module, const QString& type) {
    return QUrl("qrc:/qml/" + QString(module).replace('.', '/') + "/" + type + ".qml");
}

void Scenes::load(const QString& name) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end())
        throw std::logic_error("there is no scene " + name.toStdString());
    load(static_cast<int>(found - entries_.begin()));
}

void Scenes::load(int index) {
    // A second call before loadPending() replaces the first. An index out of range throws.
    pending_ = entries_.at(index);
    world_.loop().requestFrame();
}

void Scenes::loadPending() {
    // Emptied first, so that a load() called during this scene's set-up is kept for the next time.
    const auto entry = std::exchange(pending_, std::nullopt);
    if (!entry || world_.hasQuit())
        return;
    if (root_)
        world_.lifecycle().destroyNow(root_);
    activeName_ = entry->name;
    // `root_` is set before settle(), so behaviours that wake can already find it through root().
    root_ = create(componentFor(entry->source), sceneLayer_, {});
    world_.lifecycle().settle();
    loaded(activeName_);
    // Started at once, so that the scene is never drawn as it was before its set-up.
    world_.lifecycle().startPending();
}

QQmlComponent* Scenes::componentFor(const QUrl& source) {
    if (!engine_) {
        loadFonts();
        if (QmlEngines* engines = world_.options().engines)
            engine_ = engines->take();
        if (engine_) {
            engine_->setParent(&world_);
            LocalisationInQml::follow(*engine_, world_.texts());
        } else {
            engine_ = std::make_unique<QQmlEngine>(&world_);
            engine_->addImportPath("qrc:/qml");
            engine_->setOutputWarningsToStandardError(false);
        }
        warnings_ = QObject::connect(engine_.get(), &QQmlEngine::warnings, &world_,
                                     [this](const QList<QQmlError>& warnings) {
                                         for (const QQmlError& warning : warnings)
                                             world_.reportError(warning.toString());
                                     });
    }
    auto& component = components_[source];
    if (!component)
        component = std::make_unique<QQmlComponent>(engine_.get(), source);
    return component.get();
}

QQuickItem* Scenes::create(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties) {
    const World::Scope scope(world_);
    QQmlContext* context = component->creationContext();
    // A component declared in QML brings the context it was declared in; one made from a URL has
    // none and gets the root context.
    std::unique_ptr<QObject> object(
        component->isReady() ? component->beginCreate(context ? context : engine_->rootContext()) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        item->setParent(parent);
        item->setParentItem(parent);
        component->setInitialProperties(item, properties);
    }
    if (object)
        component->completeCreate();
    // Checked after completeCreate(), which can add errors of its own. Throwing deletes the
    // object, since `object` still owns it.
    if (!item || component->isError())
        throw std::runtime_error(
            (component->url().toString() + " gives no item: " + component->errorString()).toStdString());
    return static_cast<QQuickItem*>(object.release());
}

QQuickItem* Scenes::instantiate(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties) {
    QQuickItem* item = create(component, parent, properties);
    world_.lifecycle().settle();
    return item;
}

QQuickItem* Scenes::instantiate(const QUrl& source, QQuickItem* parent, const QVariantMap& properties) {
    return instantiate(componentFor(source), parent, properties);
}

void Scenes::clear() {
    // The list is copied because a deleted child removes itself from the layer's own. `root_`
    // turns null by itself.
    for (QQuickItem* layer : {overlay_, sceneLayer_})
        qDeleteAll(QObjectList(layer->children()));
}
