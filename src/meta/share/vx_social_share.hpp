#pragma once

#include <QString>

class VXSocialShare {
public:
    static void ShareTextToAll(const QString& /*text*/, const QString& /*title*/) {}
};
