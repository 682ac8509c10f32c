#pragma once

#include "engine/json.hpp"

/// The object or array, by `kind`, that a stored file holds. Without the file it is an empty one, and so it
/// is when the file holds anything else: that file is set aside.
Json readStoredJson(const QString& path, Json::value_t kind);
