// The program's own pictures, as the toolbar, the tree and the windows' icon
// take them.

#include "ui/Pictures.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// One picture under test: a label for failure messages, its SVG source and the size its list
// declares.
struct Picture {
    std::string what;
    std::string_view svg;
    QSize size;
};

// Every toolbar and tree picture, labelled by list and index such as "toolbar 0", each with its
// list's shared width and height, then the program icon at 32 x 32.
std::vector<Picture> everyPicture()
{
    std::vector<Picture> pictures;
    for (const auto& [list, name] : { std::pair { toolbarPictures(), "toolbar " }, { treePictures(), "tree " } }) {
        for (size_t index = 0; index < list.pictures.size(); ++index)
            pictures.push_back({ name + std::to_string(index), list.pictures[index], { list.width, list.height } });
    }
    pictures.push_back({ "program icon", programIcon(), { 32, 32 } });
    return pictures;
}

// Counts only fully opaque pixels; partly transparent edge pixels do not count.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() == 255 ? 1 : 0;
    }
    return count;
}

TEST(Pictures, EachIsADrawingOfItsListsSizeThatShowsAtEveryScale)
{
    // The list sizes are pinned, so adding or removing a picture must change this test too.
    EXPECT_EQ(toolbarPictures().pictures.size(), 26u);
    EXPECT_EQ(treePictures().pictures.size(), 2u);
    for (const Picture& picture : everyPicture()) {
        QSvgRenderer renderer(QByteArray(picture.svg.data(), static_cast<qsizetype>(picture.svg.size())));
        ASSERT_TRUE(renderer.isValid()) << picture.what;
        // Drawn on another size it would be squeezed into its place, or cut.
        EXPECT_EQ(renderer.defaultSize(), picture.size) << picture.what;
        EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(picture.size))) << picture.what;
        for (int scale : { 1, 2 }) {
            // Rendering fills the whole image, so at scale 2 the drawing is stretched over twice
            // the width and height.
            QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            // Solid enough to be seen on a button.
            EXPECT_GE(opaquePixels(image), picture.size.width() * picture.size.height() * scale * scale / 8)
                << picture.what << " at " << scale;
        }
    }
}

} // namespace
