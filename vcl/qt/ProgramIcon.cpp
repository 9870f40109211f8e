// The program's window icon, read from its embedded pictures only when a size is drawn.
#include "vcl/qt/ProgramIcon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace {

// Pictures larger than this many pixels are left out of the window icon, so the engine never
// serves a launcher-sized picture.
constexpr int LargestWindowIcon = 64;

/// Serves each size from its own picture, and a size between two from the next larger one.
class PicturesIconEngine : public QIconEngine {
public:
    explicit PicturesIconEngine(std::map<int, QString> files) : files(std::move(files)) {}

    // A request for 24x24 with pictures of 16, 32 and 48 takes the 32 picture and scales it down;
    // a request for 100 finds no larger one and scales the 48 picture up.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files.empty()) {
            return {};
        }
        // The longer edge picks the picture, so a non-square request never starts from a picture
        // smaller than its longer side.
        const int side = std::max(size.width(), size.height());
        auto file = files.lower_bound(side);
        if (file == files.end()) {
            file = std::prev(files.end());
        }
        // The map's operator[] adds a null pixmap on the first request for a size, so each picture
        // is decoded at most once; a picture that fails to load stays null and is loaded again on
        // the next request.
        QPixmap& picture = decoded[file->first];
        if (picture.isNull()) {
            picture.load(file->second);
        }
        // The pictures are square, so a non-square size gets the picture fitted inside it.
        return picture.size() == size
                   ? picture
                   : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // A square of the shorter side, which is what KeepAspectRatio scaling gives for these square
    // pictures.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, file] : files) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    // Only the file list is copied, so the copy decodes its pictures again.
    QIconEngine* clone() const override { return new PicturesIconEngine(files); }

private:
    std::map<int, QString> files;
    std::map<int, QPixmap> decoded;
};

}  // namespace

QIcon ProgramIcon() {
    // Files are named after their size: verbes-irreguliers-32.png.
    std::map<int, QString> files;
    QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("*.png")});
    while (pictures.hasNext()) {
        const QString file = pictures.next();
        // ":/icons/verbes-irreguliers-32.png" gives "32.png" after the last '-', then "32"; a name
        // without a number gives 0 and is skipped, and a second file of the same size is dropped
        // by emplace.
        const int side = file.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt();
        if (side > 0 && side <= LargestWindowIcon) {
            files.emplace(side, file);
        }
    }
    // With no picture found, the icon draws nothing, since pixmap returns an empty picture.
    return QIcon(new PicturesIconEngine(std::move(files)));
}
