#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>

#include <functional>
#include <optional>

/// The image provider: turns a sprite's path into a picture of exactly the size at which it is shown.
///
/// "a/b" is assets/sprites/a/b.svg or .png, a member of a family, or a picture added at run time. No path
/// leads anywhere else, so one that came from a peer is harmless.
class Sprites {
public:
    /// Gets the path after the family's prefix, and gives the SVG text of that member if there is one.
    using Family = std::function<std::optional<QByteArray>(const QString& member)>;

    void addFamily(const QString& prefix, Family family) {
        families_.emplace_back(prefix, std::move(family));
    }
    /// A shipped drawing with each "{{name}}" replaced: the usual way to make a family's member.
    static std::optional<QByteArray> fill(const QString& drawing,
                                          const QHash<QByteArray, QByteArray>& values);

    /// Keeps a downloaded picture under `name`, replacing the one of that name, and gives its path.
    QString addImage(const QString& name, const QImage& image);

    bool exists(const QString& path) const;

    enum class Fill { Fit, Stretch, Crop };
    struct Request {
        QString path;
        QSize size;
        QColor colour; ///< Stands for "currentColor" in a drawing.
        Fill fill = Fill::Fit;
        int radius = 0; ///< Of the corners, in pixels.
    };
    /// A null image for an unknown path.
    QImage render(const Request& request);
    /// Forgets the rendered pictures whose path starts with `prefix`. Those on screen stay there.
    void evict(const QString& prefix = {});

private:
    std::optional<QByteArray> drawing(const QString& path) const;
    QImage paint(const Request& request) const;

    static constexpr qsizetype cacheBytes = 8 << 20;

    std::vector<std::pair<QString, Family>> families_;
    QHash<QString, QImage> images_;
    QCache<QString, QImage> rendered_{cacheBytes};
};
