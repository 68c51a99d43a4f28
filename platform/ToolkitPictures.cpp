#include "platform/ToolkitInternal.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <tuple>

namespace platform::toolkit {

namespace {

// A picture drawn from its SVG at the size and scale it is shown at, so that
// it stays sharp on a scaled screen; each size is drawn once.
class DrawnPicture : public QIconEngine {
public:
    DrawnPicture(std::string_view svg, std::string_view selectedSvg)
        : m_svg(bytesOf(svg))
        , m_selectedSvg(bytesOf(selectedSvg))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

    // The size is in the screen's own pixels: the icon asks for its logical
    // size times the scale.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // A selected item keeps its own picture; only a disabled one is greyed by the style.
        const bool selected = mode == QIcon::Selected && !m_selectedSvg.isEmpty();
        const Key key { size.width(), size.height(), mode == QIcon::Disabled ? 1 : selected ? 2 : 0 };
        auto [found, isNew] = m_drawn.try_emplace(key);
        if (isNew)
            found->second = draw(size, mode, selected ? m_selectedSvg : m_svg);
        return found->second;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new DrawnPicture(*this); }

    QString key() const override { return QStringLiteral("DrawnPicture"); }

private:
    using Key = std::tuple<int, int, int>;

    static QPixmap draw(const QSize& size, QIcon::Mode mode, const QByteArray& svg)
    {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid() || size.isEmpty())
            return QPixmap();
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        if (mode != QIcon::Disabled || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        QPixmap greyed = QApplication::style()->generatedIconPixmap(QIcon::Disabled, drawn, &option);
        return greyed.isNull() ? drawn : greyed;
    }

    QByteArray m_svg;
    QByteArray m_selectedSvg;
    std::map<Key, QPixmap> m_drawn;
};

} // namespace

QIcon drawnPicture(std::string_view svg, std::string_view selectedSvg)
{
    return QIcon(new DrawnPicture(svg, selectedSvg));
}

QIcon pictureOf(const ImageList& pictures, int index, int selectedIndex)
{
    auto inList = [&](int at) { return at >= 0 && static_cast<size_t>(at) < pictures.pictures.size(); };
    if (!inList(index))
        return QIcon();
    return drawnPicture(pictures.pictures[static_cast<size_t>(index)],
        inList(selectedIndex) ? pictures.pictures[static_cast<size_t>(selectedIndex)] : std::string_view());
}

} // namespace platform::toolkit
