#pragma once

#include "engine/time/task.hpp"

#include <QImage>

namespace VXPlugins::Utilities {

/// Downloads pictures into a cache, and asks the server by ETag whether a cached one still holds.
class VXImageUtil {
public:
    /// Null for an empty address.
    static QString GetImagePath(const QString& imageUrl);
    static bool IsImageDownloaded(const QString& imageUrl);
    /// The cached copy, or null. It never downloads.
    static QImage GetImageFromUrl(const QString& imageUrl);
    /// Calls back once: at once with a cached copy, which is then renewed for the next time.
    static void GetImageFromUrl(const QString& imageUrl, std::function<void(const QImage&)> callback);
    /// These three bring the pictures up to date, one at a time, and give the number that are ready.
    static void DownloadImagesFromUrl(const QString& imageUrl, std::function<void(int)> callback) {
        DownloadImagesFromUrl(QStringList(imageUrl), std::move(callback));
    }
    static void DownloadImagesFromUrl(const QStringList& imagesUrlList, std::function<void(int)> callback);
    static TaskOf<int> DownloadImagesFromUrl_Coroutine(QStringList imageUrlList);
};

} // namespace VXPlugins::Utilities
