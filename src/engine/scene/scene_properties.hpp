#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

// What a scene hands to a behaviour. Each macro declares a public member with its QML property, and leaves
// the class in its private section. QML properties start in lower case, so the _AS forms give a member
// another name there. A type that is only forward-declared needs Q_MOC_INCLUDE("its/header.hpp").

// clang-format off

/// An object that the scene must hand in.
#define SCENE_REF(Type, member) SCENE_REF_AS(Type, member, member)
#define SCENE_REF_AS(Type, member, property) \
    Q_PROPERTY(Type* property MEMBER member REQUIRED) \
    public: Type* member = nullptr; private:

/// An object that some scenes lack.
#define SCENE_OPTIONAL(Type, member) SCENE_OPTIONAL_AS(Type, member, member)
#define SCENE_OPTIONAL_AS(Type, member, property) \
    Q_PROPERTY(Type* property MEMBER member) \
    public: Type* member = nullptr; private:

/// A list of objects.
#define SCENE_LIST(Type, member) SCENE_LIST_AS(Type, member, member)
#define SCENE_LIST_AS(Type, member, property) \
    Q_PROPERTY(QQmlListProperty<Type> property READ property##List) \
    QQmlListProperty<Type> property##List() { return {this, &member}; } \
    public: QList<Type*> member; private:

/// A plain value that the scene must give.
#define SCENE_VALUE(Type, member) \
    Q_PROPERTY(Type member MEMBER member REQUIRED) \
    public: Type member{}; private:

// clang-format on
