#pragma once

#include "vxplugins/core/storage/typed_store.hpp"

namespace VXPlugins::Utilities {

/// A store in a JSON file, which gives every integer back with 64 bits.
class VXPref final : public TypedStore {
public:
    explicit VXPref(QString filePath);

    /// Also takes the double that the file gives back.
    float GetFloat(const QString& key, float defValue = 0) const override;
    void Save() const override;

private:
    QString prefPath;
};

} // namespace VXPlugins::Utilities
