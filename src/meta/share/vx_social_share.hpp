#pragma once

#include <QString>

class VXSocialShare {
public:
    static void Initialize() {}
    static void ShareTextToAll(const QString& /*text*/, const QString& /*title*/) {}
};
